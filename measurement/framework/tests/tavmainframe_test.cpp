// tavmainframe_test.cpp - the workbench's main frame: menu 128, the three toolbars, the docking
// workspace bar and the status bar in their places, the menu's item states, Use Tabs, the
// workspace toggle, the close that asks while the system runs and the bars' state kept for the
// next frame
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <list>
#include <string>
#include <thread>
#include <vector>

#include "compoundpeer.h"
#include "display/headless.h"
#include "framework/qzMainFrameBars.h"
#include "framework/qzRegistryPaths.h"
#include "framework/qzTavGlobals.h"
#include "framework/qzTavMainFrame.h"
#include "mdimeasurement/qzMDI.h"
#include "mdiwindows/qzMDICollectionItem.h"
#include "mdiwindows/qzTavStatusBar.h"
#include "mdiwindows/qzWindowListDlg.h"
#include "mfclite/cprintpreviewstate.h"
#include "mfclite/profile.h"
#include "otlite/secworksheet.h"
#include "otlite/visiblestyle.h"
#include "qzcommon/qzRegKey.h"
#include "registry/scopedregistryroot.h"
#include "testsupport/demoserver.h"
#include "winlite/filedialog.h"
#include "winlite/controls/listbox.h"
#include "winlite/controls.h"
#include "winlite/menuitem.h"
#include "winlite/messagespy.h"
#include "winlite/messages.h"
#include "winlite/msgbox.h"
#include "winlite/testdriver.h"
#include "winlite/window.h"
#include "workspacemodel/qzSystemState.h"
#include "workspacemodel/qzWorkspaceModel.h"

namespace {

using namespace mainframe;

// Runs a real main frame on a headless display with a scoped registry, so that tests can send it
// commands and read back positions, menu states and stored settings. SetUp starts the window layer
// and loads the frame; message boxes never wait for a person, since each text is added to boxes_
// and answered with answer_. The workspace model and the system state are process-wide and outlive
// the fixture, so what a test puts into them has to be taken out again, partly in TearDown and
// partly in the tests themselves. Posted messages wait until a test serves them.
class TavMainFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    winlite::Startup(backend_);
    // Set before the frame is loaded, so that the frame and the tests' own GetProfileInt calls
    // work under the same key.
    mfclite::SetRegistryKey("Velmora", "Velmora 38605 Measurement");
    // The handler reads answer_ when a box comes up, not when it is installed, so a test can
    // answer No to one box and Yes to the next.
    winlite::SetMessageBoxHandler([this](const winlite::MessageBoxRequest& request) {
      boxes_.push_back(request.text);
      return answer_;
    });
    frame_ = std::make_unique<CqzTavMainFrame>();
    ASSERT_TRUE(frame_->LoadFrame({0, 0, 1024, 768}, "/opt/velmora/bin/gaugedesk"));
  }
  void TearDown() override {
    // The frame goes first, while the window layer and the backend it was created on still exist.
    frame_.reset();
    CqzSystemState* state = GetSystemState();
    // GetSystemState returns one object for the whole process; a flag left true here would still
    // be true when the next test starts.
    for (auto* flag : {&state->m_running, &state->m_ready, &state->m_connected, &state->m_initialized, &state->m_downloaded})
      flag->SetValue(false);
    // The handlers may refer to this fixture or to a finished test's locals, so they are removed
    // before those can be called again.
    winlite::SetMessageBoxHandler(nullptr);
    winlite::SetMenuChooser(nullptr);
    winlite::SetFileDialogHandler(nullptr);
    winlite::Shutdown();
  }

  // A box in the frame's client pixels.
  winlite::RECT InFrame(winlite::HWND hwnd) const {
    // Subtracts the frame's window corner from both corners of the box: with the frame at (100,
    // 50), a box from (100, 90) to (300, 600) becomes (0, 40) to (200, 550). These are client
    // pixels only as long as the client area starts at the window's corner.
    const winlite::RECT box = winlite::GetWindowRect(hwnd), frame = winlite::GetWindowRect(frame_->m_hWnd);
    return {box.left - frame.left, box.top - frame.top, box.right - frame.left, box.bottom - frame.top};
  }
  // The items of the popup with the title as the menu bar shows them.
  std::vector<winlite::ShownMenuItem> Popup(const std::string& title) {
    std::vector<winlite::ShownMenuItem> shown;
    // Takes the place of the user: it copies the items the popup would show and returns 0, which
    // chooses no command.
    winlite::SetMenuChooser([&shown](const std::vector<winlite::ShownMenuItem>& items, winlite::POINT) {
      shown = items;
      return 0u;
    });
    const otlite::MenuDef& menu = frame_->GetMenuBar().GetMenu();
    // TrackPopup wants the popup's position in the bar, not its title. A title that is not in the
    // bar opens nothing and leaves the result empty.
    for (std::size_t index = 0; index < menu.size(); ++index)
      if (menu[index].title == title) frame_->GetMenuBar().TrackPopup(static_cast<int>(index));
    return shown;
  }
  // The pointer refers into the caller's vector and lives no longer than it. Passing a temporary,
  // as the check on the Help popup does, works because the temporary lasts to the end of the full
  // expression. An id that is not there gives null.
  static const winlite::ShownMenuItem* Item(const std::vector<winlite::ShownMenuItem>& items, unsigned id) {
    for (const winlite::ShownMenuItem& item : items)
      if (item.id == id) return &item;
    return nullptr;
  }
  // Dispatches until the queue is empty and then returns without waiting; messages posted by a
  // handler along the way are served in the same call.
  void ServeMessages() {
    winlite::MSG msg;
    while (winlite::PeekMessage(msg)) winlite::DispatchMessage(msg);
  }

  // Members are destroyed in reverse order, so the registry root, declared first, outlasts the
  // backend and the frame.
  registry::ScopedRegistryRoot registry_;
  display::HeadlessBackend backend_;
  std::vector<std::string> boxes_;
  // The default answer for tests that expect no question; the closing test changes it between its
  // two attempts.
  int answer_ = winlite::IDOK;
  std::unique_ptr<CqzTavMainFrame> frame_;
};

// Most positions are compared with a neighbour's edge instead of a fixed number, so the test holds
// the order and the gapless fit of the bars, whatever their heights.
TEST_F(TavMainFrameTest, MenuToolbarsWorkspaceBarAndStatusBarTakeTheirPlaces) {
  std::vector<std::string> titles;
  for (const otlite::PopupDef& popup : frame_->GetMenuBar().GetMenu()) titles.push_back(popup.title);
  EXPECT_EQ(titles, (std::vector<std::string>{"&File", "&Edit", "&Measurement", "&System", "&Window", "&Help"}));

  otlite::SECToolBarManager& toolbars = frame_->GetToolBarManager();
  ASSERT_EQ(toolbars.GetBitmapPairs().size(), 4u);
  EXPECT_EQ(toolbars.GetBitmapPairs()[3].small, 294);
  ASSERT_NE(toolbars.GetToolBar(kFileToolBar), nullptr);
  // The comparison covers order as well as content; the zeros are the separators between groups of
  // buttons.
  EXPECT_EQ(toolbars.GetToolBar(kFileToolBar)->GetButtons(),
            (std::vector<winlite::UINT>{32808, 32807, 32777, 32771, 0, 57635, 57634, 57637, 0, 57607, 0, 32782}));
  EXPECT_EQ(toolbars.GetToolBar(kControlToolBar)->GetTitle(), "Control");
  EXPECT_EQ(toolbars.GetToolBar(kControlToolBar)->GetButtons(), (std::vector<winlite::UINT>{32790, 32791, 32792}));
  EXPECT_EQ(toolbars.GetToolBar(kViewToolBar)->GetButtons(), std::vector<winlite::UINT>{32805});
  const winlite::RECT file = InFrame(toolbars.GetToolBar(kFileToolBar)->m_hWnd);
  EXPECT_EQ(file.top, otlite::SECMenuBar::kHeight);
  EXPECT_EQ(InFrame(toolbars.GetToolBar(kControlToolBar)->m_hWnd).left, file.right);

  const winlite::RECT client = frame_->GetClientRect();
  otlite::SECControlBar& workspace = frame_->WorkspaceBar();
  EXPECT_EQ(winlite::GetDlgCtrlID(workspace.m_hWnd), 32781);
  EXPECT_EQ(workspace.GetWindowText(), "Workspace");
  EXPECT_EQ(workspace.GetDockBarId(), otlite::AFX_IDW_DOCKBAR_LEFT);
  EXPECT_EQ(workspace.GetDockingSides(), otlite::CBRS_ALIGN_ANY);
  // A rectangle's right and bottom lie just outside it, so two bars touch without a gap or an
  // overlap exactly when one's bottom equals the other's top.
  const winlite::RECT bar = InFrame(workspace.m_hWnd), status = InFrame(frame_->StatusBar().m_hWnd);
  EXPECT_EQ(bar.left, 0);
  EXPECT_EQ(bar.Width(), CqzTavMainFrame::kWorkspaceWidth);
  EXPECT_EQ(bar.top, file.bottom);
  EXPECT_EQ(bar.bottom, status.top);
  EXPECT_EQ(status.bottom, client.bottom);
  // The MDI area gets what the bars leave: right of the workspace bar, below the toolbars, above
  // the status bar and out to the frame's right edge.
  const winlite::RECT mdi = InFrame(frame_->ClientArea());
  EXPECT_EQ(mdi.left, bar.right);
  EXPECT_EQ(mdi.top, file.bottom);
  EXPECT_EQ(mdi.right, client.right);
  EXPECT_EQ(mdi.bottom, status.top);
}

TEST_F(TavMainFrameTest, TheMenuChecksShownBarsAndTabsAndGraysCommandsNobodyHandles) {
  const std::vector<winlite::ShownMenuItem> window = Popup("&Window");
  // ASSERT instead of EXPECT, because a shorter popup has to end the test before window[6] is
  // read.
  ASSERT_EQ(window.size(), 7u);
  EXPECT_EQ(window[6].text, "&Measurements...");
  EXPECT_FALSE(Item(window, kWindowList)->Grayed());
  EXPECT_TRUE(Item(window, kToggleWorkspace)->Checked());
  EXPECT_TRUE(Item(window, kToggleStatusBar)->Checked());
  EXPECT_FALSE(Item(window, kUseTabs)->Checked());
  EXPECT_FALSE(Item(window, kUseTabs)->Grayed());
  EXPECT_FALSE(Item(window, kToolBars)->Grayed());
  const std::vector<winlite::ShownMenuItem> file = Popup("&File");
  ASSERT_EQ(file.size(), 10u);
  EXPECT_EQ(file[0].text, "&New Workspace...\tCtrl+N");
  EXPECT_FALSE(Item(file, kNewWorkspace)->Grayed());
  // Close Workspace needs a workspace with its storage.
  EXPECT_TRUE(Item(file, 32775)->Grayed());
  EXPECT_FALSE(Item(file, kExit)->Grayed());
  // The About command belongs to the application object; on a frame of its own it is grayed.
  EXPECT_TRUE(Item(Popup("&Help"), kAbout)->Grayed());

  // Chosen from the menu, Use Tabs turns the tabs on and is checked from then on.
  winlite::SetMenuChooser([](const std::vector<winlite::ShownMenuItem>&, winlite::POINT) { return 32805u; });
  // Position 4 is Window, counting File as 0, Edit 1, Measurement 2 and System 3. The chooser
  // picks 32805 whatever the popup holds, and the bar passes it on as a command.
  frame_->GetMenuBar().TrackPopup(4);
  EXPECT_TRUE(frame_->IsWorkbookMode());
  EXPECT_TRUE(Item(Popup("&Window"), kUseTabs)->Checked());
}

// A workspace item's open measurement, standing for its window alone.
class WindowOnly : public IqzMDI {
 public:
  explicit WindowOnly(winlite::HWND frame) : frame_(frame) {}
  std::string GetTitle() const override { return winlite::GetWindowText(frame_); }
  std::string GetControlClassId() const override { return {}; }
  winlite::HWND GetFrameHandle() const override { return frame_; }
  // Does nothing and reports failure, so when the window list test finds another worksheet active,
  // the activation did not come through this call.
  bool ActivateFrame(int) override { return false; }
  CqzMeasureDoc* GetDocument() const override { return nullptr; }
  bool Copy(unsigned, bool) override { return false; }
  bool Paste(unsigned, bool) override { return false; }
  bool IsBusy() const override { return false; }
  void Close() override {}
  bool Save() override { return false; }
  HRESULT ShowProperties() override { return E_NOTIMPL; }
  bool Rename(const std::string&) override { return false; }

 private:
  winlite::HWND frame_;
};

// The workspace's items with these open measurements, in this order.
void SetOpenItems(const std::vector<IqzMDI*>& measurements) {
  // The items keep plain pointers to the callers' local objects in a model that outlives the test,
  // so each caller empties the list with SetOpenItems({}) before those objects go out of scope.
  std::list<CqzMDICollectionItem>& items = GetWorkspaceModel()->m_items.Value();
  items.clear();
  for (IqzMDI* measurement : measurements) {
    CqzMDICollectionItem item;
    item.m_measurement = measurement;
    items.push_back(item);
  }
}

TEST_F(TavMainFrameTest, TheWindowListShowsTheWorkspacesMeasurementWindowsAndActivatesTheOneChosen) {
  otlite::SECWorksheet later, earlier, loose;
  ASSERT_TRUE(later.Create(frame_->GetMDIClient(), "Zeta", {0, 0, 300, 200}));
  ASSERT_TRUE(earlier.Create(frame_->GetMDIClient(), "Alpha", {0, 0, 300, 200}));
  // A child of the frame that no workspace item holds is not listed.
  ASSERT_TRUE(loose.Create(frame_->GetMDIClient(), "Loose", {0, 0, 300, 200}));
  WindowOnly laterItem(later.m_hWnd), earlierItem(earlier.m_hWnd);
  SetOpenItems({&laterItem, &earlierItem});
  // Makes Zeta the active window first; otherwise finding Alpha active at the end would not show
  // that the list had activated it.
  frame_->ActivateWorksheet(later.m_hWnd);
  winlite::TestDriver driver(backend_);
  std::atomic<bool> done{false};
  std::vector<std::string> entries;
  // The open list holds the GUI thread in its own loop, so the user's part runs on a second
  // thread. The rows are read through OnGui, because the list box belongs to the GUI thread.
  std::thread user([&] {
    const winlite::HWND shown = driver.WaitForWindow("Measurement Windows");
    if (shown != nullptr) {
      driver.OnGui([&] {
        const winlite::HWND list = winlite::GetDlgItem(shown, CqzWindowListDlg::kList);
        const int rows = int(winlite::SendMessage(list, winlite::LB_GETCOUNT, 0, 0));
        for (int row = 0; row < rows; ++row) entries.push_back(winlite::GetListBoxText(list, row));
      });
      // No row is selected here, so Activate works on the row the list selected by itself, which
      // the last check expects to be the first, Alpha.
      driver.Click(winlite::GetDlgItem(shown, CqzWindowListDlg::kActivate));
    }
    done = true;
  });
  frame_->SendMessage(winlite::WM_COMMAND, kWindowList);
  // Keeps serving the GUI thread until the user thread has finished. Joining it earlier could
  // block both, as its OnGui and Click calls need this thread.
  driver.ServeUntil([&] { return done.load(); });
  user.join();
  SetOpenItems({});
  // Zeta was put into the workspace first, yet Alpha is expected on top: the rows follow the
  // titles, not the order of the items.
  EXPECT_EQ(entries, (std::vector<std::string>{"Alpha", "Zeta"}));
  EXPECT_EQ(frame_->GetActiveWorksheet(), earlier.m_hWnd);
}

TEST_F(TavMainFrameTest, AMeasurementWindowClosedBehindTheWorkspacesBackMakesTheWindowListShowNothing) {
  otlite::SECWorksheet kept;
  ASSERT_TRUE(kept.Create(frame_->GetMDIClient(), "Kept", {0, 0, 300, 200}));
  winlite::HWND goneWindow = nullptr;
  {
    otlite::SECWorksheet gone;
    ASSERT_TRUE(gone.Create(frame_->GetMDIClient(), "Gone", {0, 0, 300, 200}));
    // The worksheet is destroyed at the end of this block, so from there on the handle names a
    // window that no longer exists while its workspace item still holds it.
    goneWindow = gone.m_hWnd;
  }
  WindowOnly keptItem(kept.m_hWnd), goneItem(goneWindow);
  SetOpenItems({&keptItem, &goneItem});
  // Posted before the command: a list that opens runs it in its own loop and is closed by it;
  // without a list it runs afterwards and finds none.
  constexpr winlite::UINT kLook = winlite::WM_APP + 99;
  std::vector<bool> shown;
  // If a list did open, this handler would press its Done button, so that the test fails on the
  // recorded value instead of hanging in the list's loop.
  frame_->OnMessage(kLook, [&shown](winlite::WPARAM, winlite::LPARAM) -> winlite::LRESULT {
    const winlite::HWND list = winlite::FindWindow("Measurement Windows");
    shown.push_back(list != nullptr);
    if (list) winlite::SendMessage(list, winlite::WM_COMMAND, CqzWindowListDlg::kDone, 0);
    return 0;
  });
  frame_->PostMessage(kLook);
  frame_->SendMessage(winlite::WM_COMMAND, kWindowList);
  ServeMessages();
  SetOpenItems({});
  // Exactly one entry, false: the posted message ran once and found no list, although the Kept
  // window was still open and listed.
  EXPECT_EQ(shown, std::vector<bool>{false});
}

TEST_F(TavMainFrameTest, TheWorkspaceFileKeepsTheTreesExpandedFlagInItsMainFrameStream) {
  std::string pattern = (std::filesystem::temp_directory_path() / "mainframestream.XXXXXX").string();
  // mkdtemp writes the unique name over the X characters in place, which is why it gets the
  // string's writable buffer.
  const std::filesystem::path folder = ::mkdtemp(pattern.data());
  const std::string path = (folder / "Bench.mws").string();
  CqzWorkspaceModel* model = GetWorkspaceModel();
  // A new workspace makes the system ready, which asks for a connected system (stored without
  // notice: the connection stays closed).
  GetSystemState()->m_initialized.StoreValue(true);
  GetSystemState()->m_connected.StoreValue(true);
  ASSERT_TRUE(model->OnNewDocument());
  model->m_items.Lock();
  CqzMDICollectionItem item((folder / "Eye1.mcp").string());
  item.m_title = "Eye1";
  model->m_items.Value().push_back(item);
  model->m_items.Unlock(true);
  CqzWorkspaceTreeCtrl& tree = frame_->WorkspaceBar().Tree();
  // Collapsed before saving, so that the stored flag is zero; the listing below shows the stream
  // with its two bytes 0000.
  tree.Expand(tree.GetRootItem(), false);
  ASSERT_TRUE(model->DoSave(path, true)) << testing::PrintToString(boxes_);
  const std::vector<std::string> listed = compoundpeer::ListWithOlefile(path);
  ASSERT_FALSE(listed.empty());
  EXPECT_EQ(listed[0], "ISSUES 0");
  EXPECT_NE(std::find(listed.begin(), listed.end(), "STREAM QZ MainFrame 2 0000"), listed.end())
      << testing::PrintToString(listed);

  // Opened again, the workspace shows its root collapsed, titled as the file; the Find
  // Measurement dialog for the item's missing file is cancelled, which keeps the item, closed.
  tree.Expand(tree.GetRootItem(), true);
  winlite::SetFileDialogHandler([](const winlite::FileDialogRequest&, std::string&) { return false; });
  ASSERT_EQ(model->OpenWorkspace(path), model) << testing::PrintToString(boxes_);
  EXPECT_EQ(tree.GetItemText(tree.GetRootItem()), "Bench");
  EXPECT_EQ(tree.GetItemText(tree.GetChildItem(tree.GetRootItem())), "Eye1");
  EXPECT_FALSE(tree.IsExpanded(tree.GetRootItem()));
  // The Edit menu's Rename goes to the tree, enabled for a selected measurement.
  frame_->ShowWindow(winlite::SW_SHOW);
  tree.Expand(tree.GetRootItem(), true);
  // Grayed while no measurement is selected; selecting the Eye1 item below is all that changes
  // before the state becomes 0, enabled.
  EXPECT_EQ(frame_->CommandState(32783), winlite::MFS_GRAYED);
  tree.SelectItem(tree.GetChildItem(tree.GetRootItem()));
  EXPECT_EQ(frame_->CommandState(32783), 0u);
  frame_->SendMessage(winlite::WM_COMMAND, 32783);
  EXPECT_NE(tree.GetEditControl(), nullptr);
  model->CloseWorkspace(false);
  std::filesystem::remove_all(folder);
}

TEST_F(TavMainFrameTest, UseTabsIsKeptUnderSetupAndWorkspaceAndStatusBarCommandsShowAndHideTheirBars) {
  EXPECT_FALSE(frame_->IsWorkbookMode());
  frame_->SendMessage(winlite::WM_COMMAND, kUseTabs);
  EXPECT_TRUE(frame_->IsWorkbookMode());
  CqzRegKey setup(HKEY_CURRENT_USER);
  ASSERT_TRUE(setup.Open(RegistryPaths::kSetupKey));
  DWORD mode = 0;
  EXPECT_TRUE(setup.GetDWordValue("Workbook Mode", mode));
  EXPECT_EQ(mode, 1u);

  // The menu command lays the frame out before SendMessage returns, so the next position is
  // checked without serving messages, unlike with ShowWorkspace below.
  frame_->SendMessage(winlite::WM_COMMAND, kToggleWorkspace);
  EXPECT_FALSE(frame_->WorkspaceBar().IsWindowVisible());
  EXPECT_EQ(InFrame(frame_->ClientArea()).left, 0);
  // The run's hiding and showing lays the frame out from a posted request.
  frame_->ShowWorkspace(true);
  // Still 0, as the layout request has only been posted; the bar's width appears once the queue is
  // served.
  EXPECT_EQ(InFrame(frame_->ClientArea()).left, 0);
  ServeMessages();
  EXPECT_EQ(InFrame(frame_->ClientArea()).left, CqzTavMainFrame::kWorkspaceWidth);

  frame_->SendMessage(winlite::WM_COMMAND, kToggleStatusBar);
  EXPECT_FALSE(frame_->StatusBar().IsWindowVisible());
  // Use Tabs is still on from the start of the test, so with the status bar gone the client area
  // ends one tab strip above the frame's bottom.
  EXPECT_EQ(InFrame(frame_->ClientArea()).bottom, frame_->GetClientRect().bottom - otlite::SECWorkbook::kTabHeight);
}

TEST_F(TavMainFrameTest, ClosingWhileTheSystemRunsAsksAndNoKeepsTheFrame) {
  // A running system on a firmware server, so that ending the run keeps the connection.
  DemoServer server;
  ASSERT_TRUE(server.Listening()) << server.Output();
  // The states are reached in order: initialized, connected, ready, running. The ASSERT after them
  // stops the test if the run did not start, since closing would then ask nothing.
  GetSystemState()->SetInitialized();
  // Connecting tells the system state.
  ASSERT_GE(GetWorkspaceModel()->m_serverMgr.m_connection.OpenConnection("127.0.0.1", std::to_string(server.Port()).c_str()), 0);
  GetSystemState()->SetReady();
  GetSystemState()->SetRunning();
  ASSERT_TRUE(GetSystemState()->IsRunning()) << testing::PrintToString(boxes_);
  answer_ = winlite::IDNO;
  frame_->SendMessage(winlite::WM_CLOSE);
  EXPECT_EQ(boxes_, std::vector<std::string>{"The application is currently in run mode.\nDo you want to abort the operation?"});
  EXPECT_TRUE(winlite::IsWindow(frame_->m_hWnd));
  EXPECT_TRUE(GetSystemState()->IsRunning());

  answer_ = winlite::IDYES;
  // The handle is copied before closing, so that the final check asks about the window that was
  // closed, whatever m_hWnd holds afterwards.
  const winlite::HWND window = frame_->m_hWnd;
  frame_->SendMessage(winlite::WM_CLOSE);
  // Two boxes in total, one for each attempt: ending the run after Yes brings up no further
  // message.
  EXPECT_EQ(boxes_.size(), 2u) << testing::PrintToString(boxes_);
  EXPECT_FALSE(GetSystemState()->IsRunning());
  EXPECT_FALSE(winlite::IsWindow(window));
}

TEST_F(TavMainFrameTest, InPrintPreviewOnlyTheStatusBarStaysItShowsTheTextsSentAndTheFrameDoesNotClose) {
  // Entering fills this state and leaving reads it to bring the bars back, so both calls must get
  // the same object.
  mfclite::CPrintPreviewState state;
  mfclite::EnterPreviewMode(frame_->m_hWnd, state);
  EXPECT_TRUE(otlite::HasVisibleStyle(frame_->StatusBar().m_hWnd));
  EXPECT_FALSE(otlite::HasVisibleStyle(frame_->ClientArea()));
  EXPECT_FALSE(otlite::HasVisibleStyle(frame_->WorkspaceBar().m_hWnd));
  EXPECT_FALSE(otlite::HasVisibleStyle(frame_->GetToolBarManager().GetToolBar(kFileToolBar)->m_hWnd));
  frame_->SendMessage(mfclite::WM_SETMESSAGESTRING, 0, reinterpret_cast<winlite::LPARAM>("Page 2"));
  EXPECT_EQ(frame_->StatusBar().GetPaneText(0), "Page 2");
  frame_->SendMessage(winlite::WM_CLOSE);
  EXPECT_TRUE(winlite::IsWindow(frame_->m_hWnd));
  // The close is refused without a question, which sets it apart from the refusal while the system
  // runs.
  EXPECT_TRUE(boxes_.empty());
  mfclite::LeavePreviewMode(frame_->m_hWnd, state);
  EXPECT_TRUE(otlite::HasVisibleStyle(frame_->ClientArea()));
  EXPECT_TRUE(otlite::HasVisibleStyle(frame_->WorkspaceBar().m_hWnd));
}

TEST_F(TavMainFrameTest, TheBarsStateSavedAtCloseComesBackWithTheNextFrame) {
  frame_->GetToolBarManager().ShowToolBar(kControlToolBar, false);
  frame_->SendMessage(winlite::WM_COMMAND, kToggleWorkspace);
  frame_->SendMessage(winlite::WM_CLOSE);
  EXPECT_TRUE(boxes_.empty()) << testing::PrintToString(boxes_);
  // The defaults passed here, 0 and -1, differ from the expected values, so an entry that was
  // never written fails the check.
  EXPECT_EQ(mfclite::GetProfileInt("Toolbar-Bar1", "BarID", 0), static_cast<int>(kControlToolBar));
  EXPECT_EQ(mfclite::GetProfileInt("Toolbar-Bar1", "Visible", -1), 0);
  EXPECT_EQ(mfclite::GetProfileInt("Toolbar-ControlBar32781", "Visible", -1), 0);
  // The close kept the placement too.
  CqzRegKey placement(HKEY_CURRENT_USER);
  EXPECT_TRUE(placement.Open(RegistryPaths::kMainframePlacementKey));

  // The registry root stays the same, so the second frame loads what the first one saved when it
  // closed.
  frame_ = std::make_unique<CqzTavMainFrame>();
  ASSERT_TRUE(frame_->LoadFrame({0, 0, 1024, 768}, "/opt/velmora/bin/gaugedesk"));
  otlite::SECToolBarManager& toolbars = frame_->GetToolBarManager();
  // Reads the bar's own style bit, since IsWindowVisible also depends on whether the parent
  // windows are shown.
  EXPECT_TRUE(winlite::GetStyle(toolbars.GetToolBar(kFileToolBar)->m_hWnd) & winlite::WS_VISIBLE);
  EXPECT_FALSE(winlite::GetStyle(toolbars.GetToolBar(kControlToolBar)->m_hWnd) & winlite::WS_VISIBLE);
  EXPECT_FALSE(winlite::GetStyle(frame_->WorkspaceBar().m_hWnd) & winlite::WS_VISIBLE);
  // The hidden Control bar takes no room: the View bar moves up against the File bar's right edge.
  EXPECT_EQ(InFrame(toolbars.GetToolBar(kViewToolBar)->m_hWnd).left, InFrame(toolbars.GetToolBar(kFileToolBar)->m_hWnd).right);
}

}  // namespace

TEST_F(TavMainFrameTest, UpdateDialogBarBringsTheFramesDialogBarUpToDateWhenThereIsOne) {
  std::vector<winlite::UINT> seen;
  winlite::HWND bar = nullptr;
  // The spy stays silent while bar is null. It refers to the test's locals and is therefore
  // removed before the result is checked.
  winlite::SetMessageSpy([&](const winlite::MSG& msg) {
    if (bar && msg.hwnd == bar) seen.push_back(msg.message);
  });
  // Without a dialog bar the call finds nothing to update.
  frame_->UpdateDialogBar();
  bar = winlite::CreateWindow(winlite::WC_STATIC, "", winlite::WS_CHILD | winlite::WS_VISIBLE, {0, 0, 200, 24},
                              frame_->m_hWnd, 0xE805);
  ASSERT_NE(bar, nullptr);
  // Drops the messages that creating the bar caused, so that what is found afterwards comes from
  // UpdateDialogBar.
  seen.clear();
  frame_->UpdateDialogBar();
  winlite::SetMessageSpy(nullptr);
  EXPECT_NE(std::find(seen.begin(), seen.end(), 0x0363u), seen.end());
}

TEST_F(TavMainFrameTest, TheWindowMenuPopupIsTheLastHoldingAWindowArrangementCommand) {
  EXPECT_EQ(CqzTavMainFrame::GetWindowMenuPopup(MainMenu()), nullptr);
  EXPECT_EQ(CqzTavMainFrame::GetWindowMenuPopup(MeasurementMenu()), nullptr);
  const struct {
    winlite::UINT id;
    bool found;
  } cases[] = {{57647, false}, {57648, true}, {57663, true}, {57664, false}};
  // The four ids sit on both sides of the two limits: 57648 to 57663 count as arrangement
  // commands, 57647 and 57664 do not. The ids in File and Help lie outside, so only the middle
  // popup can match.
  for (const auto& c : cases) {
    const otlite::MenuDef menu{{"&File", {{57665, "E&xit"}}}, {"&Window", {{c.id, "&Cascade"}}},
                               {"&Help", {{57664, "&About"}}}};
    const otlite::PopupDef* popup = CqzTavMainFrame::GetWindowMenuPopup(menu);
    // The result points into the menu that was passed in, so it is compared by address and is
    // valid only while that menu exists.
    EXPECT_EQ(popup, c.found ? &menu[1] : nullptr) << c.id;
  }
  const otlite::MenuDef two{{"&Arrange", {{57650, "&Tile"}}}, {"&Window", {{57649, "&Cascade"}}}};
  // Both popups hold an id within the limits, 57650 and 57649; the later one wins, although its id
  // is the smaller.
  EXPECT_EQ(CqzTavMainFrame::GetWindowMenuPopup(two), &two[1]);
}
