// controlpropertyframe_test.cpp - the test control's property pages: its page, registered with the
// test control's server library in a registry of the test's own, shown in the property frame,
// where the user's value is applied by OK or Apply and dropped by Cancel; a container's own frame
// is used instead when it has one
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "../winlitefixture.h"
#include "atllite/oleinplace.h"
#include "com/activation.h"
#include "com/server.h"
#include "measurecontrol.h"
#include "registry/scopedregistryroot.h"
#include "runmodel.h"
#include "testpropertypage.h"
#include "vyrbuildtree.h"
#include "winlite/testdriver.h"

namespace {

constexpr CLSID kFramedClsid = {0x6D1B4C33, 0x2F0A, 0x4E55, {0x9A, 0x31, 0x5C, 0x0E, 0x7B, 0x42, 0x11, 0x0C}};
using FramedControl = MeasureControlOver<RunModel, &kFramedClsid>;

// A client site whose container shows the property frame itself.
class FramingSite : public IOleClientSite, public IOleControlSite {
 public:
  HRESULT QueryInterface(REFIID iid, void** object) override {
    if (iid == IID_IUnknown || iid == IOleClientSite::Iid())
      *object = static_cast<IOleClientSite*>(this);
    else if (iid == IOleControlSite::Iid())
      *object = static_cast<IOleControlSite*>(this);
    else
      return *object = nullptr, E_NOINTERFACE;
    return S_OK;
  }
  ULONG AddRef() override { return 2; }
  ULONG Release() override { return 1; }
  HRESULT SaveObject() override { return S_OK; }
  HRESULT ShowObject() override { return S_OK; }
  HRESULT OnShowWindow(BOOL) override { return S_OK; }
  HRESULT ShowPropertyFrame() override { return ++frames, answer; }

  HRESULT answer = S_OK;
  int frames = 0;
};

class ControlPropertyFrameTest : public NqzTools::wintest::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_EQ(com::RegisterServerLibrary(VyrBuildTreePath("lib/libqzframework_testcontrol.so"), false), S_OK);
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    ASSERT_EQ(FramedControl::CreateInstance(nullptr, IOleObject::Iid(), object.ReceiveVoid()), S_OK);
    control = static_cast<FramedControl*>(object.Get());
    control->propertyPages = {kTestPropertyPageClsid};
    ASSERT_EQ(control->put_MaxError(5), S_OK);
  }
  void TearDown() override {
    object.Reset();
    CoFreeUnusedLibraries();
    CoUninitialize();
    winlite::DestroyWindow(window_);
    WindowTest::TearDown();
  }
  // Shows the pages while the user types the text into the page's field and clicks the buttons;
  // the field's text as the frame showed it lands in shown, whether the frame was still there
  // after each click in openAfter.
  HRESULT ShowPages(const std::string& text, std::initializer_list<int> buttons, std::string& shown) {
    std::atomic<bool> done{false};
    std::thread user([&] {
      const winlite::HWND frame = driver.WaitForWindow("TestMeasure Properties");
      winlite::HWND edit = nullptr;
      driver.OnGui([&] {
        for (winlite::HWND child : winlite::GetChildren(frame))
          if (winlite::HWND field = winlite::GetDlgItem(child, TestPropertyPage::kEditId)) edit = field;
      });
      if (frame && edit) {
        shown = driver.Text(edit);
        driver.OnGui([&] { winlite::SetWindowText(edit, ""); });
        driver.Click(edit);
        driver.Type(edit, text);
        for (int button : buttons) {
          driver.Click(winlite::GetDlgItem(frame, button));
          driver.OnGui([&] { openAfter.push_back(winlite::IsWindow(frame)); });
        }
      }
      done = true;
    });
    const winlite::RECT position{20, 30, 420, 330};
    const HRESULT result = control->ShowPropertyPages(&position, window_);
    driver.ServeUntil([&] { return done.load(); });
    user.join();
    return result;
  }
  double MaxError() {
    double errors = -1;
    EXPECT_EQ(control->get_MaxError(&errors), S_OK);
    return errors;
  }

  std::vector<bool> openAfter;
  registry::ScopedRegistryRoot root;
  winlite::TestDriver driver{backend_};
  com::ComPtr<IOleObject> object;
  FramedControl* control = nullptr;
};

TEST_F(ControlPropertyFrameTest, OkAppliesThePagesValueAndCancelDropsIt) {
  std::string shown;
  EXPECT_EQ(ShowPages("12", {winlite::IDOK}, shown), S_OK);
  EXPECT_EQ(openAfter, std::vector<bool>{false});
  EXPECT_EQ(shown, "5");
  EXPECT_EQ(MaxError(), 12);
  EXPECT_EQ(winlite::FindWindow("TestMeasure Properties"), nullptr);

  EXPECT_EQ(ShowPages("40", {winlite::IDCANCEL}, shown), S_OK);
  EXPECT_EQ(shown, "12");
  EXPECT_EQ(MaxError(), 12);
}

TEST_F(ControlPropertyFrameTest, ApplyStoresTheValueAndKeepsTheFrameOpen) {
  std::string shown;
  EXPECT_EQ(ShowPages("33", {kPropertyFrameApply, winlite::IDCANCEL}, shown), S_OK);
  EXPECT_EQ(openAfter, (std::vector<bool>{true, false}));
  EXPECT_EQ(MaxError(), 33) << "applied before the frame was cancelled";
}

TEST_F(ControlPropertyFrameTest, AContainersOwnFrameIsUsedAndAnUnregisteredPageShowsNothing) {
  FramingSite site;
  ASSERT_EQ(object->SetClientSite(&site), S_OK);
  EXPECT_EQ(control->ShowPropertyPages(nullptr, window_), S_OK);
  EXPECT_EQ(site.frames, 1);
  ASSERT_EQ(object->SetClientSite(nullptr), S_OK);

  const CLSID unknown = {0x6D1B4C34, 0x2F0A, 0x4E55, {0x9A, 0x31, 0x5C, 0x0E, 0x7B, 0x42, 0x11, 0x0D}};
  control->propertyPages = {unknown};
  EXPECT_EQ(control->ShowPropertyPages(nullptr, window_), REGDB_E_CLASSNOTREG);
}

}  // namespace
