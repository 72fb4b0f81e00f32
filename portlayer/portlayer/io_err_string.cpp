// io_err_string.cpp - collecting I/O conditions as text lines and reading them back
#include "portlayer/io_err_string.h"

#include <cstring>
#include <initializer_list>
#include <new>

namespace {

constexpr char kNoMemoryToken[] = "FW_MOD_IO_WEXL_ERROR";
constexpr char kNoMemoryArgument[] = "Error Handling has no Memory";
constexpr char kNoMemoryContent[] = "The Error Message can not be displayed - NO Memory";

char* ZeroedBuffer(int bytes) {
  char* buffer = new (std::nothrow) char[static_cast<std::size_t>(bytes)];
  if (buffer) std::memset(buffer, 0, static_cast<std::size_t>(bytes));
  return buffer;
}

bool EndsItem(char c) {
  return c == '\t' || c == '\n' || c == '\0';
}

}  // namespace

IoErrString::IoErrString(int capacity) : capacity_(capacity), usable_(capacity - 1) {}

IoErrString::~IoErrString() {
  delete[] message_;
  delete[] extraction_;
  delete[] content_;
}

void IoErrString::Append(const char* piece, const char* separator) {
  if (!message_) return;
  const int length = static_cast<int>(std::strlen(message_));
  const int pieceLength = static_cast<int>(std::strlen(piece) + std::strlen(separator));
  const int n = usable_ - length - pieceLength;
  if (n <= 0) return;
  char* end = message_ + length;
  int left = n;
  for (const char* part : {piece, separator}) {
    for (; *part && left > 0; ++part, --left)
      *end++ = *part;
  }
  *end = '\0';
}

void IoErrString::CToken(const char* token) {
  if (!message_ && capacity_ > 0) {
    message_ = ZeroedBuffer(capacity_);
    extraction_ = ZeroedBuffer(kExtractionBytes);
    if (!message_ || !extraction_) {
      delete[] message_;
      delete[] extraction_;
      message_ = extraction_ = nullptr;
      outOfMemory_ = 1;
      return;
    }
  }
  Append(token ? token : "", "\t");
}

void IoErrString::CArgument(const char* argument) {
  Append(argument ? argument : "", "\t");
}

void IoErrString::CArgument(const char** argument) {
  CArgument(argument ? *argument : nullptr);
}

void IoErrString::CDone() {
  Append("\n", "");
}

void IoErrString::clear() {
  if (message_) std::memset(message_, 0, static_cast<std::size_t>(capacity_));
}

void IoErrString::StartExtraction() {
  position_ = 0;
  endOfCondition_ = false;
  inArguments_ = false;
}

int IoErrString::MessageIn() const {
  if (outOfMemory_ == 1) return 1;
  return message_ && position_ < usable_ && message_[position_] != '\0' ? 1 : 0;
}

const char* IoErrString::ExtractItem() {
  int copied = 0;
  while (!EndsItem(message_[position_]) && copied < extractionLength_ && position_ < usable_)
    extraction_[copied++] = message_[position_++];
  extraction_[copied] = '\0';
  if (message_[position_] == '\t') {
    inArguments_ = true;
    ++position_;
  }
  if (message_[position_] == '\n') {
    inArguments_ = false;
    endOfCondition_ = true;
    ++position_;
  }
  return copied > 0 ? extraction_ : nullptr;
}

const char* IoErrString::GetToken() {
  if (outOfMemory_ == 1) return kNoMemoryToken;
  if (!message_ || position_ >= usable_ || inArguments_) return nullptr;
  std::memset(extraction_, 0, kExtractionBytes);
  endOfCondition_ = false;
  if (message_[position_] == '\0') return nullptr;
  return ExtractItem();
}

const char* IoErrString::GetNextArgument() {
  if (outOfMemory_ >= 1) {
    if (outOfMemory_ == 3) return nullptr;
    ++outOfMemory_;
    return kNoMemoryArgument;
  }
  if (!message_ || position_ >= usable_ || !inArguments_ || endOfCondition_) return nullptr;
  if (message_[position_] == '\0') return nullptr;
  return ExtractItem();
}

const char* IoErrString::content() {
  if (!content_) content_ = ZeroedBuffer(kExtractionBytes);
  if (!content_) return kNoMemoryContent;
  std::memset(content_, 0, kExtractionBytes);
  std::size_t length = 0;
  StartExtraction();
  while (GetToken()) {
    while (const char* argument = GetNextArgument()) {
      for (; *argument && length < kExtractionBytes - 1; ++argument)
        content_[length++] = *argument;
    }
  }
  return content_;
}
