// userpattern.h - one ".ptrn" pattern file in memory: patterns A and B, length, description
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// Failures of the pattern file library; every operation of UserPattern throws one of these.
enum _ErrorCode : int {
  PtrnOpenFail = 1,
  PtrnInvalidPatternFormat = 2,
  PtrnPointerError = 3,
  PtrnOpenFailed = 4,
  PtrnInvalidTag = 5,
  PtrnSetBufferFailed = 6,
  PtrnUnreadableData = 7,
  PtrnWriteDataFailed = 8,
  PtrnInvalidArg = 9,
  PtrnOutOfMemory = 10,
  PtrnDataCreation = 11,
  PtrnInsertDataFailed = 12,
  PtrnSetRepeatDataFailed = 13,
  PtrnInvertDataFailed = 14,
  PtrnReverseDataFailed = 15,
  PtrnSetDataFailed = 16,
};

// A pattern file: pattern A and, when the total pattern count is 2, the alternate pattern B,
// both of one length in bits. Data moves in three formats: 0 four bits per hex character,
// 1 one bit per "0"/"1" character, 2 eight bits per byte; the first bit is always the most
// significant one of its unit.
//
//   UserPattern pattern;
//   pattern.openPattern("/data/UPAT1.ptrn");
//   pattern.setData(0, 0, 1, 4, "1011");
//   pattern.savePattern("/data/UPAT1.ptrn");
class UserPattern {
public:
  // The longest pattern a file may hold, in bits.
  static constexpr std::uint64_t kMaxLength = std::uint64_t{1} << 31;

  UserPattern();

  void openPattern(const char* path);
  void savePattern(const char* path);
  // The same through a stream the caller opened and closes, so that the caller decides how the
  // file is reached; name is what getLastPatternFilename answers afterwards. The save writes
  // the whole file to the stream and flushes it.
  void openPattern(std::FILE* file, const char* name);
  void savePattern(std::FILE* file, const char* name);
  int patternExist(const char* path) const;
  void copyAllData(const UserPattern& other);

  void setData(int pattern, std::uint32_t startBit, int format, std::uint32_t count, const char* data);
  // Fills count units and a closing zero byte; bits past the pattern's end read as 0.
  void getData(int pattern, std::uint32_t startBit, int format, std::uint32_t count, char* buffer) const;
  // The first bit position, from startBit on and wrapping round the pattern, where the
  // bits of text (in format) begin; -1 when they occur nowhere.
  void findData(int pattern, std::uint32_t startBit, int format, const char* text, std::int64_t& position) const;

  void getPatternLength(std::uint32_t& bits) const;
  void putPatternLength(std::uint32_t bits);
  void getTotalPatternCount(int& count) const;
  void putTotalPatternCount(int count);
  // The buffers hold 4095 bytes; longer texts are cut.
  void getDescription(char* buffer) const;
  void putDescription(const char* text);
  void getLastPatternFilename(char* buffer) const;

  static constexpr std::size_t kTextBufferSize = 4095;

private:
  void Load(const std::string& text, const char* name);
  std::string Serialized() const;
  std::vector<std::uint8_t>& Track(int pattern);
  const std::vector<std::uint8_t>& Track(int pattern) const;

  std::uint32_t length_ = 0;
  int count_ = 1;
  std::string description_;
  std::string lastFile_;
  std::vector<std::uint8_t> tracks_[2];
};
