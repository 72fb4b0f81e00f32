// propertyframe_test.cpp - the six spectral-jitter pages in the property frame, each made by its
// class id, over a control measuring on the demonstration system, as a user drives the frame: the
// tabs by the pages' titles, a page shown by its tab, and OK applying what was typed
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

#include "sjpagefixture.h"
#include "winlite/dialog.h"
#include "winlite/testdriver.h"

namespace {

using winlite::HWND;

class SpecJitPropertyFrameTest : public SpecJitPageTest {
 protected:
  // Shows the pages while the user, on a thread of their own, works in the frame.
  void RunFrame(const std::function<void(HWND frame)>& user) {
    std::atomic<bool> done{false};
    std::thread userThread([&] {
      const HWND frame = driver.WaitForWindow("Spectral Jitter Properties");
      EXPECT_NE(frame, nullptr);
      if (frame != nullptr) user(frame);
      done = true;
    });
    const CLSID pages[] = {sjpage::kSystemClsid,   sjpage::kPortsClsid, sjpage::kParametersClsid,
                           sjpage::kPassFailClsid, sjpage::kViewClsid,  sjpage::kConnectClsid};
    IUnknown* objects[] = {control.Get()};
    EXPECT_EQ(OleCreatePropertyFrame(window_, 20, 30, u"Spectral Jitter", 1, objects, 6, pages, 1024, 0, nullptr),
              S_OK);
    driver.ServeUntil([&] { return done.load(); });
    userThread.join();
  }
  // The control of the shown page.
  HWND PageItem(HWND frame, int id) {
    HWND item = nullptr;
    driver.OnGui([&] {
      for (HWND child : winlite::GetChildren(frame))
        if (HWND found = winlite::GetDlgItem(child, id); found && winlite::IsWindowVisible(child)) item = found;
    });
    return item;
  }
  HWND Tab(HWND frame, int index) { return winlite::GetDlgItem(frame, kPropertyFrameFirstTab + index); }

  winlite::TestDriver driver{backend_};
};

TEST_F(SpecJitPropertyFrameTest, TheSixPagesAreTabsAndOkAppliesWhatWasTypedOnTheViewPage) {
  Create();
  std::vector<std::string> titles;
  std::string depth;
  RunFrame([&](HWND frame) {
    for (int i = 0; i < 6; ++i) titles.push_back(driver.Text(Tab(frame, i)));
    driver.Click(Tab(frame, 2));
    driver.OnGui([&] {
      const HWND combo = PageItem(frame, CqzSpectralJitterPropPageParameters::kDepthId);
      const winlite::LRESULT at = winlite::SendMessage(combo, winlite::CB_GETCURSEL, 0, 0);
      if (at >= 0)
        winlite::SendMessage(combo, winlite::CB_GETLBTEXT, winlite::WPARAM(at),
                             reinterpret_cast<winlite::LPARAM>(&depth));
    });
    driver.Click(Tab(frame, 4));
    const HWND threshold = PageItem(frame, CqzSpectralJitterPropPageView::kThresholdId);
    driver.Click(threshold);
    driver.OnGui([&] { winlite::SendMessage(threshold, winlite::EM_SETSEL, 0, -1); });
    driver.Type(threshold, "-40 dB");
    driver.Click(winlite::GetDlgItem(frame, winlite::IDOK));
  });
  EXPECT_EQ(titles, (std::vector<std::string>{"System", "Ports", "Parameters", "Pass/Fail", "View", "Connection"}));
  EXPECT_EQ(depth, "16 Kbit");
  double value = 0;
  PowerUnitsEnums units = PowerLinear;
  ASSERT_EQ(control->GetNoiseThreshold(&value, &units), S_OK);
  EXPECT_EQ(units, PowerDB);
  EXPECT_DOUBLE_EQ(value, -40);
  EXPECT_TRUE(boxes.empty()) << boxes.front();
}

}  // namespace
