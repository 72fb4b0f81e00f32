// pageframe_test.cpp - the flags page in the property frame of the test control, as a user drives
// it: an entry with multiplier and unit and a check box applied together with the control's
// drawing switched off, a refusal shown and the page kept dirty, and no check while Escape is held
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "../winlitefixture.h"
#include "com/activation.h"
#include "com/server.h"
#include "flagspage.h"
#include "pagescontrol.h"
#include "registry/scopedregistryroot.h"
#include "vyrbuildtree.h"
#include "winlite/controls.h"
#include "winlite/dialogkeys.h"
#include "winlite/messages.h"
#include "winlite/msgbox.h"
#include "winlite/testdriver.h"

namespace {

using namespace winlite;

class PageFrameTest : public NqzTools::wintest::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_EQ(com::RegisterServerLibrary(VyrBuildTreePath("lib/libqzframework_testcontrol.so"), false), S_OK);
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    ASSERT_EQ(PagesControl::CreateInstance(nullptr, IID_IUnknown, object.ReceiveVoid()), S_OK);
    control = static_cast<PagesControl*>(static_cast<ITestPagesControl*>(object.Get()));
    control->propertyPages = {kFlagsPageClsid};
    ASSERT_EQ(control->put_StartDelay(0.25), S_OK);
    control->calls.clear();
    previousBoxes = SetMessageBoxHandler([this](const MessageBoxRequest& box) {
      boxes.push_back(box.caption + ": " + box.text);
      return IDOK;
    });
  }
  void TearDown() override {
    SetKeyHeld(VK_ESCAPE, false);
    SetMessageBoxHandler(previousBoxes);
    object.Reset();
    CoFreeUnusedLibraries();
    CoUninitialize();
    WindowTest::TearDown();
  }
  // Shows the pages while the user, on a thread of its own, works in the frame.
  void RunFrame(const std::function<void(HWND frame)>& user) {
    std::atomic<bool> done{false};
    std::thread userThread([&] {
      if (const HWND frame = driver.WaitForWindow("TestPages Properties")) user(frame);
      done = true;
    });
    const RECT position{20, 30, 420, 330};
    EXPECT_EQ(control->ShowPropertyPages(&position, window_), S_OK);
    driver.ServeUntil([&] { return done.load(); });
    userThread.join();
  }
  // The control of the shown page.
  HWND PageItem(HWND frame, int id) {
    HWND item = nullptr;
    driver.OnGui([&] {
      for (HWND child : GetChildren(frame))
        if (HWND found = GetDlgItem(child, id)) item = found;
    });
    return item;
  }
  // The user selects the delay's text and types over it.
  void RetypeDelay(HWND frame, const std::string& text) {
    const HWND delay = PageItem(frame, FlagsPage::kDelayId);
    driver.Click(delay);
    driver.OnGui([&] { SendMessage(delay, EM_SETSEL, 0, -1); });
    driver.Type(delay, text);
  }
  bool ApplyEnabled(HWND frame) {
    bool enabled = false;
    driver.OnGui([&] { enabled = IsWindowEnabled(GetDlgItem(frame, kPropertyFrameApply)); });
    return enabled;
  }

  registry::ScopedRegistryRoot root;
  TestDriver driver{backend_};
  com::ComPtr<IUnknown> object;
  PagesControl* control = nullptr;
  std::vector<std::string> boxes;
  MessageBoxHandler previousBoxes;
};

TEST_F(PageFrameTest, ApplyPutsTheTypedDelayAndTheCheckBoxWithTheDrawingOff) {
  std::string shown;
  RunFrame([&](HWND frame) {
    shown = driver.Text(PageItem(frame, FlagsPage::kDelayId));
    RetypeDelay(frame, "5ms");
    driver.Click(PageItem(frame, FlagsPage::kAnalyzerId));
    driver.Click(GetDlgItem(frame, kPropertyFrameApply));
    driver.Click(GetDlgItem(frame, IDCANCEL));
  });
  EXPECT_EQ(shown, "250 ms");
  EXPECT_EQ(control->calls,
            (std::vector<std::string>{"redraw off", "StartDelay 0.005000", "UseAnalyzerSettings true", "redraw on"}));
  EXPECT_TRUE(boxes.empty());
  EXPECT_TRUE(control->Redrawing());
}

TEST_F(PageFrameTest, ARefusedDelayIsShownAndThePageStaysDirty) {
  control->refuseDelay = true;
  bool applyAfter = false;
  RunFrame([&](HWND frame) {
    RetypeDelay(frame, "5ms");
    driver.Click(GetDlgItem(frame, kPropertyFrameApply));
    applyAfter = ApplyEnabled(frame);
    driver.Click(GetDlgItem(frame, IDCANCEL));
  });
  EXPECT_EQ(boxes, (std::vector<std::string>{
                       "Settings Error - StartDelay: The start delay must lie between 0 and 100 seconds."}));
  EXPECT_EQ(control->calls, (std::vector<std::string>{"redraw off", "StartDelay 0.005000", "redraw on"}));
  EXPECT_TRUE(applyAfter);
  double delay = 0;
  control->get_StartDelay(&delay);
  EXPECT_DOUBLE_EQ(delay, 0.25);
}

TEST_F(PageFrameTest, LeavingAnInvalidEntryWithEscapeHeldShowsNoBox) {
  RunFrame([&](HWND frame) {
    RetypeDelay(frame, "5mms");
    SetKeyHeld(VK_ESCAPE, true);
    driver.Click(PageItem(frame, FlagsPage::kMaxErrorId));
    SetKeyHeld(VK_ESCAPE, false);
    driver.Click(GetDlgItem(frame, IDCANCEL));
  });
  EXPECT_TRUE(boxes.empty());
  EXPECT_TRUE(control->calls.empty());
}

}  // namespace
