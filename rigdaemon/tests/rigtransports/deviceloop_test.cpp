// deviceloop_test.cpp - the device command loop on an in-process device link
#include "scriptedmodel.h"

#include "drvrcore/fakedevice.h"
#include "rigtransports/commandloops.h"
#include "rigtransports/clientids.h"
#include "rigserver/requestbudget.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

constexpr int kGpibId = (kGpibClient << kClientIdTypeShift) + 1;
constexpr std::size_t kMiB = std::size_t{1} << 20;

// The loop on its own thread, hung up and joined at the end.
class DeviceLoop {
public:
  DeviceLoop() : thread_([this] { RunDeviceLoop(device.Link(), model, budget, kGpibId); }) {}
  ~DeviceLoop() {
    device.Hangup();
    thread_.join();
  }
  std::vector<std::string> Messages() const {
    std::vector<std::string> messages;
    for (const ScriptedModel::Record& call : model.Calls()) messages.push_back(call.message);
    return messages;
  }

  ScriptedModel model;
  RequestBudget budget{kMiB};
  FakeDeviceLink device;

private:
  std::thread thread_;
};

TEST(DeviceLoopTest, MessagesEndAtTheirEndMarkAndAnswersCarryOne) {
  DeviceLoop loop;
  loop.device.FeedMessage("Q?\n");
  EXPECT_EQ(loop.device.WaitForOutput("<END>"), "Q?<END>");
  // Two messages back to back: the first runs once its line feed is followed by data.
  loop.device.FeedBytes("A?\n");
  loop.device.FeedMessage("B\n");
  EXPECT_EQ(loop.device.WaitForOutput("B<END>"), "Q?<END>A?\n<END>B<END>");
  // A query whose answer is empty still gets the end marker.
  loop.device.FeedMessage("STATUS 0?\n");
  EXPECT_EQ(loop.device.WaitForOutput("B<END><END>"), "Q?<END>A?\n<END>B<END><END>");
  // The end mark ends a message without adding a line feed of its own.
  EXPECT_EQ(loop.Messages(), (std::vector<std::string>{"Q?", "A?\n", "B", "STATUS 0?"}));
}

TEST(DeviceLoopTest, BlockKeepsItsLineFeedsAndDeviceClearDropsAPartialMessage) {
  DeviceLoop loop;
  loop.device.FeedBytes("HALF");
  loop.device.FeedCode(LEX_DCAS);
  // Clear: input and output cleared, the device clear released.
  ASSERT_TRUE(loop.model.WaitUntil([&] { return loop.device.Controls().find("0 1 6 ") != std::string::npos; }))
      << loop.device.Controls();
  loop.device.FeedMessage("#15a\nb#?\n");
  EXPECT_EQ(loop.device.WaitForOutput("<END>"), "#15a\nb#?<END>");
  EXPECT_EQ(loop.Messages(), (std::vector<std::string>{"#15a\nb#?"}));
}

TEST(DeviceLoopTest, HangupTellsTheModelTheClientHasGone) {
  ScriptedModel model;
  RequestBudget budget{kMiB};
  FakeDeviceLink device;
  device.FeedMessage("X\n");
  device.Hangup();
  EXPECT_EQ(RunDeviceLoop(device.Link(), model, budget, kGpibId), LoopEnd::LinkGone);
  ASSERT_EQ(model.Died().size(), 1u);
  EXPECT_EQ(model.Died()[0].client, kGpibId);
  EXPECT_EQ(model.Terminating().size(), 1u);
}

}  // namespace

namespace {

TEST(SocketLoopCapTest, OverlongLineIsRefusedWhileTheNextLineRuns) {
  ScriptedModel model;
  RequestBudget budget{kMiB};
  FakeDeviceLink link;
  link.FeedBytes("0123456789ABCDEFGHIJ\nQ?\n");
  link.FeedCode(LEX_EOF);
  EXPECT_EQ(RunSocketLoop(link.Link(), model, budget, kGpibId, 16), LoopEnd::LinkGone);
  EXPECT_EQ(link.WaitForOutput("Q?\n<END>"), std::string(kTooMuchDataAnswer) + "<END>Q?\n<END>");
  ASSERT_EQ(model.Calls().size(), 1u);
  EXPECT_EQ(model.Calls()[0].message, "Q?\n");
}

TEST(SocketLoopCapTest, BlockBeyondTheCapEndsTheLoop) {
  ScriptedModel model;
  RequestBudget budget{kMiB};
  FakeDeviceLink link;
  link.FeedBytes("D #220");
  EXPECT_EQ(RunSocketLoop(link.Link(), model, budget, kGpibId, 16), LoopEnd::RequestTooLong);
  EXPECT_TRUE(model.Calls().empty());
  EXPECT_EQ(model.Died().size(), 1u);
}

// A message, line or block, that would take the budget past its total is answered with the
// error and ends the loop; one within it runs, and each gives its share back.
TEST(SocketLoopCapTest, AMessagePastTheRequestBudgetEndsTheLoop) {
  struct Case {
    std::string message;
    LoopEnd end;
  } const cases[] = {
      {std::string(300 * 1024, 'a') + "?\n", LoopEnd::LinkGone},
      {std::string(600 * 1024, 'a') + "?\n", LoopEnd::OverBudget},
      {"D #6614400" + std::string(614400, 'b') + "\n", LoopEnd::OverBudget},
  };
  for (const Case& c : cases) {
    ScriptedModel model;
    RequestBudget budget{512 * 1024};
    FakeDeviceLink link;
    link.FeedBytes(c.message);
    link.FeedCode(LEX_EOF);
    EXPECT_EQ(RunSocketLoop(link.Link(), model, budget, kGpibId), c.end) << c.message.size();
    EXPECT_EQ(model.Calls().size(), c.end == LoopEnd::LinkGone ? 1u : 0u) << c.message.size();
    if (c.end == LoopEnd::OverBudget) {
      EXPECT_EQ(link.WaitForOutput("<END>"), std::string(kTooMuchDataAnswer) + "<END>") << c.message.size();
    }
    EXPECT_EQ(budget.Held(), 0u) << c.message.size();
  }
}

}  // namespace
