// inplacesite.h - a container's client and in-place sites for the tests that put a control in
// place: its window, the control's place there, and what the control told it
#pragma once

#include "atllite/oleinplace.h"
#include "winlite/types.h"

namespace NqzTools::controltest {

// Plays the container's side for a control under test: hands it a window and a rectangle, and
// counts its calls so that a test can read the counters afterwards. The test owns the object: the
// count starts at one and Release only lowers it without deleting, so references shows whether a
// control has returned all it took.
class InPlaceSite final : public IOleClientSite, public IOleInPlaceSite {
 public:
  InPlaceSite(winlite::HWND window, winlite::RECT place) : window_(window), place_(place) {}
  HRESULT QueryInterface(REFIID iid, void** object) override {
    // Both bases derive from IUnknown, so IUnknown is answered from one fixed base; a client
    // comparing identities then gets the same pointer each time.
    if (iid == IID_IUnknown || iid == IOleClientSite::Iid())
      *object = static_cast<IOleClientSite*>(this);
    else if (iid == IOleWindow::Iid() || iid == IOleInPlaceSite::Iid())
      *object = static_cast<IOleInPlaceSite*>(this);
    else
      return *object = nullptr, E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return ++references; }
  ULONG Release() override { return --references; }
  HRESULT SaveObject() override { return S_OK; }
  HRESULT ShowObject() override { return ++shown, S_OK; }
  HRESULT OnShowWindow(BOOL) override { return S_OK; }
  HRESULT GetWindow(winlite::HWND* window) override { return *window = window_, S_OK; }
  // Clearing allowed before activation makes the site refuse with S_FALSE, which SUCCEEDED would
  // still accept.
  HRESULT CanInPlaceActivate() override { return allowed ? S_OK : S_FALSE; }
  HRESULT OnInPlaceActivate() override { return ++activations, S_OK; }
  HRESULT GetWindowContext(winlite::RECT* position, winlite::RECT* clip) override {
    *position = *clip = place_;
    return S_OK;
  }
  HRESULT OnInPlaceDeactivate() override { return ++deactivations, S_OK; }

  bool allowed = true;
  int shown = 0, activations = 0, deactivations = 0;
  ULONG references = 1;

 private:
  winlite::HWND window_;
  winlite::RECT place_;
};

}  // namespace NqzTools::controltest
