// persiststreaminit.h - an object that saves its state into a stream and loads it from one, and
// starts fresh without either
#pragma once

#include "com/persiststorage.h"
#include "com/stream.h"

struct IPersistStreamInit : IPersist {
  static constexpr IID Iid() { return {0x7FD52380, 0x4E07, 0x101B, {0xAE, 0x2D, 0x08, 0x00, 0x2B, 0x2E, 0xC7, 0x13}}; }
  // S_OK when changed since the last save, S_FALSE otherwise.
  virtual HRESULT IsDirty() = 0;
  virtual HRESULT Load(IStream* stream) = 0;
  virtual HRESULT Save(IStream* stream, BOOL clearDirty) = 0;
  // The most bytes a save writes; E_NOTIMPL when that is not known beforehand.
  virtual HRESULT GetSizeMax(ULARGE_INTEGER* size) = 0;
  virtual HRESULT InitNew() = 0;
};
