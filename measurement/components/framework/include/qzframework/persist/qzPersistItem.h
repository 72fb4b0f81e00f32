// qzPersistItem.h - a persisted part of a control framed by its class tag before and after its
// own data, so that a stream written by another class is refused instead of misread
#pragma once

#include <cstdint>

#include "winlite/wintypes.h"

struct IStream;

class CqzPersistItem {
 public:
  // The storage codes of a refused frame and of an item that failed without a status; the
  // values of the compound-file layer's codes of the same meaning.
  static constexpr HRESULT kDocfileCorrupt = static_cast<HRESULT>(0x80030109u);
  static constexpr HRESULT kUnknownFailure = static_cast<HRESULT>(0x800300FDu);
  static constexpr unsigned kTagSize = 16;

  // Tag, item.PersistSave(stream, clearDirty, version), tag. typeName is the item's most derived
  // class name, e.g. "CqzEYEMeasModel".
  template <class Item>
  static HRESULT Save(IStream* stream, BOOL clearDirty, long version, Item& item, const char* typeName) {
    auto call = [&]() { return item.PersistSave(stream, clearDirty, version); };
    return SaveFramed(stream, typeName, &Trampoline<decltype(call)>, &call);
  }

  // Tag, item.PersistLoad(stream, version), tag; kDocfileCorrupt when either tag differs.
  template <class Item>
  static HRESULT Load(IStream* stream, long version, Item& item, const char* typeName) {
    auto call = [&]() { return item.PersistLoad(stream, version); };
    return LoadFramed(stream, typeName, &Trampoline<decltype(call)>, &call);
  }

  // The same framed by the tag of a struct (".?AU" in place of ".?AV").
  template <class Item>
  static HRESULT SaveStruct(IStream* stream, BOOL clearDirty, long version, Item& item, const char* typeName) {
    auto call = [&]() { return item.PersistSave(stream, clearDirty, version); };
    return SaveFramed(stream, typeName, &Trampoline<decltype(call)>, &call, kStructPrefix);
  }
  template <class Item>
  static HRESULT LoadStruct(IStream* stream, long version, Item& item, const char* typeName) {
    auto call = [&]() { return item.PersistLoad(stream, version); };
    return LoadFramed(stream, typeName, &Trampoline<decltype(call)>, &call, kStructPrefix);
  }

  // The tag of a class: ".?AV" (or prefix), the name, "@@", cut to 15 characters and padded
  // with NUL bytes.
  static void MakeTag(const char* typeName, char (&tag)[kTagSize], const char* prefix = kClassPrefix);

 private:
  using ItemCall = HRESULT (*)(void*);
  template <class Call>
  static HRESULT Trampoline(void* call) {
    return (*static_cast<Call*>(call))();
  }
  static constexpr const char* kClassPrefix = ".?AV";
  static constexpr const char* kStructPrefix = ".?AU";
  static HRESULT SaveFramed(IStream* stream, const char* typeName, ItemCall call, void* context,
                            const char* prefix = kClassPrefix);
  static HRESULT LoadFramed(IStream* stream, const char* typeName, ItemCall call, void* context,
                            const char* prefix = kClassPrefix);
};
