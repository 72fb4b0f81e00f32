// helpfile.cpp - reader of the message file errmsg.bin
#include "basetypes/helpfile.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "basetypes/vyrenvironment.h"

namespace {

// Numbers of the header and slot lines must fit 32 bits.
constexpr long kLargestNumber = INT32_MAX;

void DropLineFeed(char* line) {
  const std::size_t length = std::strlen(line);
  if (length > 0 && line[length - 1] == '\n') line[length - 1] = '\0';
}

// A decimal number that fills the whole line.
bool ParseLine(const char* line, long& value) {
  char* end = nullptr;
  value = std::strtol(line, &end, 10);
  return end != line && std::isdigit(static_cast<unsigned char>(end[-1])) &&
         (*end == '\n' || *end == '\0') && value >= -kLargestNumber && value <= kLargestNumber;
}

// The first line must be exactly the header text and a line feed.
bool IsHeaderLine(const char* line) {
  const std::size_t length = std::strlen(messagefile::kHeaderLine);
  return std::strncmp(line, messagefile::kHeaderLine, length) == 0 && line[length] == '\n' &&
         line[length + 1] == '\0';
}

ConditionLevel LevelOf(const char* word) {
  for (int level = WARNING; level <= FATAL; ++level)
    if (std::strcmp(word, messagefile::kLevelWords[level]) == 0)
      return static_cast<ConditionLevel>(level);
  return NOTE;
}

}  // namespace

HelpFile::HelpFile() {
  line_[0] = '\0';
  record_[0] = '\0';
  expanded_[0] = '\0';
  partStart_[0] = 0;
  for (int i = 0; i < messagefile::kMaxSlots; ++i) argPos_[i] = i + 1;
}

HelpFile::~HelpFile() = default;

int HelpFile::openFile() {
  if (file_ || openAttempts_ > 0) return ok();
  return openFile(VYREnvironment::GetEnv(VYRKESSERRFILE).c_str());
}

int HelpFile::openFile(const char* path) {
  if (file_) return 1;
  if (openAttempts_ > 0) return 0;
  ++openAttempts_;
  std::FILE* stream = std::fopen(path, "rb");
  if (stream == nullptr) {
    std::perror("HelpFile::openFile(char*) : fopen() error");
    return 0;
  }
  file_.reset(stream, std::fclose);
  const bool headerOk = readLine(line_, sizeof line_, 0) && IsHeaderLine(line_) &&
                        readNumber(slotCount_, -1) && readNumber(step_, -1) &&
                        readNumber(slotWidth_, -1) && readNumber(tableOffset_, -1) &&
                        slotCount_ >= 1 && step_ >= 0 && slotWidth_ >= 1 && tableOffset_ >= 0;
  if (!headerOk) {
    std::fprintf(stderr, "HelpFile::openFile(char*) : \"%s\" has wrong format\n", path);
    file_.reset();
    return 0;
  }
  return 1;
}

int HelpFile::ok() const { return file_ ? 1 : 0; }

std::uint32_t HelpFile::hash(const char* token) const {
  return messagefile::Hash(token, static_cast<std::uint32_t>(slotCount_));
}

bool HelpFile::readLine(char* buffer, int size, long offset) {
  if (offset >= 0 && std::fseek(file_.get(), offset, SEEK_SET) != 0) return false;
  return std::fgets(buffer, size, file_.get()) != nullptr;
}

bool HelpFile::readNumber(long& value, long offset) {
  return readLine(line_, sizeof line_, offset) && ParseLine(line_, value);
}

int HelpFile::find(const char* token, int n) {
  found_ = 0;
  nrArgs_ = -1;
  tokId_ = -1;
  level_ = NOTE;
  if (!file_) {
    std::fputs("HelpFile::find(char*) : No open <help file>\n", stderr);
    return 0;
  }
  bool matched = false;
  slot_ = hash(token);
  for (long probe = 0; probe < slotCount_ && !matched; ++probe) {
    if (!readNumber(recordOffset_, tableOffset_ + slot_ * slotWidth_) || recordOffset_ <= 0) break;
    if (!readLine(record_, sizeof record_, recordOffset_)) break;
    DropLineFeed(record_);
    slot_ = (slot_ + step_) % slotCount_;
    matched = std::strcmp(record_, token) == 0;
  }
  long nrArgs = 0;
  long tokId = 0;
  const bool read = matched && readNumber(nrArgs, -1) &&
                    (nrArgs == 0 || readLine(record_, sizeof record_, -1)) &&
                    readNumber(tokId, -1) && readLine(line_, sizeof line_, -1) &&
                    readLine(record_, sizeof record_, -1);
  if (!read) {
    std::fprintf(stderr, "HelpFile::find(char*) : \"%s\" not found\n", token);
    return 0;
  }
  DropLineFeed(line_);
  DropLineFeed(record_);
  nrArgs_ = static_cast<int>(nrArgs);
  tokId_ = tokId;
  level_ = LevelOf(line_);
  expand(record_, n);
  found_ = 1;
  return 1;
}

void HelpFile::expand(const char* templ, int n) {
  for (int i = 0; i < messagefile::kMaxSlots; ++i) argPos_[i] = i + 1;
  int length = 0;
  partCount_ = 1;
  partStart_[0] = 0;
  for (const char* c = templ; *c != '\0'; ++c) {
    if (*c == '@' && std::isdigit(static_cast<unsigned char>(c[1]))) {
      const int digit = c[1] - '0';
      // A slot ends the current part. The digit 0 names no argument and a
      // tenth slot is beyond the format: both stay text.
      if (digit >= 1 && digit <= n && partCount_ < kMaxParts) {
        expanded_[length++] = '\0';
        argPos_[partCount_ - 1] = digit;
        partStart_[partCount_++] = length;
        ++c;
        continue;
      }
      if (digit > n) {
        std::memcpy(expanded_ + length, "[??]", 4);
        length += 4;
        ++c;
        continue;
      }
    }
    expanded_[length++] = *c;
  }
  expanded_[length] = '\0';
  expandedEnd_ = length;
}

char* HelpFile::getMsgTmpl() { return found_ ? expanded_ : nullptr; }

char* HelpFile::getMsgPart(int i) {
  if (!found_ || i < 1 || i > nrArgs_ + 1) return nullptr;
  // A position past the template's slots has an empty part.
  return expanded_ + (i <= partCount_ ? partStart_[i - 1] : expandedEnd_);
}

int HelpFile::getArgPos(int j) const {
  if (!found_ || j < 1 || j > nrArgs_ + 1 || j > messagefile::kMaxSlots) return j;
  return argPos_[j - 1];
}

ConditionLevel HelpFile::getLevel() const { return level_; }

long HelpFile::getTokId() const { return tokId_; }

int HelpFile::getNrArgs() const { return nrArgs_; }

HelpFile& processHelpFile() {
  // Never destroyed: threads that still report conditions while the process exits use it.
  static HelpFile& reader = *new HelpFile;
  return reader;
}
