// cgdiobject.h - the bitmap and palette wrappers: a handle each, attached or created, deleted
// with the object
#pragma once

#include "winlite/dib.h"

namespace mfclite {

class CBitmap {
 public:
  CBitmap() = default;
  virtual ~CBitmap() { DeleteObject(); }
  CBitmap(const CBitmap&) = delete;
  CBitmap& operator=(const CBitmap&) = delete;

  // False for a null handle; the wrapper owns it from then on.
  bool Attach(winlite::HBITMAP bitmap);
  winlite::HBITMAP Detach();
  winlite::HBITMAP GetSafeHandle() const { return m_hObject; }
  operator winlite::HBITMAP() const { return m_hObject; }
  // The bitmap record; 0 without a bitmap.
  int GetBitmap(winlite::BITMAP* info) const;
  virtual bool DeleteObject();

  winlite::HBITMAP m_hObject = nullptr;
};

class CPalette {
 public:
  CPalette() = default;
  ~CPalette() { DeleteObject(); }
  CPalette(const CPalette&) = delete;
  CPalette& operator=(const CPalette&) = delete;

  bool CreatePalette(const winlite::LOGPALETTE* palette);
  bool CreateHalftonePalette(winlite::HDC dc);
  winlite::HPALETTE GetSafeHandle() const { return m_hObject; }
  operator winlite::HPALETTE() const { return m_hObject; }
  int GetEntryCount() const;
  bool DeleteObject();

  winlite::HPALETTE m_hObject = nullptr;
};

}  // namespace mfclite
