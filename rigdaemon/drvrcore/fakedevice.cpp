// fakedevice.cpp - an in-process device link with queued input, for the device command loop
#include "drvrcore/fakedevice.h"

#include <chrono>

namespace {

DriverHandle* NoOpen() { return nullptr; }
int NoClose(DriverHandle*) { return 0; }
void NoCall(DriverHandle*, void (*routine)(void*), void* argument) { routine(argument); }
void NoWait(DriverHandle*) {}
void NoBits(DriverHandle*, int) {}
int NoByte(DriverHandle*) { return 0; }

}  // namespace

const DriverEntryTable FakeDeviceLink::kTable = {
    NoOpen, NoClose, GetChar, UngetChar, GetBlock, PutChar, PutBlock, PutBlock, NoCall,
    NoWait, Control, Status,  NoBits,    NoBits,   NoByte,  NoBits,   NoByte,
};

FakeDeviceLink::FakeDeviceLink() {
  link_.getChar = GetChar;
  link_.table = &kTable;
  link_.owner = this;
}

void FakeDeviceLink::FeedMessage(const std::string& bytes) {
  std::lock_guard<std::mutex> hold(lock_);
  for (char byte : bytes) input_.push_back(static_cast<unsigned char>(byte));
  // The END mark of the last byte: a line feed becomes the line feed with END.
  if (!input_.empty() && input_.back() == '\n')
    input_.back() = LEX_NL_END;
  else
    input_.push_back(LEX_END);
  changed_.notify_all();
}

void FakeDeviceLink::FeedBytes(const std::string& bytes) {
  std::lock_guard<std::mutex> hold(lock_);
  for (char byte : bytes) input_.push_back(static_cast<unsigned char>(byte));
  changed_.notify_all();
}

void FakeDeviceLink::FeedCode(int code) {
  std::lock_guard<std::mutex> hold(lock_);
  input_.push_back(code);
  changed_.notify_all();
}

std::string FakeDeviceLink::WaitForOutput(const std::string& text) {
  std::unique_lock<std::mutex> hold(lock_);
  changed_.wait_for(hold, std::chrono::seconds(10), [&] { return output_.find(text) != std::string::npos; });
  return output_;
}

std::string FakeDeviceLink::Controls() const {
  std::lock_guard<std::mutex> hold(lock_);
  return controls_;
}

int FakeDeviceLink::GetChar(DriverHandle* handle) {
  FakeDeviceLink& f = Of(handle);
  std::unique_lock<std::mutex> hold(f.lock_);
  if (f.unget_) {
    f.unget_ = false;
    return f.last_;
  }
  f.changed_.wait(hold, [&f] { return !f.input_.empty(); });
  f.last_ = f.input_.front();
  if (f.last_ != LEX_EOF) f.input_.pop_front();  // a hung-up link stays hung up
  return f.last_;
}

void FakeDeviceLink::UngetChar(DriverHandle* handle) {
  FakeDeviceLink& f = Of(handle);
  std::lock_guard<std::mutex> hold(f.lock_);
  f.unget_ = true;
}

long FakeDeviceLink::GetBlock(DriverHandle* handle, char* buffer, long maximum) {
  FakeDeviceLink& f = Of(handle);
  std::unique_lock<std::mutex> hold(f.lock_);
  long count = 0;
  while (count < maximum) {
    f.changed_.wait(hold, [&f] { return !f.input_.empty(); });
    const int code = f.input_.front();
    if (code > 255) break;  // an event ends the block and stays for getChar
    buffer[count++] = static_cast<char>(code);
    f.input_.pop_front();
  }
  return count;
}

void FakeDeviceLink::PutChar(DriverHandle* handle, int code) {
  FakeDeviceLink& f = Of(handle);
  std::lock_guard<std::mutex> hold(f.lock_);
  if (code > 255)
    f.output_ += "<END>";
  else
    f.output_ += static_cast<char>(code);
  f.changed_.notify_all();
}

void FakeDeviceLink::PutBlock(DriverHandle* handle, const char* bytes, long length) {
  FakeDeviceLink& f = Of(handle);
  std::lock_guard<std::mutex> hold(f.lock_);
  f.output_.append(bytes, static_cast<std::size_t>(length));
  f.changed_.notify_all();
}

int FakeDeviceLink::Control(DriverHandle* handle, DriverRequest* request) {
  FakeDeviceLink& f = Of(handle);
  std::lock_guard<std::mutex> hold(f.lock_);
  f.controls_ += std::to_string(request->item) + " ";
  if (request->item == ioc_clear_input) {
    while (!f.input_.empty() && f.input_.front() != LEX_EOF) f.input_.pop_front();
  }
  return 0;
}

int FakeDeviceLink::Status(DriverHandle* handle, DriverRequest* request) {
  FakeDeviceLink& f = Of(handle);
  std::lock_guard<std::mutex> hold(f.lock_);
  if (request->item != ios_inbuff_count) return DRV_NOT_SUPPORTED;
  request->value = static_cast<std::intptr_t>(f.input_.size()) + (f.unget_ ? 1 : 0);
  return 0;
}
