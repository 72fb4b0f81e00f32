// colecontrolsite.cpp - a control's sites in its container's window
#include "mfclite/colecontrolsite.h"

#include "winlite/window.h"

namespace mfclite {

// Hosts one control in the container's window. Activate gives the control this site and asks it to
// activate in place; the control then calls back through QueryInterface, GetWindow and
// GetWindowContext to learn where it belongs. object_ owns one reference to the control, which
// Deactivate gives up.
COleControlSite::~COleControlSite() { Deactivate(); }

HRESULT COleControlSite::Activate(IUnknown* control) {
  if (control == nullptr) return E_POINTER;
  // A site that already holds a control keeps it and ignores the argument; Deactivate has to come
  // first.
  if (object_) return S_OK;
  if (FAILED(control->QueryInterface(IOleObject::Iid(), reinterpret_cast<void**>(&object_))) || !object_) {
    object_ = nullptr;
    // S_FALSE passes SUCCEEDED, so a caller that needs an activated control has to compare with
    // S_OK.
    return S_FALSE;
  }
  const winlite::RECT place = winlite::GetClientRect(container_);
  HRESULT result = object_->SetClientSite(this);
  if (SUCCEEDED(result)) result = object_->DoVerb(OLEIVERB_INPLACEACTIVATE, this, container_, &place);
  if (FAILED(result)) Deactivate();
  return result;
}

void COleControlSite::Deactivate() {
  if (!object_) return;
  // Close runs while the site is still set, so the control can still reach it, for instance to
  // call OnInPlaceDeactivate.
  object_->Close(0);
  object_->SetClientSite(nullptr);
  object_->Release();
  object_ = nullptr;
  active_ = false;
}

HRESULT COleControlSite::QueryInterface(REFIID iid, void** object) {
  if (object == nullptr) return E_POINTER;
  // IUnknown is answered through one fixed base, because COM compares these pointers to tell
  // whether two interfaces belong to the same object.
  if (iid == IID_IUnknown || iid == IOleClientSite::Iid())
    *object = static_cast<IOleClientSite*>(this);
  else if (iid == IOleWindow::Iid() || iid == IOleInPlaceSite::Iid())
    *object = static_cast<IOleInPlaceSite*>(this);
  else if (iid == IOleControlSite::Iid())
    *object = static_cast<IOleControlSite*>(this);
  else
    return *object = nullptr, E_NOINTERFACE;
  AddRef();
  return S_OK;
}

HRESULT COleControlSite::GetWindow(winlite::HWND* window) {
  if (window == nullptr) return E_POINTER;
  *window = container_;
  return S_OK;
}

HRESULT COleControlSite::OnInPlaceActivate() {
  active_ = true;
  return S_OK;
}

HRESULT COleControlSite::GetWindowContext(winlite::RECT* position, winlite::RECT* clip) {
  if (position == nullptr || clip == nullptr) return E_POINTER;
  *position = *clip = winlite::GetClientRect(container_);
  return S_OK;
}

HRESULT COleControlSite::OnInPlaceDeactivate() {
  active_ = false;
  return S_OK;
}

}  // namespace mfclite
