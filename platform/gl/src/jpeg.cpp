// jpeg.cpp - the JPEG writer over libjpeg, its fatal errors turned into a failed write
#include "gl/jpeg.h"

#include <csetjmp>
#include <cstdio>
// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

namespace gl {

namespace {

// The manager must stay the first member: libjpeg hands back only a pointer to it, which Fail
// casts to the whole trap.
struct ErrorTrap {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

// libjpeg requires that error_exit does not return, and its default one ends the process; the jump
// goes back into Compress instead.
void Fail(j_common_ptr info) { std::longjmp(reinterpret_cast<ErrorTrap*>(info->err)->jump, 1); }

bool Usable(const JpegProperties& p) {
  return p.DIBBytes && p.JPGFile && p.DIBWidth > 0 && p.DIBHeight != 0 && p.DIBPadBytes >= 0 &&
         p.DIBChannels == 3 && p.DIBColor == JpegColor::Bgr && p.JPGChannels == 3 &&
         p.JPGColor == JpegColor::YCbCr && p.JPGWidth == p.DIBWidth &&
         (p.JPGHeight == p.DIBHeight || p.JPGHeight == -p.DIBHeight) && p.jquality >= 1 &&
         p.jquality <= 100;
}

// The compression itself: plain data only between setjmp and longjmp.
int Compress(const JpegProperties& p, std::FILE* file) {
  jpeg_compress_struct info;
  ErrorTrap trap;
  info.err = jpeg_std_error(&trap.manager);
  trap.manager.error_exit = &Fail;
  // Set before the first libjpeg call that can fail. A jump from Fail arrives here with 1,
  // releases the compressor and leaves the file for JpegWrite to close.
  if (setjmp(trap.jump)) {
    jpeg_destroy_compress(&info);
    return -1;
  }
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file);
  const int height = p.DIBHeight < 0 ? -p.DIBHeight : p.DIBHeight;
  info.image_width = JDIMENSION(p.DIBWidth);
  info.image_height = JDIMENSION(height);
  info.input_components = 3;
  info.in_color_space = JCS_EXT_BGR;
  // Needs in_color_space already set. It resets quality and sampling, and jpeg_set_colorspace
  // resets sampling again, so the chosen values have to come after both.
  jpeg_set_defaults(&info);
  jpeg_set_colorspace(&info, JCS_YCbCr);
  jpeg_set_quality(&info, p.jquality, TRUE);
  // Factors are relative to the largest: luma 2 x 2 against chroma 1 x 1 stores one chroma sample
  // per four pixels, while 1 throughout keeps full chroma.
  const int factor = p.JPGSubsampling == JpegSubsampling::S411 ? 2 : 1;
  info.comp_info[0].h_samp_factor = info.comp_info[0].v_samp_factor = factor;
  for (int c = 1; c < 3; ++c) info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
  jpeg_start_compress(&info, TRUE);
  // A row 5 pixels wide with 1 pad byte takes 5 * 3 + 1 = 16 bytes.
  const long stride = long(p.DIBWidth) * 3 + p.DIBPadBytes;
  // jpeg_write_scanlines advances next_scanline, which ends the loop. With DIBHeight = -3 the rows
  // are read in the order 2, 1, 0.
  while (info.next_scanline < info.image_height) {
    // Bottom-up rows: the image's top row lies last.
    const long row = p.DIBHeight < 0 ? height - 1 - long(info.next_scanline) : long(info.next_scanline);
    JSAMPROW line = const_cast<JSAMPROW>(p.DIBBytes + row * stride);
    jpeg_write_scanlines(&info, &line, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return 0;
}

}  // namespace

int JpegInit(JpegProperties* properties) {
  if (!properties) return -1;
  *properties = JpegProperties{};
  return 0;
}

int JpegWrite(JpegProperties* properties, JpegMode mode) {
  // Checked before fopen, whose "wb" would empty an existing file even for a record that cannot be
  // written.
  if (!properties || mode != JpegMode::WriteWholeImage || !Usable(*properties)) return -1;
  std::FILE* file = std::fopen(properties->JPGFile, "wb");
  if (!file) return -1;
  int status = Compress(*properties, file);
  if (std::ferror(file)) status = -1;
  // Buffered bytes may reach the disk only on closing, so a full disk can first show here. A
  // failed write leaves its partial file behind.
  if (std::fclose(file) != 0) status = -1;
  return status;
}

// The record owns nothing: the pixels and the file name remain the caller's.
int JpegFree(JpegProperties* properties) { return properties ? 0 : -1; }

}  // namespace gl
