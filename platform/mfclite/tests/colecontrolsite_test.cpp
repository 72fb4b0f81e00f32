// colecontrolsite_test.cpp - a control's sites in its container's window: activation in place
// over the container's client area, the interfaces the control finds, and the control letting go
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/headless.h"
#include "mfclite/colecontrolsite.h"
#include "winlite/window.h"

namespace {

// A control's object that records what its container asks of it.
class RecordingObject final : public IOleObject {
 public:
  HRESULT QueryInterface(REFIID iid, void** object) override {
    // Only these two interfaces are offered; any other request clears the caller's pointer as well
    // as failing.
    if (iid != IID_IUnknown && iid != IOleObject::Iid()) return *object = nullptr, E_NOINTERFACE;
    *object = static_cast<IOleObject*>(this);
    AddRef();
    return S_OK;
  }
  // The object lives on the test's stack, so Release only counts and never deletes. The count
  // starts at 1 for the test itself, and a return to 1 means that the container has dropped every
  // reference it took.
  ULONG AddRef() override { return ++references; }
  ULONG Release() override { return --references; }
  // The control keeps one reference on its site until another site or null is set. Tests see that
  // reference through the site's References().
  HRESULT SetClientSite(IOleClientSite* newSite) override {
    if (site) site->Release();
    site = newSite;
    if (site) site->AddRef();
    calls.push_back(newSite ? "SetClientSite" : "SetClientSite(null)");
    return S_OK;
  }
  HRESULT GetClientSite(IOleClientSite** out) override { return *out = site, S_OK; }
  // Tells the site that the control is no longer in place. It reaches the site through the stored
  // pointer, so this works only while the client site is still set.
  HRESULT Close(DWORD) override {
    calls.push_back("Close");
    IOleInPlaceSite* inPlace = nullptr;
    if (site && SUCCEEDED(site->QueryInterface(IOleInPlaceSite::Iid(), reinterpret_cast<void**>(&inPlace)))) {
      inPlace->OnInPlaceDeactivate();
      inPlace->Release();
    }
    return S_OK;
  }
  // The call and its arguments are recorded before failVerb is looked at, so a refused activation
  // still shows in calls. Otherwise it goes through the in-place steps with the site and keeps the
  // window and rectangles it is given for the test to compare.
  HRESULT DoVerb(LONG verb, IOleClientSite* verbSite, winlite::HWND parent, const winlite::RECT* position) override {
    calls.push_back("DoVerb " + std::to_string(verb));
    this->parent = parent;
    if (position) place = *position;
    if (failVerb) return E_FAIL;
    IOleInPlaceSite* inPlace = nullptr;
    if (FAILED(verbSite->QueryInterface(IOleInPlaceSite::Iid(), reinterpret_cast<void**>(&inPlace)))) return E_FAIL;
    inPlace->CanInPlaceActivate();
    inPlace->OnInPlaceActivate();
    inPlace->GetWindow(&siteWindow);
    inPlace->GetWindowContext(&contextPlace, &contextClip);
    inPlace->Release();
    return S_OK;
  }
  HRESULT GetUserType(DWORD, LPOLESTR*) override { return E_NOTIMPL; }
  HRESULT SetExtent(DWORD, SIZEL*) override { return E_NOTIMPL; }
  HRESULT GetExtent(DWORD, SIZEL*) override { return E_NOTIMPL; }

  ULONG references = 1;
  IOleClientSite* site = nullptr;
  std::vector<std::string> calls;
  bool failVerb = false;
  winlite::HWND parent = nullptr, siteWindow = nullptr;
  winlite::RECT place, contextPlace, contextClip;
};

class OleControlSiteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    winlite::Startup(backend_);
    winlite::RegisterClass({"OleControlSiteTest", winlite::DefWindowProc});
    container_ = winlite::CreateWindow("OleControlSiteTest", "View", winlite::WS_CAPTION, {0, 0, 320, 200}, nullptr, 0);
  }
  void TearDown() override { winlite::Shutdown(); }

  display::HeadlessBackend backend_;
  winlite::HWND container_ = nullptr;
};

TEST_F(OleControlSiteTest, TheControlGoesInPlaceOverTheContainersClientAreaAndLetsGoOfTheSiteAfter) {
  RecordingObject control;
  {
    mfclite::COleControlSite site(container_);
    ASSERT_EQ(site.Activate(&control), S_OK);
    EXPECT_TRUE(site.IsInPlaceActive());
    // The client site has to be set before the verb is run, so the order of the entries matters
    // here.
    EXPECT_EQ(control.calls, (std::vector<std::string>{"SetClientSite", "DoVerb -5"}));
    EXPECT_EQ(control.parent, container_);
    EXPECT_EQ(control.siteWindow, container_);
    const winlite::RECT client = winlite::GetClientRect(container_);
    EXPECT_EQ(control.place.right, client.right);
    EXPECT_EQ(control.contextPlace.bottom, client.bottom);
    EXPECT_EQ(control.contextClip.right, client.right);
    EXPECT_GT(site.References(), 0u);
    IOleControlSite* controlSite = nullptr;
    // The control finds this interface by asking the client site it was given, as a real control
    // would.
    ASSERT_EQ(control.site->QueryInterface(IOleControlSite::Iid(), reinterpret_cast<void**>(&controlSite)), S_OK);
    EXPECT_EQ(controlSite->ShowPropertyFrame(), E_NOTIMPL);
    controlSite->Release();
    // A second activation keeps the control where it is.
    EXPECT_EQ(site.Activate(&control), S_OK);
    EXPECT_EQ(control.calls.size(), 2u);
  }
  // Leaving the block destroyed the site, which closed the control first and took its site away
  // second. In the other order Close would find no site to deactivate.
  EXPECT_EQ(control.calls, (std::vector<std::string>{"SetClientSite", "DoVerb -5", "Close", "SetClientSite(null)"}));
  EXPECT_EQ(control.site, nullptr);
  EXPECT_EQ(control.references, 1u);
}

TEST_F(OleControlSiteTest, AControlThatCannotGoInPlaceLetsGoAtOnceAndAWindowlessOneNeedsNothing) {
  RecordingObject control;
  // The verb fails after SetClientSite has already succeeded, so Activate has to undo that step
  // itself.
  control.failVerb = true;
  mfclite::COleControlSite site(container_);
  EXPECT_EQ(site.Activate(&control), E_FAIL);
  EXPECT_FALSE(site.IsInPlaceActive());
  // Nothing is left holding the site, although the site object is still alive on the stack.
  EXPECT_EQ(site.References(), 0u);
  EXPECT_EQ(control.references, 1u);
  EXPECT_EQ(control.calls.back(), "SetClientSite(null)");

  // An object without IOleObject: the site itself stands in for a windowless control.
  mfclite::COleControlSite windowless(container_);
  IUnknown* unknown = static_cast<IOleClientSite*>(&site);
  // S_FALSE rather than an error: an object without IOleObject needs no activation, while a null
  // pointer is refused.
  EXPECT_EQ(windowless.Activate(unknown), S_FALSE);
  EXPECT_EQ(windowless.Activate(nullptr), E_POINTER);
  // Asking the site for an interface it lacks left no reference behind on it.
  EXPECT_EQ(site.References(), 0u);
}

}  // namespace
