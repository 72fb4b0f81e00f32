// tavapp_test.cpp - the start of the workbench: registration switches end it, no measurement
// control ends it with its message, and with the spectral-jitter control installed it shows its
// main frame, keeps its profile with the recent files and connects to the remembered firmware
// server
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "com/server.h"
#include "display/headless.h"
#include "framework/qzRegistryPaths.h"
#include "framework/qzTavApp.h"
#include "framework/qzTavGlobals.h"
#include "framework/qzTavMainFrame.h"
#include "fwservermgr/qzFWServerMgr.h"
#include "framework/qzMainFrameBars.h"
#include "mdimeasurement/qzMeasureChildFrame.h"
#include "mdimeasurement/qzMeasureDoc.h"
#include "mdimeasurement/qzMeasureMultiDocTemplate.h"
#include "mdimeasurement/qzMeasureView.h"
#include "mdiwindows/qzMDICollectionItem.h"
#include "mdiwindows/qzTavStatusBar.h"
#include "mfclite/ccommandlineinfo.h"
#include "mfclite/crecentfilelist.h"
#include "mfclite/profile.h"
#include "otlite/secmenubar.h"
#include "otlite/secworksheet.h"
#include "qzcommon/qzRegKey.h"
#include "preferences/qzAXPreferenceExplorer.h"
#include "printing/qzPrintMgr.h"
#include "registry/scopedregistryroot.h"
#include "rigapi/qx38655.h"
#include "testsupport/demoserver.h"
#include "testsupport/jitterports.h"
#include "vyrbuildtree.h"
#include "winlite/accelerator.h"
#include "winlite/dropfiles.h"
#include "winlite/filedialog.h"
#include "winlite/menuitem.h"
#include "winlite/messagespy.h"
#include "winlite/messages.h"
#include "winlite/msgbox.h"
#include "winlite/placement.h"
#include "winlite/window.h"
#include "workspacemodel/qzSystemState.h"
#include "workspacemodel/qzWorkspaceModel.h"

namespace {

class TavAppTest : public ::testing::Test {
 protected:
  // Each start begins, and each test ends, with a system state that has not moved.
  static void ResetSystemState() {
    CqzSystemState* state = GetSystemState();
    for (auto* flag : {&state->m_running, &state->m_ready, &state->m_connected, &state->m_initialized, &state->m_downloaded})
      flag->SetValue(false);
  }
  void SetUp() override {
    ResetSystemState();
    winlite::Startup(backend_);
    // The answers are taken in turn; once they run out every box is answered OK.
    winlite::SetMessageBoxHandler([this](const winlite::MessageBoxRequest& request) {
      boxes_.push_back(request.text);
      if (answers_.empty()) return 1;
      const int answer = answers_.front();
      answers_.pop_front();
      return answer;
    });
  }
  void TearDown() override {
    winlite::SetMessageBoxHandler(nullptr);
    winlite::Shutdown();
    CqzWorkspaceModel::ReleaseInstance();
    ResetSystemState();
  }

  static void RememberServer(const DemoServer& server) {
    CqzRegKey setup(HKEY_CURRENT_USER);
    ASSERT_TRUE(setup.Create(RegistryPaths::kSetupKey));
    setup.SetStringValue("Server1", "127.0.0.1");
    setup.SetStringValue("Port", std::to_string(server.Port()));
  }
  // The firmware server program listening and remembered, the spectral-jitter control installed.
  static void ServeAndInstallJitter(const DemoServer& server) {
    ASSERT_TRUE(server.Listening()) << server.Output();
    RememberServer(server);
    InstallJitterControl(true);
  }
  static void InstallJitterControl(bool install) {
    ASSERT_EQ(com::RegisterServerLibrary(VyrBuildTreePath("lib/libwobblegauge_server.so"), !install), S_OK);
  }

  // The spectral-jitter ports on the system DEMO, held by a session of the test's own while it
  // lives, so that a run goes on until it is stopped.
  class HeldJitterPorts {
   public:
    explicit HeldJitterPorts(const DemoServer& server) {
      EXPECT_EQ(qx38655_init("VXI::0::INSTR", 0, 0, &session_), 0);
      EXPECT_EQ(qx38655_connect(session_, "127.0.0.1", std::to_string(server.Port()).c_str()), 0);
      EXPECT_EQ(qx38655_systemSelect(session_, "DEMO", "KESS"), 0);
      ports_ = std::make_unique<JitterPorts>([this](const std::string& command) {
        char answer[5002];
        EXPECT_EQ(qx38655_call_Q(session_, command.c_str(), sizeof answer, answer), 0) << command;
        return std::string(answer);
      });
    }
    ~HeldJitterPorts() {
      ports_.reset();
      qx38655_close(session_);
    }
    HeldJitterPorts(const HeldJitterPorts&) = delete;
    HeldJitterPorts& operator=(const HeldJitterPorts&) = delete;

   private:
    std::int32_t session_ = 0;
    std::unique_ptr<JitterPorts> ports_;
  };

  // As ServeAndInstallJitter, with the spectral-jitter ports held.
  static void ServeHoldPortsAndInstallJitter(const DemoServer& server, std::unique_ptr<HeldJitterPorts>& ports) {
    ASSERT_TRUE(server.Listening()) << server.Output();
    RememberServer(server);
    ports = std::make_unique<HeldJitterPorts>(server);
    InstallJitterControl(true);
  }

  // A plain start posts New Workspace for the message loop; a test that drives the frame by hand
  // takes it out of the queue first (the other posted messages are handed over as the loop would).
  static void TakeStartupNewWorkspace() {
    winlite::MSG msg;
    while (winlite::PeekMessage(msg))
      if (msg.message != winlite::WM_COMMAND || msg.wParam != mainframe::kNewWorkspace) winlite::DispatchMessage(msg);
  }

  // A plain start (its New Workspace taken out of the queue) with a new, unsaved spectral-jitter
  // measurement in it; null when either failed.
  CqzMeasureDoc* StartWithNewJitter(CqzTavApp& app) {
    if (!app.InitInstance({}, "/opt/velmora/bin/gaugedesk")) return nullptr;
    TakeStartupNewWorkspace();
    PendJitter(app);
    return GetWorkspaceModel()->CreateMeasurement(app.Measurements().m_pendingItem);
  }

  // The menu bar's items of a recent list's sixteen ids from its first one, as "<id> <text>".
  static std::vector<std::string> RecentItems(CqzTavApp& app, unsigned first) {
    std::vector<std::string> shown;
    for (const otlite::PopupDef& popup : app.MainFrame()->GetMenuBar().GetMenu())
      for (const otlite::MenuItemDef& item : popup.items)
        if (item.id >= first && item.id < first + mainframe::kRecentMeasurements)
          shown.push_back(std::to_string(item.id) + " " + item.text);
    return shown;
  }

  // The application's next measurement: spectral jitter "Jitter1" on the system DEMO.
  static void PendJitter(CqzTavApp& app) {
    CqzMeasureMultiDocTemplate& measurements = app.Measurements();
    for (const CqzMeasureCtlInfo& control : measurements.GetControlList())
      if (control.clsidText == "{CB861B88-543F-48D2-9FD7-96FD12194231}") measurements.m_pendingItem.control = control;
    measurements.m_pendingItem = {measurements.m_pendingItem.control, "Jitter1", "DEMO", "DEMO", "", 0.0, 1};
  }

  registry::ScopedRegistryRoot registry_;
  display::HeadlessBackend backend_;
  std::vector<std::string> boxes_;
  std::deque<int> answers_;
};

TEST_F(TavAppTest, WithoutAMeasurementControlTheStartEndsWithItsMessageAndNoFrame) {
  CqzTavApp app;
  EXPECT_FALSE(app.InitInstance({}, "/opt/velmora/bin/gaugedesk"));
  EXPECT_EQ(boxes_, std::vector<std::string>{"No Available Measurement Controls "});
  EXPECT_EQ(app.MainFrame(), nullptr);
  EXPECT_FALSE(HasMainFrame());
  EXPECT_FALSE(app.HasSplash());
  EXPECT_TRUE(GetSystemState()->IsInitialized());
  EXPECT_FALSE(GetSystemState()->IsConnected());
}

TEST_F(TavAppTest, TheSplashShowsOnlyForANewStartOrAFileToOpenWhenTheLineAllowsIt) {
  const struct {
    std::vector<std::string> arguments;
    bool splash;
  } cases[] = {
      {{}, true}, {{"/data/Bench.mws"}, true}, {{"-p", "/data/Eye1.mcp"}, false},
      {{"-pt", "Eye1.mcp", "Laser", "winspool", "LPT1:"}, false}, {{"-dde"}, false}, {{"-Embedding"}, false},
      {{"-nologo"}, false},
  };
  for (const auto& c : cases) {
    mfclite::CCommandLineInfo commandLine;
    mfclite::ParseCommandLine(c.arguments, commandLine);
    EXPECT_EQ(CqzTavApp::ShowsSplash(commandLine), c.splash) << testing::PrintToString(c.arguments);
  }
}

TEST_F(TavAppTest, TheRegisterSwitchRegistersAndEndsWithoutAWindow) {
  CqzTavApp app;
  EXPECT_FALSE(app.InitInstance({"-R"}, "/opt/velmora/bin/gaugedesk"));
  EXPECT_EQ(app.MainFrame(), nullptr);
  EXPECT_TRUE(boxes_.empty());
  CqzRegKey types(HKEY_CLASSES_ROOT);
  ASSERT_TRUE(types.Open(".mcp"));
  std::string progId;
  EXPECT_TRUE(types.GetStringValue("", progId));
  EXPECT_EQ(progId, "gaugedesk.FileType");
}

TEST_F(TavAppTest, AStartShowsTheFrameAndConnectsToTheRememberedServer) {
  DemoServer server;
  ASSERT_TRUE(server.Listening()) << server.Output();
  RememberServer(server);
  // Three recent workspaces, the first two of them gone.
  const std::string kept = testing::TempDir() + "gaugedesk_kept_" + std::to_string(getpid()) + ".mws";
  std::ofstream(kept) << "workspace";
  mfclite::SetRegistryKey("Velmora", "Velmora 38605 Measurement");
  mfclite::WriteProfileString("Recent File List", "File1", "/nonexistent/Gone.mws");
  mfclite::WriteProfileString("Recent File List", "File2", "/nonexistent/AlsoGone.mws");
  mfclite::WriteProfileString("Recent File List", "File3", kept);
  mfclite::SetRegistryKey("Elsewhere", "Other");
  InstallJitterControl(true);
  {
    CqzTavApp app;
    ASSERT_TRUE(app.InitInstance({}, "/opt/velmora/bin/gaugedesk")) << testing::PrintToString(boxes_);
    // The profile lives under the product key; the missing workspaces left the list at once.
    EXPECT_EQ(mfclite::GetProfileRoot(), RegistryPaths::kProductKey);
    ASSERT_EQ(app.RecentWorkspaces().GetCount(), 1);
    EXPECT_EQ(app.RecentWorkspaces()[0], kept);
    EXPECT_EQ(mfclite::GetProfileString("Recent File List", "File1", ""), kept);
    EXPECT_EQ(mfclite::GetProfileString("Recent File List", "File2", "none"), "none");
    EXPECT_EQ(mfclite::GetProfileString("Recent File List", "File3", "none"), "none");
    EXPECT_EQ(app.RecentMeasurements().GetSize(), 10);
    EXPECT_EQ(GetTavApp(), &app);
    std::vector<std::string> recent;
    app.GetRecentWorkspaces(recent);
    EXPECT_EQ(recent, std::vector<std::string>{kept});
    // No recent measurement yet: the Measurement menu's "Recent File" is grayed.
    EXPECT_EQ(app.MainFrame()->CommandState(mainframe::kFirstRecentMeasurement), winlite::MFS_GRAYED);
    // A file dropped on the frame is opened as File opens it: a missing one is told.
    EXPECT_TRUE(winlite::DropFiles(app.MainFrame()->m_hWnd, {"/nonexistent/Dropped.mcp"}));
    EXPECT_NE(testing::PrintToString(boxes_).find("Dropped.mcp"), std::string::npos) << testing::PrintToString(boxes_);
    boxes_.clear();
    app.AddToRecentFileList("/data/Eye1.MCP");
    EXPECT_EQ(app.MainFrame()->CommandState(mainframe::kFirstRecentMeasurement), 0u);
    app.AddToRecentFileList("/data/Bench.mws");
    app.AddToRecentFileList("/data/run.mcp/notes");
    EXPECT_EQ(app.RecentMeasurements().GetCount(), 1);
    EXPECT_EQ(app.RecentWorkspaces()[0], "/data/run.mcp/notes");
    EXPECT_EQ(app.RecentWorkspaces()[1], "/data/Bench.mws");
    // The menu bar, the toolbars and the workspace bar are there; About is the application's.
    EXPECT_EQ(app.MainFrame()->GetMenuBar().GetMenu().size(), 6u);
    EXPECT_EQ(app.MainFrame()->GetToolBarManager().GetToolBars().size(), 3u);
    EXPECT_TRUE(app.MainFrame()->WorkspaceBar().IsWindowVisible());
    EXPECT_EQ(app.MainFrame()->CommandState(57664), 0u);
    ASSERT_NE(app.MainFrame(), nullptr);
    EXPECT_EQ(GetMainFrame(), app.MainFrame());
    EXPECT_TRUE(app.MainFrame()->IsWindowVisible());
    EXPECT_EQ(app.MainFrame()->GetWindowText(), "Velmora 38605 Measurements");
    EXPECT_TRUE(GetSystemState()->IsInitialized());
    EXPECT_TRUE(GetSystemState()->IsConnected());
    EXPECT_TRUE(GetWorkspaceModel()->m_serverMgr.m_connection.m_open);
    EXPECT_EQ(app.MainFrame()->StatusBar().GetPaneText(3), "Connected");
    EXPECT_EQ(app.MainFrame()->StatusBar().GetTipText(3), "System Connected");
    EXPECT_GE(app.Measurements().GetControlCount(), 1);
    // The loop's first message is New Workspace: the selection sheet opens over the frame.
    std::vector<std::string> dialogs;
    winlite::SetMessageSpy([&dialogs](const winlite::MSG& msg) {
      if (msg.message != winlite::WM_INITDIALOG) return;
      dialogs.push_back(winlite::GetWindowText(msg.hwnd));
      winlite::PostMessage(msg.hwnd, winlite::WM_COMMAND, winlite::IDCANCEL, 0);
    });
    winlite::MSG msg;
    while (winlite::PeekMessage(msg)) winlite::DispatchMessage(msg);
    winlite::SetMessageSpy(nullptr);
    ASSERT_FALSE(dialogs.empty());
    EXPECT_EQ(dialogs.front(), "Workspace") << testing::PrintToString(dialogs);
    app.MainFrame()->SetWorkspaceTitle("Bench");
    app.MainFrame()->UpdateFrameTitle("Eye1", true);
    EXPECT_EQ(app.MainFrame()->GetWindowText(), "Bench - Velmora 38605 Measurements - [Eye1 *]");
    EXPECT_EQ(app.ExitInstance(), 0);
    EXPECT_FALSE(HasMainFrame());
    EXPECT_FALSE(HasWorkspaceModel());
    // The print manager goes first at exit.
    EXPECT_EQ(CqzPrintMgr::Get(), nullptr);
  }
  EXPECT_EQ(GetTavApp(), nullptr);
  // The frame left its placement for the next start.
  CqzRegKey placement(HKEY_CURRENT_USER);
  ASSERT_TRUE(placement.Open(RegistryPaths::kMainframePlacementKey));
  DWORD shown = 0;
  EXPECT_TRUE(placement.GetDWordValue("WindowState", shown));
  EXPECT_EQ(shown, 1u);
  EXPECT_TRUE(boxes_.empty()) << testing::PrintToString(boxes_);
  // The measurements and the workspaces were kept at exit.
  EXPECT_EQ(mfclite::GetProfileString("Measurement Recent File List", "File1", ""), "/data/Eye1.MCP");
  EXPECT_EQ(mfclite::GetProfileString("Recent File List", "File1", ""), "/data/run.mcp/notes");
  EXPECT_EQ(mfclite::GetProfileString("Recent File List", "File2", ""), "/data/Bench.mws");
  EXPECT_EQ(mfclite::GetProfileString("Recent File List", "File3", ""), kept);
  std::remove(kept.c_str());
  InstallJitterControl(false);
}

TEST_F(TavAppTest, LoadLastWorkspaceReopensTheLastWorkspaceAndOneThatFailsSwitchesItToNo) {
  DemoServer server;
  ASSERT_TRUE(server.Listening()) << server.Output();
  RememberServer(server);
  // A saved, empty workspace, written by the workspace model alone.
  const std::string last = testing::TempDir() + "gaugedesk_last_" + std::to_string(getpid()) + ".mws";
  CqzSystemState* state = GetSystemState();
  state->m_initialized.SetValue(true);
  state->m_connected.SetValue(true);
  ASSERT_TRUE(GetWorkspaceModel()->OnNewDocument());
  ASSERT_TRUE(GetWorkspaceModel()->DoSave(last, true));
  CqzWorkspaceModel::ReleaseInstance();
  ResetSystemState();
  CqzRegKey preferences(HKEY_CURRENT_USER);
  ASSERT_TRUE(preferences.Create(RegistryPaths::kPreferencesKey));
  ASSERT_TRUE(preferences.SetStringValue("Load Last Workspace", "Yes,VT_I4,Yes,No"));
  mfclite::SetRegistryKey("Velmora", "Velmora 38605 Measurement");
  mfclite::WriteProfileString("Recent File List", "File1", last);
  InstallJitterControl(true);
  {
    CqzTavApp app;
    ASSERT_TRUE(app.InitInstance({}, "/opt/velmora/bin/gaugedesk")) << testing::PrintToString(boxes_);
    EXPECT_EQ(GetWorkspaceModel()->GetPathName(), last);
    EXPECT_NE(app.MainFrame()->GetWindowText().find(GetWorkspaceModel()->GetTitle() + " - "), std::string::npos);
    EXPECT_EQ(app.RecentWorkspaces()[0], last);
    EXPECT_TRUE(boxes_.empty()) << testing::PrintToString(boxes_);

    // The Measurement menu lists the recent measurements; one that no longer opens leaves it.
    app.AddToRecentFileList("/nonexistent/Gone.mcp");
    const auto recentItems = [&app] { return RecentItems(app, mainframe::kFirstRecentMeasurement); };
    EXPECT_EQ(recentItems(), std::vector<std::string>{"30000 &1 Gone.mcp"});
    // The File menu lists the recent workspaces, the last one first, each opening its file.
    const std::string lastName = last.substr(last.find_last_of('/') + 1);
    EXPECT_EQ(RecentItems(app, mainframe::kFirstRecentWorkspace), std::vector<std::string>{"57616 &1 " + lastName});
    EXPECT_EQ(app.MainFrame()->CommandState(mainframe::kFirstRecentWorkspace), 0u);
    EXPECT_EQ(app.MainFrame()->CommandState(mainframe::kFirstRecentWorkspace + 1), winlite::MFS_GRAYED);
    app.MainFrame()->SendMessage(winlite::WM_COMMAND, 30000);
    EXPECT_EQ(app.RecentMeasurements().GetCount(), 0);
    EXPECT_EQ(recentItems(), std::vector<std::string>{"30000 Recent File"});
    ASSERT_EQ(boxes_.size(), 1u);
    boxes_.clear();
    app.ExitInstance();
  }
  std::string stored;
  ASSERT_TRUE(preferences.Open(RegistryPaths::kPreferencesKey));
  ASSERT_TRUE(preferences.GetStringValue("Load Last Workspace", stored));
  EXPECT_EQ(stored, "Yes,VT_I4,Yes,No");

  // The last workspace is no longer a workspace: its report, and the next start does not try.
  std::ofstream(last, std::ios::trunc) << "workspace";
  ResetSystemState();
  {
    CqzTavApp app;
    ASSERT_TRUE(app.InitInstance({}, "/opt/velmora/bin/gaugedesk"));
    EXPECT_EQ(GetWorkspaceModel()->GetPathName(), "");
    app.ExitInstance();
  }
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_NE(boxes_[0].find("is an invalid file type"), std::string::npos) << boxes_[0];
  ASSERT_TRUE(preferences.GetStringValue("Load Last Workspace", stored));
  EXPECT_EQ(stored, "No,VT_I4,Yes,No");
  std::remove(last.c_str());
  InstallJitterControl(false);
}

// Whether a popup of the frame's menu holds the command.
bool MenuHolds(CqzTavMainFrame& frame, unsigned id) {
  for (const otlite::PopupDef& popup : frame.GetMenuBar().GetMenu())
    for (const otlite::MenuItemDef& item : popup.items)
      if (item.id == id) return true;
  return false;
}

// While a measurement is active the menu offers its print, run, properties and export commands;
// without one they are gone again.
TEST_F(TavAppTest, TheMenuOffersPrintPreviewRunAndExportWhileAMeasurementIsActive) {
  DemoServer server;
  ASSERT_NO_FATAL_FAILURE(ServeAndInstallJitter(server));
  CqzTavApp app;
  ASSERT_TRUE(app.InitInstance({}, "/opt/velmora/bin/gaugedesk")) << testing::PrintToString(boxes_);
  CqzTavMainFrame& frame = *app.MainFrame();
  const unsigned measurementCommands[] = {mainframe::kPrintPreview, mainframe::kPageSetup,      mainframe::kRun,
                                          mainframe::kStop,         mainframe::kProperties,     mainframe::kExportResultData,
                                          mainframe::kViewFromBrowser};
  for (unsigned id : measurementCommands) EXPECT_FALSE(MenuHolds(frame, id)) << id;
  PendJitter(app);
  std::unique_ptr<CqzMeasureChildFrame> window =
      CqzMeasureChildFrame::Open(app.Measurements(), frame.ClientArea(), {0, 0, 400, 300});
  ASSERT_NE(window, nullptr) << testing::PrintToString(boxes_);
  GetWorkspaceModel()->SetActiveItem(&window->View());
  for (unsigned id : measurementCommands) EXPECT_TRUE(MenuHolds(frame, id)) << id;
  GetWorkspaceModel()->SetActiveItem(nullptr);
  for (unsigned id : measurementCommands) EXPECT_FALSE(MenuHolds(frame, id)) << id;
}

TEST_F(TavAppTest, TheControlToolbarRunsAndStopsTheActiveMeasurement) {
  DemoServer server;
  std::unique_ptr<HeldJitterPorts> ports;
  ASSERT_NO_FATAL_FAILURE(ServeHoldPortsAndInstallJitter(server, ports));
  {
    CqzTavApp app;
    ASSERT_TRUE(app.InitInstance({}, "/opt/velmora/bin/gaugedesk")) << testing::PrintToString(boxes_);
    TakeStartupNewWorkspace();
    CqzTavMainFrame& frame = *app.MainFrame();
    // Without a measurement there is nothing to run or prepare.
    EXPECT_EQ(frame.CommandState(mainframe::kRun), winlite::MFS_GRAYED);
    EXPECT_EQ(frame.CommandState(mainframe::kPrepare), winlite::MFS_GRAYED);
    EXPECT_EQ(frame.CommandState(mainframe::kProperties), winlite::MFS_GRAYED);
    EXPECT_EQ(frame.CommandState(mainframe::kStop), winlite::MFS_GRAYED);
    EXPECT_EQ(frame.CommandState(mainframe::kServerConnection), 0u);
    EXPECT_EQ(frame.CommandState(mainframe::kPreferences), 0u);
    CqzMeasureMultiDocTemplate& measurements = app.Measurements();
    PendJitter(app);
    std::unique_ptr<CqzMeasureChildFrame> window =
        CqzMeasureChildFrame::Open(measurements, frame.ClientArea(), {0, 0, 400, 300});
    ASSERT_NE(window, nullptr) << testing::PrintToString(boxes_);
    GetSystemState()->SetReady();
    EXPECT_EQ(frame.CommandState(mainframe::kRun), 0u);
    EXPECT_EQ(frame.CommandState(mainframe::kPrepare), 0u);
    EXPECT_EQ(frame.CommandState(mainframe::kProperties), 0u);

    otlite::SECCustomToolBar& control = *frame.GetToolBarManager().GetToolBar(mainframe::kControlToolBar);
    const auto click = [&control](int button) {
      const winlite::RECT box = control.GetButtonRect(button);
      control.SendMessage(winlite::WM_LBUTTONDOWN, 0, winlite::MAKELPARAM(box.left + 2, box.top + 2));
    };
    click(0);
    EXPECT_TRUE(GetSystemState()->IsRunning()) << testing::PrintToString(boxes_);
    EXPECT_EQ(window->View().GetTitle(), "Jitter1-Running");
    // "Hide Workspace on Run" is "No" until the user changes it.
    winlite::MSG msg;
    while (winlite::PeekMessage(msg)) winlite::DispatchMessage(msg);
    EXPECT_TRUE(frame.WorkspaceBar().IsWindowVisible());
    EXPECT_EQ(frame.CommandState(mainframe::kRun), winlite::MFS_GRAYED | winlite::MFS_CHECKED);
    EXPECT_EQ(frame.CommandState(mainframe::kPrepare), winlite::MFS_GRAYED);
    EXPECT_EQ(frame.CommandState(mainframe::kProperties), winlite::MFS_GRAYED);
    // While running, Stop is enabled and the server cannot be changed.
    EXPECT_EQ(frame.CommandState(mainframe::kStop), 0u);
    EXPECT_EQ(frame.CommandState(mainframe::kServerConnection), winlite::MFS_GRAYED);
    EXPECT_EQ(frame.CommandState(mainframe::kPreferences), winlite::MFS_GRAYED);
    click(2);
    EXPECT_FALSE(GetSystemState()->IsRunning());
    EXPECT_EQ(frame.StatusBar().GetPaneText(2), "Aborted");
    // With "Hide Workspace on Run" set to "Yes" (as the preferences dialog sets it) a run hides
    // the workspace bar.
    ASSERT_NE(GetPreferenceStore(), nullptr);
    VARIANT yes;
    yes.vt = VT_I4;
    yes.lVal = 0;
    ASSERT_EQ(GetPreferenceStore()->SetPreference("Hide Workspace on Run", yes), S_OK);
    window.reset();
    measurements.m_pendingItem.name = "Jitter2";
    window = CqzMeasureChildFrame::Open(measurements, frame.ClientArea(), {0, 0, 400, 300});
    ASSERT_NE(window, nullptr) << testing::PrintToString(boxes_);
    GetSystemState()->SetReady();
    const int besideTheBar = winlite::GetWindowRect(frame.ClientArea()).left;
    click(0);
    ASSERT_TRUE(GetSystemState()->IsRunning()) << testing::PrintToString(boxes_);
    while (winlite::PeekMessage(msg)) winlite::DispatchMessage(msg);
    EXPECT_FALSE(frame.WorkspaceBar().IsWindowVisible());
    // The measurements take the bar's room.
    EXPECT_LT(winlite::GetWindowRect(frame.ClientArea()).left, besideTheBar);
    click(2);
    EXPECT_FALSE(GetSystemState()->IsRunning());
    window.reset();
    // The workspace opens measurements through the application's template, in the client area;
    // the end of the program closes them without questions.
    ASSERT_EQ(GetWorkspaceModel()->m_measurements, &measurements);
    CqzMeasureDoc* added = GetWorkspaceModel()->CreateMeasurement(measurements.m_pendingItem);
    ASSERT_NE(added, nullptr) << testing::PrintToString(boxes_);
    EXPECT_EQ(winlite::GetParent(added->GetWindow()->GetFrameHandle()), frame.ClientArea());
    EXPECT_EQ(GetWorkspaceModel()->m_items.Value().size(), 1u);
    app.ExitInstance();
  }
  ports.reset();
  EXPECT_TRUE(boxes_.empty()) << testing::PrintToString(boxes_);
  InstallJitterControl(false);
}

// While a measurement runs, Run, Prepare, Properties and Export Result Data do nothing, whether
// they come from the keys, the Control toolbar or the menu; the run goes on untouched, and once
// it ends (stopped or failed) they work again. The run's posts wait in the queue meanwhile, so
// the run cannot end on its own between the presses.
TEST_F(TavAppTest, WhileAMeasurementRunsItsCommandsDoNothingByKeyToolbarOrMenuAndWorkAgainAfterIt) {
  DemoServer server;
  std::unique_ptr<HeldJitterPorts> ports;
  ASSERT_NO_FATAL_FAILURE(ServeHoldPortsAndInstallJitter(server, ports));
  {
    CqzTavApp app;
    ASSERT_TRUE(app.InitInstance({}, "/opt/velmora/bin/gaugedesk")) << testing::PrintToString(boxes_);
    TakeStartupNewWorkspace();
    CqzTavMainFrame& frame = *app.MainFrame();
    PendJitter(app);
    std::unique_ptr<CqzMeasureChildFrame> window =
        CqzMeasureChildFrame::Open(app.Measurements(), frame.ClientArea(), {0, 0, 400, 300});
    ASSERT_NE(window, nullptr) << testing::PrintToString(boxes_);
    GetSystemState()->SetReady();
    const winlite::HWND view = window->View().GetSafeHwnd();
    // A key as the program's loop hands it to the frame before it is dispatched.
    const auto press = [&frame, view](winlite::WPARAM key, winlite::LPARAM state = 0) {
      const winlite::UINT message = (state & winlite::KF_ALTDOWN) ? winlite::WM_SYSKEYDOWN : winlite::WM_KEYDOWN;
      return frame.PreTranslateMessage({view, message, key, state});
    };
    const auto shift = static_cast<winlite::LPARAM>(winlite::MK_SHIFT);
    const auto control = static_cast<winlite::LPARAM>(winlite::MK_CONTROL);
    otlite::SECCustomToolBar& toolbar = *frame.GetToolBarManager().GetToolBar(mainframe::kControlToolBar);
    const auto click = [&toolbar](int button) {
      const winlite::RECT box = toolbar.GetButtonRect(button);
      toolbar.SendMessage(winlite::WM_LBUTTONDOWN, 0, winlite::MAKELPARAM(box.left + 2, box.top + 2));
    };
    // A dialog that opens is noted and cancelled at once.
    std::vector<winlite::HWND> dialogs;
    winlite::SetMessageSpy([&dialogs](const winlite::MSG& msg) {
      if (msg.message != winlite::WM_INITDIALOG) return;
      dialogs.push_back(msg.hwnd);
      winlite::PostMessage(msg.hwnd, winlite::WM_COMMAND, winlite::IDCANCEL, 0);
    });

    ASSERT_TRUE(press(winlite::VK_F1 + 4));
    ASSERT_TRUE(GetSystemState()->IsRunning()) << testing::PrintToString(boxes_);
    EXPECT_EQ(window->View().GetTitle(), "Jitter1-Running");
    for (unsigned id : {mainframe::kRun, mainframe::kPrepare, mainframe::kProperties, mainframe::kExportResultData})
      EXPECT_TRUE(frame.CommandState(id) & winlite::MFS_GRAYED) << id;
    EXPECT_TRUE(frame.CommandState(mainframe::kRun) & winlite::MFS_CHECKED);
    // Run, Prepare and Properties by their keys, Run and Prepare by their buttons, Export Result
    // Data as the menu sends it.
    EXPECT_TRUE(press(winlite::VK_F1 + 4));
    EXPECT_TRUE(press(winlite::VK_F1 + 4, control));
    EXPECT_TRUE(press(winlite::VK_RETURN, winlite::KF_ALTDOWN));
    click(0);
    click(1);
    frame.SendMessage(winlite::WM_COMMAND, mainframe::kExportResultData);
    EXPECT_TRUE(GetSystemState()->IsRunning());
    EXPECT_TRUE(window->View().m_busy.Value());
    EXPECT_EQ(window->View().GetTitle(), "Jitter1-Running");
    EXPECT_TRUE(dialogs.empty());
    EXPECT_TRUE(boxes_.empty()) << testing::PrintToString(boxes_);

    // Stopped by its key, the run gives the title back and the commands work again: F5 starts
    // the next run, which the Stop button ends.
    EXPECT_TRUE(press(winlite::VK_F1 + 4, shift));
    EXPECT_FALSE(GetSystemState()->IsRunning());
    EXPECT_EQ(window->View().GetTitle(), "Jitter1");
    for (unsigned id : {mainframe::kRun, mainframe::kPrepare, mainframe::kProperties, mainframe::kExportResultData})
      EXPECT_EQ(frame.CommandState(id), 0u) << id;
    // The stopped worker's last posts reach the control first, as the program's loop hands them over.
    winlite::MSG msg;
    while (winlite::PeekMessage(msg)) winlite::DispatchMessage(msg);
    EXPECT_TRUE(press(winlite::VK_F1 + 4));
    EXPECT_TRUE(GetSystemState()->IsRunning()) << testing::PrintToString(boxes_);
    EXPECT_EQ(window->View().GetTitle(), "Jitter1-Running");
    click(2);
    EXPECT_FALSE(GetSystemState()->IsRunning());
    EXPECT_EQ(window->View().GetTitle(), "Jitter1");
    EXPECT_TRUE(boxes_.empty()) << testing::PrintToString(boxes_);

    // A run whose start fails (the system not ready any more) ends at once with its message and
    // leaves Run enabled.
    GetSystemState()->m_ready.SetValue(false);
    EXPECT_TRUE(press(winlite::VK_F1 + 4));
    EXPECT_FALSE(GetSystemState()->IsRunning());
    EXPECT_EQ(boxes_.size(), 1u) << testing::PrintToString(boxes_);
    EXPECT_FALSE(window->View().m_busy.Value());
    EXPECT_EQ(window->View().GetTitle(), "Jitter1");
    GetSystemState()->SetReady();
    EXPECT_EQ(frame.CommandState(mainframe::kRun), 0u);
    winlite::SetMessageSpy(nullptr);
    window->GetDocument()->SetModifiedFlag(false);
    window.reset();
    app.ExitInstance();
  }
  ports.reset();
  InstallJitterControl(false);
}

// The measurement commands that need an idle measurement follow the frame's active child window:
// a measurement window opened through the template, maximized or not, or another worksheet.
TEST_F(TavAppTest, TheIdleMeasurementCommandsFollowTheFramesActiveChildWindow) {
  DemoServer server;
  ASSERT_NO_FATAL_FAILURE(ServeAndInstallJitter(server));
  {
    CqzTavApp app;
    ASSERT_TRUE(app.InitInstance({}, "/opt/velmora/bin/gaugedesk")) << testing::PrintToString(boxes_);
    CqzWorkspaceModel* model = GetWorkspaceModel();
    // Save Measurement, Save Measurement As, View from Browser, Close and Remove Measurement,
    // Print, Print Preview.
    const auto idleCommands = [model] {
      std::string enabled;
      for (unsigned id : {32777u, 32778u, 32835u, 32816u, 32814u, 57607u, 57609u}) enabled += model->IsCommandEnabled(id) ? '1' : '0';
      return enabled;
    };
    EXPECT_EQ(model->GetActiveChildFrame(), nullptr);
    EXPECT_EQ(idleCommands(), "0000000");

    PendJitter(app);
    CqzMeasureDoc* doc = model->CreateMeasurement(app.Measurements().m_pendingItem);
    ASSERT_NE(doc, nullptr) << testing::PrintToString(boxes_);
    auto* window = dynamic_cast<CqzMeasureChildFrame*>(doc->GetWindow());
    ASSERT_NE(window, nullptr);
    bool maximized = true;
    EXPECT_EQ(model->GetActiveChildFrame(&maximized), window);
    EXPECT_FALSE(maximized);
    EXPECT_EQ(idleCommands(), "1111111");
    // View from Browser asks the active measurement's document for a web-page name.
    std::vector<winlite::FileDialogRequest> asked;
    winlite::SetFileDialogHandler([&](const winlite::FileDialogRequest& request, std::string&) {
      asked.push_back(request);
      return false;
    });
    app.MainFrame()->SendMessage(winlite::WM_COMMAND, mainframe::kViewFromBrowser);
    winlite::SetFileDialogHandler(nullptr);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].defaultExtension, "html");
    EXPECT_EQ(asked[0].fileName, "Jitter1");
    winlite::WINDOWPLACEMENT placement{};
    ASSERT_TRUE(winlite::GetWindowPlacement(window->m_hWnd, &placement));
    placement.showCmd = winlite::SW_SHOWMAXIMIZED;
    ASSERT_TRUE(winlite::SetWindowPlacement(window->m_hWnd, &placement));
    EXPECT_EQ(model->GetActiveChildFrame(&maximized), window);
    EXPECT_TRUE(maximized);
    // A busy measurement is not idle.
    window->View().m_busy.SetValue(true);
    EXPECT_EQ(idleCommands(), "0000000");
    window->View().m_busy.SetValue(false);

    // Another worksheet made active, with no active measurement, is an idle child too.
    {
      otlite::SECWorksheet other;
      ASSERT_TRUE(other.Create(app.MainFrame()->ClientArea(), "Other", {0, 0, 200, 100}));
      app.MainFrame()->ActivateWorksheet(other.m_hWnd);
      model->SetActiveItem(nullptr);
      EXPECT_EQ(model->GetActiveChildFrame(&maximized), &other);
      EXPECT_FALSE(maximized);
      EXPECT_EQ(idleCommands(), "1111111");
    }
    // Gone again, the measurement window is the newest child left.
    EXPECT_EQ(model->GetActiveChildFrame(), window);
    app.ExitInstance();
  }
  EXPECT_TRUE(boxes_.empty()) << testing::PrintToString(boxes_);
  InstallJitterControl(false);
}

// Closing the frame asks about each unsaved measurement, then the workspace; a Cancel keeps the
// frame, and what the user chose not to save then closes without another question.
TEST_F(TavAppTest, ClosingTheFrameAsksAboutUnsavedMeasurementsThenTheWorkspace) {
  DemoServer server;
  ASSERT_NO_FATAL_FAILURE(ServeAndInstallJitter(server));
  {
    CqzTavApp app;
    CqzMeasureDoc* doc = StartWithNewJitter(app);
    ASSERT_NE(doc, nullptr) << testing::PrintToString(boxes_);
    CqzWorkspaceModel* model = GetWorkspaceModel();
    ASSERT_TRUE(doc->IsModified());
    ASSERT_TRUE(model->IsModified());
    const std::string measurementQuestion = "Save changes to " + doc->GetTitle() + "?";
    const std::string workspaceQuestion = "Save changes to " + model->GetTitle() + "?";

    // Cancel at the measurement's question, then at the workspace's: the frame stays each time.
    CqzTavMainFrame& frame = *app.MainFrame();
    const winlite::HWND shown = frame.m_hWnd;
    answers_ = {winlite::IDCANCEL};
    frame.SendMessage(winlite::WM_CLOSE);
    EXPECT_TRUE(winlite::IsWindow(shown));
    answers_ = {winlite::IDNO, winlite::IDCANCEL};
    frame.SendMessage(winlite::WM_CLOSE);
    EXPECT_TRUE(winlite::IsWindow(shown));
    EXPECT_EQ(boxes_, (std::vector<std::string>{measurementQuestion, measurementQuestion, workspaceQuestion}));
    EXPECT_TRUE(model->IsModified());

    // No to both: the frame closes, both are marked saved and nothing asks again.
    boxes_.clear();
    answers_ = {winlite::IDNO, winlite::IDNO};
    frame.SendMessage(winlite::WM_CLOSE);
    EXPECT_FALSE(winlite::IsWindow(shown));
    EXPECT_EQ(boxes_, (std::vector<std::string>{measurementQuestion, workspaceQuestion}));
    EXPECT_FALSE(doc->IsModified());
    EXPECT_FALSE(model->IsModified());
    app.ExitInstance();
  }
  EXPECT_EQ(boxes_.size(), 2u) << testing::PrintToString(boxes_);
  InstallJitterControl(false);
}

TEST_F(TavAppTest, TheSessionsEndAsksAboutUnsavedWorkAndThenClosesTheMeasurements) {
  DemoServer server;
  ASSERT_NO_FATAL_FAILURE(ServeAndInstallJitter(server));
  {
    CqzTavApp app;
    CqzMeasureDoc* doc = StartWithNewJitter(app);
    ASSERT_NE(doc, nullptr) << testing::PrintToString(boxes_);
    CqzWorkspaceModel* model = GetWorkspaceModel();
    const std::string measurementQuestion = "Save changes to " + doc->GetTitle() + "?";
    CqzTavMainFrame& frame = *app.MainFrame();
    const winlite::HWND shown = frame.m_hWnd;

    // Cancel refuses the end of the session and keeps everything.
    answers_ = {winlite::IDCANCEL};
    EXPECT_EQ(frame.SendMessage(winlite::WM_QUERYENDSESSION), 0);
    EXPECT_EQ(boxes_, std::vector<std::string>{measurementQuestion});
    EXPECT_EQ(model->m_items.Value().size(), 1u);

    // No to both agrees: the measurement window is gone, the frame and the model stay until the
    // session really ends, which closes the frame without asking again.
    boxes_.clear();
    answers_ = {winlite::IDNO, winlite::IDNO};
    EXPECT_EQ(frame.SendMessage(winlite::WM_QUERYENDSESSION), 1);
    EXPECT_EQ(boxes_.size(), 2u) << testing::PrintToString(boxes_);
    EXPECT_TRUE(frame.GetWorksheets().empty());
    EXPECT_TRUE(winlite::IsWindow(shown));
    EXPECT_TRUE(HasWorkspaceModel());
    boxes_.clear();
    frame.SendMessage(winlite::WM_ENDSESSION, 1);
    EXPECT_FALSE(winlite::IsWindow(shown));
    EXPECT_TRUE(boxes_.empty()) << testing::PrintToString(boxes_);
    app.ExitInstance();
  }
  InstallJitterControl(false);
}

TEST_F(TavAppTest, APrintStartOpensTheFileAsksTheFrameForADirectPrintAndEnds) {
  DemoServer server;
  ASSERT_NO_FATAL_FAILURE(ServeAndInstallJitter(server));
  const std::string saved = testing::TempDir() + "gaugedesk_print_" + std::to_string(getpid()) + ".mcp";
  {
    CqzTavApp app;
    CqzMeasureDoc* doc = StartWithNewJitter(app);
    ASSERT_NE(doc, nullptr) << testing::PrintToString(boxes_);
    ASSERT_TRUE(doc->DoSave(saved, true)) << testing::PrintToString(boxes_);
    GetWorkspaceModel()->MarkMeasurementsSaved(true);
    app.ExitInstance();
  }
  ResetSystemState();
  boxes_.clear();
  // The print itself (direct, on the printer given) is the print manager's, tested with it.
  const struct {
    std::vector<std::string> line;
    std::size_t items;
  } cases[] = {{{"-p", saved}, 1}, {{"-pt", saved, "Laser", "winspool", "LPT1:"}, 1}, {{"-p", "/nonexistent/Gone.mcp"}, 0}};
  for (const auto& c : cases) {
    std::vector<unsigned> commands;
    winlite::SetMessageSpy([&commands](const winlite::MSG& msg) {
      if (msg.message == winlite::WM_COMMAND && msg.hwnd == (GetMainFrame() ? GetMainFrame()->m_hWnd : nullptr))
        commands.push_back(static_cast<unsigned>(msg.wParam));
    });
    {
      CqzTavApp app;
      EXPECT_FALSE(app.InitInstance(c.line, "/opt/velmora/bin/gaugedesk")) << c.line[1];
      EXPECT_FALSE(app.HasSplash());
      EXPECT_EQ(GetWorkspaceModel()->m_items.Value().size(), c.items) << c.line[1];
      app.ExitInstance();
    }
    winlite::SetMessageSpy(nullptr);
    EXPECT_EQ(commands, c.items ? std::vector<unsigned>{mainframe::kPrintDirect} : std::vector<unsigned>{}) << c.line[1];
    ResetSystemState();
  }
  // The missing file was told.
  EXPECT_EQ(boxes_.size(), 1u) << testing::PrintToString(boxes_);
  std::remove(saved.c_str());
  InstallJitterControl(false);
}

}  // namespace

namespace {

// A workspace whose measurement was saved connected, reopened after its ports have left the
// server: the measurement asks to open offline, and Yes opens it offline in the workspace.
TEST_F(TavAppTest, AWorkspaceWhoseMeasurementsPortsAreGoneOpensItOfflineWhenTheUserAgrees) {
  DemoServer server;
  std::unique_ptr<HeldJitterPorts> ports;
  ASSERT_NO_FATAL_FAILURE(ServeHoldPortsAndInstallJitter(server, ports));
  const std::string folder = testing::TempDir() + "gaugedesk_offline_" + std::to_string(getpid());
  std::filesystem::create_directories(folder);
  const std::string workspace = folder + "/Offline.mws";
  {
    CqzTavApp app;
    ASSERT_TRUE(app.InitInstance({}, "/opt/velmora/bin/gaugedesk")) << testing::PrintToString(boxes_);
    PendJitter(app);
    CqzMeasureDoc* doc = GetWorkspaceModel()->CreateMeasurement(app.Measurements().m_pendingItem);
    ASSERT_NE(doc, nullptr) << testing::PrintToString(boxes_);
    ASSERT_TRUE(doc->DoSave(folder + "/Jitter1.mcp", true)) << testing::PrintToString(boxes_);
    ASSERT_TRUE(GetWorkspaceModel()->DoSave(workspace, true)) << testing::PrintToString(boxes_);
    answers_ = {winlite::IDNO, winlite::IDNO};
    app.MainFrame()->SendMessage(winlite::WM_CLOSE);
    app.ExitInstance();
  }
  ports.reset();
  ResetSystemState();
  boxes_.clear();
  answers_ = {winlite::IDYES};
  {
    CqzTavApp app;
    ASSERT_TRUE(app.InitInstance({}, "/opt/velmora/bin/gaugedesk")) << testing::PrintToString(boxes_);
    winlite::SetFileDialogHandler([&](const winlite::FileDialogRequest&, std::string& path) {
      path = workspace;
      return true;
    });
    app.MainFrame()->SendMessage(winlite::WM_COMMAND, mainframe::kOpenWorkspace);
    winlite::SetFileDialogHandler(nullptr);
    ASSERT_FALSE(boxes_.empty());
    EXPECT_EQ(boxes_[0].rfind("Failed to open measurement in a connected state\ndue to the following error(s):\n\n", 0), 0u)
        << boxes_[0];
    EXPECT_NE(boxes_[0].find("\n\nWould you like to open the file in offline mode?"), std::string::npos) << boxes_[0];
    EXPECT_EQ(boxes_.size(), 1u) << testing::PrintToString(boxes_);
    EXPECT_EQ(GetWorkspaceModel()->GetPathName(), workspace);
    CqzMDICollectionItem* item = GetWorkspaceModel()->GetItem(0);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->m_open);
    ASSERT_NE(item->m_measurement, nullptr);
    // Offline the measurement answers from its stored values: it cannot run.
    GetSystemState()->SetReady();
    ASSERT_NE(GetWorkspaceModel()->m_activeMeasurement.Value(), nullptr);
    EXPECT_EQ(app.MainFrame()->CommandState(mainframe::kRun), winlite::MFS_GRAYED);
    answers_ = {winlite::IDNO, winlite::IDNO};
    app.MainFrame()->SendMessage(winlite::WM_CLOSE);
    app.ExitInstance();
  }
  std::filesystem::remove_all(folder);
  InstallJitterControl(false);
}

}  // namespace
