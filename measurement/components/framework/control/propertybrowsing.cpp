// propertybrowsing.cpp - the setup's predefined names and display texts as OLE lists and BSTRs
#include <cstring>
#include <string>
#include <vector>

#include "com/bstr.h"
#include "com/memory.h"
#include "qzframework/pages/qzPropertyHolder.h"
#include "qzframework/qzMeasRunModel.h"
#include "qzframework/qzMeasSetupBase.h"
#include "qzframework/control/qzTavMeasPropertyBrowsingBaseImpl.h"

namespace {

// The control's properties through its dispatch interface, as the setup reads them.
class DispatchAccess : public IqzPropertyAccess {
 public:
  // Keeps the pointer without adding a reference, so the control must outlive this object.
  explicit DispatchAccess(IDispatch* control) : control_(control) {}
  HRESULT GetProperty(std::int32_t dispid, VARIANT* value) override {
    return control_ ? GetDispatchProperty(control_, dispid, value) : E_POINTER;
  }
  HRESULT PutProperty(std::int32_t dispid, const VARIANT& value) override {
    return control_ ? PutDispatchProperty(control_, dispid, value) : E_POINTER;
  }

 private:
  IDispatch* control_;
};

}  // namespace

// Hands out two parallel arrays of equal length. The strings and both arrays come from
// CoTaskMemAlloc and are the caller's to free; the outputs are written only once everything has
// been allocated.
HRESULT CqzTavMeasPropertyBrowsingBaseImpl::GetPredefinedStrings(DISPID dispid, CALPOLESTR* strings,
                                                                 CADWORD* cookies) {
  if (strings == nullptr || cookies == nullptr) return E_POINTER;
  CqzMeasSetupBase::NameList names;
  std::vector<std::int32_t> values;
  const std::int32_t status = GetModel()->GetSetup().GetPredefinedStrings(dispid, names, values);
  if (status < 0) return status;
  const std::size_t count = names.size();
  auto* texts = static_cast<LPOLESTR*>(CoTaskMemAlloc(count * sizeof(LPOLESTR)));
  auto* numbers = static_cast<DWORD*>(CoTaskMemAlloc(count * sizeof(DWORD)));
  std::size_t made = 0;
  for (; texts && numbers && made < count; ++made) {
    const std::u16string wide = com::Utf16FromUtf8(names[made]);
    texts[made] = static_cast<LPOLESTR>(CoTaskMemAlloc((wide.size() + 1) * sizeof(OLECHAR)));
    // Leaving before the increment keeps made at the number of finished strings, which is exactly
    // what the cleanup frees.
    if (texts[made] == nullptr) break;
    std::memcpy(texts[made], wide.c_str(), (wide.size() + 1) * sizeof(OLECHAR));
    // A name without a value of its own gets its index as cookie: three names with the values 10
    // and 20 give the cookies 10, 20 and 2.
    numbers[made] = DWORD(made < values.size() ? values[made] : std::int32_t(made));
  }
  // With no names, a null array is not a failure: the empty lists go out with S_OK.
  if (count > 0 && (texts == nullptr || numbers == nullptr || made < count)) {
    for (std::size_t i = 0; texts && i < made; ++i) CoTaskMemFree(texts[i]);
    CoTaskMemFree(texts);
    CoTaskMemFree(numbers);
    return E_OUTOFMEMORY;
  }
  *strings = {ULONG(count), texts};
  *cookies = {ULONG(count), numbers};
  return S_OK;
}

HRESULT CqzTavMeasPropertyBrowsingBaseImpl::GetDisplayString(DISPID dispid, BSTR* text) {
  if (text == nullptr) return E_POINTER;
  DispatchAccess control(GetDispatch());
  std::string shown;
  // The status does not hold back the text: after a failure the caller still receives whatever the
  // setup left in shown.
  const std::int32_t status = GetModel()->GetSetup().GetDisplayString(&control, dispid, shown);
  *text = com::BstrFromUtf8(shown);
  return status;
}

HRESULT CqzTavMeasPropertyBrowsingBaseImpl::GetPredefinedValue(DISPID dispid, DWORD cookie, VARIANT* value) {
  // The cookie is the unsigned form of a value from GetPredefinedStrings; the cast restores the
  // sign, so 0xFFFFFFFF becomes -1 again.
  return GetModel()->GetSetup().GetPredefinedValue(dispid, std::int32_t(cookie), value);
}
