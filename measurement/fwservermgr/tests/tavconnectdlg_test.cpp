// tavconnectdlg_test.cpp - the Connection dialog against the firmware server program on
// loopback: the servers offered with the one used last selected, LOCALHOST bringing the local
// port, a dead port refused with its message, a live one connected
#include <gtest/gtest.h>

#include <stdlib.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "connectsetup.h"
#include "display/headless.h"
#include "framework/qzRegistryPaths.h"
#include "framework/qzTavGlobals.h"
#include "fwservermgr/qzTavConnectDlg.h"
#include "mfclite/ccombobox.h"
#include "qzcommon/qzRegKey.h"
#include "registry/scopedregistryroot.h"
#include "rigapitesting/liveserver.h"
#include "testsupport/demoserver.h"
#include "winlite/controls/combobox.h"
#include "winlite/messages.h"
#include "winlite/messagebeep.h"
#include "winlite/msgbox.h"
#include "winlite/testdriver.h"
#include "winlite/window.h"
#include "workspacemodel/qzCMDBase.h"
#include "workspacemodel/qzSystemState.h"
#include "workspacemodel/qzWorkspaceModel.h"

namespace {

class TavConnectDlgTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(LiveServer::Shared().Running()) << LiveServer::Shared().Output(); }
  void SetUp() override {
    // The search for servers asks loopback alone.
    setenv("VYRKESSDISCOVERY", "127.0.0.1", 1);
    winlite::Startup(backend_);
    winlite::SetMessageBoxHandler([this](const winlite::MessageBoxRequest& request) {
      boxes_.push_back(request.text);
      return 1;
    });
    StartFromLoopbackServer();
  }
  void TearDown() override {
    dialog_.reset();
    CqzWorkspaceModel::ReleaseInstance();
    winlite::SetMessageBoxHandler(nullptr);
    winlite::Shutdown();
  }
  // The dialog shown modeless, its fields as the user typed them, and the servers it searches
  // for in the list once the search has ended.
  void Show() {
    dialog_ = std::make_unique<CqzTavConnectDlg>(nullptr);
    ASSERT_TRUE(dialog_->Create());
    while (CqzTavConnectDlg::SearchingServers()) std::this_thread::yield();
    winlite::ProcessPending();
  }
  mfclite::CComboBox Servers() const { return mfclite::CComboBox(dialog_->GetDlgItem(CqzTavConnectDlg::kServerBox)); }
  std::vector<std::string> Offered() const {
    std::vector<std::string> names;
    for (int index = 0; index < Servers().GetCount(); ++index) names.push_back(Servers().GetLBText(index));
    return names;
  }
  void Type(const std::string& server, const std::string& port) {
    winlite::SetWindowText(dialog_->GetDlgItem(CqzTavConnectDlg::kServerBox), server);
    winlite::SetWindowText(dialog_->GetDlgItem(CqzTavConnectDlg::kPortEdit), port);
  }

  registry::ScopedRegistryRoot registry_;
  display::HeadlessBackend backend_;
  std::vector<std::string> boxes_;
  std::unique_ptr<CqzTavConnectDlg> dialog_;
};

TEST_F(TavConnectDlgTest, TheServerUsedLastIsOfferedBesideLocalhostAndSelected) {
  Show();
  EXPECT_EQ(dialog_->GetWindowText(), "Connection");
  EXPECT_EQ(Offered(), (std::vector<std::string>{"127.0.0.1", "LOCALHOST"}));
  EXPECT_EQ(Servers().GetLBText(Servers().GetCurSel()), "127.0.0.1");
  EXPECT_EQ(dialog_->GetDlgItemText(CqzTavConnectDlg::kPortEdit), "2203");
  EXPECT_FALSE(winlite::IsWindowVisible(dialog_->GetDlgItem(1030)));
  // The file row is hidden: typing goes into the server box.
  EXPECT_EQ(winlite::GetFocus(), dialog_->GetDlgItem(CqzTavConnectDlg::kServerBox));
  // Choosing LOCALHOST brings the local port back.
  winlite::SetWindowText(dialog_->GetDlgItem(CqzTavConnectDlg::kPortEdit), "9999");
  Servers().SetCurSel(1);
  dialog_->SendMessage(winlite::WM_COMMAND, winlite::MAKEWPARAM(CqzTavConnectDlg::kServerBox, winlite::CBN_SELCHANGE),
                       0);
  EXPECT_EQ(dialog_->GetDlgItemText(CqzTavConnectDlg::kPortEdit), "2203");
  EXPECT_TRUE(boxes_.empty()) << testing::PrintToString(boxes_);
}

// Connected, the dialog offers the server and the port in use (not the local port), also when
// it opens while the search for servers is still under way; OK as offered stays with them.
TEST_F(TavConnectDlgTest, TheServerAndPortInUseAreOfferedAtOnce) {
  CqzFWSConnect& connection = GetWorkspaceModel()->m_serverMgr.m_connection;
  ASSERT_EQ(connection.OpenConnection("127.0.0.1", LiveServer::Shared().Port().c_str()), 0);
  dialog_ = std::make_unique<CqzTavConnectDlg>(nullptr);
  ASSERT_TRUE(dialog_->Create());
  EXPECT_EQ(dialog_->GetDlgItemText(CqzTavConnectDlg::kPortEdit), LiveServer::Shared().Port());
  EXPECT_EQ(winlite::GetWindowText(dialog_->GetDlgItem(CqzTavConnectDlg::kServerBox)), "127.0.0.1");
  while (CqzTavConnectDlg::SearchingServers()) std::this_thread::yield();
  winlite::ProcessPending();
  EXPECT_EQ(Servers().GetLBText(Servers().GetCurSel()), "127.0.0.1");
  EXPECT_EQ(dialog_->GetDlgItemText(CqzTavConnectDlg::kPortEdit), LiveServer::Shared().Port());
  dialog_->OnOK();
  EXPECT_TRUE(boxes_.empty()) << testing::PrintToString(boxes_);
  EXPECT_EQ(connection.m_port, LiveServer::Shared().Port());
}

TEST_F(TavConnectDlgTest, ADeadServerIsRefusedAndTheDialogStaysOpen) {
  Show();
  Type("127.0.0.1", std::to_string(FreeServerPort()));
  winlite::ClearMessageBeeps();
  dialog_->OnOK();
  EXPECT_EQ(boxes_, std::vector<std::string>{
                        "Connection test failed - Server name or port is invalid or server is not responding"});
  EXPECT_EQ(winlite::MessageBeeps().size(), 1u);
  EXPECT_NE(dialog_->m_hWnd, nullptr);
  EXPECT_EQ(Servers().GetCurSel(), 0);
  EXPECT_TRUE(winlite::IsWindowEnabled(dialog_->GetDlgItem(winlite::IDOK)));
  EXPECT_FALSE(GetWorkspaceModel()->m_serverMgr.m_connection.m_open);
}

TEST_F(TavConnectDlgTest, ALiveServerIsTestedAndConnected) {
  Show();
  Type("127.0.0.1", LiveServer::Shared().Port());
  dialog_->OnOK();
  EXPECT_TRUE(boxes_.empty()) << testing::PrintToString(boxes_);
  const CqzFWSConnect& connection = GetWorkspaceModel()->m_serverMgr.m_connection;
  EXPECT_TRUE(connection.m_open);
  EXPECT_STREQ(connection.m_server, "127.0.0.1");
  EXPECT_EQ(connection.m_port, LiveServer::Shared().Port());
}

TEST_F(TavConnectDlgTest, TheServerConnectionCommandCancelledLeavesTheConnectionAlone) {
  winlite::TestDriver driver(backend_);
  std::atomic<bool> done{false};
  std::thread user([&] {
    // The dialog comes up at once; its list fills while it shows.
    const winlite::HWND shown = driver.WaitForWindow("Connection", 120000);
    if (shown) driver.Click(winlite::GetDlgItem(shown, winlite::IDCANCEL));
    done = true;
  });
  EXPECT_FALSE(CqzCMDFWSconnect().Execute());
  driver.ServeUntil([&] { return done.load(); });
  user.join();
  EXPECT_FALSE(GetWorkspaceModel()->m_serverMgr.m_connection.m_open);
  EXPECT_TRUE(boxes_.empty()) << testing::PrintToString(boxes_);
}

}  // namespace
