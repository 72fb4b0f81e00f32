// errorinfo.cpp - the error information object and the calling thread's current one
#include "com/errorinfo.h"

#include <utility>

#include "com/object.h"

namespace {

// Holds the fields as BSTRs handed out as copies.
class CErrorInfo : public com::Object<IErrorInfo, ICreateErrorInfo> {
 public:
  ~CErrorInfo() override {
    for (BSTR* text : {&source_, &description_, &helpFile_}) SysFreeString(*text);
  }
  HRESULT GetGUID(GUID* guid) override { return guid ? (*guid = guid_, S_OK) : E_POINTER; }
  HRESULT GetSource(BSTR* source) override { return Copy(source_, source); }
  HRESULT GetDescription(BSTR* description) override { return Copy(description_, description); }
  HRESULT GetHelpFile(BSTR* helpFile) override { return Copy(helpFile_, helpFile); }
  HRESULT GetHelpContext(DWORD* context) override {
    return context ? (*context = helpContext_, S_OK) : E_POINTER;
  }
  HRESULT SetGUID(REFGUID guid) override {
    guid_ = guid;
    return S_OK;
  }
  HRESULT SetSource(LPCOLESTR source) override { return Store(source, source_); }
  HRESULT SetDescription(LPCOLESTR description) override { return Store(description, description_); }
  HRESULT SetHelpFile(LPCOLESTR helpFile) override { return Store(helpFile, helpFile_); }
  HRESULT SetHelpContext(DWORD context) override {
    helpContext_ = context;
    return S_OK;
  }

 private:
  static HRESULT Copy(BSTR held, BSTR* out) {
    if (!out) return E_POINTER;
    *out = held ? SysAllocStringLen(held, SysStringLen(held)) : nullptr;
    return held && !*out ? E_OUTOFMEMORY : S_OK;
  }
  static HRESULT Store(LPCOLESTR text, BSTR& held) {
    BSTR copy = SysAllocString(text);
    if (text && !copy) return E_OUTOFMEMORY;
    SysFreeString(std::exchange(held, copy));
    return S_OK;
  }

  GUID guid_ = GUID_NULL;
  BSTR source_ = nullptr;
  BSTR description_ = nullptr;
  BSTR helpFile_ = nullptr;
  DWORD helpContext_ = 0;
};

thread_local com::ComPtr<IErrorInfo> threadErrorInfo;

}  // namespace

HRESULT CreateErrorInfo(ICreateErrorInfo** created) {
  if (!created) return E_POINTER;
  *created = new (std::nothrow) CErrorInfo;
  return *created ? S_OK : E_OUTOFMEMORY;
}

HRESULT SetErrorInfo(ULONG, IErrorInfo* info) {
  threadErrorInfo = com::ComPtr<IErrorInfo>(info);
  return S_OK;
}

HRESULT GetErrorInfo(ULONG, IErrorInfo** info) {
  if (!info) return E_POINTER;
  *info = threadErrorInfo.Detach();
  return *info ? S_OK : S_FALSE;
}
