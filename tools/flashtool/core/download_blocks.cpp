// download_blocks.cpp - reading S-record tokens bounded, packing them, sending a block
#include "flashtool/download_blocks.h"

#include "flashtool/module_record.h"
#include "flashtool/update_engine.h"
#include "format_text.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <cstdio>

namespace flashtool {

namespace {

constexpr unsigned long kDownloadCommand = 77;
constexpr std::size_t kBlockBytes = kBlockHeaderBytes + kBlockBudget + 257 + 1;

enum class TokenRead { Token, End, TooLong };

// The next run of non-blank characters, at most kLongestRecordText of them.
TokenRead ReadToken(std::FILE* file, std::string& token) {
  token.clear();
  int c = std::fgetc(file);
  while (c != EOF && std::isspace(c)) c = std::fgetc(file);
  while (c != EOF && !std::isspace(c)) {
    if (token.size() == kLongestRecordText) return TokenRead::TooLong;
    token.push_back(static_cast<char>(c));
    c = std::fgetc(file);
  }
  return token.empty() ? TokenRead::End : TokenRead::Token;
}

int Nibble(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return 0;
}

void PutWord(std::uint8_t* at, std::uint32_t word) {
  at[0] = static_cast<std::uint8_t>(word >> 24);
  at[1] = static_cast<std::uint8_t>(word >> 16);
  at[2] = static_cast<std::uint8_t>(word >> 8);
  at[3] = static_cast<std::uint8_t>(word);
}

bool FailEntry(UpdateEngine& engine, UpdateEntry& entry, std::string& error,
               const std::string& message) {
  entry.record.failed = true;
  entry.record.moreData = false;
  return engine.Fail(error, message);
}

}  // namespace

bool SendNextBlock(UpdateEngine& engine, UpdateEntry& entry, unsigned long statusWord,
                   std::string& error) {
  std::array<std::uint8_t, kBlockBytes> block{};
  std::size_t used = 0;  // packed record bytes
  std::uint32_t records = 0;
  std::string token;
  while (used <= kBlockBudget) {
    TokenRead read = entry.file ? ReadToken(entry.file.get(), token) : TokenRead::End;
    if (read == TokenRead::TooLong)
      return FailEntry(engine, entry, error,
                       FormatText("<Error> S-Record longer than %d characters in %s",
                                  static_cast<int>(kLongestRecordText),
                                  entry.record.biosFile.c_str()));
    if (read == TokenRead::End) {
      entry.record.moreData = false;
      break;
    }
    if (token.size() > kWarnedRecordText) {
      error = FormatText("WARNING: the S-Record exceeds %d bytes",
                         static_cast<int>(kWarnedRecordText));
      engine.Log(error);
    }
    std::size_t pairs = token.size() / 2;
    std::uint8_t* record = block.data() + kBlockHeaderBytes + used;
    for (std::size_t i = 0; i < pairs && i < 2; ++i)
      record[i] = static_cast<std::uint8_t>(Nibble(token[2 * i]) << 4 | Nibble(token[2 * i + 1]));
    std::size_t count = pairs >= 2 ? record[1] : 0;
    if (pairs < 2 + count)
      return FailEntry(engine, entry, error,
                       FormatText("<Error> S-Record shorter than its count in %s: %s",
                                  entry.record.biosFile.c_str(), token.substr(0, 16).c_str()));
    for (std::size_t i = 2; i < 2 + count; ++i)
      record[i] = static_cast<std::uint8_t>(Nibble(token[2 * i]) << 4 | Nibble(token[2 * i + 1]));
    used += count + 2;
    ++records;
  }
  if (records == 0) return true;
  std::uint32_t length = static_cast<std::uint32_t>(kBlockHeaderBytes + used);
  length += length % 2;
  PutWord(block.data() + 4, records);
  PutWord(block.data() + 8, length);
  if (engine.WriteBlock(entry.record.handle, entry.record.mode, kDownloadCommand, 1, length,
                        block.data(), statusWord, error))
    return true;
  entry.record.failed = true;
  entry.record.moreData = false;
  engine.Log(error);
  return false;
}

}  // namespace flashtool
