// perpropertybrowsing.h - how a property browser asks an object for a property's display text,
// the list of values it may take and the value behind an entry of that list
#pragma once

#include "com/dispatch.h"

// A counted list of wide strings; the array and every string are task memory the receiver frees.
struct CALPOLESTR {
  ULONG cElems = 0;
  LPOLESTR* pElems = nullptr;
};

// A counted list of 32-bit values in task memory the receiver frees.
struct CADWORD {
  ULONG cElems = 0;
  DWORD* pElems = nullptr;
};

struct IPerPropertyBrowsing : IUnknown {
  static constexpr IID Iid() {
    return {0x376BD3AA, 0x3845, 0x101B, {0x84, 0xED, 0x08, 0x00, 0x2B, 0x2E, 0xC7, 0x13}};
  }
  // The text that shows the property's current value (a new BSTR).
  virtual HRESULT GetDisplayString(DISPID dispid, BSTR* text) = 0;
  // The property page that edits the property.
  virtual HRESULT MapPropertyToPage(DISPID dispid, CLSID* page) = 0;
  // The names of the predefined values with one cookie each, in the same order.
  virtual HRESULT GetPredefinedStrings(DISPID dispid, CALPOLESTR* strings, CADWORD* cookies) = 0;
  // The value behind a cookie of GetPredefinedStrings.
  virtual HRESULT GetPredefinedValue(DISPID dispid, DWORD cookie, VARIANT* value) = 0;
};
