// ptrnfile_fuzz.cpp - libFuzzer target: any bytes read as a ".ptrn" file, and what was read saved again
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "seqbank/userpattern.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string path = "/tmp/ptrnfile_fuzz_" + std::to_string(::getpid()) + ".ptrn";
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return 0;
  std::fwrite(data, 1, size, file);
  std::fclose(file);
  UserPattern pattern;
  try {
    pattern.openPattern(path.c_str());
  } catch (_ErrorCode) {
    return 0;
  }
  // A file that was read must save and read back to the same pattern.
  std::uint32_t length = 0;
  pattern.getPatternLength(length);
  pattern.savePattern(path.c_str());
  UserPattern again;
  again.openPattern(path.c_str());
  std::uint32_t lengthAgain = 0;
  again.getPatternLength(lengthAgain);
  if (lengthAgain != length) std::abort();
  return 0;
}
