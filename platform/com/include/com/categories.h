// categories.h - component categories: registering them and finding the classes of one
#pragma once

#include "com/unknown.h"

using LCID = DWORD;

constexpr HRESULT CAT_E_CATIDNOEXIST = MakeHresult(0x80040160);
constexpr HRESULT CAT_E_NODESCRIPTION = MakeHresult(0x80040161);

struct CATEGORYINFO {
  CATID catid;
  LCID lcid;
  OLECHAR szDescription[128];
};

struct IEnumGUID : IUnknown {
  static constexpr IID Iid() {
    return {0x0002E000, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
  }
  virtual HRESULT Next(ULONG count, GUID* items, ULONG* fetched) = 0;
  virtual HRESULT Skip(ULONG count) = 0;
  virtual HRESULT Reset() = 0;
  virtual HRESULT Clone(IEnumGUID** copy) = 0;
};

struct IEnumCATEGORYINFO : IUnknown {
  static constexpr IID Iid() {
    return {0x0002E011, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
  }
  virtual HRESULT Next(ULONG count, CATEGORYINFO* items, ULONG* fetched) = 0;
  virtual HRESULT Skip(ULONG count) = 0;
  virtual HRESULT Reset() = 0;
  virtual HRESULT Clone(IEnumCATEGORYINFO** copy) = 0;
};

// Writes "Component Categories\{catid}" with a description per locale (value named by the
// locale in hexadecimal, "409" for 1033) and each class's "Implemented Categories" and
// "Required Categories" keys.
struct ICatRegister : IUnknown {
  static constexpr IID Iid() {
    return {0x0002E012, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
  }
  virtual HRESULT RegisterCategories(ULONG count, CATEGORYINFO* categories) = 0;
  virtual HRESULT UnRegisterCategories(ULONG count, CATID* categories) = 0;
  virtual HRESULT RegisterClassImplCategories(REFCLSID clsid, ULONG count, CATID* categories) = 0;
  virtual HRESULT UnRegisterClassImplCategories(REFCLSID clsid, ULONG count,
                                                CATID* categories) = 0;
  virtual HRESULT RegisterClassReqCategories(REFCLSID clsid, ULONG count, CATID* categories) = 0;
  virtual HRESULT UnRegisterClassReqCategories(REFCLSID clsid, ULONG count,
                                               CATID* categories) = 0;
};

struct ICatInformation : IUnknown {
  static constexpr IID Iid() {
    return {0x0002E013, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
  }
  virtual HRESULT EnumCategories(LCID lcid, IEnumCATEGORYINFO** categories) = 0;
  // The description is allocated with CoTaskMemAlloc for the caller.
  virtual HRESULT GetCategoryDesc(REFGUID catid, LCID lcid, LPOLESTR* description) = 0;
  // Classes implementing any of the given categories (all classes for a count of ULONG(-1)) whose
  // required categories all lie among the given ones (not checked for a count of ULONG(-1)).
  virtual HRESULT EnumClassesOfCategories(ULONG implementedCount, const CATID* implemented,
                                          ULONG requiredCount, const CATID* required,
                                          IEnumGUID** classes) = 0;
  virtual HRESULT IsClassOfCategories(REFCLSID clsid, ULONG implementedCount,
                                      const CATID* implemented, ULONG requiredCount,
                                      const CATID* required) = 0;
  virtual HRESULT EnumImplCategoriesOfClass(REFCLSID clsid, IEnumGUID** categories) = 0;
  virtual HRESULT EnumReqCategoriesOfClass(REFCLSID clsid, IEnumGUID** categories) = 0;
};

// Served by the COM library itself; answers ICatRegister and ICatInformation.
constexpr CLSID CLSID_StdComponentCategoriesMgr = {
    0x0002E005, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
