// jpeg.h - the JPEG writer: a core-properties record that describes the DIB to read and the
// file to write, initialised, written as a whole image and released
#pragma once

namespace gl {

enum class JpegColor { Bgr, YCbCr };
enum class JpegSubsampling { None, S411 };  // S411: one chroma sample per 2 x 2 pixels
enum class JpegMode { WriteWholeImage };

// What the writer reads and writes. DIBHeight negative: rows bottom-up (a Windows DIB);
// DIBPadBytes: the bytes after each row that fill it up to a multiple of 4.
struct JpegProperties {
  const unsigned char* DIBBytes = nullptr;
  int DIBWidth = 0;
  int DIBHeight = 0;
  int DIBPadBytes = 0;
  int DIBChannels = 3;
  JpegColor DIBColor = JpegColor::Bgr;
  const char* JPGFile = nullptr;
  int JPGWidth = 0;
  int JPGHeight = 0;
  int JPGChannels = 3;
  JpegColor JPGColor = JpegColor::YCbCr;
  JpegSubsampling JPGSubsampling = JpegSubsampling::S411;
  int jquality = 75;
};

// 0 on success, negative on failure.
int JpegInit(JpegProperties* properties);
// Writes the whole image to JPGFile: 3-channel BGR input, YCbCr output at the quality.
// Negative for a record it cannot write (sizes, channels, file) or a failed write.
int JpegWrite(JpegProperties* properties, JpegMode mode);
int JpegFree(JpegProperties* properties);

}  // namespace gl
