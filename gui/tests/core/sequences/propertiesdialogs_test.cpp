// propertiesdialogs_test.cpp - the loop and block properties dialogs on the real firmware server,
// headless: what they show, what they refuse, and the record they give back
#include <gtest/gtest.h>

#include <string>

#include "basetypes/conditionlist.h"
#include "display/headless.h"
#include "oikit/ndalrtw.h"
#include "oikit/ndcbox.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndevent.h"
#include "oikit/ndmsw.h"
#include "oikit/ndwinlist.h"
#include "../panelcorekit.h"
#include "sequenceserver.h"
#include "sequences/seqeditproperties.h"

namespace {

class PropertiesDialogsTest : public SequenceServerTest {
protected:
  void SetUp() override {
    SequenceServerTest::SetUp();
    ASSERT_TRUE(StartPanelcoreKit(&backend_));
  }
  void TearDown() override {
    RES_LibExit();
    SequenceServerTest::TearDown();
  }
  static NDSTEd* Field(NDWin& dialog, const char* name) { return dynamic_cast<NDSTEd*>(dialog.GetNamedWgt(name)); }
  static NDCBut* Check(NDWin& dialog, const char* name) { return dynamic_cast<NDCBut*>(dialog.GetNamedWgt(name)); }
  static NDCBox* Box(NDWin& dialog, const char* name) { return dynamic_cast<NDCBox*>(dialog.GetNamedWgt(name)); }
  display::HeadlessBackend backend_;
};

}  // namespace

// Block lengths from 1 to 2^26; anything else is told and keeps the dialog open.
TEST_F(PropertiesDialogsTest, BlockLengthsAreLimited) {
  const struct {
    const char* length;
    bool accepted;
  } cases[] = {{"67108864", true}, {"67108865", false}, {"0", false}, {"-3", false}, {"1", true}};
  for (const auto& c : cases) {
    SeqeditBlockPropertiesTransferBuffer record;
    record.mLabel = "Main";
    record.mLength = 80;
    record.mVxi = "0";
    SeqeditBlockPropertiesDialog dialog(&record);
    dialog.Init();
    EXPECT_STREQ("Main", Field(dialog, "STEdBlockLabel")->GetText());
    EXPECT_STREQ("80", Field(dialog, "STEdBlockLength")->GetText());
    EXPECT_STREQ("00", Field(dialog, "FTEdVxi")->GetText()) << "a text of one character shows 00";
    EXPECT_EQ(1, dialog.GetNamedWgt("CButSync")->IsVisible()) << "the demonstration system synchronises";
    Field(dialog, "STEdBlockLength")->SetText(c.length);
    Field(dialog, "STEdBlockLabel")->SetText("Next");
    Check(dialog, "CButTrigger")->SetState(1);
    if (!c.accepted) alerts_.Expect(NDAlrtRequest::Kind::Info, "67108864", 4);
    dialog.HitPButOk();
    EXPECT_EQ(0u, alerts_.Pending()) << c.length;
    EXPECT_EQ(c.accepted ? std::stoul(c.length) : 80u, record.mLength) << c.length;
    EXPECT_STREQ(c.accepted ? "Next" : "Main", record.mLabel.c_str()) << c.length;
    EXPECT_EQ(c.accepted ? 1u : 0u, record.mTrigger) << c.length;
    dialog.Terminate();
  }
}

// OK ends the modal run with the record; Cancel with nothing.
TEST_F(PropertiesDialogsTest, TheBlockDialogRunsModally) {
  SeqeditBlockPropertiesTransferBuffer record;
  record.mLength = 160;
  record.mVxi = "01";
  NDEvent::StartCBackAlarm([](void*) {
    auto* dialog = dynamic_cast<SeqeditBlockPropertiesDialog*>(NDTopLevelWindows().back());
    dialog->HitPButOk();
  }, nullptr, 10);
  EXPECT_EQ(&record, SeqeditBlockPropertiesDialog::LoadProcess(&record));
  EXPECT_EQ(160u, record.mLength);
  EXPECT_STREQ("01", record.mVxi.c_str());
  NDEvent::StartCBackAlarm([](void*) {
    dynamic_cast<SeqeditBlockPropertiesDialog*>(NDTopLevelWindows().back())->HitPButCancel();
  }, nullptr, 10);
  EXPECT_EQ(nullptr, SeqeditBlockPropertiesDialog::LoadProcess(&record));
}

// The blocks are offered by number and label; an inner loop's count is checked, the outermost
// loop always repeats for ever.
TEST_F(PropertiesDialogsTest, LoopRangesAndCountsAreChecked) {
  ConditionList conditions;
  ASSERT_EQ(0, sequence_->SetLabel(2, "Two", conditions)) << Messages(conditions);
  const struct {
    const char* what;
    int start;  // element index chosen
    int end;
    const char* iterations;
    const char* message;  // empty: accepted
  } cases[] = {
      {"an end before the start", 2, 0, "3", "must not lie before"},
      {"no count", 0, 1, "0", "at least once"},
      {"a count", 1, 2, "7", ""},
      {"infinite", 0, 2, "infinite", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SeqeditLoopPropertiesTransferBuffer record;
    record.mSequence = sequence_;
    record.mFirstBlock = 1;
    record.mLastBlock = 2;
    record.mIterations = 4;
    record.mLevel = 2;
    SeqeditLoopProperties dialog(&record);
    dialog.Init();
    NDCBox* start = Box(dialog, "CBoxStartBlock");
    ASSERT_EQ(3, start->GetMaxElts());
    EXPECT_STREQ("1", start->GetEltLabel(0));
    EXPECT_STREQ("2       [Two]", start->GetEltLabel(1));
    EXPECT_EQ(1, Box(dialog, "CBoxEndBlock")->GetCurElt());
    EXPECT_STREQ("4", Field(dialog, "STEdIterations")->GetText());
    EXPECT_EQ(1, Field(dialog, "STEdIterations")->IsEnabled());
    EXPECT_EQ(0, Check(dialog, "CButInfinite")->GetState());
    EXPECT_EQ(0, Check(dialog, "CButInfinite")->IsEnabled());
    start->SelectElt(c.start, 0);
    Box(dialog, "CBoxEndBlock")->SelectElt(c.end, 0);
    Field(dialog, "STEdIterations")->SetText(c.iterations);
    if (*c.message != '\0') alerts_.Expect(NDAlrtRequest::Kind::Info, c.message, 4);
    dialog.HitPButOK();
    EXPECT_EQ(0u, alerts_.Pending());
    if (*c.message == '\0') {
      EXPECT_EQ(static_cast<unsigned long>(c.start + 1), record.mFirstBlock);
      EXPECT_EQ(static_cast<unsigned long>(c.end + 1), record.mLastBlock);
      EXPECT_EQ(std::string(c.iterations) == "infinite" ? 0u : std::stoul(c.iterations), record.mIterations);
    } else {
      EXPECT_EQ(4u, record.mIterations);
    }
    dialog.Terminate();
  }
  SeqeditLoopPropertiesTransferBuffer outer;
  outer.mSequence = sequence_;
  outer.mLastBlock = 3;
  outer.mLevel = 5;
  SeqeditLoopProperties dialog(&outer);
  dialog.Init();
  EXPECT_STREQ("infinite", Field(dialog, "STEdIterations")->GetText());
  EXPECT_EQ(0, Field(dialog, "STEdIterations")->IsEnabled());
  EXPECT_EQ(1, Check(dialog, "CButInfinite")->GetState());
  EXPECT_EQ(1, Field(dialog, "FTEdVxi")->IsEnabled());
  EXPECT_STREQ("00", Field(dialog, "FTEdVxi")->GetText());
  dialog.Terminate();
  // With five levels the innermost loop has no trigger.
  SeqeditLoopPropertiesTransferBuffer inner;
  inner.mSequence = sequence_;
  inner.mIterations = 2;
  SeqeditLoopProperties innermost(&inner);
  innermost.Init();
  EXPECT_EQ(0, Check(innermost, "CButTrigger")->IsEnabled());
  EXPECT_EQ(0, Field(innermost, "FTEdVxi")->IsEnabled());
  innermost.Terminate();
}
