// dib.h - bitmaps as files and resources describe them: loading BMP images (24-bit, or 8/4/1-bit
// with a colour table) into DIB sections, their BITMAP and DIBSECTION records and colour tables,
// drawing packed DIB bits into a context, and palettes (objects without effect on drawing)
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "winlite/memdc.h"

namespace winlite {

struct BITMAP {
  LONG bmType = 0;
  LONG bmWidth = 0;
  LONG bmHeight = 0;
  LONG bmWidthBytes = 0;
  WORD bmPlanes = 0;
  WORD bmBitsPixel = 0;
  void* bmBits = nullptr;
};
struct DIBSECTION {
  BITMAP dsBm;
  BITMAPINFOHEADER dsBmih;
  DWORD dsBitfields[3] = {};
  HANDLE dshSection = nullptr;
  DWORD dsOffset = 0;
};
struct RGBQUAD {
  BYTE rgbBlue = 0;
  BYTE rgbGreen = 0;
  BYTE rgbRed = 0;
  BYTE rgbReserved = 0;
};
// A header followed by up to 256 colour-table entries.
struct BITMAPINFO256 {
  BITMAPINFOHEADER bmiHeader;
  RGBQUAD bmiColors[256];
};
struct PALETTEENTRY {
  BYTE peRed = 0;
  BYTE peGreen = 0;
  BYTE peBlue = 0;
  BYTE peFlags = 0;
};
struct LOGPALETTE {
  WORD palVersion = 0x300;
  WORD palNumEntries = 0;
  PALETTEENTRY palPalEntry[1];
};
struct PaletteObject;
using HPALETTE = PaletteObject*;

constexpr UINT IMAGE_BITMAP = 0;
constexpr UINT LR_DEFAULTSIZE = 0x0040;
constexpr UINT LR_LOADFROMFILE = 0x0010;
constexpr UINT LR_CREATEDIBSECTION = 0x2000;

// A module's bitmap resource: the bytes of a BMP file, found by LoadImage under (module, id).
void AddBitmapResource(HINSTANCE module, int id, std::vector<BYTE> file);
// The bytes of a BMP file of width x height pixels at bits per pixel (24, or 8/4/1 with the
// colour table), each pixel (x, y from the top) given by pixel: 0x00RRGGBB, or a table index.
std::vector<BYTE> BitmapFileBytes(int width, int height, WORD bits, const std::vector<RGBQUAD>& colours,
                                  const std::function<std::uint32_t(int, int)>& pixel);
// A BMP image as a DIB section: from the file at name with LR_LOADFROMFILE, else the module's
// resource whose id name carries (MAKEINTRESOURCE). Images of fewer bits per pixel are held at
// 24 bits (as GetObject reports them) and keep their colour table for GetDIBColorTable. Null
// for a missing or malformed image.
HBITMAP LoadImage(HINSTANCE module, const char* name, UINT type, int cx, int cy, UINT flags);
inline const char* MAKEINTRESOURCE(int id) { return reinterpret_cast<const char*>(static_cast<std::uintptr_t>(id)); }
// sizeof(BITMAP) or sizeof(DIBSECTION) of a DIB section; the bytes written, 0 for other objects.
int GetObject(HGDIOBJ object, int size, void* out);
// Up to count entries of the colour table of the bitmap selected into dc, from start.
UINT GetDIBColorTable(HDC dc, UINT start, UINT count, RGBQUAD* table);
// Packed 24-bit bits (or bits of a bitmap with its colour table in info) scaled into the
// context's bitmap; the lines drawn, 0 on failure.
int StretchDIBits(HDC dc, int x, int y, int w, int h, int sx, int sy, int sw, int sh, const void* bits,
                  const BITMAPINFO* info, UINT usage, DWORD rop);

HPALETTE CreatePalette(const LOGPALETTE* palette);
// The 256 halftone colours.
HPALETTE CreateHalftonePalette(HDC dc);
// Selects the palette into the context; the one it replaces (the default palette at first).
HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL forceBackground);
// The entries mapped: the selected palette's size; 0 without one.
UINT RealizePalette(HDC dc);
UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, PALETTEENTRY* entries);
HPALETTE GetSelectedPalette(HDC dc);
BOOL DeleteObject(HPALETTE palette);

}  // namespace winlite
