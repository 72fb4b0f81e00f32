// memdc.cpp - memory contexts, DIB sections, font objects and the blits between contexts
#include "winlite/memdc.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "../core.h"
#include "display/canvas.h"
#include "display/image.h"
#include "dibcanvas.h"
#include "memdcregistry.h"
#include "winlite/gdi.h"

namespace winlite {

// Keeps the registry of contexts and of bitmap and font objects, and copies pixels between
// contexts. A handle is the address of a registered object and is looked up in a map under one
// mutex. Selecting stores an object's pointer in the context while the object map keeps ownership,
// so an object must be deselected before it can be deleted. Drawing on a memory context asks for
// the selected bitmap at that moment; blits read the source bitmap directly and either write the
// target's bytes or hand its canvas an image.
struct GdiObject {
  enum class Kind { Bitmap, Font };
  explicit GdiObject(Kind k) : kind(k) {}
  Kind kind;
  // Bitmap: the header and the pixels of a 24-bit bottom-up DIB.
  BITMAPINFOHEADER header{};
  // Sized once at creation and not resized afterwards, because CreateDIBSection hands out a
  // pointer into it.
  std::vector<BYTE> bits;
  // Font: the requested height and face.
  int height = 0;
  std::string face;
};

namespace {

// The state behind one HDC, which points at the dc member. canvas has to be declared before dc,
// which is built from it. make runs while the later members are still unset, so it may keep the
// address of the MemoryDC but not read its state.
struct MemoryDC {
  // make gives the canvas of this context.
  template <class Make>
  MemoryDC(Make make, int kind) : canvas(make(*this)), technology(kind) {}
  std::unique_ptr<display::Canvas> canvas;
  DC dc{*canvas, {}, nullptr};
  HBITMAP bitmap = nullptr;
  HFONT font = nullptr;
  int dpiX = 96, dpiY = 96;
  int colors = -1;  // NUMCOLORS: more than a palette holds
  int stretchMode = COLORONCOLOR;
  POINT brushOrigin;
  int technology;
  POINT page;  // HORZRES, VERTRES of a context without a bitmap (printers)
};

// Stock objects a fresh context holds, so that selecting back what SelectObject returned works.
GdiObject stockBitmap(GdiObject::Kind::Bitmap);
GdiObject stockFont(GdiObject::Kind::Font);

// Guards both maps and what they hold. It is not recursive: Find, FindObject and Dib take no guard
// themselves and expect their caller to hold it.
std::mutex lock;
std::map<HDC, std::unique_ptr<MemoryDC>> contexts;
std::map<HGDIOBJ, std::unique_ptr<GdiObject>> objects;

MemoryDC* Find(HDC dc) {
  const auto found = contexts.find(dc);
  return found == contexts.end() ? nullptr : found->second.get();
}

GdiObject* FindObject(HGDIOBJ object) {
  if (object == &stockBitmap || object == &stockFont) return object;
  const auto found = objects.find(object);
  return found == objects.end() ? nullptr : found->second.get();
}

// A row is three bytes a pixel rounded up to a multiple of four: width 5 gives 15 + 3 = 18, masked
// to 16.
std::size_t RowBytes(const BITMAPINFOHEADER& h) { return (std::size_t(h.biWidth) * 3 + 3) & ~std::size_t(3); }

// The selected DIB of a memory context (null: none, or the stock bitmap).
GdiObject* Dib(HDC dc) {
  MemoryDC* memory = Find(dc);
  return memory && memory->bitmap && memory->bitmap != &stockBitmap ? memory->bitmap : nullptr;
}

// Pixel (x, y), y counted from the top as GDI counts it.
BYTE* At(GdiObject& dib, int x, int y) {
  // Rows are stored bottom-up, so y 0 is the last one. Nothing is range-checked here; callers test
  // Inside first.
  const std::size_t row = std::size_t(dib.header.biHeight - 1 - y);
  return dib.bits.data() + row * RowBytes(dib.header) + std::size_t(x) * 3;
}

bool Inside(const GdiObject& dib, int x, int y) {
  return x >= 0 && y >= 0 && x < dib.header.biWidth && y < dib.header.biHeight;
}

// Puts a w x h block of pixels, each given by a function of its place, at (x, y) of the target.
template <class PixelAt>
BOOL Put(HDC target, int x, int y, int w, int h, PixelAt pixelAt) {
  if (GdiObject* dib = Dib(target)) {
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i)
        if (Inside(*dib, x + i, y + j)) {
          const std::uint32_t rgb = pixelAt(i, j);
          BYTE* p = At(*dib, x + i, y + j);
          p[0] = BYTE(rgb), p[1] = BYTE(rgb >> 8), p[2] = BYTE(rgb >> 16);
        }
    return TRUE;
  }
  const MemoryDC* memory = Find(target);
  // A display memory context without a bitmap has no pixels to receive the block, and a null
  // target fails too. A handle that is not in the registry passes and is drawn through its canvas.
  if (!target || (memory && memory->technology == DT_RASDISPLAY)) return FALSE;
  // A window, printer or metafile context: the block drawn as an image.
  display::Image image{w, h, std::vector<std::uint32_t>(std::size_t(w) * std::size_t(h))};
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) image.argb[std::size_t(j) * std::size_t(w) + std::size_t(i)] = 0xFF000000u | pixelAt(i, j);
  target->Canvas().DrawImage({x, y, w, h}, image);
  return TRUE;
}

// 0x00RRGGBB of a source pixel (black outside the bitmap).
std::uint32_t Read(GdiObject& dib, int x, int y) {
  if (!Inside(dib, x, y)) return 0;
  const BYTE* p = At(dib, x, y);
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16;
}

// The average of the source pixels a target pixel covers.
std::uint32_t Average(GdiObject& dib, double x0, double y0, double x1, double y1) {
  const int i0 = int(std::floor(x0)), j0 = int(std::floor(y0));
  // Partly covered pixels count in full: 3 pixels shrunk to 2 give a step of 1.5, so the first
  // target pixel averages 0 and 1 and the second 1 and 2. At least one pixel is taken per
  // direction, which keeps count from being 0.
  const int i1 = std::max(i0 + 1, int(std::ceil(x1))), j1 = std::max(j0 + 1, int(std::ceil(y1)));
  unsigned sum[3] = {0, 0, 0}, count = 0;
  for (int j = j0; j < j1; ++j)
    for (int i = i0; i < i1; ++i) {
      const std::uint32_t rgb = Read(dib, i, j);
      for (int c = 0; c < 3; ++c) sum[c] += rgb >> (8 * c) & 0xFF;
      ++count;
    }
  return (sum[0] + count / 2) / count | ((sum[1] + count / 2) / count) << 8 |
         ((sum[2] + count / 2) / count) << 16;
}

HDC Add(std::unique_ptr<MemoryDC> memory) {
  // The address is taken before the move; moving the unique_ptr leaves the MemoryDC where it is,
  // so the handle stays valid.
  HDC handle = &memory->dc;
  std::lock_guard guard(lock);
  contexts.emplace(handle, std::move(memory));
  return handle;
}

}  // namespace

HDC AddContext(std::unique_ptr<display::Canvas> canvas, int technology, POINT page) {
  auto memory = std::make_unique<MemoryDC>([&](MemoryDC&) { return std::move(canvas); }, technology);
  memory->page = page;
  return Add(std::move(memory));
}

HDC CreateCompatibleDC(HDC) {
  // The canvas draws into whatever bitmap the context holds when it draws.
  return Add(std::make_unique<MemoryDC>(
      [](MemoryDC& memory) {
        return std::make_unique<DibCanvas>([&memory] {
          // The reference to memory holds because the MemoryDC owns the canvas that owns this
          // function. The lock ends with the call, so the returned pointer relies on the bitmap
          // not being deleted during the drawing.
          std::lock_guard guard(lock);
          GdiObject* dib = Dib(&memory.dc);
          if (!dib) return DibPixels{};
          return DibPixels{dib->bits.data(), dib->header.biWidth, dib->header.biHeight, RowBytes(dib->header)};
        });
      },
      DT_RASDISPLAY));
}

BOOL DeleteDC(HDC dc) {
  std::lock_guard guard(lock);
  return contexts.erase(dc) ? TRUE : FALSE;
}

// Only a null hwnd is served, with a fresh memory context that has to be given back through
// ReleaseDC, which deletes it.
HDC GetDC(HWND hwnd) { return hwnd ? nullptr : CreateCompatibleDC(nullptr); }

int ReleaseDC(HWND, HDC dc) { return DeleteDC(dc); }

bool IsMemoryDC(HDC dc) {
  std::lock_guard guard(lock);
  return Find(dc) != nullptr;
}

void SetDeviceResolution(HDC dc, int dpiX, int dpiY) {
  std::lock_guard guard(lock);
  if (MemoryDC* memory = Find(dc)) memory->dpiX = dpiX, memory->dpiY = dpiY;
}

void SetDeviceColors(HDC dc, int colors) {
  std::lock_guard guard(lock);
  if (MemoryDC* memory = Find(dc)) memory->colors = colors;
}

int GetDeviceCaps(HDC dc, int index) {
  std::lock_guard guard(lock);
  MemoryDC* memory = Find(dc);
  // An unregistered context, such as a null one, reports 96 pixels per inch and 0 for the rest.
  if (!memory) return index == LOGPIXELSX || index == LOGPIXELSY ? 96 : 0;
  const GdiObject* dib = Dib(dc);
  switch (index) {
    case LOGPIXELSX: return memory->dpiX;
    case LOGPIXELSY: return memory->dpiY;
    case HORZRES: return dib ? dib->header.biWidth : memory->page.x;
    case VERTRES: return dib ? dib->header.biHeight : memory->page.y;
    case TECHNOLOGY: return memory->technology;
    case NUMCOLORS: return memory->colors;
    default: return 0;
  }
}

BOOL GetDCOrgEx(HDC, POINT* origin) {
  if (!origin) return FALSE;
  *origin = {};
  return TRUE;
}

HBITMAP CreateDIBSection(HDC, const BITMAPINFO* info, UINT usage, void** bits, HANDLE, DWORD) {
  // Cleared first so that a failed call leaves null, not an old pointer.
  if (bits) *bits = nullptr;
  if (!info || usage != DIB_RGB_COLORS) return nullptr;
  const BITMAPINFOHEADER& h = info->bmiHeader;
  // Top-down bitmaps (negative height) are refused, which lets At count rows from the bottom. The
  // limit of 32768 each way keeps the image size at 32768 * 98304 = 3221225472 bytes or less,
  // within 32 bits.
  if (h.biBitCount != 24 || h.biCompression != BI_RGB || h.biWidth <= 0 || h.biHeight <= 0 ||
      h.biWidth > 1 << 15 || h.biHeight > 1 << 15)
    return nullptr;
  auto dib = std::make_unique<GdiObject>(GdiObject::Kind::Bitmap);
  dib->header = h;
  dib->header.biSizeImage = DWORD(RowBytes(h) * std::size_t(h.biHeight));
  dib->bits.assign(dib->header.biSizeImage, 0);
  if (bits) *bits = dib->bits.data();
  HBITMAP handle = dib.get();
  std::lock_guard guard(lock);
  objects.emplace(handle, std::move(dib));
  return handle;
}

const BITMAPINFOHEADER* GetDIBHeader(HBITMAP bitmap) {
  std::lock_guard guard(lock);
  GdiObject* object = FindObject(bitmap);
  return object && object->kind == GdiObject::Kind::Bitmap && object != &stockBitmap ? &object->header : nullptr;
}

void* GetDIBBits(HBITMAP bitmap) {
  std::lock_guard guard(lock);
  GdiObject* object = FindObject(bitmap);
  return object && object->kind == GdiObject::Kind::Bitmap && object != &stockBitmap ? object->bits.data() : nullptr;
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
  std::lock_guard guard(lock);
  MemoryDC* memory = Find(dc);
  GdiObject* selected = FindObject(object);
  if (!memory || !selected) return nullptr;
  HGDIOBJ& slot = selected->kind == GdiObject::Kind::Bitmap ? memory->bitmap : memory->font;
  // An empty slot is reported as the stock object, so a caller can hand the result back later and
  // free its own object for deletion; null is kept for an unknown context or object.
  HGDIOBJ previous = slot ? slot : selected->kind == GdiObject::Kind::Bitmap ? &stockBitmap : &stockFont;
  slot = selected;
  return previous;
}

HBITMAP GetSelectedBitmap(HDC dc) {
  std::lock_guard guard(lock);
  return Dib(dc);
}

HFONT GetSelectedFont(HDC dc) {
  std::lock_guard guard(lock);
  MemoryDC* memory = Find(dc);
  return memory && memory->font != &stockFont ? memory->font : nullptr;
}

BOOL DeleteObject(HGDIOBJ object) {
  std::lock_guard guard(lock);
  // An object still selected somewhere stays, as GDI refuses to delete it.
  for (const auto& [dc, memory] : contexts)
    if (memory->bitmap == object || memory->font == object) return FALSE;
  if (!objects.erase(object)) return FALSE;
  core::ForgetImageDepth(object);
  return TRUE;
}

BOOL BitBlt(HDC target, int x, int y, int w, int h, HDC source, int sx, int sy, DWORD rop) {
  std::lock_guard guard(lock);
  GdiObject* from = Dib(source);
  if (!from || rop != SRCCOPY || w < 0 || h < 0) return FALSE;
  return Put(target, x, y, w, h, [&](int i, int j) { return Read(*from, sx + i, sy + j); });
}

BOOL StretchBlt(HDC target, int x, int y, int w, int h, HDC source, int sx, int sy, int sw, int sh,
                DWORD rop) {
  std::lock_guard guard(lock);
  GdiObject* from = Dib(source);
  MemoryDC* to = Find(target);
  if (!from || rop != SRCCOPY || w <= 0 || h <= 0 || sw <= 0 || sh <= 0) return FALSE;
  const bool halftone = to && to->stretchMode == HALFTONE;
  const double fx = double(sw) / w, fy = double(sh) / h;
  return Put(target, x, y, w, h, [&](int i, int j) {
    if (halftone) return Average(*from, sx + i * fx, sy + j * fy, sx + (i + 1) * fx, sy + (j + 1) * fy);
    // Samples at the middle of each target pixel: 2 pixels stretched to 4 use a step of 0.5 and
    // read 0, 0, 1, 1; 4 shrunk to 2 read 1 and 3.
    return Read(*from, sx + int((i + 0.5) * fx), sy + int((j + 0.5) * fy));
  });
}

int SetStretchBltMode(HDC dc, int mode) {
  std::lock_guard guard(lock);
  MemoryDC* memory = Find(dc);
  if (!memory) return 0;
  const int previous = memory->stretchMode;
  memory->stretchMode = mode;
  return previous;
}

BOOL SetBrushOrgEx(HDC dc, int x, int y, POINT* previous) {
  std::lock_guard guard(lock);
  MemoryDC* memory = Find(dc);
  if (!memory) return FALSE;
  if (previous) *previous = memory->brushOrigin;
  memory->brushOrigin = {x, y};
  return TRUE;
}

HFONT CreateFontA(int height, int, int, int, int, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD,
                  DWORD, LPCSTR face) {
  auto font = std::make_unique<GdiObject>(GdiObject::Kind::Font);
  font->height = height;
  // A std::string cannot be built from null, so a missing face becomes an empty one. Height and
  // face are all that is kept of the request.
  font->face = face ? face : "";
  HFONT handle = font.get();
  std::lock_guard guard(lock);
  objects.emplace(handle, std::move(font));
  return handle;
}

bool GetFontRequest(HFONT font, int* height, const char** face) {
  std::lock_guard guard(lock);
  GdiObject* object = FindObject(font);
  if (!object || object->kind != GdiObject::Kind::Font || object == &stockFont) return false;
  if (height) *height = object->height;
  // The text belongs to the font object, so the pointer dies with DeleteObject.
  if (face) *face = object->face.c_str();
  return true;
}

int MulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  // 64 bits hold the product of any two ints, so only the final result can leave the range; that
  // and a zero divisor return -1, which can also be a genuine result.
  const std::int64_t product = std::int64_t(a) * b;
  // For MulDiv(-7, 1, 2) half is 1, the product moves to -8, and -8 / 2 = -4, so -3.5 becomes -4.
  const std::int64_t half = (c < 0 ? -std::int64_t(c) : std::int64_t(c)) / 2;
  // Halves away from zero: the product moves by half the divisor away from zero before the
  // division truncates.
  const std::int64_t result = (product + (product < 0 ? -half : half)) / c;
  if (result > std::numeric_limits<int>::max() || result < std::numeric_limits<int>::min()) return -1;
  return int(result);
}

}  // namespace winlite
