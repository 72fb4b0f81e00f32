// memdc.h - memory device contexts with DIB sections, blits between contexts, device resolution,
// GDI font objects and MulDiv: what off-screen rendering needs of GDI
#pragma once

#include "winlite/colorref.h"
#include "winlite/types.h"
#include "winlite/wintypes.h"

namespace winlite {

struct GdiObject;
using HGDIOBJ = GdiObject*;
using HBITMAP = GdiObject*;
using HFONT = GdiObject*;

struct BITMAPINFOHEADER {
  DWORD biSize = 0;
  LONG biWidth = 0;
  LONG biHeight = 0;  // positive: rows bottom-up
  WORD biPlanes = 0;
  WORD biBitCount = 0;
  DWORD biCompression = 0;
  DWORD biSizeImage = 0;
  LONG biXPelsPerMeter = 0;
  LONG biYPelsPerMeter = 0;
  DWORD biClrUsed = 0;
  DWORD biClrImportant = 0;
};
struct BITMAPINFO {
  BITMAPINFOHEADER bmiHeader;
};
constexpr DWORD BI_RGB = 0;
constexpr UINT DIB_RGB_COLORS = 0;
constexpr DWORD SRCCOPY = 0x00CC0020;
constexpr int HALFTONE = 4;
constexpr int COLORONCOLOR = 3;
constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;
constexpr int HORZRES = 8;
constexpr int VERTRES = 10;
// The printer's unprintable border left and top; 0 for every context here (the print file's
// pages are printable to their edges).
constexpr int PHYSICALOFFSETX = 112;
constexpr int PHYSICALOFFSETY = 113;
constexpr int NUMCOLORS = 24;
constexpr int TECHNOLOGY = 2;
constexpr int DT_RASDISPLAY = 1;
constexpr int DT_RASPRINTER = 2;
constexpr int DT_METAFILE = 5;

// A memory context compatible with the screen (the argument is not used): 96 dots per inch,
// no bitmap until one is selected. GDI drawing calls on it draw into the selected DIB section
// (nothing without one).
HDC CreateCompatibleDC(HDC dc);
// Deletes a memory context (its selected objects stay alive); false for any other.
BOOL DeleteDC(HDC dc);
// The screen context: a memory context of the process at 96 dots per inch.
HDC GetDC(HWND hwnd);
int ReleaseDC(HWND hwnd, HDC dc);
// Whether dc is a live memory context.
bool IsMemoryDC(HDC dc);
// The resolution a memory context reports (tests and printers: any; default 96 x 96).
void SetDeviceResolution(HDC dc, int dpiX, int dpiY);
// The colours a memory context reports as NUMCOLORS (printers with few colours: 2; default -1).
void SetDeviceColors(HDC dc, int colors);
// LOGPIXELSX/Y, HORZRES/VERTRES (the selected bitmap's size, else a printer's page), NUMCOLORS
// and TECHNOLOGY; 0 for other indices.
int GetDeviceCaps(HDC dc, int index);
BOOL GetDCOrgEx(HDC dc, POINT* origin);

// A 24-bit bottom-up DIB section (rows padded to 4 bytes), zeroed; *bits points at its pixels.
// Null for other formats or sizes of 0 and below.
HBITMAP CreateDIBSection(HDC dc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section,
                         DWORD offset);
// The header and the pixels of a DIB section (null for other objects).
const BITMAPINFOHEADER* GetDIBHeader(HBITMAP bitmap);
void* GetDIBBits(HBITMAP bitmap);
// Selects a bitmap or a font into a memory context; returns the one of the same kind it
// replaces (null when none; the first select into a fresh context returns a stock object that
// may be selected back).
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
// The bitmap or font selected in a context (null when none).
HBITMAP GetSelectedBitmap(HDC dc);
HFONT GetSelectedFont(HDC dc);
BOOL DeleteObject(HGDIOBJ object);

// Copies a w x h block (SRCCOPY only); parts outside either bitmap are left alone. A window,
// printer or metafile context as target receives the block as an image at (x, y).
BOOL BitBlt(HDC target, int x, int y, int w, int h, HDC source, int sx, int sy, DWORD rop);
// Scales a block; in HALFTONE mode each target pixel averages the source pixels it covers,
// otherwise it takes the nearest one.
BOOL StretchBlt(HDC target, int x, int y, int w, int h, HDC source, int sx, int sy, int sw, int sh,
                DWORD rop);
// Sets the stretch mode of a context; returns the previous one (COLORONCOLOR at first).
int SetStretchBltMode(HDC dc, int mode);
BOOL SetBrushOrgEx(HDC dc, int x, int y, POINT* previous);

// GDI font objects: a height in pixels (negative: the character height, as fonts are asked for)
// and a face name.
constexpr int FW_THIN = 100;
constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;
constexpr DWORD ANSI_CHARSET = 0;
constexpr DWORD OUT_OUTLINE_PRECIS = 8;
constexpr DWORD CLIP_TT_ALWAYS = 32;
constexpr DWORD PROOF_QUALITY = 2;
HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                  DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision,
                  DWORD clipPrecision, DWORD quality, DWORD pitchAndFamily, LPCSTR face);
// The height and face a font was created with; false for other objects.
bool GetFontRequest(HFONT font, int* height, const char** face);

// a * b / c rounded half away from zero, in 64 bits; -1 when c is 0 or the result overflows.
int MulDiv(int a, int b, int c);

}  // namespace winlite
