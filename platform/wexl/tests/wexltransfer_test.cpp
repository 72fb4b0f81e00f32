// wexltransfer_test.cpp - reads, writes, time-outs and the device-clear event over the simulated bus
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "wexl/wexl.h"
#include "wexlfixture.h"

namespace {

struct Chunk {
  unsigned long count;
  int reason;
};

std::vector<int> clearEvents;

// Reads one chunk of at most max bytes, appending it to text.
Chunk ReadChunk(int session, unsigned long max, std::string& text, int expectedStatus = kWexlOk) {
  std::vector<char> buffer(max + 1);
  Chunk chunk{0, 0};
  EXPECT_EQ(wexl_read(session, buffer.data(), max, &chunk.reason, &chunk.count), expectedStatus);
  text.append(buffer.data(), chunk.count);
  return chunk;
}

class WexlTransferTest : public WexlTest {
protected:
  void SetUp() override {
    WexlTest::SetUp();
    clearEvents.clear();
    session_ = Open("qxib7,cmdr");
    ASSERT_EQ(wexl_timeout(session_, 2000), kWexlOk);
  }
  // Enables the clear event with a handler that records and acknowledges each one.
  void RecordClears(bool acknowledge) {
    ASSERT_EQ(wexl_onevent(session_, acknowledge ? [](int s, int event) {
      clearEvents.push_back(event);
      wexl_event_ack(s);
    } : [](int, int event) { clearEvents.push_back(event); }), kWexlOk);
    ASSERT_EQ(wexl_enable_event(session_, kWexlEventClear, 1), kWexlOk);
  }

  int session_ = 0;
};

TEST_F(WexlTransferTest, LongMessageArrivesInFullRequestsThenEndsWithEnd) {
  std::string sent(3000, 'a');
  sent[10] = '\0';
  ASSERT_TRUE(controller_.Write(sent));
  std::string text;
  const Chunk first = ReadChunk(session_, 1024, text);
  const Chunk second = ReadChunk(session_, 1024, text);
  const Chunk last = ReadChunk(session_, 1024, text);
  EXPECT_EQ(first.count, 1024u);
  EXPECT_EQ(first.reason, kWexlReasonRequest);
  EXPECT_EQ(second.count, 1024u);
  EXPECT_EQ(second.reason, kWexlReasonRequest);
  EXPECT_EQ(last.count, 952u);
  EXPECT_EQ(last.reason, kWexlReasonEnd);
  EXPECT_EQ(text, sent);
}

TEST_F(WexlTransferTest, TerminationCharacterEndsAReadAndCountZeroReadsNothing) {
  ASSERT_EQ(wexl_termchr(session_, '\n'), kWexlOk);
  ASSERT_TRUE(controller_.Write("*IDN?\n*RST", false));
  std::string text;
  const Chunk terminated = ReadChunk(session_, 1024, text);
  EXPECT_EQ(text, "*IDN?\n");
  EXPECT_EQ(terminated.reason, kWexlReasonTermChar);
  const Chunk empty = ReadChunk(session_, 0, text);
  EXPECT_EQ(empty.count, 0u);
  EXPECT_EQ(empty.reason, kWexlReasonRequest);
}

TEST_F(WexlTransferTest, TimeOutAndBusErrorsAreStatusesAndReachTheErrorHandler) {
  ASSERT_EQ(wexl_timeout(session_, 20), kWexlOk);
  std::string text;
  EXPECT_EQ(ReadChunk(session_, 16, text, kWexlTimeout).reason, 0);
  ASSERT_TRUE(controller_.InjectReadError());
  ASSERT_EQ(wexl_timeout(session_, 2000), kWexlOk);
  ReadChunk(session_, 16, text, kWexlIo);
  EXPECT_EQ(errors_, (std::vector<std::pair<int, int>>{{session_, kWexlTimeout}, {session_, kWexlIo}}));
}

TEST_F(WexlTransferTest, WriteSendsEndWithTheLastByteOnlyWhenAsked) {
  // The controller asks first, so that it is on the bus to take the answer.
  ASSERT_TRUE(controller_.Write("*IDN?"));
  std::string text;
  ReadChunk(session_, 64, text);
  unsigned long written = 0;
  ASSERT_EQ(wexl_write(session_, "1,", 2, 0, &written), kWexlOk);
  EXPECT_EQ(written, 2u);
  ASSERT_EQ(wexl_write(session_, "2\n", 2, 1, &written), kWexlOk);
  std::string answer;
  ASSERT_TRUE(controller_.ReadAnswer(answer, 5000));
  EXPECT_EQ(answer, "1,2\n");
  ASSERT_TRUE(controller_.InjectWriteError());
  ASSERT_EQ(wexl_timeout(session_, 20), kWexlOk);
  ReadChunk(session_, 16, text, kWexlTimeout);  // takes the injected fault off the bus
  EXPECT_EQ(wexl_write(session_, "x", 1, 1, &written), kWexlIo);
  EXPECT_EQ(written, 0u);
}

TEST_F(WexlTransferTest, DeviceClearEndsTheNextReadAndCallsTheHandlerUntilUnacknowledged) {
  RecordClears(false);
  ASSERT_TRUE(controller_.Write("*ID", false));
  ASSERT_TRUE(controller_.DeviceClear());
  ASSERT_TRUE(controller_.Write("*RST"));
  std::string text;
  // The clear came first: the read ends at once and what followed the clear waits.
  EXPECT_EQ(ReadChunk(session_, 64, text, kWexlCleared).count, 0u);
  EXPECT_EQ(clearEvents, std::vector<int>{kWexlEventClear});
  EXPECT_EQ(ReadChunk(session_, 64, text).reason, kWexlReasonEnd);
  EXPECT_EQ(text, "*RST");
  // Not acknowledged: the next clear ends the read but the handler is not called again.
  ASSERT_TRUE(controller_.DeviceClear());
  ASSERT_TRUE(controller_.Write("*CLS"));
  ReadChunk(session_, 64, text, kWexlCleared);
  EXPECT_EQ(clearEvents.size(), 1u);
  ASSERT_EQ(wexl_event_ack(session_), kWexlOk);
  ASSERT_TRUE(controller_.DeviceClear());
  ReadChunk(session_, 64, text, kWexlCleared);
  EXPECT_EQ(clearEvents.size(), 2u);
}

TEST_F(WexlTransferTest, ClearDuringAWaitingReadIsHandedOverWhenTheReadTimesOut) {
  RecordClears(true);
  ASSERT_EQ(wexl_timeout(session_, 300), kWexlOk);
  ASSERT_TRUE(controller_.DeviceClear());
  std::string text;
  // The clear may arrive before the read starts or while it waits: either way it is delivered.
  int reason = 0;
  unsigned long got = 0;
  char buffer[16];
  const int status = wexl_read(session_, buffer, sizeof buffer, &reason, &got);
  EXPECT_TRUE(status == kWexlCleared || status == kWexlTimeout) << status;
  EXPECT_EQ(clearEvents, std::vector<int>{kWexlEventClear});
}

TEST_F(WexlTransferTest, HandlerAndUnreadBytesOutlastAReopenOfTheSession) {
  RecordClears(true);
  ASSERT_EQ(wexl_close(session_), kWexlOk);
  sessions_.clear();
  ASSERT_TRUE(controller_.Write("*IDN?"));
  session_ = Open("qxib7,cmdr");
  ASSERT_EQ(wexl_timeout(session_, 2000), kWexlOk);
  std::string text;
  EXPECT_EQ(ReadChunk(session_, 64, text).reason, kWexlReasonEnd);
  EXPECT_EQ(text, "*IDN?");
  ASSERT_TRUE(controller_.DeviceClear());
  ReadChunk(session_, 64, text, kWexlCleared);
  EXPECT_EQ(clearEvents, std::vector<int>{kWexlEventClear});
  // Removing the handler stops delivery; the clear still ends the read.
  ASSERT_EQ(wexl_onevent(session_, nullptr), kWexlOk);
  ASSERT_TRUE(controller_.DeviceClear());
  ReadChunk(session_, 64, text, kWexlCleared);
  EXPECT_EQ(clearEvents.size(), 1u);
}

}  // namespace
