// fakedevice.h - an in-process device link with queued input, for the device command loop
#pragma once

#include "inetos/drivercodes.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>

// Presents the entry table of a device link (GPIB card, USB, LAN instrument) over queues: the
// test feeds codes (bytes, END-marked messages, events) and reads what the loop wrote, with
// every END written shown as "<END>". getChar waits for input; Hangup makes it read LEX_EOF.
//   FakeDeviceLink device;
//   device.FeedMessage("*IDN?\n");
//   std::thread loop([&] { RunDeviceLoop(device.Link(), model, id); });
//   device.WaitForOutput("<END>");
class FakeDeviceLink {
public:
  FakeDeviceLink();
  FakeDeviceLink(const FakeDeviceLink&) = delete;
  FakeDeviceLink& operator=(const FakeDeviceLink&) = delete;

  DriverHandle* Link() { return &link_; }
  // Bytes, the last one marked END as a device link marks the end of a message.
  void FeedMessage(const std::string& bytes);
  // Bytes without an END mark.
  void FeedBytes(const std::string& bytes);
  void FeedCode(int code);
  void Hangup() { FeedCode(LEX_EOF); }
  // Waits up to ten seconds until the output holds text; the output so far.
  std::string WaitForOutput(const std::string& text);
  // The control items applied so far, in order.
  std::string Controls() const;

private:
  struct DeviceHandle : DriverHandle {
    FakeDeviceLink* owner;
  };

  static FakeDeviceLink& Of(DriverHandle* handle) { return *static_cast<DeviceHandle*>(handle)->owner; }
  static int GetChar(DriverHandle* handle);
  static void UngetChar(DriverHandle* handle);
  static long GetBlock(DriverHandle* handle, char* buffer, long maximum);
  static void PutChar(DriverHandle* handle, int code);
  static void PutBlock(DriverHandle* handle, const char* bytes, long length);
  static int Control(DriverHandle* handle, DriverRequest* request);
  static int Status(DriverHandle* handle, DriverRequest* request);

  static const DriverEntryTable kTable;

  DeviceHandle link_;
  mutable std::mutex lock_;
  std::condition_variable changed_;
  std::deque<int> input_;
  int last_ = LEX_NONE;
  bool unget_ = false;
  std::string output_;
  std::string controls_;
};
