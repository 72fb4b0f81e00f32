// categories.cpp - the component categories manager over the classes root
#include "com/categories.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "builtinclasses.h"
#include "classesroot.h"
#include "com/bstr.h"
#include "com/object.h"
#include "com/propertyframe.h"
#include "com/server.h"

namespace com::detail {
namespace {

const std::string kCategories = "Component Categories";

std::string CategoryKey(const CATID& catid) { return kCategories + "\\" + GuidToString(catid); }

std::string LocaleName(LCID lcid) {
  char text[16];
  std::snprintf(text, sizeof text, "%x", static_cast<unsigned>(lcid));
  return text;
}

// The ids named by the subkeys of a key; keys that are not braced ids are skipped.
std::vector<GUID> IdsBelow(const std::string& path) {
  std::vector<std::string> names;
  std::vector<GUID> ids;
  if (!ListClassesSubkeys(path, names)) return ids;
  for (const std::string& name : names) {
    GUID id;
    if (GuidFromString(name, id)) ids.push_back(id);
  }
  return ids;
}

// Hands out a fixed list of items one after another.
template <class Interface, class Item>
class CEnumerator : public Object<Interface> {
 public:
  CEnumerator(std::vector<Item> items, std::size_t position = 0)
      : items_(std::move(items)), position_(position) {}
  HRESULT Next(ULONG count, Item* out, ULONG* fetched) override {
    if (!out || (count > 1 && !fetched)) return E_POINTER;
    ULONG given = 0;
    while (given < count && position_ < items_.size()) out[given++] = items_[position_++];
    if (fetched) *fetched = given;
    return given == count ? S_OK : S_FALSE;
  }
  HRESULT Skip(ULONG count) override {
    std::size_t skipped = std::min<std::size_t>(count, items_.size() - position_);
    position_ += skipped;
    return skipped == count ? S_OK : S_FALSE;
  }
  HRESULT Reset() override {
    position_ = 0;
    return S_OK;
  }
  HRESULT Clone(Interface** copy) override {
    if (!copy) return E_POINTER;
    *copy = new (std::nothrow) CEnumerator(items_, position_);
    return *copy ? S_OK : E_OUTOFMEMORY;
  }

 private:
  std::vector<Item> items_;
  std::size_t position_;
};

template <class Interface, class Item>
HRESULT MakeEnumerator(std::vector<Item> items, Interface** out) {
  if (!out) return E_POINTER;
  *out = new (std::nothrow) CEnumerator<Interface, Item>(std::move(items));
  return *out ? S_OK : E_OUTOFMEMORY;
}

bool Contains(const std::vector<GUID>& ids, const GUID& id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

class CComponentCategoriesManager : public Object<ICatRegister, ICatInformation> {
 public:
  explicit CComponentCategoriesManager(ServerModule&) {}

  HRESULT RegisterCategories(ULONG count, CATEGORYINFO* categories) override {
    if (count && !categories) return E_POINTER;
    for (ULONG i = 0; i < count; ++i) {
      const CATEGORYINFO& info = categories[i];
      std::u16string_view description(info.szDescription,
                                      std::char_traits<OLECHAR>::length(info.szDescription));
      if (!WriteClassesText(CategoryKey(info.catid), LocaleName(info.lcid),
                            Utf8FromUtf16(description)))
        return REGDB_E_WRITEREGDB;
    }
    return S_OK;
  }
  HRESULT UnRegisterCategories(ULONG count, CATID* categories) override {
    return ForEachKey(count, categories, [](const CATID& catid) {
      return DeleteClassesKey(CategoryKey(catid));
    });
  }
  HRESULT RegisterClassImplCategories(REFCLSID clsid, ULONG count, CATID* categories) override {
    return Mark(clsid, "\\Implemented Categories\\", count, categories);
  }
  HRESULT UnRegisterClassImplCategories(REFCLSID clsid, ULONG count, CATID* categories) override {
    return Unmark(clsid, "\\Implemented Categories\\", count, categories);
  }
  HRESULT RegisterClassReqCategories(REFCLSID clsid, ULONG count, CATID* categories) override {
    return Mark(clsid, "\\Required Categories\\", count, categories);
  }
  HRESULT UnRegisterClassReqCategories(REFCLSID clsid, ULONG count, CATID* categories) override {
    return Unmark(clsid, "\\Required Categories\\", count, categories);
  }

  HRESULT EnumCategories(LCID lcid, IEnumCATEGORYINFO** out) override {
    std::vector<CATEGORYINFO> infos;
    for (const GUID& catid : IdsBelow(kCategories)) {
      CATEGORYINFO info{catid, lcid, {}};
      std::string text;
      Description(catid, lcid, text);
      std::u16string wide = Utf16FromUtf8(text).substr(0, 127);
      std::char_traits<OLECHAR>::copy(info.szDescription, wide.c_str(), wide.size() + 1);
      infos.push_back(info);
    }
    return MakeEnumerator(std::move(infos), out);
  }
  HRESULT GetCategoryDesc(REFGUID catid, LCID lcid, LPOLESTR* out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    std::string text;
    HRESULT found = Description(catid, lcid, text);
    return FAILED(found) ? found : AllocateOleText(text, out);
  }
  HRESULT EnumClassesOfCategories(ULONG implementedCount, const CATID* implemented,
                                  ULONG requiredCount, const CATID* required,
                                  IEnumGUID** out) override {
    if (!out) return E_POINTER;
    std::vector<GUID> classes;
    for (const GUID& clsid : IdsBelow("CLSID"))
      if (IsClassOfCategories(clsid, implementedCount, implemented, requiredCount, required) ==
          S_OK)
        classes.push_back(clsid);
    return MakeEnumerator(std::move(classes), out);
  }
  HRESULT IsClassOfCategories(REFCLSID clsid, ULONG implementedCount, const CATID* implemented,
                              ULONG requiredCount, const CATID* required) override {
    constexpr ULONG kAny = static_cast<ULONG>(-1);
    if ((implementedCount != kAny && implementedCount && !implemented) ||
        (requiredCount != kAny && requiredCount && !required))
      return E_POINTER;
    std::string classKey = ClassKey(clsid);
    if (implementedCount != kAny) {
      std::vector<GUID> has = IdsBelow(classKey + "\\Implemented Categories");
      if (std::none_of(implemented, implemented + implementedCount,
                       [&](const CATID& catid) { return Contains(has, catid); }))
        return S_FALSE;
    }
    if (requiredCount != kAny) {
      std::vector<GUID> allowed(required, required + requiredCount);
      for (const GUID& needed : IdsBelow(classKey + "\\Required Categories"))
        if (!Contains(allowed, needed)) return S_FALSE;
    }
    return S_OK;
  }
  HRESULT EnumImplCategoriesOfClass(REFCLSID clsid, IEnumGUID** out) override {
    return MakeEnumerator(IdsBelow(ClassKey(clsid) + "\\Implemented Categories"), out);
  }
  HRESULT EnumReqCategoriesOfClass(REFCLSID clsid, IEnumGUID** out) override {
    return MakeEnumerator(IdsBelow(ClassKey(clsid) + "\\Required Categories"), out);
  }

 private:
  template <class Step>
  static HRESULT ForEachKey(ULONG count, CATID* categories, Step step) {
    if (count && !categories) return E_POINTER;
    for (ULONG i = 0; i < count; ++i)
      if (!step(categories[i])) return REGDB_E_WRITEREGDB;
    return S_OK;
  }
  static HRESULT Mark(REFCLSID clsid, const char* folder, ULONG count, CATID* categories) {
    return ForEachKey(count, categories, [&](const CATID& catid) {
      return CreateClassesKey(ClassKey(clsid) + folder + GuidToString(catid));
    });
  }
  static HRESULT Unmark(REFCLSID clsid, const char* folder, ULONG count, CATID* categories) {
    return ForEachKey(count, categories, [&](const CATID& catid) {
      return DeleteClassesKey(ClassKey(clsid) + folder + GuidToString(catid));
    });
  }
  // The locale's description, else the first one the category has.
  static HRESULT Description(const CATID& catid, LCID lcid, std::string& text) {
    std::string key = CategoryKey(catid);
    if (!ClassesKeyExists(key)) return CAT_E_CATIDNOEXIST;
    if (ReadClassesText(key, LocaleName(lcid), text)) return S_OK;
    for (const std::string& name : ListClassesValues(key))
      if (ReadClassesText(key, name, text)) return S_OK;
    return CAT_E_NODESCRIPTION;
  }
};

}  // namespace

HRESULT GetBuiltInClassObject(REFCLSID clsid, REFIID iid, void** object) {
  if (clsid == CLSID_StockColorPage) return GetStockColorPageClassObject(iid, object);
  if (!(clsid == CLSID_StdComponentCategoriesMgr)) return REGDB_E_CLASSNOTREG;
  // The library's own class; it stays loaded, so its count is not asked.
  static ServerModule module;
  return GetClassObject<CComponentCategoriesManager>(module, clsid, clsid, iid, object);
}

}  // namespace com::detail
