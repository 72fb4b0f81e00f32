// dibcontext.h - a memory context with a DIB section selected, for the pixel tests
#pragma once
#include "winlite/memdc.h"

namespace winlite_test {

using namespace winlite;

// A memory context with a w x h DIB section selected; pixels() gives its bytes.
struct DibContext {
  DibContext(int w, int h) {
    dc = CreateCompatibleDC(nullptr);
    BITMAPINFO info{};
    info.bmiHeader = {40, w, h, 1, 24, BI_RGB};
    bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    previous = SelectObject(dc, bitmap);
  }
  ~DibContext() {
    SelectObject(dc, previous);
    DeleteObject(bitmap);
    DeleteDC(dc);
  }
  // Blue, green, red bytes of (x, y), y from the top.
  BYTE* At(int x, int y) {
    const BITMAPINFOHEADER* h = GetDIBHeader(bitmap);
    const int row = (h->biWidth * 3 + 3) & ~3;
    return static_cast<BYTE*>(bits) + (h->biHeight - 1 - y) * row + x * 3;
  }
  void Fill(BYTE value) {
    const BITMAPINFOHEADER* h = GetDIBHeader(bitmap);
    for (int y = 0; y < h->biHeight; ++y)
      for (int x = 0; x < h->biWidth; ++x) At(x, y)[0] = At(x, y)[1] = At(x, y)[2] = value;
  }
  HDC dc;
  HBITMAP bitmap;
  HGDIOBJ previous;
  void* bits = nullptr;
};

}  // namespace winlite_test
