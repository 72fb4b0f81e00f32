// idispatchimpl.h - IDispatchImpl, IDispatch of a dual interface answered from its interface table
#pragma once

#include "com/typetable.h"

// T is the dual interface (built on IDispatch); Declaration gives its table. The object's members
// are called through the table's thunks, so what a script sees is what the table declares.
//
//   class CCounter : public com::Object<IDispatchImpl<ICounter, &CounterDeclaration>> { ... };
template <class T, const com::InterfaceDecl& (*Declaration)()>
class IDispatchImpl : public T {
 public:
  HRESULT GetTypeInfoCount(UINT* count) override {
    if (!count) return E_POINTER;
    *count = 1;
    return S_OK;
  }
  HRESULT GetTypeInfo(UINT index, LCID, ITypeInfo** info) override {
    if (!info) return E_POINTER;
    *info = nullptr;
    if (index != 0) return DISP_E_BADINDEX;
    HRESULT made = Made();
    if (FAILED(made)) return made;
    *info = info_.Get();
    info_->AddRef();
    return S_OK;
  }
  HRESULT GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override {
    HRESULT made = Made();
    return FAILED(made) ? made : info_->GetIDsOfNames(names, count, ids);
  }
  HRESULT Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception,
                 UINT* argumentError) override {
    HRESULT made = Made();
    if (FAILED(made)) return made;
    return info_->Invoke(static_cast<T*>(this), member, flags, params, result, exception, argumentError);
  }

 private:
  // The type information, made at first use.
  HRESULT Made() { return info_ ? S_OK : com::CreateTypeInfo(Declaration(), info_.Receive()); }

  com::ComPtr<ITypeInfo> info_;
};
