// showpropertypages.cpp - the control's property pages in its container's frame or in the
// property frame
#include "qzframework/qzShowPropertyPages.h"

#include <string>

#include "atllite/oleinplace.h"
#include "com/bstr.h"
#include "com/dispatch.h"
#include "com/memory.h"
#include "com/propertyframe.h"
#include "com/variant.h"

namespace {

constexpr DISPID kAmbientLocale = -705;
constexpr LCID kUserDefaultLocale = 1024;

// The container's ambient locale, asked of the client site's dispatch interface.
LCID AmbientLocale(IOleClientSite* site) {
  com::ComPtr<IDispatch> ambient;
  if (!site || FAILED(site->QueryInterface(IDispatch::Iid(), ambient.ReceiveVoid()))) return kUserDefaultLocale;
  DISPPARAMS none{nullptr, nullptr, 0, 0};
  VARIANT value;
  VariantInit(&value);
  const HRESULT asked =
      ambient->Invoke(kAmbientLocale, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &value, nullptr, nullptr);
  const LCID locale = SUCCEEDED(asked) && value.vt == VT_I4 ? LCID(value.lVal) : kUserDefaultLocale;
  VariantClear(&value);
  return locale;
}

}  // namespace

HRESULT QzShowPropertyPages(IOleObject& control, const std::string& title, const winlite::RECT* position,
                            winlite::HWND parent) {
  com::ComPtr<IOleClientSite> site;
  control.GetClientSite(site.Receive());
  com::ComPtr<IOleControlSite> controlSite;
  if (site && SUCCEEDED(site->QueryInterface(IOleControlSite::Iid(), controlSite.ReceiveVoid()))) {
    const HRESULT shown = controlSite->ShowPropertyFrame();
    if (SUCCEEDED(shown)) return shown;
  }
  com::ComPtr<ISpecifyPropertyPages> specify;
  if (FAILED(control.QueryInterface(ISpecifyPropertyPages::Iid(), specify.ReceiveVoid())))
    return OLEOBJ_S_CANNOT_DOVERB_NOW;
  CAUUID pages;
  const HRESULT listed = specify->GetPages(&pages);
  if (FAILED(listed)) return listed;
  std::u16string caption = com::Utf16FromUtf8(title);
  if (caption.empty()) {
    LPOLESTR userType = nullptr;
    if (SUCCEEDED(control.GetUserType(USERCLASSTYPE_SHORT, &userType)) && userType) caption = userType;
    CoTaskMemFree(userType);
  }
  IUnknown* object = &control;
  const HRESULT result = OleCreatePropertyFrame(parent, position ? position->left : 0, position ? position->top : 0,
                                                caption.c_str(), 1, &object, pages.cElems, pages.pElems,
                                                AmbientLocale(site.Get()), 0, nullptr);
  CoTaskMemFree(pages.pElems);
  return result;
}
