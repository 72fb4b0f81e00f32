// atltestserver.h - the class of the atllite tests' server library
#pragma once

#include "com/unknown.h"

constexpr CLSID CLSID_AtlTestCounter = {0x41C7D2E8, 0x6B0F, 0x4A93, {0x8E, 0x15, 0x2D, 0x70, 0xC4, 0x9B, 0x06, 0x5A}};
constexpr const char* kAtlTestCounterProgId = "Vyr.AtlTestCounter.1";

struct IAtlTestCounter : IUnknown {
  static constexpr IID Iid() {
    return {0x41C7D2E9, 0x6B0F, 0x4A93, {0x8E, 0x15, 0x2D, 0x70, 0xC4, 0x9B, 0x06, 0x5A}};
  }
  virtual HRESULT Increment(LONG* value) = 0;
};
