// mainwindow_test.cpp - the main window on the real firmware server: its tool-area commands, its
// views of another client's changes, the GUI lock, the flashing error button, the display size,
// the credits keys and the question before the GUI ends
#include <filesystem>
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "clicks.h"
#include "display/keycodes.h"
#include "oikit/ndcontrols.h"
#include "mainwin/dumpconfiguration.h"
#include "mainwin/exportsetting.h"
#include "mainwin/lockwin.h"
#include "mainwin/mainwindow.h"
#include "mainwin/mdichild.h"
#include "mainwin/opensetting.h"
#include "mainwin/settingmru.h"
#include "oikit/ndevent.h"
#include "oikit/ndmdi.h"
#include "oikit/ndmnubar.h"
#include "oikit/ndmswevent.h"
#include "oikit/ndresources.h"
#include "oikit/ndrlib.h"
#include "oikit/ndtview.h"
#include "oikit/ndwidgets.h"
#include "oikit/ndwinlist.h"
#include "panelcore/coresources.h"
#include "panelcore/errormgr.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/guilockds.h"
#include "panelcore/ndtools.h"
#include "panelcore/polling.h"
#include "panelcore/profiles.h"
#include "panelcore/statesources.h"
#include "panelcore/vyrtextlabel.h"
#include "riglink/vyrinstrument.h"
#include "segments/filepickdialog.h"
#include "mainwindowfixture.h"

namespace {

// Calls the handlers through member pointers in table order, and that order is part of the test.
// Run comes first so that Stop finds the system running and sends its read-back too. The two
// Connect rows press the same area twice: the first press disconnects, the second connects again.
TEST_F(MainWindowTest, EachToolAreaCommandSendsItsCommandInsideOneBlockPair) {
  Show();
  // Opens the handlers without a poll; until user notification is enabled they return without
  // sending anything.
  main_->EnableUserNfy();
  struct Case {
    void (MainWinMainWindow::*hit)();
    std::vector<std::string> commands;
  } cases[] = {
      {&MainWinMainWindow::HitIAreaRun, {":SGEN:GLOB:INIT:CONT ON"}},
      // Stop while running: the command and the read-back share the pair.
      {&MainWinMainWindow::HitIAreaStop, {":SGEN:GLOB:INIT:CONT OFF", ":SGEN:GLOB:INIT:CONT?"}},
      {&MainWinMainWindow::HitIAreaSequenceForce, {":SGEN:GLOB:SEQ:FORC"}},
      {&MainWinMainWindow::HitIAreaConnect, {":SGEN:GLOB:CONN OFF"}},
      {&MainWinMainWindow::HitIAreaConnect, {":SGEN:GLOB:CONN ON"}},
  };
  for (const Case& c : cases) {
    // A fresh mark for each row keeps the commands of the row before out of its count.
    Mark();
    (main_->*c.hit)();
    EXPECT_EQ(static_cast<int>(c.commands.size()), InOneBlock(c.commands)) << c.commands.front();
  }
  // The second Connect press has restored the connection, so the picture is back to its starting
  // one.
  EXPECT_TRUE(Shows("IAreaConnect", MainWinMainWindow::kConnectUp));
  EXPECT_TRUE(Shows("IAreaSequenceForce", MainWinMainWindow::kSeqForceUp));
}

// Calls the handlers directly before a poll has enabled user notification, and then shows that a
// single poll enables it.
TEST_F(MainWindowTest, BeforeTheFirstPollTheToolAreasDoNothing) {
  Show();
  for (int id = 0; id < MainWinMainWindow::kIconCount; ++id)
    EXPECT_NE(nullptr, main_->Icon(static_cast<MainWinMainWindow::IconId>(id))) << id;
  // The outermost firmware block shows in its picture.
  EXPECT_TRUE(Shows("IAreaBlockState", MainWinMainWindow::kUnBlocked));
  {
    // The inner scope carries the check: nothing in it lifts the block by a call, so the blocker's
    // destructor at the closing brace has to do it before the picture is looked at again.
    ConditionList conditions;
    FWBlocker blocker("MainWindowTest", conditions);
    ASSERT_EQ(0, blocker.Block());
    EXPECT_TRUE(Shows("IAreaBlockState", MainWinMainWindow::kBlocked));
  }
  EXPECT_TRUE(Shows("IAreaBlockState", MainWinMainWindow::kUnBlocked));
  EXPECT_EQ(0u, main_->IsUserNfyEnabled());
  Mark();
  main_->HitIAreaRun();
  main_->HitIAreaStop();
  main_->HitIAreaConnect();
  main_->HitIAreaSequenceForce();
  main_->HitPButResetErrors();
  // The whole log is compared, not one command, so a query or an empty block pair sent by one of
  // the five handlers would fail here too.
  EXPECT_EQ("", LogSinceMark());
  Poll();
  EXPECT_EQ(1u, main_->IsUserNfyEnabled());
}

// Changes the run state through a second client, so the window can learn of it only from the
// server and not from a handler of its own.
TEST_F(MainWindowTest, RunStopIconsSystemStateAndPllFollowAnotherClientAfterAPoll) {
  Show();
  EXPECT_TRUE(Shows("IAreaRun", MainWinMainWindow::kRunUp));
  EXPECT_TRUE(Shows("IAreaStop", MainWinMainWindow::kStopDn));
  Dstring other;
  auto client = OtherClient(other);
  Dstring answer;
  const auto* states = dynamic_cast<const NDStrL*>(NDRLib::Find("MainWin", "StrLSysState"));
  ASSERT_NE(nullptr, states);
  auto* mode = dynamic_cast<NDTArea*>(main_->GetNamedWgt("PanelStartStop.TAreaMode"));
  auto* pll = dynamic_cast<NDTArea*>(main_->GetNamedWgt("PanelPLL.TAreaPLL"));
  // ON comes first because the window starts out stopped; OFF then proves the way back. Both
  // passes really change the state.
  for (const char* run : {"ON", "OFF"}) {
    ASSERT_EQ(0, client->Call(":" + other + ":SGEN:GLOB:INIT:CONT " + run, answer));
    Poll();
    const bool running = std::string(run) == "ON";
    // Comparing with the flag tests both directions: in the OFF pass the running pictures must
    // have gone again.
    EXPECT_EQ(running, Shows("IAreaRun", MainWinMainWindow::kRunDn)) << run;
    EXPECT_EQ(running, Shows("IAreaStop", MainWinMainWindow::kStopUp)) << run;
    EXPECT_EQ(running, Shows("IAreaSequenceForce", MainWinMainWindow::kSeqForceUpD)) << run;
    // The state's number is the index of its text in the string list. The at call throws for a
    // state without a text, so a list that is too short fails the test.
    const auto state = static_cast<std::size_t>(CoreSources::mSystemStateDs->GetState());
    EXPECT_EQ(states->Items().at(state), mode->GetLabel()) << run;
    EXPECT_EQ(running ? SysRunning : SysProg, CoreSources::mSystemStateDs->GetState()) << run;
  }
  // The state the server reports is not fixed here; the test demands only that the text area is
  // hidden for the unknown state and visible for the others.
  const int pllState = CoreSources::mPLLStateDs->GetState();
  EXPECT_EQ(pllState != PLLUnknown, pll->IsVisible() != 0) << pllState;
}

// Follows one lock through its whole cycle: both tool windows are parked, the commands fall
// silent, the unlock puts position, maximised state and active window back, and a second lock
// opens a lock window again.
TEST_F(MainWindowTest, AnotherClientsLockParksTheToolWindowsBehindTheLockWindowUntilItsUnlock) {
  Show();
  MDIChild* plain = OpenTool();
  MDIChild* maximised = OpenTool();
  NDMDIArea* area = main_->GetMDIChildArea();
  ASSERT_EQ(1, area->Maximize(maximised));
  // Taken before the lock, as the box to which the unlock must return this window.
  const NDRect16 plainBox = plain->GetBox();
  Dstring other;
  auto client = OtherClient(other);
  Dstring answer;
  LockBy(*client, other);
  LockingLockWin* lock = main_->GetLockWin();
  ASSERT_NE(nullptr, lock);
  EXPECT_EQ(area, lock->GetParent());
  for (MDIChild* tool : {plain, maximised}) {
    // A parked window lies with its lower right corner on the area's origin: one of 300 by 200
    // goes to -300, -200, so none of it shows.
    EXPECT_EQ(-tool->GetBox().ext.x, tool->GetBox().ori.x);
    EXPECT_EQ(-tool->GetBox().ext.y, tool->GetBox().ori.y);
  }
  // The maximised state is given up while the window is parked, so it has to be remembered
  // elsewhere for the unlock to bring it back.
  EXPECT_EQ(nd_winstate::kNormal, maximised->GetState());
  EXPECT_TRUE(Shows("IAreaRun", MainWinMainWindow::kRunUpD));
  EXPECT_TRUE(Shows("IAreaStop", MainWinMainWindow::kStopDnD));
  EXPECT_TRUE(Shows("IAreaConnect", MainWinMainWindow::kConnectUpD));
  // Nothing reaches the instrument while it is held elsewhere.
  Mark();
  ConditionList conditions;
  // Both calls return 0 although they send nothing: a foreign lock is not reported as an error, so
  // only the log can show that the command was held back.
  EXPECT_EQ(0, main_->Run(conditions));
  EXPECT_EQ(0, main_->Connect(conditions));
  EXPECT_EQ(0, CountInLog("CONT ON") + CountInLog("CONN ON")) << LogSinceMark();
  // A maximise request leaves the lock window as it is.
  const NDRect16 lockBox = lock->GetBox();
  // The result is 0 here, where the same call for a tool window above gave 1.
  EXPECT_EQ(0, area->Maximize(lock));
  EXPECT_EQ(lockBox.ext.x, lock->GetBox().ext.x);

  ASSERT_EQ(0, client->Call(":" + other + ":SYST:CLI:UNL", answer));
  // Runs the poll's alarm procedure by hand instead of waiting for its time. The assertion after
  // it makes sure the unlock has been noticed before the windows are examined.
  panelcore::AsyncAlarmProc(nullptr);
  ASSERT_EQ(0u, CoreSources::mGuiLockDs->IsLocked());
  EXPECT_EQ(nullptr, main_->GetLockWin());
  EXPECT_EQ(2, area->GetChildCount());  // the lock window has gone
  EXPECT_EQ(plainBox.ori.x, plain->GetBox().ori.x);
  EXPECT_EQ(plainBox.ori.y, plain->GetBox().ori.y);
  EXPECT_EQ(nd_winstate::kMaximized, maximised->GetState());
  EXPECT_EQ(maximised, area->GetActive());
  EXPECT_TRUE(Shows("IAreaRun", MainWinMainWindow::kRunUp));
  EXPECT_TRUE(Shows("IAreaConnect", MainWinMainWindow::kConnectUp));
  // The next lock opens a new lock window.
  ASSERT_EQ(0, client->Call(":" + other + ":SYST:CLI:LOCK", answer));
  // The lock is given three turns of the alarm procedure to be noticed, while the unlock above
  // needed one.
  for (int i = 0; i < 3; ++i) panelcore::AsyncAlarmProc(nullptr);
  EXPECT_NE(nullptr, main_->GetLockWin());
  // Gives the instrument back, and the turn of the alarm procedure after it lets the GUI see that
  // before the test ends.
  ASSERT_EQ(0, client->Call(":" + other + ":SYST:CLI:UNL", answer));
  panelcore::AsyncAlarmProc(nullptr);
}

// Adds an error straight to the error manager, so no server command is needed, and records the
// moment of each colour change of the button.
TEST_F(MainWindowTest, APendingErrorFlashesTheErrorButtonEveryHalfSecondUntilTheErrorsAreReset) {
  Show();
  main_->EnableUserNfy();
  auto* show = dynamic_cast<NDPBut*>(main_->GetNamedWgt("PButShowErrors"));
  auto* reset = dynamic_cast<NDPBut*>(main_->GetNamedWgt("PButResetErrors"));
  EXPECT_EQ(0, show->IsEnabled());
  EXPECT_EQ(0, reset->IsEnabled());
  ConditionList error;
  error.append(Condition{-222, ERROR, "Data out of range"});
  CoreSources::mErrorMgr->add(error);
  EXPECT_EQ(1, show->IsEnabled());
  EXPECT_EQ(1, reset->IsEnabled());
  // This is already the flashing colour: it is read after the error was added, and further down it
  // is compared with the colour after the reset.
  const NDColor* first = show->GetBgColor();
  std::vector<long long> changes;
  const long long start = NDEvent::Now();
  const NDColor* seen = first;
  // The limit of 1600 ms lets the changes at 500, 1000 and 1500 through and ends before one at
  // 2000 could come. The loop also ends when ProcessNext returns 0.
  while (NDEvent::Now() < start + 1600 && NDEvent::ProcessNext() != 0)
    if (show->GetBgColor() != seen) {
      seen = show->GetBgColor();
      changes.push_back(NDEvent::Now() - start);
    }
  EXPECT_EQ((std::vector<long long>{500, 1000, 1500}), changes);

  main_->HitPButResetErrors();
  // The reset must empty the list itself, not just stop the flashing.
  EXPECT_EQ(0u, CoreSources::mErrorMgr->list().length());
  EXPECT_EQ(0, reset->IsEnabled());
  EXPECT_EQ(0, show->IsEnabled());  // no error window is open
  const NDColor* normal = show->GetBgColor();
  EXPECT_NE(first, normal);
  // Watches for 1500 ms more, long enough for three further changes if the flash alarm were still
  // running.
  const long long after = NDEvent::Now();
  while (NDEvent::Now() < after + 1500 && NDEvent::ProcessNext() != 0) EXPECT_EQ(normal, show->GetBgColor());
}

// The rows mark out the limits: 799 by 599 is still small, while 800 by 480 and 1024 by 500 are
// not, so a low height alone does not maximise the window.
TEST_F(MainWindowTest, ASmallDisplayMaximisesTheWindowAndShowsTheSettingAndSystem) {
  struct Case {
    int width;
    int height;
    int maximised;
  } cases[] = {{640, 480, 1}, {1024, 500, 0}, {799, 599, 1}, {800, 480, 0}};
  for (const Case& c : cases) {
    // The screen size must be set before Show, since the window is examined straight after it
    // opens, with no later size change.
    backend_.SetScreen(c.width, c.height);
    Show();
    EXPECT_EQ(c.maximised != 0, main_->GetState() == nd_winstate::kMaximized) << c.width << "x" << c.height;
    // The resize area is hidden exactly when the window is maximised.
    EXPECT_EQ(c.maximised == 0, main_->GetResizeArea()->IsVisible() != 0) << c.width;
    auto* setting = dynamic_cast<VyrTextLabel*>(main_->GetNamedWgt("PanelSetting.VyrTextLabelSetting"));
    auto* system = dynamic_cast<VyrTextLabel*>(main_->GetNamedWgt("PanelSystem.VyrTextLabelSystem"));
    EXPECT_STRCASEEQ("UNTITLED", setting->GetText());
    EXPECT_STREQ("DEMO", system->GetText());
    EXPECT_STREQ(MainWinMainWindow::kProductTitle, main_->GetLabel());
    // Each row needs a window of its own. The old one is terminated, deleted and its pointer
    // cleared, so that nothing later in the test reaches the deleted window.
    main_->Terminate();
    delete main_;
    main_ = nullptr;
  }
}

// Closes the newest window (the credits) by its button once it is open.
void CloseCredits(void* backend) { ClickNewest(*static_cast<display::HeadlessBackend*>(backend), 160, 198); }

// Feeds key events straight into the accelerator handler. The position counts the right keys
// pressed in a row so far, and goes back to 0 on a wrong key as well as after the fourth right
// one.
TEST_F(MainWindowTest, TheCreditsOpenOnlyAfterTheFourKeysInARow) {
  Show();
  namespace kc = display::key_code;
  constexpr int kMods = display::modifier::kControl | display::modifier::kShift;
  struct Case {
    // The right order is up, left, down, right. In the third row the wrong right key drops the
    // position from 2 to 0, and the down key after it cannot start a new run.
    std::vector<int> keys;
    int position;
  } cases[] = {
      {{kc::kUp, kc::kLeft}, 2},
      {{kc::kUp, kc::kLeft, kc::kRight}, 0},  // a wrong third key starts again
      {{kc::kUp, kc::kLeft, kc::kRight, kc::kDown}, 0},
      {{kc::kUp, kc::kUp}, 0},  // a wrong key that is the first one does not count as first
      {{kc::kUp, kc::kLeft, kc::kDown}, 3},
  };
  for (const Case& c : cases) {
    for (int key : c.keys) {
      NDEventRec event;
      event.key = key;
      event.modifiers = kMods;
      main_->NfyKeyAccel(&event);
    }
    EXPECT_EQ(c.position, main_->CreditsKeyPosition()) << c.keys.size();
    // A key outside the sequence, sent without modifiers, clears the position, so the 2 reached by
    // the first row is not carried into the second.
    NDEventRec other;
    other.key = kc::kF1;
    main_->NfyKeyAccel(&other);
  }
  NDEventRec plain;
  plain.key = kc::kUp;
  main_->NfyKeyAccel(&plain);  // without the modifiers
  EXPECT_EQ(0, main_->CreditsKeyPosition());
  // The number of the newest surface before the credits open; finding it again at the end shows
  // that their surface is gone.
  const int before = backend_.NewestSurface();
  // Must be started before the keys: the credits open and close within the handling of the fourth
  // key, so the alarm has to fire while that call is still running.
  NDEvent::StartCBackAlarm(CloseCredits, &backend_, 10);
  for (int key : {kc::kUp, kc::kLeft, kc::kDown, kc::kRight}) {
    NDEventRec event;
    event.key = key;
    event.modifiers = kMods;
    main_->NfyKeyAccel(&event);
  }
  EXPECT_EQ(0, main_->CreditsKeyPosition());
  EXPECT_EQ(before, backend_.NewestSurface());  // the credits came and went
}

// Closes the same window three times with other answers. The expected alerts are queued before
// each Close, because Close puts its questions before it returns.
TEST_F(MainWindowTest, ClosingAsksAndATouchedSettingAnsweredYesIsSavedCancelKeepsTheGuiRunning) {
  Show();
  ConditionList conditions;
  Dstring answer;
  // The save gives the setting a name, so that the later Yes can store it without asking for one.
  ASSERT_EQ(0, FrontdeskInst::Call(Cmd(":MMEM:SETT:SAVE \"MAINWINTEST\""), answer, conditions));
  ASSERT_EQ(0, FrontdeskInst::Call(Cmd(":SGEN:GLOB:INIT:CONT OFF"), answer, conditions));
  // Cancel to the first question: nothing is asked about the setting.
  alerts_.Expect(NDAlrtRequest::Kind::Warning, "", nd_answer::kCancel);
  main_->Close();
  EXPECT_EQ(0, main_->IsTerminated());
  // OK, then Cancel to the setting question.
  unsigned touched = 0;
  ASSERT_EQ(0, main_->IsSettingTouched(touched, conditions));
  // Stopping a system that is already stopped may not count as a change. In that case a forced
  // sequence is sent to touch the setting, because an untouched one would not bring up the second
  // question.
  if (touched == 0) {
    ASSERT_EQ(0, FrontdeskInst::Call(Cmd(":SGEN:GLOB:SEQ:FORC"), answer, conditions));
    ASSERT_EQ(0, main_->IsSettingTouched(touched, conditions));
  }
  ASSERT_EQ(1u, touched) << "the demonstration system reports no change";
  // The answers are used in this order: the warning about ending first, then the question about
  // the setting.
  alerts_.Expect(NDAlrtRequest::Kind::Warning, "", nd_answer::kOK);
  alerts_.Expect(NDAlrtRequest::Kind::Confirm, "", nd_answer::kCancel);
  main_->Close();
  EXPECT_EQ(0, main_->IsTerminated());
  // OK and Yes: the setting is stored under its name and the window closes.
  alerts_.Expect(NDAlrtRequest::Kind::Warning, "", nd_answer::kOK);
  alerts_.Expect(NDAlrtRequest::Kind::Confirm, "", nd_answer::kYes);
  Mark();
  main_->Close();
  // The arrow directly after the command means that it was sent without a name; a save under a
  // given name would have the quoted name in between.
  EXPECT_EQ(1, CountInLog(":MMEM:SETT:SAVE -->")) << LogSinceMark();
  EXPECT_EQ(1, main_->IsTerminated());
  // The closed window must also have withdrawn as the parent of the tool windows, or they would
  // still find a terminated one.
  EXPECT_EQ(nullptr, MDIChild::GetMDIParent());
  EXPECT_EQ(0u, alerts_.Pending());
}

// No alert is queued here: without a handle there is no question to answer, and Close ends the
// window in the same call.
TEST_F(MainWindowTest, WithoutAnApplicationHandleTheWindowClosesAtOnce) {
  Show();
  const Dstring handle = FrontdeskInst::GetAppHandle();
  FrontdeskInst::SetAppHandle("");
  main_->Close();
  EXPECT_EQ(1, main_->IsTerminated());
  // The handle is static state shared beyond this window, so it is put back for whatever still
  // needs it after the test.
  FrontdeskInst::SetAppHandle(handle);
}

// Covers both ways of saving: with a name confirmed in the picker, and afterwards without a name
// because the setting now has one.
TEST_F(MainWindowTest, AnUntitledSettingIsSavedUnderTheNameThePickerConfirms) {
  Show();
  ConditionList conditions;
  Dstring name;
  ASSERT_EQ(0, main_->GetCurrentSetting(name, conditions));
  ASSERT_STRCASEEQ("UNTITLED", name.c_str());
  Mark();
  // SaveSettingAs does not return before the picker is done, so the alarm that confirms the picker
  // has to be set beforehand.
  NDEvent::StartCBackAlarm(ConfirmPicker, nullptr, 10);
  EXPECT_EQ(0, main_->SaveSettingAs(conditions, "PICKED"));
  // The picker gives the name in the store's folder; the command keeps it.
  EXPECT_EQ(1, CountInLog(":MMEM:SETT:SAVE \"Settings/PICKED\"")) << LogSinceMark();
  Dstring stored;
  // The name has two forms: the command carries Settings/PICKED, while the profile holds PICKED
  // alone.
  ASSERT_EQ(0, VYRSystemProfile::GetValue("OPENSETTING_NAME", stored, conditions));
  EXPECT_STREQ("PICKED", stored.c_str());  // without the store's folder
  // Saving it again uses its name without asking.
  ASSERT_EQ(0, main_->GetCurrentSetting(name, conditions));
  EXPECT_STRCASEEQ("PICKED", name.c_str());
  Mark();
  EXPECT_EQ(0, main_->SaveSetting(conditions));
  EXPECT_EQ(1, CountInLog(":MMEM:SETT:SAVE -->")) << LogSinceMark();
}

// The rows build on each other: the first minimises the window, the second restores it, and the
// last two must leave it restored. The last row repeats the first command value under another
// message number, which must have no effect.
TEST_F(MainWindowTest, RestoreAndScreenSaveCommandsOfTheWindowSystemRestoreOrMinimiseTheWindow) {
  Show();
  struct Case {
    unsigned message;
    long command;
    int state;
  } cases[] = {{0x0112, 0xF140, nd_winstate::kIconified}, {0x0112, 0xF123, nd_winstate::kNormal},
               {0x0112, 0xF020, nd_winstate::kNormal},  // a minimise command is the kit's own
               {0x0111, 0xF140, nd_winstate::kNormal}};
  for (const Case& c : cases) {
    NDMswEvent event{c.message, c.command, 0};
    EXPECT_EQ(0, MainWinMainWindow::ProcessMswEvent(&event));  // the kit handles it next
    EXPECT_EQ(c.state, main_->GetState()) << std::hex << c.message << " " << c.command;
  }
}

// Four settings are stored and the picker chooses those matching DEL. Two questions cover three
// deletes, because the second answer also holds for the rest.
TEST_F(MainWindowTest, DeletingThreeSettingsAnsweredYesThenYesToAllSendsThreeDeletes) {
  Show();
  ConditionList conditions;
  Dstring answer;
  // The last one saved stays the setting in force, which the server keeps.
  for (const char* name : {"DELA", "DELB", "DELC", "KEEP"})
    ASSERT_EQ(0, FrontdeskInst::Call(Cmd(":MMEM:SETT:SAVE \"") + name + "\"", answer, conditions)) << name;
  alerts_.Expect(NDAlrtRequest::Kind::Custom, "DELA", nd_answer::kYes);
  alerts_.Expect(NDAlrtRequest::Kind::Custom, "DELB", 4);  // Yes To All: DELC goes unasked
  Mark();
  // The alarm hands the text on as a void pointer, hence the cast; the callback receives it as its
  // data.
  NDEvent::StartCBackAlarm(ChooseInPicker, const_cast<char*>("DEL"), 10);
  EXPECT_EQ(0, main_->DeleteSetting(conditions));
  EXPECT_EQ(0u, alerts_.Pending());
  // The opening quote in the pattern counts only deletes that carry a name.
  EXPECT_EQ(3, CountInLog(":MMEM:SETT:DEL \"")) << LogSinceMark();
  EXPECT_EQ(1, CountInLog(":MMEM:SETT:DEL \"Settings/DELC\" --> 0")) << LogSinceMark();
}

// What the open dialog showed when it opened, and what the test chose in it.
struct OpenChoice {
  const char* setting;  // null: Cancel
  // The radio button to set, by its name in the dialog. It may be null when the setting is null,
  // because the cancel path returns before using it.
  const char* button;
  std::string shownSetting;
  bool shownOnly = false;
};

// Runs as an alarm callback while LoadSetting waits for its dialog, and finds that dialog by type
// among the top-level windows. If it is not open, nothing happens and the choice keeps its initial
// values.
void ChooseInOpenDialog(void* data) {
  auto* choice = static_cast<OpenChoice*>(data);
  for (NDWin* win : NDTopLevelWindows())
    if (auto* dialog = dynamic_cast<MainWinOpenSetting*>(win)) {
      auto* name = dynamic_cast<NDSTEd*>(dialog->GetNamedWgt("STEdSetting"));
      auto* only = dynamic_cast<NDRBut*>(dialog->GetNamedWgt("PanelSetting.RButCableDelayOnly"));
      // Read before anything is written to the dialog, so these are the values it proposed by
      // itself.
      choice->shownSetting = name->GetText();
      choice->shownOnly = only->GetState() != 0;
      if (choice->setting == nullptr) {
        dialog->HitPButCancel();
        return;
      }
      // The name and the button are set before OK, which takes the choice from the widgets.
      name->SetText(choice->setting);
      dynamic_cast<NDRBut*>(dialog->GetNamedWgt(choice->button))->SetState(1);
      dialog->HitPButOk();
    }
}

// Follows one choice from the dialog to each place it must reach: the command, the two profile
// values, the recent list and the proposal of the next dialog.
TEST_F(MainWindowTest, OpeningWithOnlyCableDelaysLoadsOdelAndRecordsItInTheProfileAndTheRecentList) {
  Show();
  ConditionList conditions;
  Dstring answer;
  ASSERT_EQ(0, FrontdeskInst::Call(Cmd(":MMEM:SETT:SAVE \"ABC\""), answer, conditions));
  // A new setting is put in force first, so ABC really has to be loaded from the store.
  ASSERT_EQ(0, FrontdeskInst::Call(Cmd(":MMEM:SETT:NEW"), answer, conditions));
  OpenChoice choice{"ABC", "PanelSetting.RButCableDelayOnly", "", false};
  Mark();
  NDEvent::StartCBackAlarm(ChooseInOpenDialog, &choice, 10);
  EXPECT_EQ(0, main_->LoadSetting(conditions));
  EXPECT_EQ(1, CountInLog(":MMEM:SETT:LOAD \"ABC\",ODEL --> 0")) << LogSinceMark();
  EXPECT_EQ(1, InOneBlock({":MMEM:SETT:LOAD"}));
  Dstring stored;
  ASSERT_EQ(0, VYRSystemProfile::GetValue("OPENSETTING_NAME", stored, conditions));
  EXPECT_STREQ("ABC", stored.c_str());
  ASSERT_EQ(0, VYRSystemProfile::GetValue("OPENSETTING_CABLEDELAY", stored, conditions));
  EXPECT_STREQ("ODEL", stored.c_str());
  // Reads the recent list anew, so the entry examined next is the stored one.
  ASSERT_EQ(0, ReadSettingMRU(conditions));
  const SettingMRUItem* recent = GetSettingMRU()->GetItem(1);
  // An opened setting is recorded with option 2; the entry left by NewSetting in a later test has
  // 3.
  EXPECT_EQ(2, recent->mSettingOption);
  EXPECT_STREQ("ODEL", recent->mCableDelay.c_str());
  // The next open proposes what was chosen; Cancel sends nothing.
  OpenChoice cancel{nullptr, nullptr, "", false};
  Mark();
  NDEvent::StartCBackAlarm(ChooseInOpenDialog, &cancel, 10);
  // Cancelling is not an error: the result is 0, and only the missing load command tells it from a
  // completed open.
  EXPECT_EQ(0, main_->LoadSetting(conditions));
  EXPECT_EQ("ABC", cancel.shownSetting);
  EXPECT_TRUE(cancel.shownOnly);
  EXPECT_EQ(0, CountInLog(":MMEM:SETT:LOAD")) << LogSinceMark();
}

// Browses in the open dialog for the setting ABC, records the name the dialog then shows and
// cancels it.
void BrowseInOpenDialog(void* data) {
  auto* shown = static_cast<std::string*>(data);
  for (NDWin* win : NDTopLevelWindows())
    if (auto* dialog = dynamic_cast<MainWinOpenSetting*>(win)) {
      // The picker runs inside HitPButBrowse, so a second alarm is started from within this one
      // before the button is hit. The name is read once the picker has closed, and the cancel then
      // ends LoadSetting without a load.
      NDEvent::StartCBackAlarm(ChooseInPicker, const_cast<char*>("ABC"), 10);
      dialog->HitPButBrowse();
      *shown = dynamic_cast<NDSTEd*>(dialog->GetNamedWgt("STEdSetting"))->GetText();
      dialog->HitPButCancel();
    }
}

// Nothing is typed into the dialog, so the name it shows can only have come from the picker.
TEST_F(MainWindowTest, BrowsingInTheOpenDialogShowsThePickedSettingWithoutTheStoresFolder) {
  Show();
  ConditionList conditions;
  Dstring answer;
  ASSERT_EQ(0, FrontdeskInst::Call(Cmd(":MMEM:SETT:SAVE \"ABC\""), answer, conditions));
  std::string shown;
  Mark();
  NDEvent::StartCBackAlarm(BrowseInOpenDialog, &shown, 10);
  EXPECT_EQ(0, main_->LoadSetting(conditions));
  EXPECT_EQ("ABC", shown);
  EXPECT_EQ(0, CountInLog(":MMEM:SETT:LOAD")) << LogSinceMark();
}

// The C++ literal stands for NO"SUCH. In the command the inner quote is doubled, giving
// "NO""SUCH", so that it does not end the string early.
TEST_F(MainWindowTest, OpeningANameWithQuotesSendsItQuotedAndTheServersRefusalComesBack) {
  Show();
  ConditionList conditions;
  OpenChoice choice{"NO\"SUCH", "PanelSetting.RButCableDelayYes", "", false};
  Mark();
  NDEvent::StartCBackAlarm(ChooseInOpenDialog, &choice, 10);
  // The refusal shows twice: as a result other than 0 and as an entry in the condition list.
  EXPECT_NE(0, main_->LoadSetting(conditions));
  EXPECT_NE(0u, conditions.length());
  EXPECT_EQ(1, CountInLog(":MMEM:SETT:LOAD \"NO\"\"SUCH\",YDEL")) << LogSinceMark();
  Dstring name;
  // A refused load must leave the setting in force as it was.
  ASSERT_EQ(0, main_->GetCurrentSetting(name, conditions));
  EXPECT_STRCASEEQ("UNTITLED", name.c_str());
}

// Asks for a new setting twice with the same touched setting, which the first, cancelled attempt
// must leave untouched by a save or a new command.
TEST_F(MainWindowTest, ANewSettingAfterATouchedOneAsksCancelKeepsItYesSavesItFirst) {
  Show();
  ConditionList conditions;
  Dstring answer;
  ASSERT_EQ(0, FrontdeskInst::Call(Cmd(":MMEM:SETT:SAVE \"OLD\""), answer, conditions));
  // The forced sequence comes after the save, so the stored setting counts as changed again.
  ASSERT_EQ(0, FrontdeskInst::Call(Cmd(":SGEN:GLOB:SEQ:FORC"), answer, conditions));
  unsigned touched = 0;
  ASSERT_EQ(0, main_->IsSettingTouched(touched, conditions));
  ASSERT_EQ(1u, touched) << "the demonstration system reports no change";
  alerts_.Expect(NDAlrtRequest::Kind::Confirm, "", nd_answer::kCancel);
  Mark();
  // A cancelled question gives -20, unlike a cancelled open dialog, which gives 0. A caller can
  // therefore tell that the old setting is still in force.
  EXPECT_EQ(-20, main_->NewSetting(conditions));
  EXPECT_EQ(0, CountInLog(":MMEM:SETT:NEW")) << LogSinceMark();
  alerts_.Expect(NDAlrtRequest::Kind::Confirm, "", nd_answer::kYes);
  Mark();
  EXPECT_EQ(0, main_->NewSetting(conditions));
  EXPECT_EQ(0u, alerts_.Pending());
  // Sent without a name, because the setting already has the name OLD.
  EXPECT_EQ(1, CountInLog(":MMEM:SETT:SAVE -->")) << LogSinceMark();
  EXPECT_EQ(1, CountInLog(":MMEM:SETT:NEW --> 0")) << LogSinceMark();
  Dstring name;
  ASSERT_EQ(0, main_->GetCurrentSetting(name, conditions));
  EXPECT_STRCASEEQ("UNTITLED", name.c_str());
  ASSERT_EQ(0, ReadSettingMRU(conditions));
  EXPECT_EQ(3, GetSettingMRU()->GetItem(1)->mSettingOption);
}

// The export dialog's choice, and whether No to the overwrite question kept it open with the
// focus on the file name.
struct ExportChoice {
  // The third argument is left out for a single OK. When it is true, OK is pressed twice and two
  // answers to the overwrite question must be queued.
  ExportChoice(const char* f, const char* b, bool noFirst = false) : file(f), button(b), answerNoFirst(noFirst) {}
  const char* file;
  const char* button;
  bool answerNoFirst;
  std::string shownFile;
  bool shownNo = false;
  bool keptOpenWithFocus = false;
};

// Runs as an alarm callback while ExportSetting waits. It notes what the dialog proposed, fills in
// the choice and presses OK once or twice.
void ChooseInExportDialog(void* data) {
  auto* choice = static_cast<ExportChoice*>(data);
  for (NDWin* win : NDTopLevelWindows())
    if (auto* dialog = dynamic_cast<MainWinExportSetting*>(win)) {
      auto* name = dynamic_cast<NDSTEd*>(dialog->GetNamedWgt("STEdFilename"));
      choice->shownFile = name->GetText();
      choice->shownNo = dynamic_cast<NDRBut*>(dialog->GetNamedWgt("PanelExport.RButCableDelayNo"))->GetState() != 0;
      name->SetText(choice->file);
      dynamic_cast<NDRBut*>(dialog->GetNamedWgt(choice->button))->SetState(1);
      if (choice->answerNoFirst) {
        // The focus is moved to another widget first. Finding it on the file name afterwards then
        // proves that the dialog put it there after the No.
        dialog->GetNamedWgt("PButBrowse")->SetFocus();
        dialog->HitPButOk();
        choice->keptOpenWithFocus = dialog->IsTerminated() == 0 && name->HasFocus() != 0;
      }
      // After a No this is the second press, which meets the next queued answer.
      dialog->HitPButOk();
    }
}

// Exports twice to one file. The first run must ask nothing and create it, the second must ask,
// and the stored path and cable delay of the first must be what the second dialog proposes.
TEST_F(MainWindowTest, ExportWritesTheSettingToTheServersFileAndAsksBeforeReplacingIt) {
  Show();
  ConditionList conditions;
  // DriveC is the folder in which the server's drive c: lies, so c:\exported.set appears there
  // under its plain name.
  const std::filesystem::path file = std::filesystem::path(DriveC()) / "exported.set";
  // Removes what an earlier run may have left; otherwise the first export would bring up the
  // overwrite question and the check for existence would prove nothing. A file that is not there
  // is no error.
  std::filesystem::remove(file);
  ExportChoice first{"c:\\exported.set", "PanelExport.RButCableDelayNo"};
  Mark();
  NDEvent::StartCBackAlarm(ChooseInExportDialog, &first, 10);
  EXPECT_EQ(0, main_->ExportSetting(conditions));
  EXPECT_EQ("c:\\", first.shownFile);  // nothing exported before
  const std::string handle = FrontdeskInst::GetAppHandle().c_str();
  // This command takes the application handle as its first argument, not as a prefix, so the
  // expected line is put together with it.
  EXPECT_EQ(1, CountInLog("VYR:MMEM:SETT:EXP " + handle + ",\"c:\\exported.set\",NDEL --> 0")) << LogSinceMark();
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_GT(std::filesystem::file_size(file), 0u);
  Dstring stored;
  ASSERT_EQ(0, VYRSystemProfile::GetValue("EXPORTSETTING_PATH", stored, conditions));
  EXPECT_STREQ("c:\\exported.set", stored.c_str());
  ASSERT_EQ(0, VYRSystemProfile::GetValue("EXPORTSETTING_CABLEDELAY", stored, conditions));
  EXPECT_STREQ("NDEL", stored.c_str());
  // The server reads the file back as a setting.
  Dstring answer;
  // A result of 0 shows that the contents are a complete setting and not just a file of some size.
  EXPECT_EQ(0, FrontdeskInst::Call("VYR:MMEM:SETT:IMP " + FrontdeskInst::GetAppHandle() + ",\"c:\\exported.set\"",
                                   answer, conditions));
  // Again to the same file: No keeps the dialog open on the file name, Yes replaces it.
  ExportChoice again{"c:\\exported.set", "PanelExport.RButCableDelayYes", true};
  alerts_.Expect(NDAlrtRequest::Kind::Custom, "exported.set", nd_answer::kNo);
  alerts_.Expect(NDAlrtRequest::Kind::Custom, "exported.set", nd_answer::kYes);
  Mark();
  NDEvent::StartCBackAlarm(ChooseInExportDialog, &again, 10);
  EXPECT_EQ(0, main_->ExportSetting(conditions));
  EXPECT_EQ(0u, alerts_.Pending());
  EXPECT_EQ("c:\\exported.set", again.shownFile);
  // The first export chose No for the cable delay, stored as NDEL, and the dialog must turn that
  // back into its button.
  EXPECT_TRUE(again.shownNo);
  EXPECT_TRUE(again.keptOpenWithFocus);
  EXPECT_EQ(1, CountInLog(",\"c:\\exported.set\",YDEL --> 0")) << LogSinceMark();
}

// The name climbs above the root of the drive. The server turns it down, and the window has to
// hand on both the failure and its conditions.
TEST_F(MainWindowTest, AFileNameTheServerRefusesComesBackAsItsConditions) {
  Show();
  ConditionList conditions;
  ExportChoice outside{"c:\\..\\..\\outside.set", "PanelExport.RButCableDelayYes"};
  NDEvent::StartCBackAlarm(ChooseInExportDialog, &outside, 10);
  EXPECT_NE(0, main_->ExportSetting(conditions));
  EXPECT_NE(0u, conditions.length());
  // Looks in the folder above the drive's, to be sure that the refused command left no file there.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(DriveC()).parent_path() / "outside.set"));
}

// The dump dialog's choice, and what it showed when it opened.
struct DumpChoice {
  DumpChoice(const char* f, const char* b) : file(f), button(b) {}
  const char* file;
  const char* button;
  std::string shownFile;
  bool shownDetailed = false;
};

// Runs as an alarm callback while DumpConfiguration waits, and notes the proposed file and mode
// before it replaces them.
void ChooseInDumpDialog(void* data) {
  auto* choice = static_cast<DumpChoice*>(data);
  for (NDWin* win : NDTopLevelWindows())
    if (auto* dialog = dynamic_cast<MainWinDumpConfiguration*>(win)) {
      auto* name = dynamic_cast<NDSTEd*>(dialog->GetNamedWgt("PanelDestination.STEdFilename"));
      choice->shownFile = name->GetText();
      choice->shownDetailed = dynamic_cast<NDRBut*>(dialog->GetNamedWgt("PanelMode.RButDetailed"))->GetState() != 0;
      name->SetText(choice->file);
      dynamic_cast<NDRBut*>(dialog->GetNamedWgt(choice->button))->SetState(1);
      dialog->HitPButOK();
    }
}

// Dumps twice to the same file with different modes. DumpConfiguration's result is not examined
// here, so the log and the file show whether it worked.
TEST_F(MainWindowTest, TheDumpSendsDetOrShorToTheChosenFileAndProposesTheLastChoiceNextTime) {
  Show();
  // The server writes it into its log folder.
  const std::filesystem::path file = std::filesystem::path(server_->Directory()) / "dump.txt";
  // Without this a dump left by an earlier run would satisfy the check for existence.
  std::filesystem::remove(file);
  DumpChoice detailed{"dump.txt", "PanelMode.RButDetailed"};
  Mark();
  NDEvent::StartCBackAlarm(ChooseInDumpDialog, &detailed, 10);
  main_->DumpConfiguration();
  // The first dialog has nothing to go by: its file name is empty and the detailed mode is not
  // chosen.
  EXPECT_EQ("", detailed.shownFile);
  EXPECT_FALSE(detailed.shownDetailed);
  EXPECT_EQ(1, CountInLog(":SYST:CINF DET,\"dump.txt\" --> 0")) << LogSinceMark();
  EXPECT_EQ(1, InOneBlock({":SYST:CINF"}));
  ASSERT_TRUE(std::filesystem::exists(file));
  // Must be read before the second dump replaces the file. The short form is then expected to be
  // smaller, which shows that the mode reached the contents.
  const auto detailedSize = std::filesystem::file_size(file);
  DumpChoice brief{"dump.txt", "PanelMode.RButShort"};
  Mark();
  NDEvent::StartCBackAlarm(ChooseInDumpDialog, &brief, 10);
  main_->DumpConfiguration();
  EXPECT_EQ("dump.txt", brief.shownFile);
  EXPECT_TRUE(brief.shownDetailed);
  EXPECT_EQ(1, CountInLog(":SYST:CINF SHOR,\"dump.txt\" --> 0")) << LogSinceMark();
  EXPECT_LT(std::filesystem::file_size(file), detailedSize);
}

void CancelPicker(void*) {
  // Ending the picker with a null result stands for cancelling it.
  for (NDWin* win : NDTopLevelWindows())
    if (auto* picker = dynamic_cast<FilepickFilePick*>(win)) picker->EndModal(nullptr);
}

// Prepares the file with an export of its own, then puts a new setting in force, so the import has
// something to replace.
TEST_F(MainWindowTest, ImportMakesAnExportedFileTheSettingInForceAndKeepsThePickersFolder) {
  Show();
  ConditionList conditions;
  Dstring answer;
  ASSERT_EQ(0, FrontdeskInst::Call(Cmd(":MMEM:SETT:SAVE \"IMPSRC\""), answer, conditions));
  ASSERT_EQ(0, FrontdeskInst::Call("VYR:MMEM:SETT:EXP " + FrontdeskInst::GetAppHandle() + ",\"c:\\imported.set\"",
                                   answer, conditions));
  ASSERT_EQ(0, FrontdeskInst::Call(Cmd(":MMEM:SETT:NEW"), answer, conditions));
  Mark();
  NDEvent::StartCBackAlarm(ChooseInPicker, const_cast<char*>("imported.set"), 10);
  EXPECT_EQ(0, main_->ImportSetting(conditions));
  const std::string handle = FrontdeskInst::GetAppHandle().c_str();
  // The picker joins the name with a forward slash, so the command carries C:/imported.set for the
  // file exported above as c:\imported.set.
  EXPECT_EQ(1, CountInLog("VYR:MMEM:SETT:IMP " + handle + ",\"C:/imported.set\" --> 0")) << LogSinceMark();
  EXPECT_EQ(1, InOneBlock({"MMEM:SETT:IMP"}));
  Dstring stored;
  ASSERT_EQ(0, VYRSystemProfile::GetValue("IMPORTSETTING_PATH", stored, conditions));
  // Only the folder is kept, without the file name, as the place where the next picker starts.
  EXPECT_STREQ("C:/", stored.c_str());
  // The imported setting is unsaved: the next import asks first (No goes on); cancelling the
  // picker imports nothing.
  alerts_.Expect(NDAlrtRequest::Kind::Confirm, "", nd_answer::kNo);
  Mark();
  NDEvent::StartCBackAlarm(CancelPicker, nullptr, 10);
  // A cancelled picker gives 0, so the caller sees no failure.
  EXPECT_EQ(0, main_->ImportSetting(conditions));
  EXPECT_EQ(0, CountInLog("MMEM:SETT:IMP")) << LogSinceMark();
  EXPECT_EQ(0u, alerts_.Pending());
}

// The result of NfyItemHit tells whether the window knows the item, not whether something was
// sent: 1 for its own items even while they are idle, 0 for others.
TEST_F(MainWindowTest, EachMenuItemSendsItsCommandInsideOneBlockPairAndUnknownItemsAreNotTaken) {
  Show();
  ConditionList conditions;
  Dstring answer;
  // A named setting is needed for item 122, which otherwise would have to ask for a name.
  ASSERT_EQ(0, FrontdeskInst::Call(Cmd(":MMEM:SETT:SAVE \"MENUTEST\""), answer, conditions));
  // Before the first poll no item does anything, yet each counts as taken.
  Mark();
  EXPECT_EQ(1, main_->NfyItemHit(701));
  EXPECT_EQ(0, CountInLog("CONT ON")) << LogSinceMark();
  main_->EnableUserNfy();
  // The order matters here too: run before stop, and disconnect (705) before connect (704), so
  // each item finds a state that it can change.
  struct Case {
    unsigned short item;
    std::vector<std::string> commands;
  } cases[] = {
      {701, {":SGEN:GLOB:INIT:CONT ON"}},
      {702, {":SGEN:GLOB:INIT:CONT OFF"}},
      {703, {":SGEN:GLOB:SEQ:FORC"}},
      {705, {":SGEN:GLOB:CONN OFF"}},
      {704, {":SGEN:GLOB:CONN ON"}},
      {122, {":MMEM:SETT:SAVE"}},
  };
  for (const Case& c : cases) {
    Mark();
    EXPECT_EQ(1, main_->NfyItemHit(c.item)) << c.item;
    // The number of commands is a lower limit: further commands such as a read-back may share the
    // pair.
    EXPECT_LE(static_cast<int>(c.commands.size()), InOneBlock(c.commands)) << c.item;
  }
  // The values include both ends of the range and 125, which lies just past the setting items, so
  // that a range check in place of a list would show.
  for (unsigned short unknown : {0, 99, 125, 999, 0xFFFF}) {
    Mark();
    EXPECT_EQ(0, main_->NfyItemHit(unknown)) << unknown;
    EXPECT_EQ("", LogSinceMark()) << unknown;
  }
}

// Walks the items through four situations: stopped, running and disconnected, stopped with a named
// setting, and locked by another client. The state is asked for after a poll or a lock, because
// the window learns of the other client's commands only then.
TEST_F(MainWindowTest, MenuItemStatesFollowTheLockTheSystemStateTheConnectionAndTheSettingName) {
  Show();
  // The answers for an item that can be chosen and for one that cannot. The connection items have
  // a third answer, 0x61, for the state that is already in force.
  constexpr int kOn = 0x12;
  constexpr int kOff = 0x11;
  EXPECT_EQ(1, main_->NfyGetMenuItemState(120));  // before the first poll
  Poll();
  const unsigned short settingItems[] = {120, 121, 123, 124, 142, 143};
  // An untitled setting cannot be saved under its name; save as stays.
  EXPECT_EQ(kOff, main_->NfyGetMenuItemState(122));
  for (unsigned short item : settingItems) EXPECT_EQ(kOn, main_->NfyGetMenuItemState(item)) << item;
  for (unsigned short item : {180, 501, 502, 503, 0xFFFE, 605, 701, 703, 705})
    EXPECT_EQ(kOn, main_->NfyGetMenuItemState(item)) << item;
  // The system is stopped, so there is nothing for stop to do, while run (701) is offered.
  EXPECT_EQ(kOff, main_->NfyGetMenuItemState(702));
  // The system is connected, so connect carries the third answer; after the other client's CONN
  // OFF it moves to disconnect (705) below.
  EXPECT_EQ(0x61, main_->NfyGetMenuItemState(704));
  // An item the window does not know gives 0, which the menu bar test relies on.
  EXPECT_EQ(0, main_->NfyGetMenuItemState(999));

  Dstring other;
  auto client = OtherClient(other);
  Dstring answer;
  ASSERT_EQ(0, client->Call(":" + other + ":SGEN:GLOB:CONN OFF", answer));
  ASSERT_EQ(0, client->Call(":" + other + ":SGEN:GLOB:INIT:CONT ON", answer));
  Poll();
  ASSERT_EQ(SysRunning, CoreSources::mSystemStateDs->GetState());
  EXPECT_EQ(kOn, main_->NfyGetMenuItemState(702));
  EXPECT_EQ(kOn, main_->NfyGetMenuItemState(704));
  EXPECT_EQ(0x61, main_->NfyGetMenuItemState(705));
  // While the system runs, the setting items are withheld along with run and forced sequence; only
  // stop is left of the run commands.
  for (unsigned short item : {120, 121, 122, 123, 124, 142, 143, 701, 703})
    EXPECT_EQ(kOff, main_->NfyGetMenuItemState(item)) << item;

  ASSERT_EQ(0, client->Call(":" + other + ":SGEN:GLOB:INIT:CONT OFF", answer));
  ConditionList conditions;
  ASSERT_EQ(0, FrontdeskInst::Call(Cmd(":MMEM:SETT:SAVE \"NAMED\""), answer, conditions));
  Poll();
  EXPECT_EQ(kOn, main_->NfyGetMenuItemState(122));

  LockBy(*client, other);
  for (unsigned short item : {120, 121, 122, 123, 124, 142, 143, 501, 502, 503, 0xFFFE, 605, 701, 702, 703, 704, 705})
    EXPECT_EQ(kOff, main_->NfyGetMenuItemState(item)) << item;
  // Item 180 is the exception that stays available during a foreign lock.
  EXPECT_EQ(kOn, main_->NfyGetMenuItemState(180));
  ASSERT_EQ(0, client->Call(":" + other + ":SYST:CLI:UNL", answer));
  panelcore::AsyncAlarmProc(nullptr);
}

// Goes through the real menu bar from the resources, not just the window's handlers, so an item
// added there without an answer in the window fails here.
TEST_F(MainWindowTest, TheMenuBarRoutesItsItemsToTheWindowAndItsWindowMenuListsTheToolWindows) {
  Show();
  Poll();
  auto* bar = dynamic_cast<NDMnuBar*>(main_->GetNamedWgt("MnuBarMain"));
  ASSERT_NE(nullptr, bar);
  ASSERT_NE(nullptr, bar->GetMenu());
  NDMnu::Item* file = bar->GetMenu()->FindItem(100);
  NDMnu::Item* windows = bar->GetMenu()->FindItem(500);
  EXPECT_EQ(500, main_->GetWindowMenuId());
  ASSERT_TRUE(file != nullptr && file->submenu != nullptr);
  ASSERT_TRUE(windows != nullptr && windows->submenu != nullptr);
  // Every item the menus carry is one the window answers for.
  for (const NDMnu::Item& title : bar->GetMenu()->Items()) {
    // The inner loop goes through the submenu, so a title without one has to end the test first.
    ASSERT_NE(nullptr, title.submenu) << title.id;
    for (const NDMnu::Item& item : title.submenu->Items())
      EXPECT_NE(0, main_->NfyGetMenuItemState(static_cast<unsigned short>(item.id))) << item.id;
  }
  OpenTool();
  // The window list is built when the menu is updated, so the update has to follow the opening of
  // the tool.
  main_->NfyMenuUpdate(windows->submenu);
  int listed = 0;
  for (const NDMnu::Item& item : windows->submenu->Items())
    if (item.id == MDIParent::kWindowEntryId) {
      ++listed;
      EXPECT_TRUE(item.enabled);
    }
  // Exactly one entry for one tool; a second would mean that an update added to the list instead
  // of renewing it.
  EXPECT_EQ(1, listed);
  // The untitled setting: save is disabled, save as is not.
  main_->NfyMenuUpdate(file->submenu);
  EXPECT_FALSE(file->submenu->FindItem(122)->enabled);
  EXPECT_TRUE(file->submenu->FindItem(123)->enabled);
  Mark();
  // The bar hands its choice on through this call, which must end in the same command as a direct
  // hit on the item.
  main_->NfySelMenuBar(701, nullptr);
  EXPECT_EQ(1, InOneBlock({":SGEN:GLOB:INIT:CONT ON"}));
}

// A stand-in for the command window of another library: the plain tool window.
NDWin* OpenMenuTestTool(InstanceInfo*) {
  auto* tool = new MDIChild("maintools", "Tool");
  tool->Init();
  return tool;
}

// Registers a substitute under the name that item 409 opens, so the route from the menu to a
// registered window can be tested without the real command window.
TEST_F(MainWindowTest, AWindowItemOpensItsRegisteredKindAndTheErrorItemsFollowThePendingErrors) {
  Show();
  Poll();
  WinInfo command;
  command.SetInfo("dtecmd.CmdWin", OpenMenuTestTool, nullptr);
  NDTools::RegisterWin(command);
  NDMDIArea* area = main_->GetMDIChildArea();
  const int before = area->GetChildCount();
  EXPECT_EQ(0x12, main_->NfyGetMenuItemState(409));
  Mark();
  EXPECT_EQ(1, main_->NfyItemHit(409));
  // Opening a window is the GUI's own affair and must not send a command in a block.
  EXPECT_EQ(0, InOneBlock({}));
  EXPECT_EQ(before + 1, area->GetChildCount());
  // The registration is static and would outlive this test, so it is taken back by name.
  NDTools::UnregisterWinByName("dtecmd.CmdWin");
  // No error pending and no error window: neither the error window nor the reset is offered.
  ASSERT_EQ(0u, CoreSources::mErrorMgr->list().length());
  EXPECT_EQ(0x11, main_->NfyGetMenuItemState(504));
  EXPECT_EQ(0x11, main_->NfyGetMenuItemState(606));
}

// Answers the question first with No, then with Yes, so the same item is shown to be silent once
// and to send once.
TEST_F(MainWindowTest, TheDelayCalibrationAsksFirstAndSendsItsCommandWithoutABlockOnlyAfterYes) {
  Show();
  Poll();
  Dstring available;
  ConditionList conditions;
  // Whether the calibration is available is for the server to say, so the expected item state is
  // derived from its reply and not fixed.
  ASSERT_EQ(0, FrontdeskInst::Call(Cmd(":SGEN:GLOB:CAL:SELF:AVA?"), available, conditions));
  EXPECT_EQ(available == "TRUE" ? 0x12 : 0x11, main_->NfyGetMenuItemState(607)) << available.c_str();
  EXPECT_EQ(0x12, main_->NfyGetMenuItemState(406));  // the server names its measurement mode
  for (int answer : {nd_answer::kNo, nd_answer::kYes}) {
    alerts_.Expect(NDAlrtRequest::Kind::Question, "", answer);
    Mark();
    // The item is hit directly, past its state, and counts as taken even when the answer is No.
    EXPECT_EQ(1, main_->NfyItemHit(607));
    EXPECT_EQ(answer == nd_answer::kYes ? 1 : 0, CountInLog(":SGEN:GLOB:CAL:SELF DEL")) << LogSinceMark();
    // Unlike the other commands, this one must go out without a block around it, so not a single
    // block command may appear.
    EXPECT_EQ(0, CountInLog(":SYST:CLI:BLOC")) << LogSinceMark();
  }
  EXPECT_EQ(0u, alerts_.Pending());
}

}  // namespace
