// cgdiobject.cpp - the bitmap and palette wrappers
#include "mfclite/cgdiobject.h"

namespace mfclite {

bool CBitmap::Attach(winlite::HBITMAP bitmap) {
  if (!bitmap) return false;
  DeleteObject();
  m_hObject = bitmap;
  return true;
}

winlite::HBITMAP CBitmap::Detach() {
  winlite::HBITMAP bitmap = m_hObject;
  m_hObject = nullptr;
  return bitmap;
}

int CBitmap::GetBitmap(winlite::BITMAP* info) const {
  return m_hObject ? winlite::GetObject(m_hObject, sizeof(winlite::BITMAP), info) : 0;
}

bool CBitmap::DeleteObject() {
  if (!m_hObject) return false;
  const bool deleted = winlite::DeleteObject(static_cast<winlite::HGDIOBJ>(m_hObject));
  m_hObject = nullptr;
  return deleted;
}

bool CPalette::CreatePalette(const winlite::LOGPALETTE* palette) {
  DeleteObject();
  m_hObject = winlite::CreatePalette(palette);
  return m_hObject != nullptr;
}

bool CPalette::CreateHalftonePalette(winlite::HDC dc) {
  DeleteObject();
  m_hObject = winlite::CreateHalftonePalette(dc);
  return m_hObject != nullptr;
}

int CPalette::GetEntryCount() const {
  return m_hObject ? int(winlite::GetPaletteEntries(m_hObject, 0, 256, nullptr)) : 0;
}

bool CPalette::DeleteObject() {
  if (!m_hObject) return false;
  const bool deleted = winlite::DeleteObject(m_hObject);
  m_hObject = nullptr;
  return deleted;
}

}  // namespace mfclite
