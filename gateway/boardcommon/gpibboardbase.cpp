// gpibboardbase.cpp - state and message assembly shared by the GPIB board classes
#include "gpibboard/gpibboardbase.h"

#include <algorithm>
#include <cctype>

#include "gpibboard/logfile.h"

// The base class collects a program message from the chunks a board reads and supplies the
// logging, session text and parsing its subclasses share. StartMessage comes before the first
// TakeChunk, which is then called per chunk until it returns true. An overlong message is
// swallowed up to its end and delivered empty.
CGpibDevice::~CGpibDevice() = default;

GpibBoardBase::GpibBoardBase() : readBuffer_{}, sessionInfo_{} {}

void GpibBoardBase::ClearStrings(Dstring& message, Dstring& answer) {
  message = "";
  answer = "";
  scratch_ = "";
}

void GpibBoardBase::Log(const std::string& text) {
  if (log_ != nullptr) log_->Write(text);
}

void GpibBoardBase::StartMessage(Dstring& message) {
  scratch_ = "";
  message = "";
  overLength_ = false;
}

// A message of exactly kMessageCap bytes still fits. One byte more drops what was gathered and
// sets the flag, so later chunks are ignored until the end arrives. An empty chunk adds nothing
// but can still end the message.
bool GpibBoardBase::TakeChunk(Dstring& message, unsigned long count, bool ended) {
  if (count == 0 || overLength_) {
  } else if (message.length() + count > kMessageCap) {
    overLength_ = true;
    message.reset();
  } else if (message.length() == 0) {
    message.setbin(readBuffer_, count);
  } else {
    scratch_.setbin(readBuffer_, count);
    message += scratch_;
    scratch_ = "";
  }
  if (ended && overLength_) {
    message = "";
    overLength_ = false;
    Log(FormatLogLine("Program message longer than %lu bytes dropped", kMessageCap));
  }
  return ended;
}

// An offset past the end is cut to the length, so the caller has 0 bytes left to write: offset 10
// in a 4-byte answer gives 4.
long GpibBoardBase::WriteStart(const Dstring& answer, long offset) {
  const long length = static_cast<long>(answer.length());
  return offset < length ? offset : length;
}

void GpibBoardBase::SetSessionInfo(const std::string& text) {
  const std::size_t length = std::min(text.size(), sizeof sessionInfo_ - 1);
  text.copy(sessionInfo_, length);
  sessionInfo_[length] = '\0';
}

int LeadingNumber(const std::string& text) {
  long value = 0;
  // The bound is tested before each digit is added, so the result is at most 999999999 and fits an
  // int. Text without a leading digit gives 0.
  for (std::size_t i = 0; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) &&
                          value < 100000000;
       ++i)
    value = value * 10 + (text[i] - '0');
  return static_cast<int>(value);
}

// Text without a comma gives the fallback, not the text itself.
std::string BeforeComma(const std::string& text, const std::string& fallback) {
  const std::size_t comma = text.find(',');
  return comma == std::string::npos ? fallback : text.substr(0, comma);
}
