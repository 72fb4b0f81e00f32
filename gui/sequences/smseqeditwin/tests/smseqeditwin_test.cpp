// smseqeditwin_test.cpp - the serial tester's standard sequence editor on the real firmware
// server: the standard-form test and the conversion to it, opening through the registry, the
// sync block switch, the block length entry, the segment columns (kinds, a new segment, a
// segment held open by another client) and the hand-over to the detailed editor
#include <cstdlib>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "display/headless.h"
#include "oikit/ndalrtw.h"
#include "oikit/ndcbox.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndevent.h"
#include "oikit/ndmdi.h"
#include "oikit/ndrlib.h"
#include "oikit/ndscroll.h"
#include "oikit/ndwidgets.h"
#include "oikit/ndresources.h"
#include "panelcore/coresources.h"
#include "panelcore/dirtyflagds.h"
#include "panelcore/dte.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/ndtools.h"
#include "panelcore/statesources.h"
#include "riglink/vyrinstrument.h"
#include "parser/chanlist.h"
#include "panelcore/portinfo.h"
#include "panelcore/profiles.h"
#include "panelcore/smallrecords.h"
#include "panelcore/vyrdschoice.h"
#include "panelcore/vyrdswidgets.h"
#include "panelcore/vyrparamds.h"
#include "segments/segmentproperties.h"
#include "segments/vyrsegmentds.h"
#include "segments/vyrsegmentpool.h"
#include "mainwin/mainwindow.h"
#include "mainwin/mdiparent.h"
#include "panelcore/instanceinfo.h"
#include "seqeditwin/seqedwin.h"
#include "sequences/csequence.h"
#include "sequences/seqedit/seqeditpanels.h"
#include "sequences/csequtils.h"
#include "sequences/cutils.h"
#include "sequences/smseqeditkinds.h"
#include "smseqeditwin/segmentpanel.h"
#include "smseqeditwin/smseqeditwin.h"
#include "../../../tests/core/windowpicture.h"
#include "sequencedialogtest.h"
#include "vyrbuildtree.h"

namespace {

// Both names are the keys under which the fixture registers the windows and looks them up again.
constexpr char kWindow[] = "smseqedit.Win";
constexpr char kDetail[] = "seqedit.SeqEdWin";

// Wraps the body in one infinite loop, which is the form the standard editor accepts for a single
// block: Endless(Block()) passes CheckSequenceForm with 0.
std::string Endless(const std::string& body) { return "(3.0,'',(LOOP5,0,INF,'00'," + body + "))"; }
// The tests' example of a sequence outside the standard form: one loop around three blocks, none
// of them a sync block.
std::string ThreeBlocks() { return Endless("(SEQ," + Block() + ",''," + Block() + ",''," + Block() + ")"); }
// A sync block and its copy looping forever.
std::string SyncPair(unsigned long second = 80) {
  // The infinite loop encloses the second block alone, so the sync block plays once. The default
  // of 80 equals the sync block's length; another value, such as 2000, makes the pair unequal and
  // no longer standard.
  return "(3.0,'',(SEQ," + Block(80, "SYNC") + ",'',(LOOP5,0,INF,'00'," + Block(second) + ")))";
}

// The frame whose MDI area holds the editors, as the main window's does.
const char kFrame[] = R"(module smseqtestframe
window Frame NDWin {
  box 0 0 900 600
  label "Frame"
  panel Area NDMDIArea {
    box 0 0 900 600
  }
}
)";

// Fixture that hosts both editors in an MDI frame of its own. Its helpers bring the server's
// sequence, the GUI's model and an open window into step, so that a test can begin with the action
// it is about.
class SmseqeditTest : public SequenceDialogTest {
protected:
  // The order matters: the frame's resource text must be loaded before MDIParent is built from it,
  // and the frame must be the MDI parent before an editor is created.
  void SetUp() override {
    SequenceDialogTest::SetUp();
    ASSERT_EQ(1, NDRLib::LoadLibText("smseqtestframe", kFrame, "smseqeditwin_test"));
    frame_ = new MDIParent("smseqtestframe", "Frame");
    frame_->SetMDIChildArea(dynamic_cast<NDMDIArea*>(frame_->GetNamedWgt("Area")));
    MDIChild::SetMDIParent(frame_);
    frame_->Init();
    frame_->Show();
    // Earlier registrations under these names are dropped first, so that the load procedures
    // registered below are the ones the tests use.
    for (const char* name : {kWindow, kDetail}) NDTools::UnregisterWinByName(name);
    WinInfo standard;
    standard.SetInfo(kWindow, SmseqeditWin::LoadProc, nullptr);
    NDTools::RegisterWin(standard);
    WinInfo detail;
    detail.SetInfo(kDetail, SeqeditSeqEdWin::LoadProc, nullptr);
    NDTools::RegisterWin(detail);
  }
  // Takes things down in the reverse direction: windows, then their pending events, then the
  // frame, and the base fixture last.
  void TearDown() override {
    // The loop grid editor is included because one test registers and opens it; for the other
    // tests the lookup gives null and there is nothing to terminate.
    for (const char* name : {kWindow, kDetail, "LoopGridEdit.Win"}) {
      if (NDWin* window = NDTools::GetWinByName(name, nullptr, nullptr)) window->Terminate();
      NDTools::UnregisterWinByName(name);
    }
    // Events posted by the terminated windows are delivered while the frame they lived in still
    // exists.
    NDEvent::ProcessPending();
    // The environment belongs to the process, so the value set by the test of the two editors
    // would otherwise reach the tests after it.
    unsetenv("VYR_TEST_SMSEQEDIT");
    // The static parent pointer is cleared before the frame is deleted, so that it never points to
    // a deleted frame.
    MDIChild::SetMDIParent(nullptr);
    frame_->Terminate();
    delete frame_;
    SequenceDialogTest::TearDown();
  }
  // The instrument's sequence (and the events, the first with the given use flag) read into the
  // GUI's model.
  void Load(const std::string& text, int firstEventUsed = 0) {
    // The events are sent with each load, so a use flag set by an earlier load does not carry
    // over: firstEventUsed defaults to 0, and 1 marks E0 as in use.
    Send(":SGEN:GLOB:SEQ:EVEN " + Events("'E0'," + std::to_string(firstEventUsed) + ",(('x','xxxxxxxx','xx',IGNORE))"));
    Send(":SGEN:GLOB:SEQ " + text);
    ConditionList conditions;
    // A failed read ends just this helper, since ASSERT returns from the function it stands in;
    // the calling test goes on.
    ASSERT_EQ(0, model_->ReadSequence(conditions, 1)) << Messages(conditions);
  }
  // Null when the window is not open, so tests use it both to fetch the editor and to prove that
  // it is closed.
  static SmseqeditWin* Standard() { return dynamic_cast<SmseqeditWin*>(NDTools::GetWinByName(kWindow, nullptr, nullptr)); }
  static NDWin* Detail() { return NDTools::GetWinByName(kDetail, nullptr, nullptr); }
  // The search resumes one character after each hit, so overlapping occurrences count too: "aa" in
  // "aaa" gives 2. An empty text gives 0.
  static int Count(const std::string& text, const std::string& word) {
    int n = 0;
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
    return n;
  }
  // "Data Out" on port 3, named TX.
  void MakeTx() {
    // The port's name shows up later in the tests: a Memory segment created in this column without
    // a typed name is called TX1.3.
    MakeDataOut();
    ConditionList conditions;
    ASSERT_EQ(0, CPortInfo::RenamePort("PDAT", 3, "TX", conditions)) << Messages(conditions);
  }
  // The input port 2 on the analyzer's first connector, named RX.
  void MakeRx() {
    ConditionList conditions;
    ChanList connector;
    connector.Append(1, 2, 1, nullptr);
    ASSERT_EQ(0, CPortInfo::ConnectConns("PDAT", 2, 1, connector, conditions)) << Messages(conditions);
    ASSERT_EQ(0, CPortInfo::RenamePort("PDAT", 2, "RX", conditions)) << Messages(conditions);
  }
  // The standard editor on one block, TX's column (port 3) choosing or creating a segment of the kind.
  CSegmentPanel* ColumnOnTx(int kind) {
    // The port gets its name before the window opens. For a segment kind the column is left in its
    // creating state: nothing is made until the test calls HitPButCreate.
    MakeTx();
    SmseqeditWin* window = OpenOnOneBlock();
    // The panel is looked up by port number, not by position. The result is null when the window
    // did not open or has no such column, and the callers check for it.
    CSegmentPanel* column = window != nullptr ? window->GetPanel(3) : nullptr;
    if (column != nullptr) column->ChooseKind(kind);
    return column;
  }
  // Another client sets a three-block sequence, which the form cannot show, and the GUI reads it:
  // the window tells so in an info box.
  void SetThreeBlocksFromOutside() {
    // Uses ASSERT, so a failed step leaves this helper early; callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    Dstring handle;
    auto other = OtherClient(handle);
    Dstring answer;
    ASSERT_EQ(0, other->Call(":" + handle + (":SGEN:GLOB:SEQ " + ThreeBlocks()).c_str(), answer));
    // The box is expected before the read, because the read is what tells the window of the
    // change. The server already holds the three blocks by then, while the GUI's model still has
    // its old sequence.
    alerts_.Expect(NDAlrtRequest::Kind::Info, "changed outside the standard editor", nd_answer::kOK);
    ConditionList conditions;
    ASSERT_EQ(0, model_->ReadSequence(conditions, 1)) << Messages(conditions);
    // The callers look for the window that took over right after this call, so the posted events
    // are run here.
    NDEvent::ProcessPending();
  }
  // Another client starts the system and the dirty-flag poll takes it up; the client is handed
  // back, null when a step failed, to live as long as the caller needs it.
  OtherInstrument StartFromAnotherClient() {
    // Returns a value, so ASSERT cannot be used here: a failed start gives null and the caller
    // asserts on that. A failed poll is merely recorded by EXPECT.
    Dstring handle;
    OtherInstrument other = OtherClient(handle);
    Dstring answer;
    ConditionList conditions;
    if (other == nullptr || other->Call(":" + handle + ":SGEN:GLOB:INIT:CONT ON", answer) != 0) return nullptr;
    // The poll is run by hand, so the state change has reached the GUI when the helper returns and
    // no test has to wait for a timer.
    EXPECT_EQ(0, CoreSources::mDirtyFlagDs->UpdateFromFW(conditions)) << Messages(conditions);
    return other;
  }
  // Opens the standard editor on a one-block endless sequence.
  SmseqeditWin* OpenOnOneBlock() {
    // The sequence is standard already, so opening needs no conversion question. Failures are only
    // recorded here; the caller has to check the result for null.
    Load(Endless(Block()));
    EXPECT_EQ(1u, SmseqeditWin::Open());
    NDEvent::ProcessPending();
    return Standard();
  }
  // The detailed editor, opened from the standard one on a one-block sequence; null when a step
  // failed.
  SeqeditSeqEdWin* OpenDetailOnOneBlock() {
    SmseqeditWin* standard = OpenOnOneBlock();
    if (standard == nullptr) return nullptr;
    // Goes through the standard editor's own button, so the detailed editor arrives by the
    // hand-over. The cast also gives null when no such window is open.
    standard->HitPButDetailEditor();
    NDEvent::ProcessPending();
    return dynamic_cast<SeqeditSeqEdWin*>(Detail());
  }

  // Owned by the fixture: created in SetUp, terminated and deleted in TearDown.
  MDIParent* frame_ = nullptr;
};

// Loads one sequence per case and compares the whole reason mask, so an extra bit fails as much as
// a missing one.
TEST_F(SmseqeditTest, TheFormTestNamesEveryReasonASequenceIsNotStandard) {
  struct Case {
    const char* what;
    std::string text;
    int eventUsed;
    int reasons;
  };
  // Several reasons can apply at once and are then or-ed: the three blocks give 0x1, 0x8 and
  // 0x1000, so 0x1009. Single-bit cases such as the longer copy (0x2), the branch (0x10) and the
  // used event (0x20) pin down one bit each. The first two rows are the two standard forms and
  // give 0.
  const Case cases[] = {
      {"one endless block", Endless(Block()), 0, 0},
      {"a sync block and its endless copy", SyncPair(), 0, 0},
      {"three blocks in one loop: no sync first, a loop on block 1", ThreeBlocks(), 0, 0x1 | 0x8 | 0x1000},
      {"the copy longer than the sync block", SyncPair(2000), 0, 0x2},
      {"the loop on the sync block, the copy played once",
       "(3.0,'',(SEQ,(LOOP5,0,INF,'00'," + Block(80, "SYNC") + "),''," + Block() + "))", 0, 0x4 | 0x1000},
      {"a sync block alone", Endless(Block(80, "SYNC")), 0, 0x800},
      {"a branch", Endless(Block(80, "(('E1','',0,'00'))")), 0, 0x10},
      {"an event in use", Endless(Block()), 1, 0x20},
      {"a loop at another level", "(3.0,'',(LOOP5,0,INF,'00',(LOOP1,0,2,'00'," + Block() + ")))", 0, 0x1000},
  };
  for (const Case& c : cases) {
    Load(c.text, c.eventUsed);
    Dstring text;
    ConditionList conditions;
    // The model's own text is fetched for the failure message alone, to show what was really
    // loaded; its result is not checked.
    model_->asExpression(text, conditions);
    EXPECT_EQ(c.reasons, SmseqeditWin::CheckSequenceForm()) << c.what << ": " << text.c_str();
  }
}

// Runs the conversion on both kinds of input: without a sync block first, which ends as one block,
// and with one, which ends as two.
TEST_F(SmseqeditTest, TheConversionLeavesOneEndlessBlockOrASyncBlockAndItsCopy) {
  // The first event is marked as used, which alone would give reason 0x20. The check for 0 after
  // the conversion therefore covers the events as well as the blocks.
  Load(ThreeBlocks(), 1);
  ConditionList conditions;
  Mark();
  ASSERT_EQ(0, CSeqUtils::ForceStdModeSequence(conditions)) << Messages(conditions);
  // Two blocks go and the loop is set, yet the server must get a single sequence text. Sending
  // each step would expose half-converted sequences and show up here as a higher count.
  EXPECT_EQ(1, CountInLog(":SGEN:GLOB:SEQ (")) << "three blocks: written once\n" << LogSinceMark();
  EXPECT_EQ(0, SmseqeditWin::CheckSequenceForm());
  EXPECT_EQ(1u, model_->GetNumBlocks());
  std::string text = ServerSequence();
  EXPECT_EQ(1, Count(text, "BLOCK")) << text;
  EXPECT_NE(std::string::npos, text.find("LOOP5,0,INF")) << text;

  // A sync block first: it stays, and its copy without sync loops forever.
  Load(Endless("(SEQ," + Block(80, "SYNC") + ",''," + Block() + ",''," + Block() + ")"));
  ASSERT_EQ(0, CSeqUtils::ForceStdModeSequence(conditions)) << Messages(conditions);
  EXPECT_EQ(0, SmseqeditWin::CheckSequenceForm()) << ServerSequence();
  // Asserted rather than expected, because the lines below ask for block 2.
  ASSERT_EQ(2u, model_->GetNumBlocks());
  EXPECT_EQ(1u, model_->GetBlockSync(1));
  EXPECT_EQ(0u, model_->GetBlockSync(2));
  text = ServerSequence();
  // One occurrence in the text means that the copy lost its sync mark on the server too, not just
  // in the GUI's model.
  EXPECT_EQ(1, Count(text, "SYNC")) << text;
}

// Opens the same three blocks twice, first declining and then accepting the conversion. Declining
// has to leave the sequence as it was, or the second question would not come.
TEST_F(SmseqeditTest, OpeningAsksBeforeConvertingAndTheWindowShowsAColumnPerPort) {
  Load(ThreeBlocks());
  alerts_.Expect(NDAlrtRequest::Kind::Question, "standard form", nd_answer::kNo);
  // Open answers 0 when no standard editor was opened, here because of the No.
  EXPECT_EQ(0u, SmseqeditWin::Open());
  EXPECT_EQ(nullptr, Standard());
  EXPECT_EQ(3u, model_->GetNumBlocks()) << "declined: nothing changed";

  alerts_.Expect(NDAlrtRequest::Kind::Question, "standard form", nd_answer::kYes);
  EXPECT_EQ(1u, SmseqeditWin::Open());
  // Nothing pending means that the expected question was really asked; without this line a silent
  // conversion would pass.
  EXPECT_EQ(0u, alerts_.Pending());
  SmseqeditWin* window = Standard();
  ASSERT_NE(nullptr, window);
  EXPECT_EQ(1u, model_->GetNumBlocks());
  // Opening the standard editor also records it as the last one used, here as 0 in the stored
  // value.
  EXPECT_FALSE(SmseqeditWin::WasLastEditor());
  // Starts at -1, so the 0 checked below must come from the stored value and not from the
  // initialisation.
  long last = -1;
  EXPECT_EQ(0, VolatileEnv::GetValue("LastSeqEditor", last));
  EXPECT_EQ(0, last);
  EXPECT_TRUE(SmseqeditWin::IsOpenCheckConflict(nullptr));

  // Asserted before the columns are used, since GetPanel has nothing to return for a port without
  // a column.
  ASSERT_EQ(3u, window->GetPanelCount());
  EXPECT_STREQ("1: Unknown  (2,out)", window->GetPanel(1)->GetHeader()->GetLabel());
  EXPECT_EQ(smseqedit::kPause0, window->GetPanel(2)->GetCurSegmentType());
  // PAUSE0 needs no segment, so the input port's column opens in the predefined state with no name
  // or create row to handle.
  EXPECT_EQ(CSegmentPanel::kPredefined, window->GetPanel(2)->GetState());
  EXPECT_STREQ("80", window->GetSTEdBlkLen()->GetText());
}

// Switches sync on and off again on one block. The trigger tells the two blocks apart: the
// inserted sync block must not fire it, the playing block must keep it.
TEST_F(SmseqeditTest, TheSyncBoxInsertsACopyWithTriggersClearedAndDeletesItAgain) {
  Load(Endless(Block()));
  // Replaces the sequence just loaded by one whose block has a trigger set. The events sent by
  // Load stay, so the server has both parts when the model is read again.
  Send(":SGEN:GLOB:SEQ " + Endless("(BLOCK,1,80,0,'01',(),PAUSE,0,0,PAUSE0,0,0,PAUSE,0,0)"));
  ConditionList conditions;
  ASSERT_EQ(0, model_->ReadSequence(conditions, 1)) << Messages(conditions);
  ASSERT_EQ(1u, SmseqeditWin::Open());
  SmseqeditWin* window = Standard();
  ASSERT_NE(nullptr, window);
  NDCBut* sync = window->GetCButEnableSync();
  ASSERT_NE(nullptr, sync);
  EXPECT_EQ(0, sync->GetState());

  sync->SetState(1);
  // The test sets the box and calls its handler itself, in the order a click has: the new state
  // first, then the notification.
  window->HitCButEnableSync();
  ASSERT_EQ(2u, model_->GetNumBlocks());
  EXPECT_EQ(1u, model_->GetBlockSync(1));
  EXPECT_EQ(0u, model_->GetBlockTrigger(1)) << "the sync block's trigger cleared";
  EXPECT_EQ(1u, model_->GetBlockTrigger(2)) << "the playing block keeps it";
  EXPECT_EQ(0, SmseqeditWin::CheckSequenceForm()) << ServerSequence();
  EXPECT_EQ(1, Count(ServerSequence(), "SYNC"));

  sync->SetState(0);
  // Marked after sync was switched on, so that the text written for the insertion is not counted
  // with the one for the removal.
  Mark();
  window->HitCButEnableSync();
  EXPECT_EQ(1, CountInLog(":SGEN:GLOB:SEQ (")) << "two blocks: one text\n" << LogSinceMark();
  ASSERT_EQ(1u, model_->GetNumBlocks());
  EXPECT_EQ(0u, model_->GetBlockSync(1));
  EXPECT_EQ(0, Count(ServerSequence(), "SYNC"));
  EXPECT_EQ(0, SmseqeditWin::CheckSequenceForm());
}

// The bound sync widgets write the instrument's sync settings; the sync box, the mode and auto
// phase alignment enable the rest.
TEST_F(SmseqeditTest, TheSyncWidgetsWriteTheServersSettingsAndFollowTheSyncBoxAndMode) {
  // Walks through the enabling rules of the sync panel: no sync block, a sync block with delay
  // align, auto bit sync without and with phase alignment, rewiring, and the sync block gone
  // again. After most steps both the server's setting and the widgets are checked.
  ConditionList conditions;
  Dstring available;
  ASSERT_EQ(0, FrontdeskInst::Call(Cmd(":SGEN:GLOB:SYNC:AVA?"), available, conditions)) << Messages(conditions);
  // A precondition: if the system did not offer sync, the panels would be hidden and the checks
  // below would fail for a reason that has nothing to do with the enabling.
  ASSERT_STREQ("TRUE", available.c_str()) << "the demonstration system offers sync";
  // The three settings are put into a known state first, before the window reads them, because the
  // expectations below depend on them.
  Send(":SGEN:GLOB:SYNC:SMOD DAL");
  Send(":SGEN:GLOB:SYNC:APA FALS");
  Send(":SGEN:GLOB:SYNC:REW OFF");
  MakeTx();
  SmseqeditWin* window = OpenOnOneBlock();
  ASSERT_NE(nullptr, window);
  // Reports a missing widget by name but still returns null, so a caller that dereferences the
  // result relies on the widget being there.
  auto wgt = [&](const char* name) {
    NDWgt* found = window->GetSyncWgt(name);
    EXPECT_NE(nullptr, found) << name;
    return found;
  };
  // Presses the space bar on the button instead of setting its state, so that the bound widget
  // writes to the server and its hit handler runs DoEnabling, as in use. The pending events are
  // run before the next check.
  auto press = [&](const char* name) {
    auto* button = dynamic_cast<NDCBut*>(wgt(name));
    ASSERT_NE(nullptr, button) << name;
    NDEventRec key;
    key.ch = U' ';
    button->NfyKeyCirc(&key);
    NDEvent::ProcessPending();
  };
  // Asks the server directly, past the GUI's data sources, so a value that had only changed on the
  // screen would be noticed.
  auto ask = [&](const char* query) {
    Dstring answer;
    EXPECT_EQ(0, FrontdeskInst::Call(Cmd(query), answer, conditions)) << Messages(conditions);
    return std::string(answer.c_str());
  };
  auto* autoBitSync = dynamic_cast<VyrDsRBut*>(wgt("VyrDsRButAutoBitSync"));
  ASSERT_NE(nullptr, autoBitSync);
  // The binding carries the application's own handle, which Cmd puts in front of the command. It
  // shows that SetupSyncPanel has set the base name.
  EXPECT_STREQ(Cmd(":SGEN:GLOB:SYNC:SMOD").c_str(), autoBitSync->GetDsName().c_str());
  // The system offers sync, but no receiver can synchronise now (the server's ":SGEN:GLOB:SYNC?").
  EXPECT_EQ("FALS", ask(":SGEN:GLOB:SYNC?"));
  // The outer panel follows whether the system offers sync at all, the two inner ones whether sync
  // is available now. Hence the outer panel and PanelSyncNA are visible while PanelSyncA is not.
  EXPECT_TRUE(window->GetNamedWgt("PanelSync")->IsVisible());
  EXPECT_FALSE(wgt("PanelSyncA")->IsVisible());
  EXPECT_TRUE(wgt("PanelSyncNA")->IsVisible());
  EXPECT_EQ(1, dynamic_cast<NDCBut*>(wgt("VyrDsRButAutoDelayAlign"))->GetState()) << "the server's mode shown";

  // No sync block: every setting is disabled, the box too while sync is not available now.
  for (const char* name : {"VyrDsRButAutoBitSync", "VyrDsRButAutoDelayAlign", "VyrDsCButEnableRewiring",
                           "VyrDsCBoxBitErrorRateThreshold", "TAreaPacc", "VyrDsCBoxPhaseAccuracy"})
    EXPECT_FALSE(wgt(name)->IsEnabled()) << name;
  // In DoEnabling the box needs a port and either a visible PanelSyncA or its own check mark. Here
  // there is neither panel nor mark, so it is disabled.
  EXPECT_FALSE(window->GetCButEnableSync()->IsEnabled());

  // A sync block already in the sequence: the box stays usable to switch it off.
  window->GetCButEnableSync()->SetState(1);
  // With the box checked, the second half of that condition holds although PanelSyncA is still
  // hidden.
  window->HitCButEnableSync();
  EXPECT_TRUE(window->GetCButEnableSync()->IsEnabled());
  // Expected states in delay align mode. Auto bit sync is off, so its phase alignment option is
  // disabled, while phase accuracy stays enabled because neither of its exclusions applies. Fast
  // bit sync is disabled in DoEnabling unconditionally, and the rewiring button waits for its
  // check box.
  const struct {
    const char* name;
    bool enabled;
  } kDelayAlign[] = {{"VyrDsRButAutoBitSync", true},          {"VyrDsRButAutoDelayAlign", true},
                     {"VyrDsRButFastBitSync", false},         {"VyrDsCButWithAutoPhaseAlignment", false},
                     {"VyrDsCBoxBitErrorRateThreshold", true}, {"VyrDsCBoxPhaseAccuracy", true},
                     {"VyrDsCButEnableRewiring", true},       {"PButDeMuxRewiring", false}};
  for (const auto& c : kDelayAlign) EXPECT_EQ(c.enabled, wgt(c.name)->IsEnabled() != 0) << "DAL: " << c.name;

  // Auto bit sync without auto phase alignment: no phase accuracy.
  Mark();
  // Now auto bit sync is on and phase alignment off, the one combination besides fast mode that
  // disables phase accuracy and its text.
  press("VyrDsRButAutoBitSync");
  EXPECT_EQ(1, CountInLog(":SGEN:GLOB:SYNC:SMOD BSYN")) << LogSinceMark();
  EXPECT_EQ("BSYN", ask(":SGEN:GLOB:SYNC:SMOD?"));
  EXPECT_TRUE(wgt("VyrDsCButWithAutoPhaseAlignment")->IsEnabled());
  EXPECT_FALSE(wgt("VyrDsCBoxPhaseAccuracy")->IsEnabled());
  EXPECT_FALSE(wgt("TAreaPacc")->IsEnabled());

  // Checking phase alignment lifts that exclusion, so the accuracy box comes back without a change
  // of mode.
  press("VyrDsCButWithAutoPhaseAlignment");
  EXPECT_EQ("TRUE", ask(":SGEN:GLOB:SYNC:APA?"));
  EXPECT_TRUE(wgt("VyrDsCBoxPhaseAccuracy")->IsEnabled());

  // Rewiring on enables the button that opens the module sync dialog.
  press("VyrDsCButEnableRewiring");
  EXPECT_EQ("ON", ask(":SGEN:GLOB:SYNC:REW?"));
  EXPECT_TRUE(wgt("PButDeMuxRewiring")->IsEnabled());
  // Pressed a second time, the check box toggles back, which disables the button and returns the
  // server to the setting made at the start of the test.
  press("VyrDsCButEnableRewiring");
  EXPECT_EQ("OFF", ask(":SGEN:GLOB:SYNC:REW?"));
  EXPECT_FALSE(wgt("PButDeMuxRewiring")->IsEnabled());

  // The sync block removed again: the settings follow the box.
  window->GetCButEnableSync()->SetState(0);
  window->HitCButEnableSync();
  // With the box off, the sweep over the panel disables all settings, and the rules for the single
  // modes are not reached.
  EXPECT_FALSE(wgt("VyrDsRButAutoBitSync")->IsEnabled());
  EXPECT_FALSE(wgt("VyrDsCButWithAutoPhaseAlignment")->IsEnabled());
}

// Uses a sync block and its copy, because a length written to one of them alone would break the
// standard form.
TEST_F(SmseqeditTest, TheBlockLengthEntryRefusesNonNumbersAndWritesEveryBlock) {
  Load(SyncPair());
  ASSERT_EQ(1u, SmseqeditWin::Open());
  SmseqeditWin* window = Standard();
  ASSERT_NE(nullptr, window);
  // Four ways to be no usable length: letters, zero, digits followed by a letter, and a number too
  // large for 32 bits. The entry refuses "12x" as a whole, unlike the PRxS error entry, which
  // takes the leading 12.
  for (const char* bad : {"abc", "0", "12x", "99999999999"}) {
    alerts_.Expect(NDAlrtRequest::Kind::Info, "whole number", nd_answer::kOK);
    // The validation answers 0 both for a refused text and for one it replaced, and 1 when the
    // typed text stands as it is.
    EXPECT_EQ(0, window->ValidateSTEdBlkLen(bad)) << bad;
  }
  EXPECT_EQ(80u, model_->GetBlockLength(1));
  // The demonstration system multiplexes by 16: 100 is rounded up to 112.
  alerts_.Expect(NDAlrtRequest::Kind::Info, "multiple of 16; it was rounded up to 112", nd_answer::kOK);
  // 100 / 16 is 6.25, so the length goes up to 7 x 16 = 112. The answer is 0 because the entry no
  // longer shows what was typed.
  EXPECT_EQ(0, window->ValidateSTEdBlkLen("100")) << "the entry shows the rounded length";
  EXPECT_EQ(112u, model_->GetBlockLength(2));
  EXPECT_STREQ("112", window->GetSTEdBlkLen()->GetText());
  // 128 is 8 x 16 already, so it is taken unchanged and without a box.
  EXPECT_EQ(1, window->ValidateSTEdBlkLen("128"));
  EXPECT_EQ(128u, model_->GetBlockLength(1));
  EXPECT_EQ(128u, model_->GetBlockLength(2));
  // Two hits, one for each block: the server got the new length for the sync block as well as for
  // its copy.
  EXPECT_EQ(2, Count(ServerSequence(), "128,0,"));
  EXPECT_EQ(0, SmseqeditWin::CheckSequenceForm()) << "both blocks alike";
  // The window also listens to changes of the sequence and hands over when they come from outside;
  // its own write must not be taken for one.
  EXPECT_TRUE(window->IsTerminated() == 0) << "its own change does not close it";
}

// The box's labels in order, each followed by a blank.
std::string Labels(NDCBox* box) {
  // The blank after the last label lets a whole list be compared as one string, and a search such
  // as "LATER " find the end of a label.
  std::string labels;
  for (int i = 0; i < box->GetMaxElts(); ++i) labels += std::string(box->GetEltLabel(i)) + " ";
  return labels;
}

// Covers a column from the kinds it offers to a segment made in it, and then the reloading of its
// name list.
TEST_F(SmseqeditTest, ColumnsOfferKindsByPortAndMakeNewSegmentsNamedAfterThePort) {
  MakeDataOut();
  ConditionList conditions;
  ASSERT_EQ(0, CPortInfo::RenamePort("PDAT", 3, "DATA", conditions)) << Messages(conditions);
  SmseqeditWin* window = OpenOnOneBlock();
  ASSERT_NE(nullptr, window);
  CSegmentPanel* input = window->GetPanel(2);
  CSegmentPanel* output = window->GetPanel(3);
  ASSERT_NE(nullptr, output);
  EXPECT_STREQ("3: DATA  (2,out)", output->GetHeader()->GetLabel());
  ASSERT_NE(nullptr, output->GetHeader()->GetBgColor());
  EXPECT_EQ(display::Color::Rgb(192, 220, 192), output->GetHeader()->GetBgColor()->Get()) << "light green";
  std::string offered;
  for (int i = 0; i < input->GetKindBox()->GetMaxElts(); ++i) offered += std::string(input->GetKindBox()->GetEltLabel(i)) + " ";
  EXPECT_EQ("Memory PRBS PRWS SFI5 PAUSE0 PAUSE1 ", offered);

  // PAUSE1 on the input port reaches the server.
  input->ChooseKind(smseqedit::kPause1);
  EXPECT_EQ(SeqSegPause1, model_->GetType(1, 2));
  EXPECT_NE(std::string::npos, ServerSequence().find("PAUSE1")) << ServerSequence();

  // A new Memory segment with an empty name on port 3.
  output->ChooseKind(smseqedit::kMemory);
  // Memory does need a segment: the column first turns to its creating state, and the sequence is
  // changed by the create button.
  EXPECT_EQ(CSegmentPanel::kMemoryNew, output->GetState());
  EXPECT_TRUE(output->GetCreateButton()->IsVisible());
  ASSERT_EQ(0, output->HitPButCreate());
  // With the name entry empty, the segment is named after the port, ending in the port's number:
  // DATA1.3 here, TX1.3 and RX1.2 in other tests.
  EXPECT_STREQ("DATA1.3", model_->GetSegment(1, 3).c_str());
  EXPECT_NE(std::string::npos, ServerSequence().find("\"DATA1.3\"")) << ServerSequence();
  unsigned exists = 0;
  // Asks the pool under the full path, since the sequence could name a segment that was never
  // made.
  ASSERT_EQ(0, VyrSegmentPool::Exists("LocalSegments/DATA1.3", exists, conditions)) << Messages(conditions);
  EXPECT_EQ(1u, exists);
  EXPECT_EQ(CSegmentPanel::kMemoryShown, output->GetState());
  EXPECT_STREQ("DATA1.3", output->GetNameBox()->GetEltLabel(output->GetNameBox()->GetCurElt()));
  EXPECT_NE(nullptr, output->GetSegmentDs()) << "the column follows its segment";

  // A segment made elsewhere is offered once the name list opens; the column's stays chosen.
  MakeSegment("LATER", "0 x1", 2, 80);
  // The new segment is missing as long as the list is closed; OpenList below reads the names
  // again.
  EXPECT_EQ(std::string::npos, Labels(output->GetNameBox()).find("LATER"));
  ASSERT_EQ(1, output->GetNameBox()->OpenList());
  EXPECT_NE(std::string::npos, Labels(output->GetNameBox()).find("LATER ")) << Labels(output->GetNameBox());
  EXPECT_STREQ("DATA1.3", output->GetNameBox()->GetEltLabel(output->GetNameBox()->GetCurElt()));
  output->GetNameBox()->CloseList();
  // Delivers whatever the reload and the closing may have posted. A reload that selected an entry
  // by accident would have changed the segment in the model by now.
  NDEvent::ProcessPending();
  EXPECT_STREQ("DATA1.3", model_->GetSegment(1, 3).c_str()) << "reloading the list chose nothing";
}

// What a column tells of itself: the kind the sequence plays there, whether it is the Memory
// column, its least lengths and the lengths it proposes (the demonstration system's m is 16).
TEST_F(SmseqeditTest, AColumnTellsItsKindItsLeastLengthsAndTheLengthsItProposes) {
  CSegmentPanel* tx = ColumnOnTx(smseqedit::kMemory);
  ASSERT_NE(nullptr, tx);
  // With 1 the column answers for what the sequence plays, with 0 for what is chosen in it. The
  // two differ between choosing Memory and creating the segment.
  EXPECT_FALSE(tx->IsMemSegment(1)) << "the sequence still plays PAUSE";
  EXPECT_TRUE(tx->IsMemSegment(0)) << "Memory is chosen";
  ASSERT_EQ(0, tx->HitPButCreate());
  CSegmentPanel* aux = Standard()->GetPanel(1);
  ConditionList conditions;
  // Memory proposes 80 for all four lengths, which is its segment's and the block's length, so it
  // would keep the block as it is. PAUSE holds nothing and proposes the least length, 16.
  const struct {
    CSegmentPanel* column;
    int kind;
    bool memory;
    bool shown;
    unsigned long proposed[4];
  } cases[] = {{tx, smseqedit::kMemory, true, true, {80, 80, 80, 80}},
               {aux, smseqedit::kPause, false, false, {16, 16, 16, 16}}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.kind, c.column->GetPnlSegType()) << c.kind;
    EXPECT_EQ(c.memory, c.column->IsMemSegment(1)) << c.kind;
    EXPECT_EQ(c.memory, c.column->IsOnlyMemSegment()) << c.kind;
    EXPECT_EQ(c.shown, c.column->GetSegLenVisibility()) << c.kind;
    EXPECT_EQ(16u, c.column->GetMinLengthOfSegment()) << c.kind;
    EXPECT_EQ(16u, c.column->GetMinLength()) << c.kind;
    S_LENGTHS lengths;
    // The four fields are compared one by one, in the order of the table.
    ASSERT_EQ(0, c.column->GetProposedLengths(lengths, conditions)) << Messages(conditions);
    EXPECT_EQ(c.proposed[0], lengths.mFirst) << c.kind;
    EXPECT_EQ(c.proposed[1], lengths.mSecond) << c.kind;
    EXPECT_EQ(c.proposed[2], lengths.mThird) << c.kind;
    EXPECT_EQ(c.proposed[3], lengths.mFourth) << c.kind;
  }
  EXPECT_TRUE(CSegmentPanel::HasHwPrxs());
}

// Shows the asymmetry between growing and cutting: growing a segment is told, cutting loses
// vectors and is therefore asked.
TEST_F(SmseqeditTest, AMemorySegmentGrowsWithTheBlockAndIsCutOnlyWhenTheUserAgrees) {
  MakeTx();
  ConditionList conditions;
  SmseqeditWin* window = OpenOnOneBlock();
  ASSERT_NE(nullptr, window);
  CSegmentPanel* output = window->GetPanel(3);
  output->ChooseKind(smseqedit::kMemory);
  // The segment is made without a length of its own, so it takes the block's 80, which is the base
  // for the growth below.
  ASSERT_EQ(0, output->HitPButCreate());
  ASSERT_NE(nullptr, output->GetSegmentDs());
  long length = 0;
  ASSERT_EQ(0, output->GetSegmentDs()->GetLength(length, conditions, 1)) << Messages(conditions);
  EXPECT_EQ(80, length);

  alerts_.Expect(NDAlrtRequest::Kind::Info, "port 3 grows", nd_answer::kOK);
  // From 80 to 160 the segment needs 80 more vectors. The validation answers 1, since the growth
  // changes nothing about the typed length.
  EXPECT_EQ(1, window->ValidateSTEdBlkLen("160"));
  ASSERT_EQ(0, output->GetSegmentDs()->GetLength(length, conditions, 1)) << Messages(conditions);
  EXPECT_EQ(160, length) << "80 vectors added after the last";

  // Shorter again: the vectors beyond stay unless the user agrees.
  alerts_.Expect(NDAlrtRequest::Kind::Question, "port 3 is longer", nd_answer::kNo);
  // The No concerns the segment alone: the block still goes to 96 (6 x 16) and the entry's text
  // stands, while the segment keeps its 160 vectors, of which the block plays the first part.
  EXPECT_EQ(1, window->ValidateSTEdBlkLen("96"));
  ASSERT_EQ(0, output->GetSegmentDs()->GetLength(length, conditions, 1)) << Messages(conditions);
  EXPECT_EQ(160, length);
  alerts_.Expect(NDAlrtRequest::Kind::Question, "port 3 is longer", nd_answer::kYes);
  // The segment is still 160 long from the refusal, so the shorter block asks again; with Yes both
  // are 80.
  EXPECT_EQ(1, window->ValidateSTEdBlkLen("80"));
  ASSERT_EQ(0, output->GetSegmentDs()->GetLength(length, conditions, 1)) << Messages(conditions);
  EXPECT_EQ(80, length);
  EXPECT_EQ(0u, alerts_.Pending());
}

// Typed into an entry as the kit delivers keys.
void Type(NDSTEd* entry, const std::string& text) {
  // Sends one key event per character, so the entry's own key handling, such as upper-casing or
  // refusing keys, takes part, which setting the text would not guarantee. The plain cast is right
  // for ASCII text.
  for (char c : text) {
    NDEventRec key;
    key.ch = static_cast<char32_t>(c);
    entry->NfyKeyCirc(&key);
  }
}

// Follows the create button through its conditions: with a length row it needs a name and a
// length, without one a name is enough.
TEST_F(SmseqeditTest, ANewSegmentsTypedLengthIsRoundedUpAndTheSegmentMadeWithIt) {
  CSegmentPanel* output = ColumnOnTx(smseqedit::kMemory);
  ASSERT_NE(nullptr, output);
  ConditionList conditions;
  ASSERT_TRUE(output->GetSegLengthEntry()->IsVisible()) << "the only Memory column may type its length";
  // The button moves with the rows above it: at 189 when the length row is shown, at 150 when it
  // is not, as the second column below shows.
  EXPECT_EQ(189, output->GetCreateButton()->GetBox().ori.y) << "under the length row";
  EXPECT_FALSE(output->GetCreateButton()->IsEnabled());
  Type(output->GetNewNameEntry(), "tx");
  EXPECT_STREQ("TX", output->GetNewNameEntry()->GetText()) << "typed names are upper-cased";
  EXPECT_FALSE(output->GetCreateButton()->IsEnabled()) << "no length yet";

  alerts_.Expect(NDAlrtRequest::Kind::Info, "whole number", nd_answer::kOK);
  // A refused text is cleared, so the entry is empty again and the button stays disabled.
  EXPECT_EQ(0, output->Validate_mSTEdSegLength("12a"));
  EXPECT_STREQ("", output->GetSegLengthEntry()->GetText());
  // The demonstration system multiplexes by 16.
  alerts_.Expect(NDAlrtRequest::Kind::Info, "segment length must be a multiple of 16; it was rounded up to 112",
                 nd_answer::kOK);
  // 100 is rounded up to 112 as a block length would be, and the answer is again 0 for a replaced
  // text. With name and length both there, the button is enabled.
  EXPECT_EQ(0, output->Validate_mSTEdSegLength("100"));
  EXPECT_STREQ("112", output->GetSegLengthEntry()->GetText());
  EXPECT_TRUE(output->GetCreateButton()->IsEnabled());
  EXPECT_EQ(1, output->Validate_mSTEdSegLength("112"));

  // Made with 112 vectors; the block plays 80 of them, and the rest stays unless the user agrees.
  alerts_.Expect(NDAlrtRequest::Kind::Question, "port 3 is longer", nd_answer::kNo);
  // The question comes from the length check that follows the creation: the segment has 112
  // vectors and the block plays 80.
  ASSERT_EQ(0, output->HitPButCreate());
  EXPECT_EQ(0u, alerts_.Pending());
  ASSERT_NE(nullptr, output->GetSegmentDs());
  long length = 0;
  ASSERT_EQ(0, output->GetSegmentDs()->GetLength(length, conditions, 1)) << Messages(conditions);
  EXPECT_EQ(112, length);
  EXPECT_STREQ("TX", model_->GetSegment(1, 3).c_str());
  EXPECT_EQ(80u, model_->GetBlockLength(1));
  // Segment and block lengths are shown separately, because they may differ after a No: 112
  // stored, 80 generated.
  EXPECT_STREQ("Seg. Length: 112", output->GetSegLengthText()->GetLabel());
  EXPECT_STREQ("Gen. Vectors: 80", output->GetGenVectorsText()->GetLabel());
  EXPECT_TRUE(output->GetSegLengthText()->IsVisible());
  EXPECT_FALSE(output->GetSegLengthEntry()->IsVisible());
  EXPECT_TRUE(output->GetEditButton()->IsVisible());

  // A second Memory column has no length of its own to type: the block decides it.
  CSegmentPanel* first = Standard()->GetPanel(1);
  // TX already has a Memory segment by now, so this column is no longer the only one of its kind.
  first->ChooseKind(smseqedit::kMemory);
  EXPECT_FALSE(first->GetSegLengthEntry()->IsVisible());
  EXPECT_EQ(150, first->GetCreateButton()->GetBox().ori.y);
  Type(first->GetNewNameEntry(), "x");
  EXPECT_TRUE(first->GetCreateButton()->IsEnabled()) << "a name is enough";
}

// Calls CheckBlockLength directly as well as through the entry, to separate the cases with and
// without messages.
TEST_F(SmseqeditTest, TheBlockLengthIsCappedAndMemorySegmentsAreAskedBeforeTheyGrow) {
  MakeTx();
  MakeRx();
  SmseqeditWin* window = OpenOnOneBlock();
  ASSERT_NE(nullptr, window);
  ConditionList conditions;
  // Beyond m × 1048576 a length is cut to it, told even without messages.
  unsigned long length = 17000000;
  alerts_.Expect(NDAlrtRequest::Kind::Info, "cannot exceed 16777216", nd_answer::kOK);
  // The limit is 16 x 1048576 = 16777216. The length is passed by reference and comes back cut,
  // and the model gets the cut value. The 0 asks for no messages, but this one is shown all the
  // same.
  ASSERT_EQ(0, window->CheckBlockLength(length, 0, conditions, 1)) << Messages(conditions);
  EXPECT_EQ(16777216u, length);
  EXPECT_EQ(16777216u, model_->GetBlockLength(1));
  length = 80;
  // Back to 80 before Memory segments exist, as they would otherwise be created to fit the huge
  // block.
  ASSERT_EQ(0, window->CheckBlockLength(length, 1, conditions, 1)) << Messages(conditions);

  // Two Memory columns: a longer block is asked first; declining leaves everything.
  for (unsigned long port : {2UL, 3UL}) {
    // Both columns get a segment of 80 vectors, so that the question about several growing
    // segments applies.
    window->GetPanel(port)->ChooseKind(smseqedit::kMemory);
    ASSERT_EQ(0, window->GetPanel(port)->HitPButCreate());
  }
  EXPECT_EQ(2u, window->GetMemSegmentCount());
  alerts_.Expect(NDAlrtRequest::Kind::Question, "they will grow", nd_answer::kNo);
  // With No the block keeps 80 and the entry is set back to it. No box about a single port
  // follows, because no segment grows.
  window->ValidateSTEdBlkLen("160");
  EXPECT_EQ(80u, model_->GetBlockLength(1));
  EXPECT_STREQ("80", window->GetSTEdBlkLen()->GetText());
  // The question has to come before the two port messages, since a No must still be able to stop
  // everything.
  alerts_.Expect(NDAlrtRequest::Kind::Question, "they will grow", nd_answer::kYes);
  alerts_.Expect(NDAlrtRequest::Kind::Info, "port 2 grows", nd_answer::kOK);
  alerts_.Expect(NDAlrtRequest::Kind::Info, "port 3 grows", nd_answer::kOK);
  EXPECT_EQ(1, window->ValidateSTEdBlkLen("160"));
  EXPECT_EQ(0u, alerts_.Pending());
  EXPECT_EQ(160u, model_->GetBlockLength(1));
  // Not asked without the messages (another length rule set it), nor when the block is not longer.
  length = 160;
  // The block has this length already, so there is nothing to grow and nothing to ask, although
  // messages are allowed.
  ASSERT_EQ(0, window->CheckBlockLength(length, 1, conditions, 1)) << Messages(conditions);
  EXPECT_EQ(0u, alerts_.Pending());
}

// Replaces the segment editor by a bare window that records what it was opened on, so the test can
// check the segment, port and block handed over by the column.
TEST_F(SmseqeditTest, EditOpensTheColumnsSegmentInTheSegmentEditor) {
  ASSERT_EQ(1, NDRLib::LoadLibFile("mainwin", VyrBuildTreePath("data/mainwin.dat").c_str())) << NDRLib::LastError();
  MakeTx();
  ConditionList conditions;
  // The segment editor as the main window opens it, keeping what it was opened on.
  static SegmentPortSequenceBlockInstanceInfo opened;
  // Static, because the load procedure below captures nothing and can reach it only that way;
  // being static, it is reset here in case the test runs more than once.
  opened = SegmentPortSequenceBlockInstanceInfo();
  WinInfo editor;
  editor.SetInfo("dataedit.SegmentEditWin",
                 [](InstanceInfo* info) -> NDWin* {
                   // Copied at once, so the test does not depend on how long the passed info
                   // lives.
                   if (auto* key = dynamic_cast<SegmentPortSequenceBlockInstanceInfo*>(info)) opened = *key;
                   auto* window = new MDIChild("dataedit", "SegmentEditWin");
                   window->SetInstanceInfo(info);
                   return window;
                 },
                 nullptr);
  NDTools::RegisterWin(editor);
  // Only its segment command is used: the editors stay in the test's frame.
  auto main = std::make_unique<MainWinMainWindow>();
  // Set after the main window has been built, so the test's frame is the parent for new editors
  // whatever that construction did.
  MDIChild::SetMDIParent(frame_);
  NDTools::SetMainWindow(main.get());
  SmseqeditWin* window = OpenOnOneBlock();
  ASSERT_NE(nullptr, window);
  CSegmentPanel* output = window->GetPanel(3);
  output->ChooseKind(smseqedit::kMemory);
  // In the creating state the sequence does not play the chosen kind yet, so there is no segment
  // the button could open.
  EXPECT_FALSE(output->GetEditButton()->IsVisible()) << "nothing to edit while creating";
  ASSERT_EQ(0, output->HitPButCreate());
  ASSERT_TRUE(output->GetEditButton()->IsVisible());
  EXPECT_EQ(0, output->HitPButEdit());
  EXPECT_NE(nullptr, NDTools::GetWinByName("dataedit.SegmentEditWin", nullptr, nullptr));
  // A search for the name rather than an exact comparison, so a path in front of TX1.3 is
  // accepted.
  EXPECT_NE(std::string::npos, std::string(opened.GetSegmentName().c_str()).find("TX1.3")) << opened.GetSegmentName().c_str();
  EXPECT_EQ(3u, opened.GetPortNum());
  EXPECT_EQ(1u, opened.GetBlockNum());
  // This name is unknown to TearDown, so the test closes the window and removes its registration
  // itself.
  if (NDWin* open = NDTools::GetWinByName("dataedit.SegmentEditWin", nullptr, nullptr)) open->Terminate();
  NDTools::UnregisterWinByName("dataedit.SegmentEditWin");
  // Cleared before main goes out of scope, so that the kit keeps no pointer to a deleted main
  // window.
  NDTools::SetMainWindow(nullptr);
  window->Terminate();
  NDEvent::ProcessPending();
  main->Terminate();
}

// Chooses the entry as the user does, its handler told.
void Choose(NDCBox* box, const char* label) {
  // A label that is not in the box selects nothing and reports nothing, so the tests prove the
  // choice by its effect on the segment or the rows.
  for (int i = 0; i < box->GetMaxElts(); ++i)
    if (std::string(box->GetEltLabel(i)) == label) box->SelectElt(i, 1);
}

// Steps through the PRxS types and checks which rows are shown for each and that each entry
// reaches the segment itself.
TEST_F(SmseqeditTest, APrbsColumnShowsTheRowsOfItsTypeAndWritesEachParameter) {
  CSegmentPanel* column = ColumnOnTx(smseqedit::kPrbs);
  ASSERT_NE(nullptr, column);
  ConditionList conditions;
  EXPECT_FALSE(column->GetPolynomBox()->IsVisible()) << "no parameters while creating";
  ASSERT_EQ(0, column->HitPButCreate());
  ASSERT_EQ(CSegmentPanel::kPrxsShown, column->GetState());
  VyrSegmentDs* segment = column->GetSegmentDs();
  ASSERT_NE(nullptr, segment);
  // Pure PRxS: the hardware's polynomials, none of the type's own rows.
  EXPECT_EQ("2^5-1 2^6-1 2^7-1 2^8-1 2^9-1 2^10-1 2^11-1 2^12-1 2^13-1 2^14-1 2^15-1 2^23-1 2^31-1 ",
            Labels(column->GetPolynomBox()));
  // A new PRBS segment starts with 2^15-1 and the pure type, and later steps build on both.
  EXPECT_STREQ("2^15-1", column->GetPolynomBox()->GetEltLabel(column->GetPolynomBox()->GetCurElt()));
  EXPECT_STREQ("Pure PRxS", column->GetPrxsTypeBox()->GetEltLabel(column->GetPrxsTypeBox()->GetCurElt()));
  EXPECT_TRUE(column->GetPrxsTypeBox()->IsVisible());
  EXPECT_FALSE(column->GetErrorsEntry()->IsVisible());
  EXPECT_FALSE(column->GetDensityBox()->IsVisible());
  EXPECT_FALSE(column->GetExpHeaderEntry()->IsVisible()) << "SFI-5 rows only for SFI5";

  Choose(column->GetPolynomBox(), "2^23-1");
  column->GetInvertButton()->SetState(1);
  // As with the sync box, the test sets the state first and then calls the handler that writes it.
  column->HitInvert();
  Dstring polynom;
  // Initialised to the opposite of the expected value, so that a getter that wrote nothing would
  // be noticed.
  PRxSLogic logic = PRXS_NORMAL;
  ASSERT_EQ(0, segment->GetPRxSPolynom(polynom, conditions)) << Messages(conditions);
  ASSERT_EQ(0, segment->GetPRxSLogic(logic, conditions)) << Messages(conditions);
  EXPECT_STREQ("2^23-1", polynom.c_str());
  EXPECT_EQ(PRXS_INVERTED, logic);

  // Errored PRxS: the memory generator's polynomials, which lack 2^23-1: the last offered is taken.
  alerts_.Expect(NDAlrtRequest::Kind::Info, "polynomial of port 3 is not offered", nd_answer::kOK);
  // The segment holds 2^23-1 from the step before. The list for the errored type ends at 2^15-1,
  // so the column switches to that and tells so.
  Choose(column->GetPrxsTypeBox(), "Errored PRxS");
  EXPECT_EQ(0u, alerts_.Pending());
  EXPECT_EQ("2^5-1 2^6-1 2^7-1 2^8-1 2^9-1 2^10-1 2^11-1 2^12-1 2^13-1 2^14-1 2^15-1 ", Labels(column->GetPolynomBox()));
  PRxSSubType type = PRXS_PURE;
  ASSERT_EQ(0, segment->GetPRxSSubType(type, conditions)) << Messages(conditions);
  EXPECT_EQ(PRXS_ERRORED, type);
  ASSERT_EQ(0, segment->GetPRxSPolynom(polynom, conditions)) << Messages(conditions);
  // Read from the segment, so the replacement polynomial has been written and not just selected in
  // the box.
  EXPECT_STREQ("2^15-1", polynom.c_str());
  EXPECT_TRUE(column->GetErrorsEntry()->IsVisible());
  EXPECT_FALSE(column->GetDensityBox()->IsVisible());
  EXPECT_FALSE(column->GetNumberEntry()->IsVisible());
  long errors = -1;
  // Nothing is refused here: the digits at the start count and the rest is dropped, so 12x writes
  // 12, and a text without digits writes 0.
  column->Validate_mSTEdErrors("12x");
  ASSERT_EQ(0, segment->GetPRxSErrors(errors, conditions)) << Messages(conditions);
  EXPECT_EQ(12, errors) << "the leading number";
  column->Validate_mSTEdErrors("");
  ASSERT_EQ(0, segment->GetPRxSErrors(errors, conditions)) << Messages(conditions);
  EXPECT_EQ(0, errors) << "an empty entry writes 0";

  // Each type swaps its own row in and the previous one's out: errors, then mark density, then the
  // number for the extended type.
  Choose(column->GetPrxsTypeBox(), "Variable Mark Density");
  EXPECT_TRUE(column->GetDensityBox()->IsVisible());
  EXPECT_FALSE(column->GetErrorsEntry()->IsVisible());
  Choose(column->GetDensityBox(), "3/4");
  // Starts as 1/2, so the 3/4 checked below must come from the segment.
  PRxSDensity density = DENSITY_1_2;
  ASSERT_EQ(0, segment->GetPRxSDensity(density, conditions)) << Messages(conditions);
  EXPECT_EQ(DENSITY_3_4, density);
  Choose(column->GetPrxsTypeBox(), "Extended Ones");
  EXPECT_TRUE(column->GetNumberEntry()->IsVisible());
  EXPECT_FALSE(column->GetDensityBox()->IsVisible());
  Choose(column->GetPrxsTypeBox(), "Pure PRxS");
  EXPECT_FALSE(column->GetNumberEntry()->IsVisible());
  // Eleven polynomials from 2^5-1 to 2^15-1 plus 2^23-1 and 2^31-1 make 13, so the longer list has
  // returned with the pure type.
  EXPECT_EQ(13, column->GetPolynomBox()->GetMaxElts()) << "the hardware list again";
}

// The framing bytes and the expected header are both shown in the chosen base, but just the header
// can be edited.
TEST_F(SmseqeditTest, AnSfi5ColumnOffersItsPolynomialsAndEditsTheHeaderInEitherBase) {
  CSegmentPanel* column = ColumnOnTx(smseqedit::kSfi5);
  ASSERT_NE(nullptr, column);
  ConditionList conditions;
  ASSERT_EQ(0, column->HitPButCreate());
  ASSERT_EQ(CSegmentPanel::kPrxsShown, column->GetState());
  EXPECT_EQ("2^7-1 2^11-1 2^15-1 2^23-1 2^31-1 ", Labels(column->GetPolynomBox()));
  EXPECT_FALSE(column->GetPrxsTypeBox()->IsVisible());
  EXPECT_TRUE(column->GetExpHeaderEntry()->IsVisible());
  EXPECT_TRUE(column->GetFramingEntry()->IsVisible());
  // Kept as it is, so the check after typing needs no knowledge of what the framing bytes are.
  const std::string framed = column->GetFramingEntry()->GetText();
  Type(column->GetFramingEntry(), "12");
  EXPECT_EQ(framed, column->GetFramingEntry()->GetText()) << "the framing bytes are shown only";
  ASSERT_NE(nullptr, column->GetFramingEntry()->GetBgColor());
  EXPECT_EQ(display::Color::Rgb(192, 192, 192), column->GetFramingEntry()->GetBgColor()->Get()) << "gray: read-only";
  NDSTEd* header = column->GetExpHeaderEntry();
  // Eight hex digits stand for the 32 bits of the header; in binary the same entry takes 32
  // characters.
  ASSERT_EQ(8, header->GetMaxLength());
  EXPECT_STREQ("AAAAAAAA", header->GetText());

  // Typed over from the start: a lower-case a is taken as A, a G is refused.
  header->SetInsertionPoint(0);
  // Digits replace the character at the insertion point and move on, so the text keeps its length:
  // 1 and B overwrite the first two of eight.
  EXPECT_EQ(1, column->KeyExpHeader(U'1'));
  EXPECT_EQ(1, column->KeyExpHeader(U'b'));
  // The answer is 1 for a refused key too: the key counts as handled, and the text shows that it
  // was not taken.
  EXPECT_EQ(1, column->KeyExpHeader(U'G'));
  EXPECT_STREQ("1BAAAAAA", header->GetText());
  // Five digits are padded with zeros at the end before they are written.
  header->SetText("12345");
  // The padding goes to the end: 12345 becomes 12345000, not 00012345, so the typed digits keep
  // their place at the front of the header.
  column->Validate_mSTEdExpHeader();
  EXPECT_STREQ("12345000", header->GetText());
  Dstring framing;
  Dstring written;
  long base = -1;
  ASSERT_EQ(0, column->GetSegmentDs()->GetSFI5Headers(framing, written, base, conditions)) << Messages(conditions);
  EXPECT_STREQ("12345000", written.c_str());

  // Changing the base converts the text but keeps the value: 12345000 becomes 0001 0010 0011 0100
  // 0101 and twelve zeros.
  Choose(column->GetBaseBox(), "Bin");
  EXPECT_EQ(32, header->GetMaxLength());
  EXPECT_STREQ("00010010001101000101000000000000", header->GetText());
  EXPECT_EQ(32u, std::string(column->GetFramingEntry()->GetText()).size());
  EXPECT_EQ(1, column->KeyExpHeader(U'7')) << "only 0 and 1 in binary";
  EXPECT_STREQ("00010010001101000101000000000000", header->GetText());
  ASSERT_EQ(0, column->GetSegmentDs()->GetSFI5Headers(framing, written, base, conditions)) << Messages(conditions);
  // The base is stored with the segment, with 1 for binary; base starts at -1 so that a value left
  // unset would show.
  EXPECT_EQ(1, base);
  Choose(column->GetBaseBox(), "Hex");
  EXPECT_EQ(8, header->GetMaxLength());
  // The way back gives the same eight digits, so switching the base loses nothing.
  EXPECT_STREQ("12345000", header->GetText());
}

// Changes the terminals of a port while its column follows a Memory segment, and watches the
// segment's width follow: 2, 3, 4 and 3 again.
TEST_F(SmseqeditTest, AnInputPortsMemorySegmentGainsAndLosesTheTracesOfItsTerminals) {
  MakeRx();
  SmseqeditWin* window = OpenOnOneBlock();
  ASSERT_NE(nullptr, window);
  ConditionList conditions;
  CSegmentPanel* input = window->GetPanel(2);
  input->ChooseKind(smseqedit::kMemory);
  ASSERT_EQ(0, input->HitPButCreate());
  VyrSegmentDs* segment = input->GetSegmentDs();
  ASSERT_NE(nullptr, segment);
  long width = 0;
  ASSERT_EQ(0, segment->GetWidth(width, conditions, 1)) << Messages(conditions);
  // The base for the counting below: two terminals on the port, two traces in the segment.
  ASSERT_EQ(2, width) << "one trace per terminal";

  Mark();
  ASSERT_EQ(0, CPortInfo::AppendTerm("PDAT", 2, "FIRST", 1, conditions)) << Messages(conditions);
  // The log shows where the trace goes, which the width alone would not: before trace 1 for a
  // terminal inserted as the first.
  EXPECT_EQ(1, CountInLog(":PATT:MOD:INS 0,TRAC,BEF,1")) << LogSinceMark();
  ASSERT_EQ(0, segment->GetWidth(width, conditions, 1)) << Messages(conditions);
  EXPECT_EQ(3, width);
  // Position 4 lies behind the three terminals present by then, so the new trace is added at the
  // end and no trace is moved.
  ASSERT_EQ(0, CPortInfo::AppendTerm("PDAT", 2, "LAST", 4, conditions)) << Messages(conditions);
  ASSERT_EQ(0, segment->GetWidth(width, conditions, 1)) << Messages(conditions);
  EXPECT_EQ(4, width) << "after the last trace";

  Mark();
  ASSERT_EQ(0, CPortInfo::DeleteTerm("PDAT", 2, 1, conditions)) << Messages(conditions);
  // Removing the first terminal has to remove the first trace. Deleting another would give the
  // same width but shift the data of the remaining terminals.
  EXPECT_EQ(1, CountInLog(":PATT:MOD:DEL 0,TRAC,1")) << LogSinceMark();
  ASSERT_EQ(0, segment->GetWidth(width, conditions, 1)) << Messages(conditions);
  EXPECT_EQ(3, width);
}

// The multiplier says how many vectors the port plays per step of the block, so the segment has to
// grow although the block length stays.
TEST_F(SmseqeditTest, APortMultiplierChangeGrowsItsMemorySegment) {
  CSegmentPanel* output = ColumnOnTx(smseqedit::kMemory);
  ASSERT_NE(nullptr, output);
  ASSERT_EQ(0, output->HitPButCreate());
  ASSERT_NE(nullptr, output->GetSegmentDs());
  ConditionList conditions;
  // Allocated here and given back with FreeDs at the end of the test.
  VyrParamDs* mux = Dte::AllocDsByName(Dstring(":") + FrontdeskInst::GetAppHandle() + ":SGEN:PDAT3:MUX", 0);
  ASSERT_NE(nullptr, mux);
  alerts_.Expect(NDAlrtRequest::Kind::Info, "port 3 grows", nd_answer::kOK);
  ASSERT_EQ(0, mux->SetStrValue("2", conditions)) << Messages(conditions);
  // The update delivers the changed value to the listening column; the box expected above comes in
  // this or the previous call.
  ASSERT_EQ(0, Dte::Update(conditions)) << Messages(conditions);
  EXPECT_EQ(0u, alerts_.Pending());
  EXPECT_DOUBLE_EQ(2.0, output->GetFreqMult());
  long length = 0;
  ASSERT_EQ(0, output->GetSegmentDs()->GetLength(length, conditions, 1)) << Messages(conditions);
  // 80 steps with multiplier 2 need 160 vectors, twice what the segment held when it was made.
  EXPECT_EQ(160, length) << "the block of 80 plays 160 vectors";
  EXPECT_STREQ("Gen. Vectors: 160", output->GetGenVectorsText()->GetLabel());
  EXPECT_EQ(80u, model_->GetBlockLength(1));

  Dte::FreeDs(mux);
}

// Every rebuild of a column ends with the length check, told as the user acts: another column's
// new kind rounds a block length that is off the granularity up, the Memory segment growing with
// it; once no column plays a Memory segment the block takes the columns' least length.
TEST_F(SmseqeditTest, EveryRebuildOfAColumnBringsTheBlockLengthIntoLine) {
  MakeTx();
  MakeRx();
  MakeSegment("TX", "0 x1", 2, 40);
  // The block and its segment are loaded with 40, which is no multiple of 16, so the first length
  // check after opening has something to correct.
  Load(Endless("(BLOCK,0,40,0,'00',(),PAUSE,0,0,PAUSE0,0,0,'TX',0,0)"));
  ASSERT_EQ(1u, SmseqeditWin::Open());
  NDEvent::ProcessPending();
  SmseqeditWin* window = Standard();
  ASSERT_NE(nullptr, window);
  CSegmentPanel* tx = window->GetPanel(3);
  ASSERT_EQ(CSegmentPanel::kMemoryShown, tx->GetState());
  ASSERT_NE(nullptr, tx->GetSegmentDs());
  // Opening must leave the sequence as it is; the correction waits for an action of the user.
  ASSERT_EQ(40u, model_->GetBlockLength(1)) << "opening changes nothing";

  alerts_.Expect(NDAlrtRequest::Kind::Info, "multiple of 16; it was rounded up to 48", nd_answer::kOK);
  alerts_.Expect(NDAlrtRequest::Kind::Info, "port 3 grows", nd_answer::kOK);
  // The change is made on port 2, which plays no segment, to show that the check covers the whole
  // block. 40 / 16 is 2.5, so the block goes to 3 x 16 = 48 and TX's segment grows along.
  ASSERT_TRUE(CUtils::NDCBoxSelectId(window->GetPanel(2)->GetKindBox(), smseqedit::kPause1));
  // The box's handler just posts the rebuild; the column is rebuilt, and the length checked, when
  // the event is delivered.
  NDEvent::ProcessPending();
  EXPECT_EQ(0u, alerts_.Pending());
  EXPECT_EQ(SeqSegPause1, model_->GetType(1, 2));
  EXPECT_EQ(48u, model_->GetBlockLength(1));
  EXPECT_NE(std::string::npos, ServerSequence().find("(BLOCK,0,48,")) << ServerSequence();
  ConditionList conditions;
  long length = 0;
  ASSERT_EQ(0, tx->GetSegmentDs()->GetLength(length, conditions, 1)) << Messages(conditions);
  EXPECT_EQ(48, length);

  // This removes the last Memory segment. Nothing holds the block at 48 any more, so it falls to
  // the least length, 16.
  ASSERT_TRUE(CUtils::NDCBoxSelectId(tx->GetKindBox(), smseqedit::kPause));
  NDEvent::ProcessPending();
  EXPECT_EQ(SeqSegPause, model_->GetType(1, 3));
  EXPECT_EQ(16u, model_->GetBlockLength(1)) << "the demonstration system's multiplex factor";
  EXPECT_NE(std::string::npos, ServerSequence().find("(BLOCK,0,16,")) << ServerSequence();
}

// Another client changes the system multiplex factor: a rise sets the least block length under
// the new factor (told first, as a Memory column grows with it), a fall keeps the block length,
// a change of 0.1 or less does nothing.
TEST_F(SmseqeditTest, ASystemMultiplexChangeSetsTheBlockLengthTheColumnsNeed) {
  MakeTx();
  // Starts at the least length for the factor 16, so that a factor of 32 makes the block too
  // short.
  Load(Endless(Block(16)));
  ASSERT_EQ(1u, SmseqeditWin::Open());
  SmseqeditWin* window = Standard();
  ASSERT_NE(nullptr, window);
  CSegmentPanel* output = window->GetPanel(3);
  output->ChooseKind(smseqedit::kMemory);
  ASSERT_EQ(0, output->HitPButCreate());
  ASSERT_NE(nullptr, output->GetSegmentDs());
  EXPECT_DOUBLE_EQ(16.0, window->GetSysMuxVal());
  Dstring handle;
  auto other = OtherClient(handle);
  Dstring answer;
  ConditionList conditions;
  // Goes the way of a foreign change: the other client writes, the poll sees the dirty flag, the
  // update reads the value, and the posted events run. Leaving out a step would leave the window
  // with the old factor.
  auto setMux = [&](const char* factor) {
    ASSERT_EQ(0, other->Call(":" + handle + ":SGEN:GLOB:MUX " + factor, answer));
    ASSERT_EQ(0, CoreSources::mDirtyFlagDs->UpdateFromFW(conditions)) << Messages(conditions);
    ASSERT_EQ(0, Dte::Update(conditions)) << Messages(conditions);
    NDEvent::ProcessPending();
  };
  // The suite's server keeps its factor of 16 for the tests after this one, whatever happens here.
  struct Restore {
    // Undoes the change in its destructor, so that a failed ASSERT, which returns from the test,
    // restores the factor too. It is declared after the other client and its handle and thus runs
    // before they are destroyed.
    std::function<void()> undo;
    ~Restore() { undo(); }
  } restore{[&] {
    Dstring ignored;
    other->Call(":" + handle + ":SGEN:GLOB:MUX 16", ignored);
  }};

  // The message about the factor has to come first, as it explains why the segment of port 3 then
  // grows.
  alerts_.Expect(NDAlrtRequest::Kind::Info, "multiplex factor is now 32", nd_answer::kOK);
  alerts_.Expect(NDAlrtRequest::Kind::Info, "port 3 grows", nd_answer::kOK);
  Mark();
  setMux("32");
  EXPECT_EQ(0u, alerts_.Pending());
  EXPECT_DOUBLE_EQ(32.0, window->GetSysMuxVal());
  EXPECT_EQ(32u, model_->GetBlockLength(1));
  // One write although the block and a segment change, so the server sees no sequence in between.
  EXPECT_EQ(1, CountInLog(":SGEN:GLOB:SEQ (")) << LogSinceMark();
  EXPECT_NE(std::string::npos, ServerSequence().find("(BLOCK,0,32,")) << ServerSequence();
  long length = 0;
  ASSERT_EQ(0, output->GetSegmentDs()->GetLength(length, conditions, 1)) << Messages(conditions);
  EXPECT_EQ(32, length);
  EXPECT_STREQ("32", window->GetSTEdBlkLen()->GetText());

  Mark();
  // 32 is a multiple of 16 as well, so the block is still valid after the fall and no text is
  // sent.
  setMux("16");
  EXPECT_DOUBLE_EQ(16.0, window->GetSysMuxVal());
  EXPECT_EQ(32u, model_->GetBlockLength(1)) << "a fall keeps the length";
  EXPECT_EQ(0, CountInLog(":SGEN:GLOB:SEQ (")) << LogSinceMark();
}

// Under automatic bit sync a memory PRxS segment of an output port holds whole periods of its
// polynomial: with the server's m 16 and "2^7-1" the block granularity and least length are 2032.
TEST_F(SmseqeditTest, AMemoryPrbsSegmentUnderAutomaticBitSyncHoldsWholePeriodsOfItsPolynomial) {
  MakeTx();
  ConditionList named;
  ASSERT_EQ(0, CPortInfo::RenamePort("PDAT", 1, "AUX", named)) << Messages(named);
  // The generator's second connector moves from TX to port 1, a second output port.
  ASSERT_EQ(0, CPortInfo::DisconnectConns("PDAT", 3, 2, named)) << Messages(named);
  ChanList connector;
  connector.Append(1, 3, 2, nullptr);
  ASSERT_EQ(0, CPortInfo::ConnectConns("PDAT", 1, 1, connector, named)) << Messages(named);
  Send(":SGEN:GLOB:SYNC:SMOD BSYN");
  Load(SyncPair());
  ASSERT_EQ(1u, SmseqeditWin::Open());
  SmseqeditWin* window = Standard();
  ASSERT_NE(nullptr, window);
  EXPECT_DOUBLE_EQ(16.0, window->GetSysMuxVal());
  // Both conditions are needed: the mode alone, without a sync block in the sequence, does not
  // count, as the end of the test shows.
  ASSERT_TRUE(window->IsAutoBitSyncMode()) << "the sync block and the server's mode BSYN";
  CSegmentPanel* tx = window->GetPanel(3);
  tx->ChooseKind(smseqedit::kPrbs);
  ASSERT_EQ(0, tx->HitPButCreate());
  // The segment is created as pure PRxS, which needs no memory, so the polynomial puts no demand
  // on the block yet.
  EXPECT_FALSE(tx->IsAbsMemPrxsSegment()) << "pure PRxS is the hardware's";
  EXPECT_EQ(16u, window->GetBlockLenGranularity(nullptr));

  Choose(tx->GetPrxsTypeBox(), "Errored PRxS");
  Choose(tx->GetPolynomBox(), "2^7-1");
  EXPECT_EQ(0u, alerts_.Pending());
  ASSERT_TRUE(tx->IsAbsMemPrxsSegment());
  // The period of 2^7-1 is 127 vectors. A whole number of periods that is also a multiple of 16
  // comes first at 127 x 16 = 2032, as the two have no common factor.
  EXPECT_EQ(127u, tx->GetABSMult());
  EXPECT_EQ(2032u, tx->GetGranularity(0));
  EXPECT_EQ(2032u, window->GetBlockLenGranularity(nullptr));
  EXPECT_EQ(2032u, window->GetBlockLengthFromPanels(nullptr));
  EXPECT_EQ(2032u, model_->GetBlockLength(1)) << "the segment's periods set the block";
  EXPECT_EQ(2032u, model_->GetBlockLength(2));
  EXPECT_EQ(2, Count(ServerSequence(), "(BLOCK,0,2032,")) << ServerSequence();
  EXPECT_TRUE(tx->GetSegLengthText()->IsVisible());
  EXPECT_STREQ("Seg. Length: 2032", tx->GetSegLengthText()->GetLabel());

  alerts_.Expect(NDAlrtRequest::Kind::Info, "multiple of 2032; it was rounded up to 4064", nd_answer::kOK);
  // 3000 lies between one and two times 2032, so it is rounded up to 2 x 2032 = 4064, and both
  // blocks take it.
  window->ValidateSTEdBlkLen("3000");
  EXPECT_EQ(0u, alerts_.Pending());
  EXPECT_EQ(4064u, model_->GetBlockLength(1));
  EXPECT_EQ(4064u, model_->GetBlockLength(2));
  EXPECT_STREQ("4064", window->GetSTEdBlkLen()->GetText());
  EXPECT_EQ(2, Count(ServerSequence(), "(BLOCK,0,4064,")) << ServerSequence();

  // "2^5-1": a granularity of 16 x 31 = 496, but at least 32 x 16 vectors: 992.
  Choose(tx->GetPolynomBox(), "2^5-1");
  // The period is 31, so the granularity is 31 x 16 = 496. The minimum of 32 x 16 = 512 lies above
  // that, and the next multiple is 2 x 496 = 992. The 4064 of before is given up.
  EXPECT_EQ(992u, model_->GetBlockLength(1)) << "no Memory segment keeps the longer block";
  alerts_.Expect(NDAlrtRequest::Kind::Info, "at least 992", nd_answer::kOK);
  // 496 fits the granularity but not the minimum, so this message is about the least length and
  // not about rounding.
  window->ValidateSTEdBlkLen("496");
  EXPECT_EQ(0u, alerts_.Pending());
  EXPECT_EQ(992u, model_->GetBlockLength(2));

  // The block follows the segment's periods: a new Memory segment has no length of its own to type.
  CSegmentPanel* aux = window->GetPanel(1);
  aux->ChooseKind(smseqedit::kMemory);
  EXPECT_FALSE(aux->IsFirstMemSegment());
  EXPECT_FALSE(aux->GetSegLengthEntry()->IsVisible());
  EXPECT_EQ(150, aux->GetCreateButton()->GetBox().ori.y);

  // A second such segment of another length (2^15-1: 524272, a multiple of 496): told once, and
  // the longer length taken.
  aux->ChooseKind(smseqedit::kPrbs);
  ASSERT_EQ(0, aux->HitPButCreate());
  alerts_.Expect(NDAlrtRequest::Kind::Info, "different block lengths; the longest, 524272", nd_answer::kOK);
  // The new segment's 2^15-1 needs 32767 x 16 = 524272, which is 1057 x 496 and so suits the other
  // column's periods too. The block can take the longer length.
  Choose(aux->GetPrxsTypeBox(), "Errored PRxS");
  EXPECT_EQ(0u, alerts_.Pending());
  ASSERT_TRUE(aux->IsAbsMemPrxsSegment()) << "2^15-1 on port 1";
  EXPECT_EQ(524272u, model_->GetBlockLength(1));
  unsigned long length = 2 * 524272;
  ConditionList conditions;
  // 1048544 is twice 524272 and fits both segments. The difference between the columns still
  // exists but was told before, so the length passes without a box.
  ASSERT_EQ(0, window->CheckBlockLength(length, 1, conditions, 1)) << Messages(conditions);
  EXPECT_EQ(2u * 524272, length) << "not told again, the length left";
  EXPECT_EQ(2u * 524272, model_->GetBlockLength(2));
  // Back to PAUSE, so that just TX's segment is left for the last part.
  aux->ChooseKind(smseqedit::kPause);

  // Without the sync block there is no automatic bit sync: the polynomial no longer counts.
  window->GetCButEnableSync()->SetState(0);
  // Removing the sync block ends the bit sync mode, and the granularity falls back to the
  // multiplex factor of 16.
  window->HitCButEnableSync();
  EXPECT_FALSE(window->IsAutoBitSyncMode());
  EXPECT_FALSE(tx->IsAbsMemPrxsSegment());
  EXPECT_EQ(16u, window->GetBlockLenGranularity(nullptr));
}

// An input port plays only segments of the coding 01: one of another coding chosen in its name
// box is told, and the column writes and shows again what it played before, in the same delivery.
TEST_F(SmseqeditTest, AnInputPortRefusesASegmentOfAnotherCodingAndPlaysWhatItDidBefore) {
  MakeTx();
  MakeRx();
  SmseqeditWin* window = OpenOnOneBlock();
  ASSERT_NE(nullptr, window);
  CSegmentPanel* tx = window->GetPanel(3);
  tx->ChooseKind(smseqedit::kMemory);
  ASSERT_EQ(0, tx->HitPButCreate());
  Dstring coding;
  ConditionList conditions;
  ASSERT_EQ(0, tx->GetSegmentDs()->GetCoding(coding, conditions, 1)) << Messages(conditions);
  // A precondition: if the output segment had the coding 01, the input port would accept it and
  // the test would prove nothing.
  ASSERT_STRNE("01", coding.c_str()) << "an output port's coding";
  CSegmentPanel* rx = window->GetPanel(2);
  ASSERT_EQ(CSegmentPanel::kPredefined, rx->GetState());
  ASSERT_EQ(smseqedit::kPause0, rx->GetCurSegmentType());
  // The text to compare with at the end, taken after the segment exists and before the input
  // column is touched.
  const std::string before = ServerSequence();
  rx->ChooseKind(smseqedit::kMemory);
  ASSERT_EQ(CSegmentPanel::kMemoryNew, rx->GetState());

  alerts_.Expect(NDAlrtRequest::Kind::Info, "Port 2 is an input port", nd_answer::kOK);
  Mark();
  // Selects the entry as the user does, so the choice runs through the box's handler and the
  // posted rebuild, and is completed by the delivery below.
  ASSERT_TRUE(CUtils::NDCBoxSelectString(rx->GetNameBox(), "TX1.3"));
  NDEvent::ProcessPending();
  EXPECT_EQ(0u, alerts_.Pending());
  // The choice is written first and found unsuitable afterwards, so the earlier kind is written in
  // a second text.
  EXPECT_EQ(2, CountInLog(":SGEN:GLOB:SEQ (")) << "the segment, then PAUSE0 again\n" << LogSinceMark();
  EXPECT_EQ(CSegmentPanel::kPredefined, rx->GetState());
  EXPECT_EQ(smseqedit::kPause0, rx->GetCurSegmentType());
  EXPECT_EQ(nullptr, rx->GetSegmentDs());
  EXPECT_EQ(SeqSegPause0, model_->GetType(1, 2));
  EXPECT_EQ(before, ServerSequence());
  EXPECT_EQ(rx, window->GetPanel(2)) << "the column stays";
  // The way back may not post another rebuild; one left over would run later and rebuild the
  // column again.
  EXPECT_EQ(0, rx->GetKindBox()->GetParent()->GetPostedRecal()) << "nothing left to deliver";
}

// A column left while choosing or creating a segment shows again what the sequence plays there;
// a move of the focus inside the column keeps it choosing.
TEST_F(SmseqeditTest, LeavingAColumnWhileChoosingOrCreatingShowsWhatItPlaysAgain) {
  MakeTx();
  SmseqeditWin* window = OpenOnOneBlock();
  ASSERT_NE(nullptr, window);
  CSegmentPanel* tx = window->GetPanel(3);
  NDCBox* elsewhere = window->GetPanel(1)->GetKindBox();
  // Reads the box anew at each call, since a rebuild can change its entries and the selection.
  auto kindShown = [&] { return std::string(tx->GetKindBox()->GetEltLabel(tx->GetKindBox()->GetCurElt())); };
  ASSERT_EQ(CSegmentPanel::kPredefined, tx->GetState());
  const std::string before = ServerSequence();

  // Memory chosen in the kind box as the user does: the column turns to it once the kit
  // delivers the posted rebuild.
  tx->GetKindBox()->SetFocus();
  ASSERT_TRUE(CUtils::NDCBoxSelectId(tx->GetKindBox(), smseqedit::kMemory));
  // The rebuild must not run inside the handler of a box that belongs to the column being rebuilt,
  // so up to here it is merely posted.
  EXPECT_EQ(CSegmentPanel::kPredefined, tx->GetState()) << "not inside the box's handler";
  EXPECT_EQ(0x100, tx->GetKindBox()->GetParent()->GetPostedRecal());
  NDEvent::ProcessPending();
  ASSERT_EQ(CSegmentPanel::kMemoryNew, tx->GetState());
  // Two moves between widgets of the same column. Each takes the focus from a widget, but the
  // column as a whole keeps it and goes on creating.
  tx->GetNewNameEntry()->SetFocus();
  tx->GetKindBox()->SetFocus();
  NDEvent::ProcessPending();
  EXPECT_EQ(CSegmentPanel::kMemoryNew, tx->GetState()) << "the focus stayed in the column";
  // The kind box of port 1 lies outside the column, so now the unfinished choice is dropped.
  elsewhere->SetFocus();
  NDEvent::ProcessPending();
  EXPECT_EQ(CSegmentPanel::kPredefined, tx->GetState());
  EXPECT_EQ(smseqedit::kPause, tx->GetCurSegmentType());
  EXPECT_EQ("PAUSE", kindShown());
  EXPECT_FALSE(tx->GetNewNameEntry()->IsVisible());
  // No segment or kind is written; the shown column's length check gives the block, which no
  // Memory segment keeps, the columns' least length.
  std::string settled = Written(before);
  // The 12 characters replaced are exactly "(BLOCK,0,80,". If the text did not contain them,
  // replace would throw for the position npos, so a changed format is noticed here.
  settled.replace(settled.find("(BLOCK,0,80,"), 12, "(BLOCK,0,16,");
  EXPECT_EQ(settled, ServerSequence());

  // A Memory segment played, then PRBS chosen and the column left: the Memory segment again.
  tx->ChooseKind(smseqedit::kMemory);
  ASSERT_EQ(0, tx->HitPButCreate());
  ASSERT_EQ(CSegmentPanel::kMemoryShown, tx->GetState());
  // This is the state the column goes back to when a later choice is left unfinished; for a
  // segment it includes the path.
  EXPECT_EQ("LocalSegments/TX1.3", std::string(tx->GetLastValidState().segmentPath.c_str()));
  tx->ChooseKind(smseqedit::kPrbs);
  tx->GetNewNameEntry()->SetFocus();
  ASSERT_EQ(CSegmentPanel::kPrxsNew, tx->GetState());
  // This time the way back leads to a segment, so the column must also find the name in its list
  // and keep following the segment.
  elsewhere->SetFocus();
  NDEvent::ProcessPending();
  EXPECT_EQ(CSegmentPanel::kMemoryShown, tx->GetState());
  EXPECT_EQ("Memory", kindShown());
  EXPECT_STREQ("TX1.3", tx->GetNameBox()->GetEltLabel(tx->GetNameBox()->GetCurElt()));
  EXPECT_NE(nullptr, tx->GetSegmentDs()) << "still following its segment";
  EXPECT_STREQ("TX1.3", model_->GetSegment(1, 3).c_str());
}

// A segment chosen in the name box that is gone by then: the error is shown and the column
// goes; the other columns close up.
TEST_F(SmseqeditTest, AColumnThatCannotShowTheChosenSegmentGoes) {
  MakeTx();
  SmseqeditWin* window = OpenOnOneBlock();
  ASSERT_NE(nullptr, window);
  CSegmentPanel* tx = window->GetPanel(3);
  tx->ChooseKind(smseqedit::kMemory);
  ASSERT_EQ(0, tx->HitPButCreate());
  // Going to PAUSE and back to Memory leaves TX1.3 in the pool and in the name list, but the
  // column no longer holds it.
  tx->ChooseKind(smseqedit::kPause);
  tx->ChooseKind(smseqedit::kMemory);
  ConditionList conditions;
  // Deleted after the list was filled, so the entry can still be chosen although its segment is
  // gone.
  ASSERT_EQ(0, VyrSegmentPool::Delete("LocalSegments/TX1.3", conditions)) << Messages(conditions);
  const std::string before = ServerSequence();
  alerts_.Expect(NDAlrtRequest::Kind::Custom, "The segment does not exist", 4);
  ASSERT_TRUE(CUtils::NDCBoxSelectString(tx->GetNameBox(), "TX1.3")) << "still listed";
  // The widget is remembered before the event runs, because afterwards GetPanel gives null for
  // this port.
  NDWgt* column = tx->GetKindBox()->GetParent();
  NDEvent::ProcessPending();
  EXPECT_EQ(0u, alerts_.Pending());
  EXPECT_EQ(2u, window->GetPanelCount());
  EXPECT_EQ(nullptr, window->GetPanel(3));
  EXPECT_NE(nullptr, window->GetPanel(2));
  EXPECT_FALSE(column->IsVisible());
  // Choosing the missing segment failed before the sequence was written, so the server still has
  // the text from before.
  EXPECT_EQ(before, ServerSequence()) << "the sequence keeps what it played";
}

// Three columns fit into the window, so a fourth port is added to make the bar appear.
TEST_F(SmseqeditTest, ColumnsBeyondTheWindowsWidthAreReachedThroughTheScrollBar) {
  SmseqeditWin* window = OpenOnOneBlock();
  ASSERT_NE(nullptr, window);
  ASSERT_EQ(3u, window->GetPanelCount());
  EXPECT_FALSE(window->GetSbPanels()->IsVisible()) << "three columns fit";
  ConditionList conditions;
  ASSERT_EQ(0, CPortInfo::AppendPort("PDAT", "OUTPUT_PORT", CONN_ELECTRICAL, 1, "Ana2", conditions)) << Messages(conditions);
  NDEvent::ProcessPending();
  // Looked up again by name instead of trusting the pointer from before the port was added; the
  // columns may have been rebuilt with the new port.
  window = Standard();
  ASSERT_NE(nullptr, window);
  ASSERT_EQ(4u, window->GetPanelCount());
  ASSERT_TRUE(window->GetSbPanels()->IsVisible());
  // The thumb is as large as the number of columns shown at once, 3 of 4, which leaves the
  // positions 0 and 1.
  EXPECT_EQ(3, window->GetSbPanels()->GetInfo().thumb);
  const NDRect16 firstColumn = window->GetPanel(1)->GetKindBox()->GetParent()->GetBox();
  const NDRect16 thirdColumn = window->GetPanel(3)->GetKindBox()->GetParent()->GetBox();
  EXPECT_EQ(thirdColumn.ori.x + thirdColumn.ext.x - firstColumn.ori.x, window->GetSbPanels()->GetBox().ext.x)
      << "the bar spans the three columns shown";
  EXPECT_FALSE(window->GetPanel(4)->GetKindBox()->GetParent()->IsVisible());
  // Taken before scrolling, as the place that the first visible column has to fill.
  const short firstX = window->GetPanel(1)->GetKindBox()->GetParent()->GetBox().ori.x;
  window->GetSbPanels()->SetPos(1, 1);
  // The position counts from 0 while GetPanel takes port numbers, so 1 means that port 2 comes
  // first.
  EXPECT_EQ(1u, window->GetFirstShownPanel());
  EXPECT_FALSE(window->GetPanel(1)->GetKindBox()->GetParent()->IsVisible());
  EXPECT_TRUE(window->GetPanel(4)->GetKindBox()->GetParent()->IsVisible());
  EXPECT_EQ(firstX, window->GetPanel(2)->GetKindBox()->GetParent()->GetBox().ori.x) << "port 2 moved to the first place";
  // 7 is far beyond the end; with four columns of which three are shown, the last valid position
  // is 4 - 3 = 1.
  window->ScrollPanels(7);
  EXPECT_EQ(1u, window->GetFirstShownPanel()) << "never beyond the last column";
}

TEST_F(SmseqeditTest, AMeasurementConfigurationThatNoLongerOffersTheKindFallsBackToPause) {
  CSegmentPanel* output = ColumnOnTx(smseqedit::kMemory);
  ASSERT_NE(nullptr, output);
  ASSERT_EQ(0, output->HitPButCreate());
  ASSERT_EQ(CSegmentPanel::kMemoryShown, output->GetState());
  alerts_.Expect(NDAlrtRequest::Kind::Info, "kind of port 3 was changed to its default", nd_answer::kOK);
  // Changed on the server directly, so the GUI learns of it through the update of the data source
  // below.
  Send(":SGEN:GLOB:CONF:CAPT");
  ConditionList conditions;
  ASSERT_EQ(0, Dte::UpdateDsByName(Dstring(":") + FrontdeskInst::GetAppHandle() + ":SGEN:GLOB:CONF", conditions))
      << Messages(conditions);
  EXPECT_EQ(0u, alerts_.Pending());
  EXPECT_EQ("PAUSE ACQUIRE ", Labels(output->GetKindBox()));
  // The segment is let go at once; the default kind is written once the posted rebuild arrives.
  EXPECT_EQ(nullptr, output->GetSegmentDs());
  // Inside the notification the column drops its segment but keeps its kind, and the sequence
  // still names the segment. The rest waits for the posted rebuild, as with a choice in the kind
  // box.
  EXPECT_EQ(smseqedit::kMemory, output->GetCurSegmentType()) << "not inside the notification";
  EXPECT_EQ(SeqSegNamed, model_->GetType(1, 3));
  EXPECT_EQ(0x100, output->GetKindBox()->GetParent()->GetPostedRecal());
  NDEvent::ProcessPending();
  // PAUSE is the default for an output port here, the first of the two kinds that this
  // configuration offers.
  EXPECT_EQ(smseqedit::kPause, output->GetCurSegmentType());
  EXPECT_EQ(SeqSegPause, model_->GetType(1, 3));
  EXPECT_NE(std::string::npos, ServerSequence().find("PAUSE,")) << ServerSequence();
  Send(":SGEN:GLOB:CONF");
}

TEST_F(SmseqeditTest, ASegmentOfTheSequenceHeldByAnotherClientKeepsTheDetailedEditor) {
  const Dstring name = MakeSegment("HELD", "0 x1", 2, 80);
  Load(Endless("(BLOCK,0,80,0,'00',(),\"HELD\",0,0,PAUSE0,0,0,PAUSE,0,0)"));
  Dstring handle;
  auto other = OtherClient(handle);
  // A text that is not empty shows that the other client really has the segment open; without that
  // the editor would open normally.
  ASSERT_NE(0u, OtherOpen(*other, handle, name).length());
  alerts_.Expect(NDAlrtRequest::Kind::Info, "Not every segment", nd_answer::kOK);
  // Open answers 0, since no standard editor came up, even though the detailed one is opened in
  // its place.
  EXPECT_EQ(0u, SmseqeditWin::Open());
  NDEvent::ProcessPending();
  EXPECT_EQ(0u, alerts_.Pending());
  EXPECT_EQ(nullptr, Standard());
  EXPECT_NE(nullptr, Detail()) << "the detailed editor opens instead";
  // The sequence must survive the refusal: it still plays the held segment and was not converted.
  EXPECT_STREQ("HELD", model_->GetSegment(1, 1).c_str());
}

TEST_F(SmseqeditTest, ChoosingASegmentHeldByAnotherClientHandsOverToTheDetailedEditor) {
  const Dstring name = MakeSegment("HELD", "0 x1", 2, 80);
  SmseqeditWin* window = OpenOnOneBlock();
  ASSERT_NE(nullptr, window);
  Dstring handle;
  auto other = OtherClient(handle);
  // The other client opens the segment after the window is up, so the conflict arises with the
  // choice and not on opening.
  ASSERT_NE(0u, OtherOpen(*other, handle, name).length());
  CSegmentPanel* first = window->GetPanel(1);
  ASSERT_NE(nullptr, first);
  alerts_.Expect(NDAlrtRequest::Kind::Info, "open elsewhere", nd_answer::kOK);
  first->ChooseName("HELD");
  NDEvent::ProcessPending();
  EXPECT_EQ(0u, alerts_.Pending()) << "no error box for the sharing violation, only the hand-over";
  EXPECT_EQ(nullptr, Standard());
  EXPECT_NE(nullptr, Detail());
  // The choice is written before the hand-over, so the detailed editor shows the segment the user
  // picked.
  EXPECT_STREQ("HELD", model_->GetSegment(1, 1).c_str()) << "the choice is kept";
  EXPECT_NE(std::string::npos, ServerSequence().find("\"HELD\"")) << ServerSequence();
}

TEST_F(SmseqeditTest, EachEditorReplacesTheOtherInPlace) {
  SmseqeditWin* window = OpenOnOneBlock();
  ASSERT_NE(nullptr, window);
  window->HitPButDetailEditor();
  NDEvent::ProcessPending();
  ASSERT_NE(nullptr, Detail());
  // Without the environment variable the hand-over is a replacement: one editor opens and the
  // other closes.
  EXPECT_EQ(nullptr, Standard()) << "the standard editor closed";
  EXPECT_TRUE(SmseqeditWin::WasLastEditor());

  auto* detail = dynamic_cast<SeqeditSeqEdWin*>(Detail());
  ASSERT_NE(nullptr, detail);
  // The variable is set for the way back only, to show both windows staying open. TearDown removes
  // it.
  setenv("VYR_TEST_SMSEQEDIT", "", 1);
  detail->HitPButStandard();
  NDEvent::ProcessPending();
  EXPECT_NE(nullptr, Standard());
  EXPECT_NE(nullptr, Detail()) << "with VYR_TEST_SMSEQEDIT set both stay";
  EXPECT_FALSE(SmseqeditWin::WasLastEditor());
}

// The detailed editor, opened from the standard one on a one-block sequence.
TEST_F(SmseqeditTest, FromFastBitSyncTheHandOverAsksAndSwitchesToBitSyncOnlyOnYes) {
  SeqeditSeqEdWin* detail = OpenDetailOnOneBlock();
  ASSERT_NE(nullptr, detail);
  // Fast bit sync is set after the detailed editor has opened, so its button meets a mode that the
  // standard editor does not offer for choosing.
  Send(":SGEN:GLOB:SYNC:SMOD FBSY");
  Mark();
  alerts_.Expect(NDAlrtRequest::Kind::Question, "Switch to bit synchronisation?", nd_answer::kNo);
  detail->HitPButStandard();
  NDEvent::ProcessPending();
  EXPECT_EQ(0u, alerts_.Pending());
  EXPECT_EQ(nullptr, Standard());
  // Compared with the pointer from before, so a window closed and opened again would not pass as
  // kept.
  EXPECT_EQ(detail, Detail()) << "No keeps the window";
  EXPECT_EQ(0, CountInLog(":SGEN:GLOB:SYNC:SMOD BSYN")) << LogSinceMark();

  alerts_.Expect(NDAlrtRequest::Kind::Question, "Switch to bit synchronisation?", nd_answer::kYes);
  detail->HitPButStandard();
  NDEvent::ProcessPending();
  EXPECT_EQ(0u, alerts_.Pending());
  // With Yes the mode is written once; the count covers the first attempt too, as the log was
  // marked before it, and that one wrote nothing.
  EXPECT_EQ(1, CountInLog(":SGEN:GLOB:SYNC:SMOD BSYN")) << LogSinceMark();
  EXPECT_NE(nullptr, Standard());
  EXPECT_EQ(nullptr, Detail()) << "the standard editor took its place";
}

// Another client starts the system: the poll disables the detailed editor and makes its panel
// read-only; stopping enables it again.
TEST_F(SmseqeditTest, WhileTheSystemRunsTheDetailedEditorIsDisabledAndReadOnly) {
  SeqeditSeqEdWin* detail = OpenDetailOnOneBlock();
  ASSERT_NE(nullptr, detail);
  SequencePan* panel = detail->GetSequencePanel();
  ASSERT_NE(nullptr, panel);
  EXPECT_TRUE(detail->IsEnabled());
  EXPECT_EQ(0u, panel->IsReadOnly());
  EXPECT_TRUE(detail->GetPButStandard()->IsEnabled());
  // Kept in a variable for the rest of the test, because the client has to live on while the
  // system is meant to run.
  const OtherInstrument other = StartFromAnotherClient();
  ASSERT_NE(nullptr, other);
  ConditionList conditions;
  ASSERT_NE(SysProg, CoreSources::mSystemStateDs->GetState());
  EXPECT_FALSE(detail->IsEnabled());
  EXPECT_EQ(1u, panel->IsReadOnly());
  EXPECT_FALSE(detail->GetPButStandard()->IsEnabled());
  // The item is reported as handled even though nothing is done, so the block count below is what
  // proves that it was ignored.
  ASSERT_EQ(1u, panel->GetBlockPan(0)->NfyItemHit(261));  // add a block: ignored
  EXPECT_EQ(1u, model_->GetNumBlocks());
  // Stopped from the GUI's side, so the state change arrives without a further poll and the checks
  // can follow at once.
  ASSERT_EQ(0, CoreSources::mRunStopDs->Stop(conditions)) << Messages(conditions);
  EXPECT_TRUE(detail->IsEnabled());
  EXPECT_EQ(0u, panel->IsReadOnly());
  EXPECT_TRUE(detail->GetPButStandard()->IsEnabled());
}

TEST_F(SmseqeditTest, OutsideProgrammingItDoesNotOpen) {
  ASSERT_EQ(1, NDRLib::LoadLibFile("mainwin", VyrBuildTreePath("data/mainwin.dat").c_str())) << NDRLib::LastError();
  Load(Endless(Block()));
  // The system is started before the first attempt to open, unlike in the tests where a window is
  // already there.
  const OtherInstrument other = StartFromAnotherClient();
  ASSERT_NE(nullptr, other);
  ConditionList conditions;
  ASSERT_NE(SysProg, CoreSources::mSystemStateDs->GetState());
  alerts_.Expect(NDAlrtRequest::Kind::Info, "only in the programming state", nd_answer::kOK);
  EXPECT_EQ(0u, SmseqeditWin::Open());
  EXPECT_EQ(nullptr, Standard());
  // The system is stopped again so that it does not stay running after the test.
  EXPECT_EQ(0, CoreSources::mRunStopDs->Stop(conditions)) << Messages(conditions);
}

TEST_F(SmseqeditTest, WhileTheInstrumentRunsOnlyButtonsAndTextsStayEnabled) {
  SmseqeditWin* window = OpenOnOneBlock();
  ASSERT_NE(nullptr, window);
  const OtherInstrument other = StartFromAnotherClient();
  ASSERT_NE(nullptr, other);
  ConditionList conditions;
  // Input widgets are disabled while buttons and texts are not: the way to the detailed editor
  // stays open and the labels stay readable.
  EXPECT_FALSE(window->GetCButEnableSync()->IsEnabled());
  EXPECT_FALSE(window->GetSTEdBlkLen()->IsEnabled());
  EXPECT_FALSE(window->GetPanel(1)->GetKindBox()->IsEnabled());
  EXPECT_TRUE(window->GetPButDetailEditor()->IsEnabled());
  EXPECT_TRUE(window->GetPanel(1)->GetHeader()->IsEnabled());
  ASSERT_EQ(0, CoreSources::mRunStopDs->Stop(conditions)) << Messages(conditions);
  EXPECT_TRUE(window->GetSTEdBlkLen()->IsEnabled());
  EXPECT_TRUE(window->GetPanel(1)->GetKindBox()->IsEnabled());
  // Stopping does not simply enable everything: for the sync box the rule of DoEnabling applies
  // again, and without available sync or a check mark it stays disabled.
  EXPECT_FALSE(window->GetCButEnableSync()->IsEnabled()) << "no sync available now, none in the sequence";
}

TEST_F(SmseqeditTest, AnOutsideChangeThatLeavesTheFormHandsOverToTheDetailedEditor) {
  ASSERT_NE(nullptr, OpenOnOneBlock());
  // Wrapped, because a failed ASSERT inside the helper would otherwise end just the helper.
  ASSERT_NO_FATAL_FAILURE(SetThreeBlocksFromOutside());
  EXPECT_EQ(0u, alerts_.Pending());
  EXPECT_EQ(nullptr, Standard());
  EXPECT_NE(nullptr, Detail());
}

// A column growing its segment marks the window's and its own changes; a failure that leaves by
// an exception (here the info box) takes the marks down again, so that the window still follows
// a change of the sequence from outside.
TEST_F(SmseqeditTest, AnExceptionWhileAColumnGrowsItsSegmentLeavesTheWindowFollowingTheSequence) {
  MakeTx();
  SmseqeditWin* window = OpenOnOneBlock();
  ASSERT_NE(nullptr, window);
  CSegmentPanel* output = window->GetPanel(3);
  output->ChooseKind(smseqedit::kMemory);
  ASSERT_EQ(0, output->HitPButCreate());
  // The responder throws in place of answering the box about the growing segment, which is shown
  // in the middle of the window's own change.
  const auto previous = NDAlrtW::SetResponder([](const NDAlrtRequest&) -> int { throw std::runtime_error("no box"); });
  EXPECT_THROW(window->ValidateSTEdBlkLen("160"), std::runtime_error);
  // The earlier responder is put back before the next step, which expects its box through alerts_
  // again.
  NDAlrtW::SetResponder(previous);
  // If a mark were still set, the window would take this outside change for its own and stay open.
  // The detailed editor opening shows that the marks are gone.
  ASSERT_NO_FATAL_FAILURE(SetThreeBlocksFromOutside());
  EXPECT_EQ(0u, alerts_.Pending());
  EXPECT_NE(nullptr, Detail()) << "the window took the outside change";
}

TEST_F(SmseqeditTest, TheLoopGridEditorExcludesIt) {
  WinInfo grid;
  // A bare window under the registered name is enough, as the check looks for that name among the
  // open windows. TearDown closes it and removes the registration.
  grid.SetInfo("LoopGridEdit.Win",
               [](InstanceInfo* info) -> NDWin* {
                 auto* window = new MDIChild("LoopGridEdit", "Win");
                 window->SetInstanceInfo(info);
                 return window;
               },
               nullptr);
  NDTools::RegisterWin(grid);
  NDWin* open = NDTools::CreateWinByName("LoopGridEdit.Win", nullptr, 1, nullptr);
  ASSERT_NE(nullptr, open);
  NDTools::ShowWin(open);
  Load(Endless(Block()));
  alerts_.Expect(NDAlrtRequest::Kind::Info, "cannot be opened while the Data/Sequence Editor", nd_answer::kOK);
  EXPECT_EQ(0u, SmseqeditWin::Open());
  EXPECT_EQ(nullptr, Standard());
}

TEST_F(SmseqeditTest, TheWindowIsDrawnWithAMemoryAndAPrbsColumn) {
  MakeTx();
  MakeRx();
  SmseqeditWin* window = OpenOnOneBlock();
  ASSERT_NE(nullptr, window);
  // One column of each segment kind, on an input and an output port, so the picture contains the
  // PRxS rows as well as the Memory rows.
  window->GetPanel(2)->ChooseKind(smseqedit::kPrbs);
  ASSERT_EQ(0, window->GetPanel(2)->HitPButCreate());
  window->GetPanel(3)->ChooseKind(smseqedit::kMemory);
  ASSERT_EQ(0, window->GetPanel(3)->HitPButCreate());
  EXPECT_TRUE(window->GetSTEdBlkLen()->IsVisible()) << "a Memory column shows the block length";
  EXPECT_STREQ("RX1.2", model_->GetSegment(1, 2).c_str());
  EXPECT_LT(1000, SaveWindowPicture(*window, "smseqedit_Win.png"));
}

// The serial tester: its clock module, a generator and an analyzer, each with its front end.
const DemoServer::DescriptionFiles kSerialTester = {
    {"vyrsys.txt", "SYSTEM DEMO { COMPONENTS { CLK2 SGN1 SAN1 } }\n"},
    {"vyrits.txt",
     "INSTRUMENT CLK2 = R2357A { CONNECT offline { } }\n"
     "INSTRUMENT SGN1 = S2346A { CONNECT offline { FRONTENDS_offline = { FE_S2346A } } }\n"
     "INSTRUMENT SAN1 = S2349A { CONNECT offline { FRONTENDS_offline = { FE_S2349A } } }\n"}};

// The editor on the headless kit, whose frame keeps every cursor shape it was given.
class HeadlessSmseqeditTest : public SmseqeditTest {
protected:
  // Hands the kit the fixture's own backend, which lets a test inspect afterwards what the kit did
  // with it.
  display::Backend* KitBackend(std::string&) override { return &headless_; }
  display::HeadlessBackend headless_;
};

// The instrument makes the new segment under the wait cursor, and the arrow is back afterwards,
// also when it refuses the name.
TEST_F(HeadlessSmseqeditTest, ANewSegmentIsMadeUnderTheWaitCursor) {
  CSegmentPanel* tx = ColumnOnTx(smseqedit::kMemory);
  ASSERT_NE(nullptr, tx);
  // The cursor is recorded for the frame, not for the editor inside it, so the frame's surface is
  // the one to look at.
  const display::HeadlessSurface* frame = headless_.SurfaceOf(frame_->GetId());
  ASSERT_NE(nullptr, frame);
  // The refused name comes first, so the second round also shows that a failed attempt leaves the
  // column able to create.
  const struct {
    const char* name;
    bool made;
  } cases[] = {{"1ABC", false}, {"TX", true}};
  for (const auto& c : cases) {
    // Chosen again in each round, so both start from the creating state with an empty history of
    // the other.
    tx->ChooseKind(smseqedit::kMemory);
    tx->GetNewNameEntry()->SetText(c.name);
    // The record grows over the whole test, so its size is noted to pick out just the shapes set
    // by this creation.
    const std::size_t before = frame->CursorShapesSet().size();
    if (!c.made) alerts_.Expect(NDAlrtRequest::Kind::Custom, "", 4);
    EXPECT_EQ(c.made, tx->HitPButCreate() == 0) << c.name;
    EXPECT_EQ(0u, alerts_.Pending()) << c.name;
    const std::vector<int> shapes(frame->CursorShapesSet().begin() + static_cast<long>(before),
                                  frame->CursorShapesSet().end());
    // Exactly the wait cursor (1) and then the arrow (0): a missing reset, or a second change in
    // between, would fail for either name.
    EXPECT_EQ((std::vector<int>{1, 0}), shapes) << c.name;
    EXPECT_EQ(0, frame->CursorShape()) << c.name;
  }
  EXPECT_STREQ("TX", model_->GetSegment(1, 3).c_str());
}

// Runs the same fixture against a server with the clock module, generator and analyzer described
// above.
class SerialTesterSmseqeditTest : public SmseqeditTest {
protected:
  // Hides the base class's function of the same name, so GoogleTest starts this server for the
  // suite.
  static void SetUpTestSuite() { StartServer(kSerialTester); }
};

// A walk through the editor on this system: the conversion on opening, the sync block on and off,
// and a PRBS segment for the input port.
TEST_F(SerialTesterSmseqeditTest, OnTheSerialTesterTheColumnsPlayWhatTheUserChooses) {
  ConditionList conditions;
  ASSERT_EQ(0, CPortInfo::RenamePort("PDAT", 3, "DATA", conditions)) << Messages(conditions);
  Load(ThreeBlocks());
  alerts_.Expect(NDAlrtRequest::Kind::Question, "standard form", nd_answer::kYes);
  ASSERT_EQ(1u, SmseqeditWin::Open());
  SmseqeditWin* window = Standard();
  ASSERT_NE(nullptr, window);
  // The text is attached to the failure because the server's form of the sequence is what decides
  // here.
  EXPECT_EQ(0, SmseqeditWin::CheckSequenceForm()) << ServerSequence();
  ASSERT_EQ(3u, window->GetPanelCount());
  EXPECT_STREQ("2: Unknown  (2,in)", window->GetPanel(2)->GetHeader()->GetLabel());

  // The sync block switched on and off again on the instrument.
  window->GetCButEnableSync()->SetState(1);
  window->HitCButEnableSync();
  EXPECT_EQ(1, Count(ServerSequence(), "SYNC")) << ServerSequence();
  window->GetCButEnableSync()->SetState(0);
  window->HitCButEnableSync();
  EXPECT_EQ(0, Count(ServerSequence(), "SYNC")) << ServerSequence();

  // A PRBS segment created for the input port, wired to the analyzer, with a name typed in lower case.
  ChanList connector;
  connector.Append(1, 2, 1, nullptr);
  // The input port is connected while the window is already open, and before its segment is
  // created.
  ASSERT_EQ(0, CPortInfo::ConnectConns("PDAT", 2, 1, connector, conditions)) << Messages(conditions);
  CSegmentPanel* input = window->GetPanel(2);
  input->ChooseKind(smseqedit::kPrbs);
  EXPECT_EQ(CSegmentPanel::kPrxsNew, input->GetState());
  // Set as a whole instead of typed, so the upper-casing of the keys is not involved; the name
  // still has to arrive as RX.
  input->GetNewNameEntry()->SetText("rx");
  ASSERT_EQ(0, input->HitPButCreate());
  EXPECT_STREQ("RX", model_->GetSegment(1, 2).c_str());
  EXPECT_EQ(CSegmentPanel::kPrxsShown, input->GetState());
  EXPECT_NE(std::string::npos, ServerSequence().find("\"RX\"")) << ServerSequence();
  // Starts as a Memory segment, so PRBS must have come from the pool.
  SegmentType type = SEGMENT_MEM;
  ASSERT_EQ(0, VyrSegmentPool::GetType("LocalSegments/RX", type, conditions)) << Messages(conditions);
  EXPECT_EQ(SEGMENT_PRBS, type);
}

}  // namespace

// Needs no server or window: it calls the functions that map the configuration and port direction
// to the kinds on offer.
TEST(SmseqeditKindsTest, KindsAreOfferedByPortAndConfiguration) {
  struct Case {
    const char* answer;
    bool input;
    const char* offered;
  };
  // For input ports the three configurations give the same list. For output ports CAPT leaves
  // PAUSE and ACQUIRE, and ECAP and CCAP add DONTCARE to what ECO offers. The last row has no
  // quotes around the answer and so matches no configuration, which offers nothing.
  const Case cases[] = {
      {"\"ECO\"", true, "Memory PRBS PRWS SFI5 PAUSE0 PAUSE1 "},
      {"\"CAPT\"", true, "Memory PRBS PRWS SFI5 PAUSE0 PAUSE1 "},
      {"\"OTHER\"", true, "Memory PRBS PRWS SFI5 PAUSE0 PAUSE1 "},
      {"\"CAPT\"", false, "PAUSE ACQUIRE "},
      {"\"ECO\"", false, "Memory PRBS PRWS SFI5 PAUSE EXPECTED0 EXPECTED1 "},
      {"\"ECAP\"", false, "Memory PRBS PRWS SFI5 PAUSE EXPECTED0 EXPECTED1 DONTCARE "},
      {"\"CCAP\"", false, "Memory PRBS PRWS SFI5 PAUSE EXPECTED0 EXPECTED1 DONTCARE "},
      {"ECO", false, ""},
  };
  for (const Case& c : cases) {
    std::string offered;
    const unsigned configuration = smseqedit::ConfigurationBit(c.answer);
    // Relies on the kinds being numbered without gaps from kMemory to kDontCare; the labels
    // therefore come out in that order, which the expected texts follow.
    for (int kind = smseqedit::kMemory; kind <= smseqedit::kDontCare; ++kind)
      if (smseqedit::IsKindOffered(kind, c.input, configuration)) offered += std::string(smseqedit::KindLabel(kind)) + " ";
    EXPECT_EQ(c.offered, offered) << c.answer << (c.input ? " input" : " output");
  }
  // SFI5 is played through a segment and has no sequence kind of its own, hence 0, while PAUSE0
  // maps directly to one.
  EXPECT_EQ(0, smseqedit::SequenceKind(smseqedit::kSfi5));
  EXPECT_EQ(SeqSegPause0, smseqedit::SequenceKind(smseqedit::kPause0));
}
