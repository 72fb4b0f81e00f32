// mainframehelp_test.cpp - the main frame's help requests: a context opened in the help file, the
// product's help, the workspace tree's help message, and the box for a missing help file
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "display/headless.h"
#include "framework/qzMainFrameBars.h"
#include "framework/qzTavMainFrame.h"
#include "mfclite/profile.h"
#include "registry/scopedregistryroot.h"
#include "winlite/controls.h"
#include "winlite/htmlhelp.h"
#include "winlite/messages.h"
#include "winlite/messagespy.h"
#include "winlite/msgbox.h"
#include "mfclite/commandhelp.h"
#include "winlite/window.h"
#include "workspacemodel/qzWorkspaceModel.h"

namespace {

namespace fs = std::filesystem;

class MainFrameHelpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    winlite::Startup(backend_);
    std::string pattern = (fs::temp_directory_path() / "mainframehelp.XXXXXX").string();
    folder_ = ::mkdtemp(pattern.data());
    // Help is deliberately not created here: a test starts without a help file unless it calls
    // InstallHelpFile.
    fs::create_directories(folder_ / "bin");
    mfclite::SetRegistryKey("Velmora", "Velmora 38605 Measurement");
    // Answers each box at once, so no test waits for a user, and keeps its text for the checks.
    winlite::SetMessageBoxHandler([this](const winlite::MessageBoxRequest& request) {
      boxes_.push_back(request.text);
      return winlite::IDOK;
    });
    // The request list lives in winlite, not in the fixture, so it is emptied here as well as in
    // TearDown.
    winlite::ClearHelpRequests();
  }
  void TearDown() override {
    // The frame has to go while winlite is still running, so it is destroyed ahead of Shutdown.
    // The box handler holds this fixture's pointer and is taken off before the fixture dies.
    frame_.reset();
    winlite::SetMessageBoxHandler(nullptr);
    winlite::ClearHelpRequests();
    winlite::Shutdown();
    fs::remove_all(folder_);
  }
  // The frame of a program in <folder>/bin; its help file is <folder>/Help/gaugedesk.CHM.
  void MakeFrame() {
    frame_ = std::make_unique<CqzTavMainFrame>();
    ASSERT_TRUE(frame_->LoadFrame({0, 0, 800, 600}, (folder_ / "bin" / "gaugedesk").string()));
  }
  std::string HelpFile() const { return (folder_ / "Help" / "gaugedesk.CHM").string(); }
  void InstallHelpFile() {
    fs::create_directories(folder_ / "Help");
    std::ofstream(HelpFile()) << "help";
  }
  // The expected request for a context when no settings name another file: the help path with its
  // default context after the ">", as GetHelpPath gives it.
  winlite::HelpRequest Request(std::uintptr_t context) const {
    return {HelpFile() + ">$global_context", winlite::HH_HELP_CONTEXT, context};
  }

  registry::ScopedRegistryRoot registry_;
  display::HeadlessBackend backend_;
  fs::path folder_;
  std::vector<std::string> boxes_;
  std::unique_ptr<CqzTavMainFrame> frame_;
};

TEST_F(MainFrameHelpTest, AContextOpensInTheHelpFileAndOtherRequestsOpenTheProductsHelp) {
  InstallHelpFile();
  MakeFrame();
  EXPECT_EQ(frame_->GetHelpPath(), HelpFile() + ">$global_context");
  frame_->WinHelp(0x21F40, CqzTavMainFrame::kHelpContext);
  // 3 is not the context command, so the 7 is ignored and the product's context 0x20080 opens,
  // just as for the Help command sent next.
  frame_->WinHelp(7, 3);
  frame_->SendMessage(winlite::WM_COMMAND, mainframe::kHelp, 0);
  EXPECT_EQ(winlite::HelpRequests(), (std::vector<winlite::HelpRequest>{Request(0x21F40), Request(0x20080), Request(0x20080)}));
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(MainFrameHelpTest, AHelpRequestCancelsTheModesOfTheFrameItsWindowsAndTheCaptureHolder) {
  MakeFrame();
  // Created without a parent, so it is not one of the frame's windows; holding the capture is what
  // brings it the cancel message.
  const winlite::HWND other = winlite::CreateWindow(winlite::WC_STATIC, "Other", 0, {0, 0, 50, 50}, nullptr, 0);
  ASSERT_NE(other, nullptr);
  winlite::SetCapture(other);
  std::vector<winlite::HWND> cancelled;
  // The spy refers to the local vector, so it is removed before the test ends.
  winlite::SetMessageSpy([&cancelled](const winlite::MSG& msg) {
    if (msg.message == winlite::WM_CANCELMODE) cancelled.push_back(msg.hwnd);
  });
  frame_->WinHelp(7, 3);
  winlite::SetMessageSpy(nullptr);
  winlite::ReleaseCapture();
  // Exactly one message each: the frame itself, a window nested inside it, and the capture holder
  // outside it.
  for (const winlite::HWND window : {frame_->m_hWnd, frame_->WorkspaceBar().Tree().m_hWnd, other})
    EXPECT_EQ(std::count(cancelled.begin(), cancelled.end(), window), 1);
  winlite::DestroyWindow(other);
}

TEST_F(MainFrameHelpTest, TheWorkspaceTreesHelpIsItsOwnContextOrTheOneTheMessageBrings) {
  InstallHelpFile();
  MakeFrame();
  CqzWorkspaceTreeCtrl& tree = frame_->WorkspaceBar().Tree();
  // With 0 as the last argument the tree uses its own context, 0x21388; a value there, such as
  // 0x20123, takes its place. Both return 1, so the message counts as handled.
  EXPECT_EQ(tree.SendMessage(mfclite::WM_COMMANDHELP, 0, 0), 1);
  EXPECT_EQ(tree.SendMessage(mfclite::WM_COMMANDHELP, 0, 0x20123), 1);
  EXPECT_EQ(winlite::HelpRequests(), (std::vector<winlite::HelpRequest>{Request(0x21388), Request(0x20123)}));
}

TEST_F(MainFrameHelpTest, F1OpensTheHelpOfTheFocusWindowOrElseTheProducts) {
  InstallHelpFile();
  MakeFrame();
  const winlite::HWND tree = frame_->WorkspaceBar().Tree().m_hWnd;
  // In the tree its own context; in the client area, which has none, the product's; Shift+F1
  // is another command.
  EXPECT_TRUE(frame_->PreTranslateMessage({tree, winlite::WM_KEYDOWN, winlite::VK_F1, 0}));
  EXPECT_TRUE(frame_->PreTranslateMessage({frame_->ClientArea(), winlite::WM_KEYDOWN, winlite::VK_F1, 0}));
  // The result is left unchecked; the two requests expected below show that this key opened no
  // help.
  frame_->PreTranslateMessage({frame_->ClientArea(), winlite::WM_KEYDOWN, winlite::VK_F1, winlite::MK_SHIFT});
  EXPECT_EQ(winlite::HelpRequests(), (std::vector<winlite::HelpRequest>{Request(0x21388), Request(0x20080)}));
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(MainFrameHelpTest, AMissingHelpFileIsToldInABoxAndNothingOpens) {
  MakeFrame();
  // The box names the plain file, without the ">$global_context" that the help path carries.
  const std::string missing = "Couldn't find " + HelpFile() + ".\nEnsure help system is installed";
  frame_->WinHelp(0x21388, CqzTavMainFrame::kHelpContext);
  frame_->SendMessage(winlite::WM_COMMAND, mainframe::kHelp, 0);
  // Two boxes, one per request: a context and the Help command both check for the file, and an
  // earlier failure doesn't silence the next.
  EXPECT_EQ(boxes_, (std::vector<std::string>{missing, missing}));
  EXPECT_TRUE(winlite::HelpRequests().empty());
}

}  // namespace
