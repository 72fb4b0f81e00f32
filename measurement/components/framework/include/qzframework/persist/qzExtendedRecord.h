// qzExtendedRecord.h - a port or terminal whose stored record is its base's record followed by
// fields of its own, with the shared order of the two and the guard against exceptions
#pragma once

#include <cstdint>

#include "com/comtypes.h"

struct IStream;

// Base is a port or terminal base with PersistSave and PersistLoad. The own fields are written
// and read only after the base's part succeeded; an exception in either gives E_FAIL.
//
//   class CqzXDataTerminal : public CqzExtendedRecord_t<CqzDataTerminalBase_t<IqzXDataAnalysis>> {
//     HRESULT SaveFields(IStream* stream, BOOL clearDirty, std::int32_t version) override;
//     HRESULT LoadFields(IStream* stream, std::int32_t version) override;
//   };
template <class Base>
class CqzExtendedRecord_t : public Base {
 public:
  using Base::Base;

  HRESULT PersistSave(IStream* stream, BOOL clearDirty, std::int32_t version) override {
    try {
      const HRESULT result = Base::PersistSave(stream, clearDirty, version);
      return SUCCEEDED(result) ? SaveFields(stream, clearDirty, version) : result;
    } catch (...) {
      return E_FAIL;
    }
  }
  HRESULT PersistLoad(IStream* stream, std::int32_t version) override {
    try {
      HRESULT result = Base::PersistLoad(stream, version);
      if (SUCCEEDED(result)) result = LoadFields(stream, version);
      AfterLoad(result);
      return result;
    } catch (...) {
      return E_FAIL;
    }
  }

 protected:
  // A record without fields of its own.
  virtual HRESULT SaveFields(IStream*, BOOL, std::int32_t) { return S_OK; }
  virtual HRESULT LoadFields(IStream*, std::int32_t) { return S_OK; }
  // Told the result of every load that threw nothing, the base's part failing included.
  virtual void AfterLoad(HRESULT) {}
};
