// exchangefixture.h - a served device with one session, for the message exchange between them
#pragma once

#include "linkfixture.h"
#include "sessions.h"
#include "sharedallocator.h"

#include "exchange/outputreader.h"

#include <string>

namespace lanlink_test {

struct ReadResult {
  int status;
  std::string bytes;
  unsigned reason;
  bool operator==(const ReadResult&) const = default;
};

// "inst0" with buffers of 4096 items and bytes, and a session of this process on it.
class ExchangeTest : public ServedDeviceTest {
 protected:
  void SetUp() override {
    ServedDeviceTest::SetUp();
    int status = 0;
    lanlink::OpenedSession opened;
    ASSERT_EQ(lanlink::OpenSession("inst0", -1, inet_shMemOpsNew(&status), &opened), 0);
    session = opened.session;
  }
  void TearDown() override {
    lanlink::CloseSession(session);
    ServedDeviceTest::TearDown();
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

  lanlink::SessionRecord* session = nullptr;
};

}  // namespace lanlink_test
