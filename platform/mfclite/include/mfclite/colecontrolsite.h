// colecontrolsite.h - the container's side of a control put in place in a window: its client,
// in-place and control sites
#pragma once

#include "atllite/oleinplace.h"
#include "winlite/types.h"

namespace mfclite {

// One site per hosted control, living in the container's window and owned by the container: the
// control holds it (counted) only between Activate and Deactivate. A control without IOleObject
// is windowless and needs no activation.
//
//   COleControlSite site(view);
//   if (FAILED(site.Activate(control))) ...;   // the control's window fills the view
//   site.Deactivate();
class COleControlSite final : public IOleClientSite, public IOleInPlaceSite, public IOleControlSite {
 public:
  explicit COleControlSite(winlite::HWND container) : container_(container) {}
  COleControlSite(const COleControlSite&) = delete;
  COleControlSite& operator=(const COleControlSite&) = delete;
  ~COleControlSite();

  // Puts the control in place over the container's client area: S_OK, S_FALSE for a control
  // without IOleObject (nothing to activate), or the control's failure.
  HRESULT Activate(IUnknown* control);
  // Leaves the in-place state and lets the control go of the site.
  void Deactivate();
  bool IsInPlaceActive() const { return active_; }
  // The references the control holds.
  ULONG References() const { return references_; }

  HRESULT QueryInterface(REFIID iid, void** object) override;
  ULONG AddRef() override { return ++references_; }
  ULONG Release() override { return --references_; }
  HRESULT SaveObject() override { return S_OK; }
  HRESULT ShowObject() override { return S_OK; }
  HRESULT OnShowWindow(BOOL) override { return S_OK; }
  HRESULT GetWindow(winlite::HWND* window) override;
  HRESULT CanInPlaceActivate() override { return S_OK; }
  HRESULT OnInPlaceActivate() override;
  HRESULT GetWindowContext(winlite::RECT* position, winlite::RECT* clip) override;
  HRESULT OnInPlaceDeactivate() override;
  // The container offers no property frame of its own.
  HRESULT ShowPropertyFrame() override { return E_NOTIMPL; }

 private:
  winlite::HWND container_;
  IOleObject* object_ = nullptr;
  ULONG references_ = 0;
  bool active_ = false;
};

}  // namespace mfclite
