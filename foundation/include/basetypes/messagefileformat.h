// messagefileformat.h - layout constants and token hash of the message file errmsg.bin
#pragma once

#include <cstdint>

// Shared by the reader (HelpFile) and the build tool that writes the file, so
// that both hash and lay out records the same way.
namespace messagefile {

// First line of the file, without its line feed.
inline constexpr char kHeaderLine[] = "BINARY ERROR MESSAGES FILE";
// Header and number lines: at most 263 characters and the line feed.
inline constexpr int kNumberLineSize = 265;
// Token and template lines: at most 2046 characters and the line feed.
inline constexpr int kTextLineSize = 2048;
// A template names at most nine arguments, @1 to @9.
inline constexpr int kMaxSlots = 9;

// Level words of a record, indexed by ConditionLevel.
inline constexpr const char* kLevelWords[] = {"NOTE", "WARNING", "ERROR", "FATAL"};

// Start slot of a token's probe sequence in a table of slotCount slots:
// h = ((c + 1) * h + 1) mod slotCount over the token's bytes taken as signed
// 8-bit values, with 32-bit wrap-around; an empty token gives 1.
inline std::uint32_t Hash(const char* token, std::uint32_t slotCount) {
  std::uint32_t h = 1;
  for (const char* p = token; *p != '\0'; ++p) {
    const auto c = static_cast<std::int32_t>(static_cast<std::int8_t>(*p));
    h = (static_cast<std::uint32_t>(c + 1) * h + 1) % slotCount;
  }
  return h;
}

}  // namespace messagefile
