// propertypage2.h - the rest of a property page's protocol: help, the keys of the frame's loop
// and the focus on one property
#pragma once

#include "com/dispatch.h"
#include "com/propertyframe.h"

namespace winlite {
struct MSG;
}

struct IPropertyPage2 : IPropertyPage {
  static constexpr IID Iid() {
    return {0x01E44665, 0x24AC, 0x101B, {0x84, 0xED, 0x08, 0x00, 0x2B, 0x2E, 0xC7, 0x13}};
  }
  // Shows the page's help; helpDir names the frame's help folder.
  virtual HRESULT Help(LPCOLESTR helpDir) = 0;
  // S_OK when the page took the message of the frame's loop, S_FALSE otherwise.
  virtual HRESULT TranslateAccelerator(winlite::MSG* msg) = 0;
  // Puts the focus on the control that edits the property (once the page's window exists).
  virtual HRESULT EditProperty(DISPID dispid) = 0;
};
