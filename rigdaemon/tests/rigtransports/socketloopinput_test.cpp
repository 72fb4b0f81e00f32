// socketloopinput_test.cpp - the socket command loop takes its input from the driver in pieces
#include "linkfixture.h"
#include "scriptedmodel.h"

#include "rigserver/requestbudget.h"
#include "rigtransports/clientids.h"
#include "rigtransports/commandloops.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace {

// The driver's input entries, counted on their way to the core. Every entry into the core
// takes its process-wide table of live handles, so the count is what a line costs in that lock.
std::atomic<long> inputEntries{0};
const DriverEntryTable* core = nullptr;

int CountedGetChar(DriverHandle* link) {
  ++inputEntries;
  return core->getChar(link);
}
long CountedGetBlock(DriverHandle* link, char* buffer, long maximum) {
  ++inputEntries;
  return core->getBlock(link, buffer, maximum);
}
int CountedStatus(DriverHandle* link, DriverRequest* request) {
  ++inputEntries;
  return core->status(link, request);
}

TEST(SocketLoopInputTest, ALongLineCostsTheDriverAFewEntriesPerPieceNotOnePerByte) {
  LinkFixture fixture(false);
  ASSERT_NE(fixture.Link(), nullptr);
  DriverHandle* link = fixture.Link();
  const std::string line = std::string(100000, 'x') + "?\n";
  fixture.Client().Send(line);
  // The ring is full before the loop starts: each piece the loop takes is as large as it can be.
  const std::intptr_t ring = 4096;
  for (int i = 0; i < 1000 && fixture.Status(ios_inbuff_count) < ring; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_EQ(fixture.Status(ios_inbuff_count), ring);

  core = link->table;
  inputEntries = 0;
  DriverEntryTable counted = *core;
  counted.getChar = CountedGetChar;
  counted.getBlock = CountedGetBlock;
  counted.status = CountedStatus;
  link->table = &counted;
  link->getChar = CountedGetChar;

  ScriptedModel model;
  RequestBudget budget{std::size_t{1} << 20};
  std::thread loop([&] { RunSocketLoop(link, model, budget, kSocketClient << kClientIdTypeShift); });
  ASSERT_TRUE(model.WaitUntil([&] { return !model.Calls().empty(); }));
  EXPECT_EQ(model.Calls()[0].message, line);
  const long entries = inputEntries.load();
  // A few entries for each ring's worth: at most one for every 256 bytes of the line.
  EXPECT_LE(entries * 256, static_cast<long>(line.size())) << entries;
  // The loop ends with its input before the handle goes, as in a session.
  fixture.CloseClient();
  loop.join();
}

}  // namespace
