// typeinfo.h - ITypeInfo and its member records: what a dispatch interface's members are called,
// which arguments they take and which result they give
#pragma once

#include "com/dispatch.h"

enum INVOKEKIND : int {
  INVOKE_FUNC = 1,
  INVOKE_PROPERTYGET = 2,
  INVOKE_PROPERTYPUT = 4,
};

// Names the type information of an interface a class implements, or of a parameter's own type.
using HREFTYPE = DWORD;

struct TYPEDESC {
  VARTYPE vt;
  // VT_PTR: the type pointed to. VT_USERDEFINED: the type information GetRefTypeInfo gives.
  const TYPEDESC* lptdesc = nullptr;
  HREFTYPE hreftype = 0;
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
  // FUNCFLAG_ values: how a browser shows the member.
  WORD wFuncFlags = 0;
};

constexpr WORD FUNCFLAG_FHIDDEN = 0x40;
constexpr WORD FUNCFLAG_FNONBROWSABLE = 0x400;

constexpr HRESULT TYPE_E_WRONGTYPEKIND = MakeHresult(0x8002802A);
constexpr HRESULT TYPE_E_ELEMENTNOTFOUND = MakeHresult(0x8002802B);

enum TYPEKIND : int {
  TKIND_ENUM = 0,
  TKIND_DISPATCH = 4,
  TKIND_COCLASS = 5,
  TKIND_ALIAS = 6,
};

// A class's type flags.
constexpr WORD TYPEFLAG_FCANCREATE = 0x2;
constexpr WORD TYPEFLAG_FHIDDEN = 0x10;
constexpr WORD TYPEFLAG_FCONTROL = 0x20;
// The flags of an interface a class implements: its default, an outgoing (source) one.
constexpr INT IMPLTYPEFLAG_FDEFAULT = 0x1;
constexpr INT IMPLTYPEFLAG_FSOURCE = 0x2;

struct TYPEATTR {
  GUID guid;
  WORD cFuncs;
  TYPEKIND typekind;
  WORD cImplTypes;  // the interfaces of a class
  WORD wTypeFlags;
  // TKIND_ALIAS: the type it stands for.
  TYPEDESC tdescAlias{};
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
  // A class's interfaces by index: the reference of its type information, its flags, and the
  // type information itself; TYPE_E_ELEMENTNOTFOUND for an interface's own type information.
  virtual HRESULT GetRefTypeOfImplType(UINT index, HREFTYPE* reference) = 0;
  virtual HRESULT GetImplTypeFlags(UINT index, INT* flags) = 0;
  virtual HRESULT GetRefTypeInfo(HREFTYPE reference, ITypeInfo** info) = 0;
};

// An object's class as type information: how a container finds its default and source
// interfaces.
struct IProvideClassInfo : IUnknown {
  static constexpr IID Iid() {
    return {0xB196B283, 0xBAB4, 0x101A, {0xB6, 0x9C, 0x00, 0xAA, 0x00, 0x34, 0x1D, 0x07}};
  }
  virtual HRESULT GetClassInfo(ITypeInfo** info) = 0;
};
