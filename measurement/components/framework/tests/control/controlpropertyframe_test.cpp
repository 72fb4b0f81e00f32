// controlpropertyframe_test.cpp - the test control's property pages: its page, registered with the
// test control's server library in a registry of the test's own, shown in the property frame,
// where the user's value is applied by OK or Apply and dropped by Cancel, the pages switched by
// tabs keep their edits, and the pages get the container's ambient locale; a container's own frame
// is used instead when it has one; ShowProperties captions the frame with the title put
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "../winlitefixture.h"
#include "atllite/oleinplace.h"
#include "com/activation.h"
#include "com/bstr.h"
#include "com/dispatch.h"
#include "com/variant.h"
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

// A client site on the test's stack that also answers the container interface Extra.
template <class Extra>
class ClientSiteWith : public IOleClientSite, public Extra {
 public:
  HRESULT QueryInterface(REFIID iid, void** object) override {
    if (iid == IID_IUnknown || iid == IOleClientSite::Iid())
      *object = static_cast<IOleClientSite*>(this);
    else if (iid == Extra::Iid())
      *object = static_cast<Extra*>(this);
    else
      return *object = nullptr, E_NOINTERFACE;
    return S_OK;
  }
  ULONG AddRef() override { return 2; }
  ULONG Release() override { return 1; }
  HRESULT SaveObject() override { return S_OK; }
  HRESULT ShowObject() override { return S_OK; }
  HRESULT OnShowWindow(BOOL) override { return S_OK; }
};

// A client site whose container shows the property frame itself.
class FramingSite : public ClientSiteWith<IOleControlSite> {
 public:
  HRESULT ShowPropertyFrame() override { return ++frames, answer; }

  HRESULT answer = S_OK;
  int frames = 0;
};

// A client site whose container answers ambient properties through its dispatch interface: the
// locale (-705) when it has one, no other property.
class AmbientSite : public ClientSiteWith<IDispatch> {
 public:
  explicit AmbientSite(std::optional<LCID> locale) : locale_(locale) {}
  HRESULT GetTypeInfoCount(UINT* count) override { return *count = 0, S_OK; }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS*, VARIANT* result, EXCEPINFO*, UINT*) override {
    if (member != -705 || !locale_ || !(flags & DISPATCH_PROPERTYGET) || result == nullptr)
      return DISP_E_MEMBERNOTFOUND;
    result->vt = VT_I4;
    result->lVal = LONG(*locale_);
    return S_OK;
  }

 private:
  std::optional<LCID> locale_;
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
  // Shows the pages while the user, on a thread of its own, works in the frame.
  HRESULT RunFrame(const std::function<void(winlite::HWND frame)>& user) {
    std::atomic<bool> done{false};
    std::thread userThread([&] {
      if (const winlite::HWND frame = driver.WaitForWindow("TestMeasure Properties")) user(frame);
      done = true;
    });
    const winlite::RECT position{20, 30, 420, 330};
    const HRESULT result = control->ShowPropertyPages(&position, window_);
    driver.ServeUntil([&] { return done.load(); });
    userThread.join();
    return result;
  }
  // The edit field of the page the frame shows (null when none).
  winlite::HWND ShownEdit(winlite::HWND frame) {
    winlite::HWND edit = nullptr;
    driver.OnGui([&] {
      // A page that was shown before keeps its window, hidden, while another shows.
      for (winlite::HWND child : winlite::GetChildren(frame))
        if (winlite::HWND field = winlite::GetDlgItem(child, TestPropertyPage::kEditId); field && winlite::IsWindowVisible(child))
          edit = field;
    });
    return edit;
  }
  // The field's text replaced by what the user types.
  void Retype(winlite::HWND edit, const std::string& text) {
    driver.OnGui([&] { winlite::SetWindowText(edit, ""); });
    driver.Click(edit);
    driver.Type(edit, text);
  }
  void ClickButtons(winlite::HWND frame, std::initializer_list<int> buttons) {
    for (int button : buttons) {
      driver.Click(winlite::GetDlgItem(frame, button));
      driver.OnGui([&] { openAfter.push_back(winlite::IsWindow(frame)); });
    }
  }
  // Shows the pages while the user types the text into the page's field and clicks the buttons;
  // the field's text as the frame showed it lands in shown, whether the frame was still there
  // after each click in openAfter.
  HRESULT ShowPages(const std::string& text, std::initializer_list<int> buttons, std::string& shown) {
    return RunFrame([&](winlite::HWND frame) {
      if (winlite::HWND edit = ShownEdit(frame)) {
        shown = driver.Text(edit);
        Retype(edit, text);
        ClickButtons(frame, buttons);
      }
    });
  }
  // With both pages: types limits into the first page, switches to the second, types delay,
  // switches back and clicks the button. What the user saw lands in seen: the tabs' titles, each
  // page's text when shown, whether the first page kept its field (hidden) after the switch, whether both
  // pages took the same place, whether Apply stayed enabled.
  HRESULT EditBothPages(const std::string& limits, const std::string& delay, int button, std::vector<std::string>& seen) {
    return RunFrame([&](winlite::HWND frame) {
      const auto tab = [&](int i) { return winlite::GetDlgItem(frame, kPropertyFrameFirstTab + i); };
      const auto place = [&](winlite::HWND edit) {
        winlite::RECT box{};
        driver.OnGui([&] { box = winlite::GetWindowRect(winlite::GetParent(edit)); });
        return std::vector<int>{box.left, box.top, box.right, box.bottom};
      };
      const auto applyEnabled = [&] {
        bool enabled = false;
        driver.OnGui([&] { enabled = winlite::IsWindowEnabled(winlite::GetDlgItem(frame, kPropertyFrameApply)); });
        return enabled ? "apply on" : "apply off";
      };
      seen = {driver.Text(tab(0)), driver.Text(tab(1))};
      const winlite::HWND first = ShownEdit(frame);
      if (first == nullptr) return;
      seen.push_back(driver.Text(first));
      const std::vector<int> firstPlace = place(first);
      Retype(first, limits);
      driver.Click(tab(1));
      const winlite::HWND second = ShownEdit(frame);
      bool firstGone = false;
      driver.OnGui([&] { firstGone = !winlite::IsWindow(first); });
      if (second == nullptr) return;
      seen.push_back(firstGone ? "first gone" : "first kept");
      seen.push_back(place(second) == firstPlace ? "same place" : "moved");
      seen.push_back(applyEnabled());
      seen.push_back(driver.Text(second));
      Retype(second, delay);
      driver.Click(tab(0));
      if (const winlite::HWND again = ShownEdit(frame)) seen.push_back(driver.Text(again));
      ClickButtons(frame, {button});
    });
  }
  double MaxError() {
    double errors = -1;
    EXPECT_EQ(control->get_MaxError(&errors), S_OK);
    return errors;
  }
  double StartDelay() {
    double delay = -1;
    EXPECT_EQ(control->get_StartDelay(&delay), S_OK);
    return delay;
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

TEST_F(ControlPropertyFrameTest, TabsSwitchPagesKeepingTheirEditsAndOkAppliesBothCancelNeither) {
  control->propertyPages = {kTestPropertyPageClsid, kTestDelayPageClsid};
  ASSERT_EQ(control->put_StartDelay(2), S_OK);
  std::vector<std::string> seen;
  EXPECT_EQ(EditBothPages("40", "9", winlite::IDCANCEL, seen), S_OK);
  EXPECT_EQ(seen, (std::vector<std::string>{"Limits", "Delay", "5", "first kept", "same place", "apply on", "2", "40"}));
  EXPECT_EQ(openAfter, std::vector<bool>{false});
  EXPECT_EQ(MaxError(), 5);
  EXPECT_EQ(StartDelay(), 2);

  openAfter.clear();
  EXPECT_EQ(EditBothPages("12", "7", winlite::IDOK, seen), S_OK);
  EXPECT_EQ(seen, (std::vector<std::string>{"Limits", "Delay", "5", "first kept", "same place", "apply on", "2", "12"}));
  EXPECT_EQ(openAfter, std::vector<bool>{false});
  EXPECT_EQ(MaxError(), 12);
  EXPECT_EQ(StartDelay(), 7) << "the page not shown at OK is applied too";
}

TEST_F(ControlPropertyFrameTest, PagesGetTheContainersAmbientLocaleElseTheUserDefault) {
  struct Case {
    const char* container;
    std::optional<LCID> ambient;  // nullopt: the container has no ambient locale
    bool hasSite;
    std::string locale;
  };
  for (const Case& c : {Case{"German ambient locale", LCID(1031), true, "1031"},
                        Case{"ambient properties without a locale", std::nullopt, true, "1024"},
                        Case{"no container", std::nullopt, false, "1024"}}) {
    AmbientSite site(c.ambient);
    ASSERT_EQ(object->SetClientSite(c.hasSite ? &site : nullptr), S_OK);
    std::string shown;
    EXPECT_EQ(RunFrame([&](winlite::HWND frame) {
                if (winlite::HWND edit = ShownEdit(frame)) {
                  shown = driver.Text(winlite::GetDlgItem(winlite::GetParent(edit), TestPropertyPage::kLocaleId));
                  ClickButtons(frame, {winlite::IDCANCEL});
                }
              }),
              S_OK);
    EXPECT_EQ(shown, c.locale) << c.container;
    ASSERT_EQ(object->SetClientSite(nullptr), S_OK);
  }
}

// The base interface's ShowProperties: nothing while the control has no window; else the pages
// in the frame, captioned with the title the container put.
TEST_F(ControlPropertyFrameTest, ShowPropertiesCaptionsTheFrameWithThePutTitle) {
  ITavMeasureBase* measure = control;
  EXPECT_EQ(measure->ShowProperties(), S_OK);
  EXPECT_EQ(winlite::FindWindow("TestMeasure Properties"), nullptr);
  BSTR title = com::BstrFromUtf8("Run 7");
  ASSERT_EQ(measure->put_PropertiesTitle(title), S_OK);
  SysFreeString(title);
  control->model.window = window_;
  std::atomic<bool> closed{false};
  std::thread user([&] {
    if (const winlite::HWND frame = driver.WaitForWindow("Run 7 Properties"))
      driver.Click(winlite::GetDlgItem(frame, winlite::IDCANCEL));
    closed = true;
  });
  EXPECT_EQ(measure->ShowProperties(), S_OK);
  driver.ServeUntil([&] { return closed.load(); });
  user.join();
  EXPECT_EQ(winlite::FindWindow("Run 7 Properties"), nullptr);
  control->model.window = nullptr;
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
