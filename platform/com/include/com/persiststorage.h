// persiststorage.h - an object that saves its state into a storage and loads it from one
#pragma once

#include "com/unknown.h"

struct IStorage;

struct IPersist : IUnknown {
  static constexpr IID Iid() { return {0x0000010C, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}}; }
  virtual HRESULT GetClassID(CLSID* clsid) = 0;
};

struct IPersistStorage : IPersist {
  static constexpr IID Iid() { return {0x0000010A, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}}; }
  // S_OK when changed since the last save, S_FALSE otherwise.
  virtual HRESULT IsDirty() = 0;
  virtual HRESULT InitNew(IStorage* storage) = 0;
  virtual HRESULT Load(IStorage* storage) = 0;
  // sameAsLoad: the storage is the one the object was loaded from.
  virtual HRESULT Save(IStorage* storage, BOOL sameAsLoad) = 0;
  virtual HRESULT SaveCompleted(IStorage* storage) = 0;
  virtual HRESULT HandsOffStorage() = 0;
};
