// versions.cpp - version texts of BIOS files and module answers, and their comparison
#include "flashtool/versions.h"

#include "flashtool/prompter.h"
#include "flashtool/update_engine.h"
#include "format_text.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

namespace flashtool {

namespace {

constexpr std::size_t kVersionHeadBytes = 200;

void SplitVersion(const std::string& text, std::string& name, std::string& number) {
  name.clear();
  number = text;
  std::size_t dot = text.rfind('.');
  if (dot == std::string::npos || dot < 1) return;
  for (std::size_t k = dot - 1; k >= 1; --k) {
    if (std::ispunct(static_cast<unsigned char>(text[k]))) {
      number = text.substr(k + 1, 5);
      name = text.substr(0, std::min<std::size_t>(k, 31));
      return;
    }
  }
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The byte written as two hexadecimal characters at `at`, or -1.
int HexByte(const std::string& head, std::size_t at) {
  if (at + 1 >= head.size()) return -1;
  int high = HexValue(head[at]);
  int low = HexValue(head[at + 1]);
  return high < 0 || low < 0 ? -1 : high * 16 + low;
}

// The printable text a data record at `p` carries.
std::string RecordText(const std::string& head, std::size_t p) {
  int countByte = HexByte(head, p + 2);
  if (countByte < 0 || p + 1 >= head.size()) return {};
  int count = static_cast<std::int8_t>(countByte);
  std::size_t start = 0;
  int bytes = 0;
  switch (head[p + 1]) {
    case '0': start = p + 4, bytes = count - 1; break;
    case '1': start = p + 8, bytes = count - 3; break;
    case '2': start = p + 10, bytes = count - 4; break;
    case '3': start = p + 12, bytes = count - 5; break;
    default: return {};
  }
  std::string text;
  for (int i = 0; i < bytes; ++i) {
    int byte = HexByte(head, start + 2 * static_cast<std::size_t>(i));
    if (byte <= 0) break;
    if (std::isprint(byte)) text.push_back(static_cast<char>(byte));
  }
  return text;
}

bool Warn(UpdateEngine& engine, const std::string& text) {
  engine.Log(text);
  engine.prompter().Show(text, "", BoxIcon::None, BoxButtons::Ok);
  return false;
}

// The text from the second character behind the '=' at or after `from`, up to a ',' or the end.
std::string ValueAfterEquals(const std::string& text, std::size_t& from) {
  std::size_t equals = text.find('=', from);
  if (equals == std::string::npos) {
    from = text.size();
    return {};
  }
  std::size_t start = std::min(equals + 2, text.size());
  std::size_t end = text.find(',', start);
  if (end == std::string::npos) end = text.size();
  from = end;
  return text.substr(start, end - start);
}

}  // namespace

int VersionCompare(const std::string& first, const std::string& second) {
  std::string firstName, firstNumber, secondName, secondNumber;
  SplitVersion(first, firstName, firstNumber);
  SplitVersion(second, secondName, secondNumber);
  if (firstName != secondName) return -2;
  int order = std::strcmp(firstNumber.c_str(), secondNumber.c_str());
  return order < 0 ? -1 : order > 0 ? 1 : 0;
}

void ChooseBiosFolder(UpdateEngine& engine, const std::string& probe) {
  std::error_code ignored;
  const bool here =
      !probe.empty() && std::filesystem::is_regular_file(engine.BiosPath(probe), ignored);
  const char* base = std::getenv("VYRKESSBASEDIR");
  if (!here && base && *base)
    engine.biosFolder = (std::filesystem::path(base) / "lib" / "bios").string();
  std::error_code error;
  std::filesystem::path folder = engine.biosFolder.empty()
                                     ? std::filesystem::current_path(error)
                                     : std::filesystem::path(engine.biosFolder);
  engine.Log("");
  engine.Log("  Version info from BIOS files: " + (error ? std::string("?????") : folder.string()));
}

bool BiosFileVersion(UpdateEngine& engine, const std::string& fileName, std::string& version) {
  if (fileName.empty()) return false;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(
      std::fopen(engine.BiosPath(fileName).c_str(), "r"), std::fclose);
  if (!file) return Warn(engine, FormatText("<WARNING> Can't open file %s", fileName.c_str()));
  std::string head(kVersionHeadBytes, '\0');
  std::size_t read = std::fread(head.data(), 1, head.size(), file.get());
  if (std::ferror(file.get()))
    return Warn(engine, FormatText("<WARNING> Can't read file %s", fileName.c_str()));
  head.resize(read);
  bool digits = head.size() >= 8;
  for (std::size_t i = 1; digits && i <= 7; ++i)
    digits = std::isdigit(static_cast<unsigned char>(head[i])) != 0;
  if (!digits)
    return Warn(engine, FormatText("<WARNING> Can't get version info from file %s", fileName.c_str()));

  std::string text;
  std::size_t p = head.find_first_of("Ss", 1);
  int kind = head.size() > 13 && std::isdigit(static_cast<unsigned char>(head[12])) &&
                     std::isdigit(static_cast<unsigned char>(head[13]))
                 ? (head[12] - '0') * 10 + (head[13] - '0')
                 : -1;
  if (p != std::string::npos && kind >= 2 && kind <= 79) text = RecordText(head, p);
  if (head[4] != '0') text.push_back(head[4]);
  text += head.substr(5, 1) + "." + head.substr(6, 2);
  version = text;
  engine.Log("    " + fileName + " (Version " + version + ")");
  return true;
}

void ParseVersionAnswer(const std::uint8_t* answer, std::size_t length, std::string& core,
                        std::string& special) {
  core.clear();
  special.clear();
  std::size_t at = 0;
  std::string second;
  for (int text = 0; text < 2; ++text) {
    if (at + 4 > length) return;
    std::size_t n = std::size_t{answer[at]} << 24 | std::size_t{answer[at + 1]} << 16 |
                    std::size_t{answer[at + 2]} << 8 | answer[at + 3];
    at += 4;
    if (n > length - at) n = length - at;
    if (text == 1) {
      const char* start = reinterpret_cast<const char*>(answer + at);
      second.assign(start, strnlen(start, n));
    }
    at += (n + 3) / 4 * 4;
  }
  std::size_t from = 0;
  core = ValueAfterEquals(second, from);
  special = ValueAfterEquals(second, from);
}

}  // namespace flashtool
