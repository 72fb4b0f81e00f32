// propertyframe_test.cpp - the six spectral-jitter pages in the property frame, each made by its
// class id, over a control measuring on the demonstration system, as a user drives the frame: the
// tabs by the pages' titles, a page shown by its tab, OK applying what was typed, and the tab keys
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

#include "propertyvalue.h"
#include "sjpagefixture.h"
#include "com/propertyframe.h"
#include "display/keycodes.h"
#include "winlite/controls/combobox.h"
#include "winlite/controls/listbox.h"
#include "winlite/dialog.h"
#include "winlite/messages.h"
#include "winlite/testdriver.h"

namespace {

using winlite::HWND;

class SpecJitPropertyFrameTest : public SpecJitPageTest {
 protected:
  // Shows the pages (the six of the component unless others are given) while the user, on a
  // thread of their own, works in the frame.
  void RunFrame(const std::function<void(HWND frame)>& user, std::vector<CLSID> pages = {}) {
    if (pages.empty())
      pages = {sjpage::kSystemClsid,   sjpage::kPortsClsid, sjpage::kParametersClsid,
               sjpage::kPassFailClsid, sjpage::kViewClsid,  sjpage::kConnectClsid};
    std::atomic<bool> done{false};
    std::thread userThread([&] {
      const HWND frame = driver.WaitForWindow("Spectral Jitter Properties");
      EXPECT_NE(frame, nullptr);
      if (frame != nullptr) user(frame);
      done = true;
    });
    IUnknown* objects[] = {control.Get()};
    EXPECT_EQ(OleCreatePropertyFrame(window_, 20, 30, u"Spectral Jitter", 1, objects, ULONG(pages.size()), pages.data(),
                                     1024, 0, nullptr),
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
  std::string depth, depthAgain;
  RunFrame([&](HWND frame) {
    for (int i = 0; i < 6; ++i) titles.push_back(driver.Text(Tab(frame, i)));
    const auto shownDepth = [&] {
      std::string text;
      driver.Click(Tab(frame, 2));
      driver.OnGui([&] {
        const HWND combo = PageItem(frame, CqzSpectralJitterPropPageParameters::kDepthId);
        const winlite::LRESULT at = winlite::SendMessage(combo, winlite::CB_GETCURSEL, 0, 0);
        if (at >= 0)
          winlite::SendMessage(combo, winlite::CB_GETLBTEXT, winlite::WPARAM(at), reinterpret_cast<winlite::LPARAM>(&text));
      });
      return text;
    };
    depth = shownDepth();
    driver.Click(Tab(frame, 4));
    const HWND threshold = PageItem(frame, CqzSpectralJitterPropPageView::kThresholdId);
    driver.Click(threshold);
    driver.OnGui([&] { winlite::SendMessage(threshold, winlite::EM_SETSEL, 0, -1); });
    driver.Type(threshold, "-40 dB");
    // Back on the Parameters page, its fields show the control's values again; OK applies the
    // View page's edit though it no longer shows.
    depthAgain = shownDepth();
    driver.Click(winlite::GetDlgItem(frame, winlite::IDOK));
  });
  EXPECT_EQ(titles, (std::vector<std::string>{"System", "Ports", "Parameters", "Pass/Fail", "View", "Connection"}));
  EXPECT_EQ(depth, "16 Kbit");
  EXPECT_EQ(depthAgain, "16 Kbit");
  double value = 0;
  PowerUnitsEnums units = PowerLinear;
  ASSERT_EQ(control->GetNoiseThreshold(&value, &units), S_OK);
  EXPECT_EQ(units, PowerDB);
  EXPECT_DOUBLE_EQ(value, -40);
  EXPECT_TRUE(boxes.empty()) << boxes.front();
}

// The keys walk the frame as a person expects: it opens in the first page's first field, Tab
// goes from field to field of the page, selecting a field's text so that typing replaces it, and
// on out to the frame's buttons; Ctrl+Tab and Ctrl+Shift+Tab switch pages.
TEST_F(SpecJitPropertyFrameTest, TabWalksThePagesFieldsAndCtrlTabSwitchesPages) {
  Create();
  using ParametersPage = CqzSpectralJitterPropPageParameters;
  namespace key = display::key_code;
  std::vector<int> focused;
  std::string offset;
  std::vector<bool> viewShown;
  RunFrame(
      [&](HWND frame) {
        const auto focus = [&] {
          HWND now = nullptr;
          driver.OnGui([&] { now = winlite::GetFocus(); });
          focused.push_back(winlite::GetDlgCtrlID(now));
        };
        const auto viewIsShown = [&] {
          driver.OnGui([&] {
            viewShown.push_back(winlite::SendMessage(Tab(frame, 1), winlite::BM_GETCHECK, 0, 0) == winlite::BST_CHECKED);
          });
        };
        focus();
        driver.Key(frame, key::kTab);
        focus();
        driver.Type(frame, "7");
        driver.OnGui([&] { offset = winlite::GetWindowText(PageItem(frame, ParametersPage::kOffsetId)); });
        driver.Key(frame, key::kTab);
        focus();
        for (int i = 0; i < 3; ++i) {
          driver.Key(frame, key::kTab);
          focus();
        }
        driver.Key(frame, key::kBacktab, display::modifier::kShift);
        focus();
        for (int i = 0; i < 4; ++i) {
          driver.Key(frame, key::kTab);
          focus();
        }
        driver.Key(frame, key::kTab, display::modifier::kControl);
        viewIsShown();
        driver.Key(frame, key::kBacktab, display::modifier::kControl | display::modifier::kShift);
        viewIsShown();
        focus();
        driver.Click(winlite::GetDlgItem(frame, winlite::IDCANCEL));
      },
      {sjpage::kParametersClsid, sjpage::kViewClsid});
  // The typed offset enabled Apply; the tab row is one stop, after the buttons and before the page.
  EXPECT_EQ(focused, (std::vector<int>{ParametersPage::kDepthId, ParametersPage::kOffsetId, ParametersPage::kWindowId,
                                       winlite::IDOK, winlite::IDCANCEL, kPropertyFrameApply, winlite::IDCANCEL,
                                       kPropertyFrameApply, kPropertyFrameFirstTab, ParametersPage::kDepthId,
                                       ParametersPage::kOffsetId, ParametersPage::kDepthId}));
  EXPECT_EQ(offset, "7") << "the offset's text was selected as Tab came to it";
  EXPECT_EQ(viewShown, (std::vector<bool>{true, false}));
  EXPECT_TRUE(boxes.empty()) << boxes.front();
}

// The system's colour page lists the control's two colour properties, shows the chosen one's
// colour and sets the colour picked for it on OK.
TEST_F(SpecJitPropertyFrameTest, TheSystemColourPageSetsThePickedStandardColourOfTheChosenProperty) {
  Create();
  ASSERT_EQ(control->put_ForeColor(0x000000), S_OK);
  std::string title;
  std::vector<std::string> names;
  winlite::LRESULT shown = -2;
  RunFrame(
      [&](HWND frame) {
        title = driver.Text(Tab(frame, 0));
        const HWND property = PageItem(frame, kStockColorProperty);
        const HWND colours = PageItem(frame, kStockColorList);
        driver.OnGui([&] {
          for (int i = 0; i < winlite::SendMessage(property, winlite::CB_GETCOUNT, 0, 0); ++i) {
            std::string name;
            winlite::SendMessage(property, winlite::CB_GETLBTEXT, winlite::WPARAM(i), reinterpret_cast<winlite::LPARAM>(&name));
            names.push_back(name);
          }
          // The page hears of the choices as the lists tell it of a click.
          const HWND page = winlite::GetParent(property);
          winlite::SendMessage(property, winlite::CB_SETCURSEL, 1, 0);
          winlite::SendMessage(page, winlite::WM_COMMAND, winlite::MAKEWPARAM(kStockColorProperty, winlite::CBN_SELCHANGE),
                               reinterpret_cast<winlite::LPARAM>(property));
          shown = winlite::SendMessage(colours, winlite::LB_GETCURSEL, 0, 0);
          winlite::SendMessage(colours, winlite::LB_SETCURSEL, 9, 0);
          winlite::SendMessage(page, winlite::WM_COMMAND, winlite::MAKEWPARAM(kStockColorList, winlite::LBN_SELCHANGE),
                               reinterpret_cast<winlite::LPARAM>(colours));
        });
        driver.Click(winlite::GetDlgItem(frame, winlite::IDOK));
      },
      {CLSID_StockColorPage});
  EXPECT_EQ(title, "Color");
  EXPECT_EQ(names, (std::vector<std::string>{"BackColor", "ForeColor"}));
  EXPECT_EQ(shown, 0) << "black, the colour put";
  EXPECT_EQ(PropertyValue(control, &IqzMeasureSpectralJitter::get_ForeColor, 0), 0x0000FFu) << "red";
}

}  // namespace
