// typeinfo.h - ITypeInfo and its member records: what a dispatch interface's members are called,
// which arguments they take and which result they give
#pragma once

#include "com/dispatch.h"

enum INVOKEKIND : int {
  INVOKE_FUNC = 1,
  INVOKE_PROPERTYGET = 2,
  INVOKE_PROPERTYPUT = 4,
};

struct TYPEDESC {
  VARTYPE vt;
};

struct ELEMDESC {
  TYPEDESC tdesc;
};

// One member. Owned by its type information, which outlives it.
struct FUNCDESC {
  DISPID memid;
  INVOKEKIND invkind;
  SHORT cParams;
  const ELEMDESC* lprgelemdescParam;
  // VT_EMPTY when the member gives no result.
  ELEMDESC elemdescFunc;
};

struct TYPEATTR {
  GUID guid;
  WORD cFuncs;
};

struct ITypeInfo : IUnknown {
  static constexpr IID Iid() {
    return {0x00020401, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
  }
  virtual HRESULT GetTypeAttr(TYPEATTR** attributes) = 0;
  virtual void ReleaseTypeAttr(TYPEATTR* attributes) = 0;
  virtual HRESULT GetFuncDesc(UINT index, FUNCDESC** description) = 0;
  virtual void ReleaseFuncDesc(FUNCDESC* description) = 0;
  // The member's name, then its parameters' names; *count says how many were written.
  virtual HRESULT GetNames(DISPID member, BSTR* names, UINT maxNames, UINT* count) = 0;
  // names[0] is a member, the others its parameters; compared without regard to case.
  virtual HRESULT GetIDsOfNames(LPOLESTR* names, UINT count, DISPID* ids) = 0;
  // Calls the member on instance, an object implementing the interface described.
  virtual HRESULT Invoke(void* instance, DISPID member, WORD flags, DISPPARAMS* params, VARIANT* result,
                         EXCEPINFO* exception, UINT* argumentError) = 0;
};
