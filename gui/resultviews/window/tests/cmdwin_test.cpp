// cmdwin_test.cpp - the command window against the real server: commands under its own handle
// with their answers and history, refused commands, a saved and a replayed session, and the
// handle released when the window ends, the Edit commands and the right-click menu
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "basetypes/vyrenvironment.h"
#include "berfixture.h"
#include "display/keycodes.h"
#include "oikit/ndalrtw.h"
#include "oikit/ndcbox.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndfileask.h"
#include "oikit/ndmsw.h"
#include "oikit/ndresources.h"
#include "oikit/ndrlib.h"
#include "oikit/ndwidgets.h"
#include "resultwin/cmdwin.h"
#include "panelcore/fwblocker.h"
#include "riglink/vyrinstrument.h"

namespace {

class CmdWindow : public BerServerTest {
protected:
  void SetUp() override {
    BerServerTest::SetUp();
    cmd = new DtecmdCmdWin();
    cmd->Init();
    cmd->Show();
    NDEvent::ProcessPending();
    folder = std::filesystem::temp_directory_path() / ("cmdwin_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
  }
  void TearDown() override {
    if (cmd) {
      cmd->Terminate();
      delete cmd;
    }
    std::filesystem::remove_all(folder);
    BerServerTest::TearDown();
  }
  // Puts the command into the command line and presses Return there, as the kit delivers it.
  void Type(const std::string& command) {
    cmd->GetCmdLine()->GetSTEd()->SetText(command.c_str());
    Press(display::key_code::kReturn);
  }
  // One key to the command line's editor through the kit's key dispatch.
  void Press(int code, char32_t ch = 0) {
    NDSTEd* line = cmd->GetCmdLine()->GetSTEd();
    line->SetFocus();
    NDEventRec key;
    key.code = display::event_code::kKeyDown;
    key.win = cmd;
    key.key = code;
    key.ch = ch;
    NDEvent::DefDispatch(line, display::event_code::kKeyDown, &key);
  }
  // Whether the server's handle list names the handle as a whole name (not inside a longer one).
  bool HandleListed(const std::string& handle) {
    const std::string list = HandleList();
    const auto isNameChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    for (std::size_t at = list.find(handle); at != std::string::npos; at = list.find(handle, at + 1)) {
      const bool startsName = at == 0 || !isNameChar(list[at - 1]);
      const bool endsName = at + handle.size() == list.size() || !isNameChar(list[at + handle.size()]);
      if (startsName && endsName) return true;
    }
    return false;
  }
  std::string HandleList() {
    Dstring handle;
    auto other = OtherClient(handle);
    Dstring answer;
    EXPECT_EQ(0, other->Call(":VYR:INST:HAND:LIST?", answer));
    return answer.c_str();
  }

  DtecmdCmdWin* cmd = nullptr;
  std::filesystem::path folder;
};

TEST_F(CmdWindow, ACommandGoesOutUnderTheOwnHandleWithItsAnswerAndHistory) {
  const std::string own = cmd->GetOwnHandle().c_str();
  ASSERT_NE(own, "_GUI");
  ASSERT_NE(own, handle_.c_str());
  EXPECT_NE(HandleList().find(own), std::string::npos);
  Dstring handle;
  auto other = OtherClient(handle);
  Dstring idn;
  ASSERT_EQ(0, other->Call(":" + handle + ":*IDN?", idn));
  Mark();
  Type("*IDN?");
  EXPECT_EQ(CountInLog(":" + own + ":*IDN?"), 1);
  EXPECT_EQ(cmd->GetOutput(), "> :" + own + ":*IDN?\n= " + idn.c_str() + "\n");
  ASSERT_EQ(cmd->GetHistoryCount(), 2u);
  EXPECT_STREQ(cmd->GetHistory(0).mCommand.c_str(), "*IDN?");
  EXPECT_STREQ(cmd->GetHistory(1).mCommand.c_str(), "");
  EXPECT_STREQ(cmd->GetHistory(1).mHandle.c_str(), own.c_str());
  EXPECT_STREQ(cmd->GetCmdLine()->GetEltLabel(0), "*IDN?");
  // Picking the history element puts its command back into the line.
  cmd->GetCmdLine()->SelectElt(0);
  EXPECT_STREQ(cmd->GetCmdLine()->GetSTEd()->GetText(), "*IDN?");
}

TEST_F(CmdWindow, TheHandleListOffersTheOwnHandleAndTheInstrumentsWhoseChoiceSendsUnderIt) {
  NDCBox* handles = dynamic_cast<NDCBox*>(cmd->GetNamedWgt("CBoxHandle"));
  ASSERT_NE(handles, nullptr);
  ASSERT_EQ(handles->GetMaxElts(), 2);
  EXPECT_STREQ(handles->GetEltLabel(0), cmd->GetOwnHandle().c_str());
  EXPECT_STREQ(handles->GetEltLabel(1), "VYR");
  handles->SelectElt(1);
  Mark();
  Type("IDN?");
  EXPECT_EQ(CountInLog(":VYR:IDN? --> 0"), 1) << LogSinceMark();
}

TEST_F(CmdWindow, LockCommandsAndForeignHandlesAreRefusedAndNotSent) {
  Mark();
  alerts_.Expect(NDAlrtRequest::Kind::Info, "lock or unlock", nd_answer::kOK);
  Type("syst:cli:lock");
  alerts_.Expect(NDAlrtRequest::Kind::Info, "may not use", nd_answer::kOK);
  cmd->EnterCmdLine("", "vyr", "*IDN?");
  EXPECT_EQ(alerts_.Pending(), 0u);
  EXPECT_EQ(CountInLog("cli:lock"), 0);
  EXPECT_EQ(CountInLog(":vyr:"), 0);
  EXPECT_EQ(cmd->GetOutput(), "");
  // With the question mark behind it the command goes out; the server's refusal is shown.
  alerts_.Expect(NDAlrtRequest::Kind::Custom, "names no command", 4);
  Type("SYST:CLI:LOCK?");
  // The server's error text quotes the command's tail, so only the logged call itself is counted.
  EXPECT_EQ(CountInLog(std::string(":") + cmd->GetOwnHandle().c_str() + ":SYST:CLI:LOCK? --> "), 1);
  // A refused command stays as the last history element; no new edit line, no output.
  ASSERT_EQ(cmd->GetHistoryCount(), 1u);
  EXPECT_STREQ(cmd->GetHistory(0).mCommand.c_str(), "SYST:CLI:LOCK?");
  EXPECT_EQ(cmd->GetOutput(), "");
}

TEST_F(CmdWindow, ASavedSessionHoldsTheCommandsAndAReplaySendsItsLinesInOrder) {
  const std::string own = cmd->GetOwnHandle().c_str();
  Type("*IDN?");
  Type("SYST:ERR?");
  const std::string saved = (folder / "first.dcs").string();
  ASSERT_EQ(cmd->SaveSessionTo(saved), 0);
  std::ifstream in(saved);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), ":" + own + ":*IDN?\n:" + own + ":SYST:ERR?\n");
  const std::string replay = (folder / "replay.dcs").string();
  std::ofstream(replay) << "# x\n*:SYST:ERR?\n:vyr:inst:hand:list?\n";
  cmd->NewSession();
  Mark();
  ASSERT_EQ(cmd->ReplaySession(replay), 0);
  const std::string log = LogSinceMark();
  const std::size_t first = log.find(":" + own + ":SYST:ERR?");
  const std::size_t second = log.find(":VYR:inst:hand:list?");
  ASSERT_NE(first, std::string::npos);
  ASSERT_NE(second, std::string::npos);
  EXPECT_LT(first, second);
  EXPECT_EQ(CountInLog("# x"), 0);
  EXPECT_EQ(cmd->GetOutput().rfind("> :" + own + ":SYST:ERR?\n= ", 0), 0u);
  EXPECT_NE(cmd->GetOutput().find("> :VYR:inst:hand:list?\n= "), std::string::npos);
  alerts_.Expect(NDAlrtRequest::Kind::Info, "Can't open", nd_answer::kOK);
  EXPECT_EQ(cmd->ReplaySession((folder / "missing.dcs").string()), -1);
}

TEST_F(CmdWindow, TheFileDialogNamesTheSessionAndItsFailureIsShown) {
  Type("*IDN?");
  NDFileRequest asked;
  const std::string chosen = (folder / "nodot").string();
  NDFileAsk::SetResponder([&](const NDFileRequest& request) {
    asked = request;
    return NDFileAnswer{1, chosen, 0};
  });
  cmd->SaveSession();
  EXPECT_EQ(1, asked.mode);
  ASSERT_EQ(2u, asked.filters.size());
  EXPECT_EQ("*.dcs", asked.filters.at(0).pattern);
  EXPECT_EQ("Command Session (*.dcs)", asked.filters.at(0).description);
  EXPECT_EQ("*.*", asked.filters.at(1).pattern);
  EXPECT_EQ("All Files (*.*)", asked.filters.at(1).description);
  EXPECT_TRUE(std::filesystem::exists(chosen + ".dcs"));  // a name without a dot gets ".dcs"
  // Saving over it asks first with a question that offers Cancel; Cancel keeps the file.
  std::ofstream(chosen + ".dcs") << "kept\n";
  NDAlrtRequest seen{NDAlrtRequest::Kind::Info, "", {}};
  auto script = NDAlrtW::SetResponder([&seen](const NDAlrtRequest& request) {
    seen = request;
    return int(nd_answer::kCancel);
  });
  cmd->SaveSession();
  NDAlrtW::SetResponder(script);
  EXPECT_EQ(NDAlrtRequest::Kind::Warning, seen.kind);
  EXPECT_NE(std::string::npos, seen.text.find("already exists"));
  EXPECT_EQ(nd_answer::kCancel, seen.info.button2);
  std::ifstream kept(chosen + ".dcs");
  std::string line;
  std::getline(kept, line);
  EXPECT_EQ("kept", line);
  alerts_.Expect(NDAlrtRequest::Kind::Warning, "already exists", nd_answer::kOK);
  cmd->SaveSession();
  EXPECT_EQ(0u, alerts_.Pending());
  NDFileAsk::SetResponder([&](const NDFileRequest& request) {
    asked = request;
    return NDFileAnswer{0, "", nd_file_error::kDialogFailure};
  });
  alerts_.Expect(NDAlrtRequest::Kind::Info, "The dialog reported an extended error (0xffff)", nd_answer::kOK);
  cmd->OpenSession();
  EXPECT_EQ(0, asked.mode);
  EXPECT_TRUE(asked.mustExist);
  EXPECT_EQ(0u, alerts_.Pending());
  NDFileAsk::SetResponder(nullptr);
}

// The edit line follows every typed key: a command typed, an older one picked from the history
// and the edit line picked again bring the typed text back; so does a text pasted and left.
TEST_F(CmdWindow, TheEditLineKeepsWhatWasTypedWhileTheHistoryIsBrowsed) {
  Type("*IDN?");
  for (char c : std::string("SYST:ERR?")) Press(0, static_cast<char32_t>(c));
  NDCBox* line = cmd->GetCmdLine();
  EXPECT_STREQ("SYST:ERR?", cmd->GetHistory(1).mCommand.c_str()) << "mirrored key by key";
  line->SelectElt(0);
  EXPECT_STREQ("*IDN?", line->GetSTEd()->GetText());
  line->SelectElt(1);
  EXPECT_STREQ("SYST:ERR?", line->GetSTEd()->GetText());
  // Backspace edits the text as the editor does, and the edit line follows.
  Press(display::key_code::kBackspace);
  EXPECT_STREQ("SYST:ERR", line->GetSTEd()->GetText());
  EXPECT_STREQ("SYST:ERR", cmd->GetHistory(1).mCommand.c_str());
  // A pasted text becomes the edit line's when the editor loses the focus.
  NDMsw::SetClipboardText(":OPC?");
  EXPECT_EQ(1, cmd->NfyItemHit(DtecmdCmdWin::kItemPaste));
  cmd->GetOutputPane()->SetFocus();
  EXPECT_STREQ("SYST:ERR:OPC?", cmd->GetHistory(1).mCommand.c_str());
  line->SelectElt(0);
  line->SelectElt(1);
  EXPECT_STREQ("SYST:ERR:OPC?", line->GetSTEd()->GetText());
}

// While an operation of the GUI further out holds the instrument, the server would refuse the
// typed command as blocked by this very client (a code the client library has no text for):
// the window sends nothing and says why.
TEST_F(CmdWindow, ACommandTypedWhileTheGuiHoldsTheInstrumentIsNotSentAndSaysWhy) {
  ConditionList conditions;
  FWBlocker outer("CmdWindow test", conditions);
  ASSERT_EQ(0, outer.Block());
  Mark();
  alerts_.Expect(NDAlrtRequest::Kind::Custom, "holds the instrument for an operation of its own", 4);
  Type("*IDN?");
  EXPECT_EQ(0u, alerts_.Pending());
  EXPECT_EQ(0, CountInLog("*IDN?")) << LogSinceMark();
  EXPECT_EQ("", cmd->GetOutput());
  ASSERT_EQ(0, outer.UnLock());
  Type("*IDN?");
  EXPECT_EQ(1, CountInLog("*IDN?")) << "sent once the GUI let go";
}

// A key that no widget takes reaches the command line's accelerator handlers, which keep the
// first line only of a text put there whole (as a browsed command is).
TEST_F(CmdWindow, AKeyNoWidgetTakesLeavesTheCommandLineItsFirstLine) {
  cmd->GetCmdLine()->GetSTEd()->SetText("*IDN?\nSYST:ERR?");
  Press(display::key_code::kF1 + 4);
  EXPECT_STREQ("*IDN?", cmd->GetCmdLine()->GetSTEd()->GetText());
}

TEST_F(CmdWindow, EndingTheWindowReleasesItsHandle) {
  const std::string own = cmd->GetOwnHandle().c_str();
  ASSERT_TRUE(HandleListed(own));
  cmd->Terminate();
  delete cmd;
  cmd = nullptr;
  EXPECT_FALSE(HandleListed(own));
}

}  // namespace

namespace {

TEST_F(CmdWindow, ThePrefixColumnIsForTheDevelopersLevelOnly) {
  // Outside "R&D" the prefix box goes and the handle box takes its place.
  EXPECT_FALSE(cmd->GetPrefixBox()->IsVisible());
  EXPECT_FALSE(cmd->GetNamedWgt("PButBrowse")->IsVisible());
  EXPECT_EQ(cmd->GetHandleBox()->GetBox().ori.x, cmd->GetPrefixBox()->GetBox().ori.x);
  const Dstring level = VYREnvironment::GetEnv(VYRKESSUSERLEVEL);
  VYREnvironment::SetEnv(VYRKESSUSERLEVEL, "R&D");
  DtecmdCmdWin developer;
  developer.Init();
  VYREnvironment::SetEnv(VYRKESSUSERLEVEL, level.c_str());
  EXPECT_TRUE(developer.GetPrefixBox()->IsVisible());
  EXPECT_GT(developer.GetHandleBox()->GetBox().ori.x, developer.GetPrefixBox()->GetBox().ori.x);
  // A prefix chosen there goes into the edit line and out before the handle.
  Mark();
  developer.GetHandleBox()->GetSTEd()->SetText("VYR");
  developer.GetCmdLine()->GetSTEd()->SetText("INST");
  developer.GetPrefixBox()->SelectElt(1);  // "L"
  EXPECT_STREQ("L", developer.GetHistory(developer.GetHistoryCount() - 1).mPrefix.c_str());
  EXPECT_STREQ("VYR", developer.GetHistory(developer.GetHistoryCount() - 1).mHandle.c_str());
  developer.HitPButExec();
  EXPECT_EQ(CountInLog(":L:VYR:INST"), 1);
  developer.Terminate();
}

}  // namespace

namespace {

// Counts the focus reports of the command line and the output pane.
class FocusProbe : public DtecmdCmdWin {
public:
  void FocusGained() override {
    ++gained;
    DtecmdCmdWin::FocusGained();
  }
  void FocusLost() override {
    ++lost;
    DtecmdCmdWin::FocusLost();
  }
  int gained = 0;
  int lost = 0;
};

class CmdWindowEdit : public CmdWindow {
protected:
  NDSTEd* Line() const { return cmd->GetCmdLine()->GetSTEd(); }
  // Clicks with a button in the middle of a widget of the window.
  void QueueClick(int surface, NDPoint16 at, int button) {
    for (auto kind : {display::InputEvent::Kind::MouseDown, display::InputEvent::Kind::MouseUp}) {
      display::InputEvent e;
      e.kind = kind;
      e.surface = surface;
      e.at = {at.x, at.y};
      e.button = button;
      backend.Queue().Inject(e);
    }
  }
  NDPoint16 Middle(NDWgt* widget) const {
    const NDRect16 box = widget->GetWinBox();
    return {std::int16_t(box.ori.x + box.ext.x / 2), std::int16_t(box.ori.y + box.ext.y / 2)};
  }
  // The middle of the menu's item at index (no separators), in the menu window.
  static NDPoint16 MenuItem(int index) { return {30, std::int16_t(1 + 20 * index + 10)}; }
};

TEST_F(CmdWindowEdit, CutCopyAndPasteFollowTheFocusAndTheClipboard) {
  NDWgt* exec = cmd->GetNamedWgt("PButExec");
  struct Case {
    const char* focus;
    const char* clipboard;
    int cut, copy, paste;
  } cases[] = {
      {"line", "x", 2, 2, 2},
      {"line", "", 2, 2, 1},  // nothing to paste
      {"pane", "x", 1, 2, 1},  // the output pane is copied from only
      {"button", "x", 1, 1, 1},
  };
  for (const Case& c : cases) {
    NDWgt* focus = std::string(c.focus) == "line" ? static_cast<NDWgt*>(Line())
                   : std::string(c.focus) == "pane" ? static_cast<NDWgt*>(cmd->GetOutputPane())
                                                    : exec;
    focus->SetFocus();
    NDMsw::SetClipboardText(c.clipboard);
    EXPECT_EQ(c.cut, cmd->NfyGetMenuItemState(DtecmdCmdWin::kItemCut)) << c.focus << " " << c.clipboard;
    EXPECT_EQ(c.copy, cmd->NfyGetMenuItemState(DtecmdCmdWin::kItemCopy)) << c.focus << " " << c.clipboard;
    EXPECT_EQ(c.paste, cmd->NfyGetMenuItemState(DtecmdCmdWin::kItemPaste)) << c.focus << " " << c.clipboard;
  }
  // Other commands are the base's: no opinion, not handled.
  EXPECT_EQ(0, cmd->NfyGetMenuItemState(204));
  EXPECT_EQ(0, cmd->NfyItemHit(204));
}

TEST_F(CmdWindowEdit, APastedTextKeepsItsFirstLineAndCutAndCopyTakeTheSelection) {
  Line()->SetFocus();
  NDMsw::SetClipboardText("*IDN?\nSYST:ERR?");
  EXPECT_EQ(1, cmd->NfyItemHit(DtecmdCmdWin::kItemPaste));
  EXPECT_STREQ("*IDN?", Line()->GetText());
  Line()->SetSelection(1, 4);
  EXPECT_EQ(1, cmd->NfyItemHit(DtecmdCmdWin::kItemCopy));
  EXPECT_EQ("IDN", NDMsw::GetClipboardText());
  EXPECT_STREQ("*IDN?", Line()->GetText());
  EXPECT_EQ(1, cmd->NfyItemHit(DtecmdCmdWin::kItemCut));
  EXPECT_STREQ("*?", Line()->GetText());
  // Without the focus in either editor the commands change nothing.
  cmd->GetNamedWgt("PButExec")->SetFocus();
  NDMsw::SetClipboardText("kept");
  EXPECT_EQ(1, cmd->NfyItemHit(DtecmdCmdWin::kItemCut));
  EXPECT_EQ(1, cmd->NfyItemHit(DtecmdCmdWin::kItemPaste));
  EXPECT_STREQ("*?", Line()->GetText());
  EXPECT_EQ("kept", NDMsw::GetClipboardText());
}

TEST_F(CmdWindowEdit, TheRightButtonFocusesTheEditorUnderItAndItsMenuCopiesTheAnswer) {
  const std::string own = cmd->GetOwnHandle().c_str();
  Type("*IDN?");
  NDMLTEd* pane = cmd->GetOutputPane();
  pane->SetSelection(0, 2, 0, 99);
  NDMsw::SetClipboardText("");
  QueueClick(cmd->GetId(), Middle(pane), 3);
  const int menu = backend.NewestSurface() + 1;
  QueueClick(menu, MenuItem(1), 1);  // Copy
  NDEvent::ProcessPending();
  EXPECT_TRUE(pane->HasFocus());
  EXPECT_EQ(":" + own + ":*IDN?", NDMsw::GetClipboardText());
  auto* edit = dynamic_cast<NDMnu*>(NDRLib::Find("dtecmd", "MenuCmdWinEdit"));
  ASSERT_NE(nullptr, edit);
  EXPECT_FALSE(edit->FindItem(DtecmdCmdWin::kItemCut)->enabled);
  EXPECT_TRUE(edit->FindItem(DtecmdCmdWin::kItemCopy)->enabled);
  EXPECT_FALSE(edit->FindItem(DtecmdCmdWin::kItemPaste)->enabled);
  // Over the command line: its editor takes the focus and Paste puts the first line there.
  NDMsw::SetClipboardText("SYST:ERR?\nmore");
  QueueClick(cmd->GetId(), Middle(cmd->GetCmdLine()), 3);
  QueueClick(backend.NewestSurface() + 1, MenuItem(2), 1);  // Paste
  NDEvent::ProcessPending();
  EXPECT_TRUE(Line()->HasFocus());
  EXPECT_TRUE(edit->FindItem(DtecmdCmdWin::kItemPaste)->enabled);
  EXPECT_STREQ("SYST:ERR?", Line()->GetText());
}

TEST(CmdWindowFocus, TheCommandLineAndTheOutputPaneReportTheirFocusToTheTools) {
  display::HeadlessBackend kit;
  CORE_SetNDApp("resultwin_tests", &kit);
  RES_LibInstall();
  panelcore::RegisterClasses();
  ASSERT_EQ(1, NDRLib::LoadLibFile("panelcore", VyrBuildTreePath("data/panelcore.dat").c_str()));
  {
    FocusProbe probe;
    probe.Show();
    probe.GetCmdLine()->GetSTEd()->SetFocus();
    EXPECT_EQ(1, probe.gained);
    EXPECT_EQ(0, probe.lost);
    probe.GetOutputPane()->SetFocus();  // lost by the line, gained by the pane
    EXPECT_EQ(2, probe.gained);
    EXPECT_EQ(1, probe.lost);
    probe.GetNamedWgt("PButExec")->SetFocus();
    EXPECT_EQ(2, probe.gained);
    EXPECT_EQ(2, probe.lost);
    probe.Terminate();
  }
  RES_LibExit();
}

}  // namespace

