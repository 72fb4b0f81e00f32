// zarvthr_test.cpp - the happening reporter: forwarding, slots and argument lists per handler
#include "zarvshrfixture.h"
#include "zarvrt/zarvthr.h"

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace {

// A handler that records what reached it and answers as told.
struct RecordingHandler {
  ZarvReportHandler base{};
  bool answer = false;
  std::vector<int16_t> codes;
  std::vector<std::string> texts;
  RecordingHandler();
};

RecordingHandler* RecorderOf(void* self) { return static_cast<RecordingHandler*>(self); }

bool RecorderReport(void* self, int16_t code) {
  RecorderOf(self)->codes.push_back(code);
  return RecorderOf(self)->answer;
}

bool RecorderFormattedList(void* self, int16_t code, const char* format, va_list args) {
  char text[128];
  std::vsnprintf(text, sizeof text, format, args);
  RecorderOf(self)->codes.push_back(code);
  RecorderOf(self)->texts.emplace_back(text);
  return RecorderOf(self)->answer;
}

bool RecorderCatalogList(void* self, int16_t code, uint32_t messageId, va_list args) {
  return RecorderFormattedList(self, code, messageId == 1 ? "%d-%s" : "?", args);
}

RecordingHandler::RecordingHandler() {
  base.report = RecorderReport;
  base.reportFormattedList = RecorderFormattedList;
  base.reportCatalogList = RecorderCatalogList;
}

class ZarvThrTest : public ::testing::Test {
 protected:
  void SetUp() override { table = ZarvMemOpsNew("ramHandle", 0, 0, 0); }
  void TearDown() override { table->destroy(table); }
  ZarvMemOps* table = nullptr;
};

}  // namespace

TEST_F(ZarvThrTest, ReportReachesFilledSlotsInOrderAndAnswersTrueWhenOneDoes) {
  ZarvThr* reporter = ZarvThrCreate(table, 4);
  ASSERT_NE(reporter, nullptr);
  EXPECT_EQ(reporter->base.revision(reporter), 405);
  RecordingHandler handlers[3];
  handlers[1].answer = true;
  EXPECT_FALSE(reporter->setHandler(reporter, 0, &handlers[0].base));
  EXPECT_FALSE(reporter->setHandler(reporter, 2, &handlers[1].base));
  EXPECT_FALSE(reporter->setHandler(reporter, 3, &handlers[2].base));
  EXPECT_TRUE(reporter->base.report(reporter, 5));
  for (const RecordingHandler& handler : handlers) EXPECT_EQ(handler.codes, std::vector<int16_t>{5});
  reporter->setHandler(reporter, 2, nullptr);
  EXPECT_FALSE(reporter->base.report(reporter, 6));
  EXPECT_EQ(handlers[1].codes.size(), 1u);
  reporter->base.destroy(reporter);
}

TEST_F(ZarvThrTest, EveryHandlerGetsTheWholeArgumentList) {
  ZarvThr* reporter = ZarvThrCreate(table, 3);
  RecordingHandler handlers[3];
  for (int slot = 0; slot < 3; ++slot) reporter->setHandler(reporter, slot, &handlers[slot].base);
  reporter->base.reportFormatted(reporter, 1, "%s %d %s", "alpha", 42, "omega");
  reporter->base.reportCatalog(reporter, 2, 1, 7, "seven");
  for (const RecordingHandler& handler : handlers) {
    EXPECT_EQ(handler.texts, (std::vector<std::string>{"alpha 42 omega", "7-seven"}));
  }
  reporter->base.destroy(reporter);
}

TEST_F(ZarvThrTest, SlotIndexOutsideTheReporterAndEmptyReportersChangeNothing) {
  ZarvThr* empty = ZarvThrCreate(table, 0);
  ASSERT_NE(empty, nullptr);
  EXPECT_FALSE(empty->base.report(empty, 1));
  RecordingHandler handler;
  EXPECT_TRUE(empty->setHandler(empty, 0, &handler.base));
  empty->base.destroy(empty);
  ZarvThr* reporter = ZarvThrCreate(table, 2);
  EXPECT_TRUE(reporter->setHandler(reporter, 2, &handler.base));
  EXPECT_TRUE(reporter->setHandler(reporter, -1, &handler.base));
  EXPECT_TRUE(reporter->setHandler(nullptr, 0, &handler.base));
  EXPECT_FALSE(reporter->base.report(reporter, 1));
  EXPECT_TRUE(handler.codes.empty());
  EXPECT_EQ(reporter->reservedEnd[7](reporter), kZarvNotSupported);
  reporter->base.destroy(reporter);
  EXPECT_EQ(ZarvThrCreate(table, -1), nullptr);
}

TEST_F(ZarvThrTest, ReportsFromEightThreadsReachEveryQueueWhileClientsRead) {
  ShrTestDescriptor big(400, 80, 8192);
  constexpr int kQueues = 4;
  constexpr int kThreads = 8;
  constexpr int kReportsPerThread = 40;
  ZarvThr* reporter = ZarvThrCreate(table, kQueues);
  ZarvShr* queues[kQueues];
  for (int i = 0; i < kQueues; ++i) {
    queues[i] = ZarvShrCreate(table, &big.descriptor);
    ASSERT_NE(queues[i], nullptr);
    reporter->setHandler(reporter, i, &queues[i]->base);
  }
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([reporter, t] {
      for (int r = 0; r < kReportsPerThread; ++r) reporter->base.reportFormatted(reporter, 20, "t%d r%d", t, r);
    });
  }
  int read[kQueues] = {};
  std::vector<std::thread> readers;
  for (int i = 0; i < kQueues; ++i) {
    readers.emplace_back([&, i] {
      char text[128];
      int16_t number = 0;
      for (int round = 0; round < kThreads * kReportsPerThread; ++round) {
        queues[i]->readError(queues[i], sizeof text, &number, text);
        if (number == 100) ++read[i];
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (std::thread& reader : readers) reader.join();
  for (int i = 0; i < kQueues; ++i) {
    int16_t left = 0;
    queues[i]->errorCount(queues[i], &left);
    EXPECT_EQ(read[i] + left, kThreads * kReportsPerThread) << i;
    reporter->setHandler(reporter, i, nullptr);
    queues[i]->base.destroy(queues[i]);
  }
  reporter->base.destroy(reporter);
}
