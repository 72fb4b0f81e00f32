// qzDib.h - a DIB section with its palette, drawn into any context through DrawDib or through
// plain blits (metafiles, or when told); the grid rows print their cell bitmaps with it
//   CqzDib dib;  dib.LoadBitmap(module, MAKEINTRESOURCE(IDB_PASS));
//   dib.Draw(dc, &cell, nullptr, true, nullptr, false);
#pragma once

#include "mfclite/cgdiobject.h"

namespace gl {
struct DrawDibState;
}

class CqzDib : public mfclite::CBitmap {
 public:
  CqzDib() = default;
  ~CqzDib() override;

  bool Load(const char* path);
  // name may be an integer resource id (MAKEINTRESOURCE).
  bool LoadBitmap(HINSTANCE module, const char* name);
  // Takes the bitmap and builds its palette: its colour table's colours, or the halftone
  // colours for a bitmap without one. True when the palette was made.
  bool Attach(winlite::HBITMAP bitmap);
  // (width, height) as x and y; (0, 0) without a bitmap.
  winlite::POINT GetSize() const;
  int GetColorTable(winlite::RGBQUAD* table, int count) const;
  // The src part (default: all) into dst (default: src's size) with pal (default: its own);
  // false without a bitmap or when the draw failed.
  bool Draw(winlite::HDC dc, const winlite::RECT* dst, const winlite::RECT* src, bool useDrawDib,
            mfclite::CPalette* palette, bool foreground);
  bool DeleteObject() override;

  const mfclite::CPalette& GetPalette() const { return palette_; }

 private:
  bool DrawWithDrawDib(winlite::HDC dc, winlite::RECT dst, winlite::RECT src, bool foreground);
  bool DrawWithBlits(winlite::HDC dc, winlite::RECT dst, winlite::RECT src);

  winlite::BITMAP info_{};
  mfclite::CPalette palette_;
  gl::DrawDibState* drawDib_ = nullptr;
};
