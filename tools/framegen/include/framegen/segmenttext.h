// segmenttext.h - coded frames and test patterns written as segment files in the vector-file
// text the instrument loads, and echoed into the generation log
#pragma once
#include <cstdio>
#include <memory>
#include <string>

#include "framegen/tengcoding.h"
#include "framegen/xauicoding.h"

// One segment file from its first write to its last: the vectors counted, and the file kept
// open between the writes, its text gathered and written in large pieces.
struct SegmentFile {
  SegmentFile() = default;
  // Writes what is still gathered.
  ~SegmentFile();
  SegmentFile(const SegmentFile&) = delete;
  SegmentFile& operator=(const SegmentFile&) = delete;
  // Writes the gathered text to the file; a short write sets failed.
  void Flush();

  int segment = 0;
  int block = 0;
  std::string path;
  std::string pending;
  bool failed = false;  // a write or the close of this file failed
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file{nullptr, std::fclose};
};

// Each writer appends its vectors; first truncates the file and writes the header, last the
// closing lines with the counts and closes it. 0, or -1 without data, without a path, when
// the file cannot be opened or when a write or the close of the file failed.
// Four lanes a vector, lane 3 first; the bits echoed into the log (when open) as symbols of
// symbolBits bits (10, or 8 with coding off).
int WriteXauiText(const LaneSet& bitLanes, int bits, const std::string& path, SegmentFile& file,
                  const std::string& name, bool first, bool last, std::FILE* log, int symbolBits);
// One bit a vector, the stream's first bit first; echoed into the log as 66-bit blocks.
int WriteSerialText(const BitStream& stream, const std::string& path, SegmentFile& file, const std::string& name,
                    bool first, bool last, std::FILE* log);
// A test pattern's bytes, one bit a vector, most significant bit first.
int WriteBitPatternText(const unsigned char* bytes, int length, const std::string& path, SegmentFile& file,
                        const std::string& name, bool first, bool last);

// The generation log's echo of XAUI lanes (symbols of symbolBits bits) and of a 10GBASE-R
// stream (66-bit blocks); first writes the title.
void LogXauiText(std::FILE* log, const LaneSet& bitLanes, int bits, bool first, int symbolBits);
void LogSerialText(std::FILE* log, const BitStream& stream, bool first);
// "Date:" and "Time:" of a generation's start, local time, into the log.
void WriteGenerationHeader(std::FILE* log);
