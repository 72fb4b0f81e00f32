// exchangefixture.h - a served device with one session, for the message exchange between them
#pragma once

#include "linkfixture.h"
#include "sessions.h"
#include "sharedallocator.h"

#include "exchange/linkside.h"
#include "exchange/outputreader.h"
#include "exchange/outputring.h"
#include "processids.h"

#include <algorithm>
#include <string>

namespace lanlink_test {

struct ReadResult {
  int status;
  std::string bytes;
  unsigned reason;
  bool operator==(const ReadResult&) const = default;
};

// The log of the running test; notification functions of the tests add to it.
inline CallLog* exchangeLog = nullptr;
// A plain notification or marker call whose argument points to an int tag: logs {tag}.
inline void TaggedCall(void* argument) { exchangeLog->Add({*static_cast<int*>(argument)}); }

// A device served by this process ("inst0" with buffers of 4096 items and bytes unless told
// otherwise) and a session of this process on it.
class ExchangeTest : public LibraryTest {
 protected:
  explicit ExchangeTest(lanlink::DeviceSpec spec = {"inst0", 9, "qxib8", 8, 11, 4096, 4096, 10}) : spec_(spec) {}
  void SetUp() override {
    LibraryTest::SetUp();
    ASSERT_EQ(lanlink::ServeDevice(spec_, &device), 0);
    int status = 0;
    lanlink::OpenedSession opened;
    ASSERT_EQ(lanlink::OpenSession(spec_.lanName, -1, inet_shMemOpsNew(&status), &opened), 0);
    session = opened.session;
    exchangeLog = &log;
  }
  void TearDown() override {
    lanlink::CloseSession(session);
    if (device != nullptr) lanlink::CloseServedDevice(device);
    LibraryTest::TearDown();
  }
  ReadResult Read(int count, unsigned flags = 0, unsigned char termination = 0, long timeoutMs = 10000) {
    std::string buffer(static_cast<std::size_t>(count), '\0');
    unsigned reason = 0;
    int got = 0;
    const int status = lanlink::ReadResponse(session, timeoutMs, flags, count, termination,
                                             reinterpret_cast<unsigned char*>(buffer.data()), &reason, &got);
    buffer.resize(static_cast<std::size_t>(got));
    return {status, buffer, reason};
  }

  // Waits until the device's channel ran everything posted before; the calls it ran.
  std::vector<std::vector<long>> DrainedCalls() {
    lanlink::PostMarker(lanlink::LinkSide{device, nullptr}, lanlink::FunctionId(&TaggedCall), lanlink::IdOf(&drain_));
    const std::vector<long> drained{drain_};
    for (std::size_t n = 1;; ++n) {
      auto calls = log.WaitFor(n);
      if (calls.size() < n) return calls;  // the channel stopped running requests
      const auto end = std::find(calls.begin(), calls.end(), drained);
      if (end != calls.end()) return {calls.begin(), end};
      n = calls.size();
    }
  }

  lanlink::DeviceRecord* device = nullptr;
  lanlink::SessionRecord* session = nullptr;
  CallLog log;

 private:
  lanlink::DeviceSpec spec_;
  int drain_ = -1;
};

}  // namespace lanlink_test
