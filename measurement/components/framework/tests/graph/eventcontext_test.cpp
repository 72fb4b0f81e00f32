// eventcontext_test.cpp - key expansion of registrations, the order in which global and item
// handlers are reached, and the readout lines handlers write
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "qzframework/graph/qzGLEventContext.h"
#include "winlite/pointer.h"

namespace NqzTools {
namespace {

// Answers with scripted hit records and counts the hit tests.
class ScriptedHits : public IqzGLDemandHitTest {
 public:
  void HitTest(std::vector<CqzGLHitRecord>& out, IqzGLEventContext*) override {
    ++tests;
    out = records;
  }
  CqzGLViewPoint WindowToGraph(int x, int y) override { return {double(x), double(300 - y)}; }

  std::vector<CqzGLHitRecord> records;
  int tests = 0;
};

// Appends its tag to a log when notified, and what it saw of the event.
class Recorder {
 public:
  Recorder(std::vector<std::string>* log, std::string tag) : log_(log), tag_(std::move(tag)) {
    handler.Bind(this, &Recorder::OnEvent);
  }
  void OnEvent(IqzGLEventContext& event) {
    log_->push_back(tag_ + ":" + std::to_string(event.GetHitName()));
    records = event.GetHitRecords().size();
  }

  IqzGLEventNotificationImpl<Recorder> handler;
  std::size_t records = 0;

 private:
  std::vector<std::string>* log_;
  std::string tag_;
};

CqzGLHitRecord Hit(std::vector<std::uint32_t> names) { return {0, 0, std::move(names)}; }

TEST(GlEventContext, ARegistrationStandsForEveryCombinationOfItsOptionalBits) {
  const struct {
    std::uint32_t required, optional;
    std::size_t keys;
  } cases[] = {{1, 29, 8}, {0, 29, 16}, {1, 1, 1}, {0, 0, 1}, {0, 31, 32}};
  for (const auto& c : cases) {
    const auto keys = CqzGLEventContext::ExpandKeys(512, c.required, c.optional);
    EXPECT_EQ(keys.size(), c.keys) << c.required << "," << c.optional;
    for (const auto& key : keys) {
      EXPECT_EQ(key.second & c.required, c.required);
      EXPECT_EQ(key.second & ~(c.required | c.optional), 0u);
    }
  }
  // The lowest bit first, the combination without it before the one with it.
  EXPECT_EQ(CqzGLEventContext::ExpandKeys(512, 0, 5),
            (std::vector<CqzGLEventContext::Key>{{512, 0}, {512, 4}, {512, 1}, {512, 5}}));
}

TEST(GlEventContext, AHandlerSeesItsKeysAndNotTheRightButton) {
  std::vector<std::string> log;
  Recorder hover(&log, "hover");
  CqzGLEventContext context;
  EXPECT_TRUE(context.AttachHandler(&hover.handler, 512, 0, 29));
  EXPECT_FALSE(context.AttachHandler(nullptr, 512, 0, 29));
  int handled = -1;
  for (std::uint32_t keys : {0u, 1u, 4u, 8u, 16u, 29u}) {
    context.Dispatch(512, keys, 0, &handled);
    EXPECT_EQ(handled, 1) << keys;
  }
  EXPECT_EQ(log.size(), 6u);
  context.Dispatch(512, 2, 0, &handled);   // right button
  context.Dispatch(512, 3, 0, &handled);   // with the left one
  EXPECT_EQ(handled, 0);
  EXPECT_EQ(log.size(), 6u);
  // Without a handler's cursor the arrow is set.
  EXPECT_EQ(winlite::CursorShape(context.GetCursor()), winlite::IDC_ARROW);
}

TEST(GlEventContext, GlobalHandlersComeFirstThenHitItemsInAscendingNameOrder) {
  std::vector<std::string> log;
  Recorder global(&log, "global"), low(&log, "low"), high(&log, "high"), missed(&log, "missed");
  ScriptedHits hits;
  CqzGLEventContext context;
  context.SetHitTest(&hits);
  context.AttachHandler(&global.handler, 513, 1, 0);
  EXPECT_TRUE(context.AttachItemHandler(70, &high.handler, 513, 1, 0));
  EXPECT_TRUE(context.AttachItemHandler(20, &low.handler, 513, 1, 0));
  EXPECT_TRUE(context.AttachItemHandler(99, &missed.handler, 513, 1, 0));
  EXPECT_FALSE(context.AttachItemHandler(0, &missed.handler, 513, 1, 0));
  // Item 40 is hit but has no handler; item 70 is hit twice.
  hits.records = {Hit({70, 1}), Hit({40}), Hit({20, 2}), Hit({70, 3}), Hit({})};
  int handled = 0;
  context.Dispatch(513, 1, std::uint32_t(winlite::MAKELPARAM(10, 20)), &handled);
  EXPECT_EQ(log, (std::vector<std::string>{"global:0", "low:20", "high:70"}));
  EXPECT_EQ(high.records, 2u);
  EXPECT_EQ(handled, 1);
  EXPECT_EQ(context.GetViewPoint().x, 10);
  EXPECT_EQ(context.GetViewPoint().y, 280);
  EXPECT_EQ(hits.tests, 1);
  // A key without item names runs no hit test; an unhandled event says so.
  context.Dispatch(514, 0, 0, &handled);
  EXPECT_EQ(hits.tests, 1);
  EXPECT_EQ(handled, 0);
  // A null handler registers nothing: its key still runs no hit test.
  EXPECT_FALSE(context.AttachItemHandler(20, nullptr, 514, 0, 0));
  context.Dispatch(514, 0, 0, &handled);
  EXPECT_EQ(hits.tests, 1);
}

TEST(GlEventContext, DetachingOneOfAnItemsHandlersStopsBoth) {
  std::vector<std::string> log;
  Recorder first(&log, "first"), second(&log, "second");
  ScriptedHits hits;
  hits.records = {Hit({5})};
  CqzGLEventContext context;
  context.SetHitTest(&hits);
  context.AttachItemHandler(5, &first.handler, 123, 0, 0);
  context.AttachItemHandler(5, &second.handler, 123, 0, 0);
  int handled = 0;
  context.Dispatch(123, 0, 0, &handled);
  EXPECT_EQ(log.size(), 2u);
  context.DetachItemHandler(5, &first.handler, 123, 0, 0);
  context.Dispatch(123, 0, 0, &handled);
  EXPECT_EQ(log.size(), 2u);
  EXPECT_EQ(handled, 0);
  // Attaching one again brings back both (handlers of one key run in address order).
  context.AttachItemHandler(5, &first.handler, 123, 0, 0);
  context.Dispatch(123, 0, 0, &handled);
  std::sort(log.begin(), log.end());
  EXPECT_EQ(log, (std::vector<std::string>{"first:5", "first:5", "second:5", "second:5"}));
}

// Writes two lines into the readout.
struct Writer {
  void OnEvent(IqzGLEventContext& event) {
    event.AddLine() = "a";
    event.AddLine() = "b";
    event.AddLine();
  }
};

TEST(GlEventContext, ReadoutLinesAreJoinedBySingleLineBreaks) {
  CqzGLEventContext context;
  int handled = 0;
  context.Dispatch(kGLToolTipRequest, 0, 0, &handled);
  EXPECT_EQ(context.GetText(), "");
  Writer writer;
  IqzGLEventNotificationImpl<Writer> handler;
  handler.Bind(&writer, &Writer::OnEvent);
  context.AttachHandler(&handler, kGLToolTipRequest, 0, 0);
  context.Dispatch(kGLToolTipRequest, 0, 0, &handled);
  EXPECT_EQ(context.GetText(), "a\nb");
  // Every dispatch starts afresh.
  context.DetachHandler(&handler, kGLToolTipRequest, 0, 0);
  context.Dispatch(kGLToolTipRequest, 0, 0, &handled);
  EXPECT_EQ(context.GetText(), "");
}

TEST(GlEventContext, AHandlerDestroyedBeforeTheContextLeavesNoTrace) {
  CqzGLEventContext context;
  int handled = 0;
  {
    std::vector<std::string> log;
    Recorder gone(&log, "gone");
    context.AttachHandler(&gone.handler, 512, 0, 0);
  }
  context.Dispatch(512, 0, 0, &handled);
  EXPECT_EQ(handled, 0);
}

}  // namespace
}  // namespace NqzTools
