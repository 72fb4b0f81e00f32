// memdc_draw_test.cpp - GDI output into memory contexts' DIBs, text at aligned points, and the
// recording printer and metafile contexts
#include <gtest/gtest.h>

#include <string>

#include "dibcontext.h"
#include "winfixture.h"
#include "display/headless.h"
#include "winlite/gdi.h"
#include "winlite/memdc.h"
#include "winlite/recorddc.h"
#include "winlite/textout.h"

namespace {

using namespace winlite;
using winlite_test::DibContext;

const display::Color kDrawRed = display::Color::Rgb(255, 0, 0);
const display::Color kDrawBlue = display::Color::Rgb(0, 0, 255);

// Red, green, blue of a pixel.
std::uint32_t PixelRgb(DibContext& c, int x, int y) {
  const BYTE* p = c.At(x, y);
  return std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 | p[0];
}

// The columns of row y that are not white, as the span from the first to the last.
std::pair<int, int> InkSpan(DibContext& c, int width, int height) {
  int first = -1, last = -1;
  for (int x = 0; x < width; ++x)
    for (int y = 0; y < height; ++y)
      if (PixelRgb(c, x, y) != 0xFFFFFF) {
        if (first < 0) first = x;
        last = x;
      }
  return {first, last};
}

TEST(WinliteMemDCDraw, FillsFramesAndLinesLandOnTheirPixels) {
  DibContext c(20, 10);
  c.Fill(0xFF);
  FillRect(c.dc, {2, 3, 6, 5}, kDrawRed);  // columns 2..5, rows 3..4
  EXPECT_EQ(PixelRgb(c, 2, 3), 0xFF0000u);
  EXPECT_EQ(PixelRgb(c, 5, 4), 0xFF0000u);
  EXPECT_EQ(PixelRgb(c, 6, 4), 0xFFFFFFu);
  EXPECT_EQ(PixelRgb(c, 2, 5), 0xFFFFFFu);

  FrameRect(c.dc, {10, 0, 15, 5}, kDrawBlue);  // the outline inside the box, the inside untouched
  EXPECT_EQ(PixelRgb(c, 10, 0), 0x0000FFu);
  EXPECT_EQ(PixelRgb(c, 14, 4), 0x0000FFu);
  EXPECT_EQ(PixelRgb(c, 12, 2), 0xFFFFFFu);
  EXPECT_EQ(PixelRgb(c, 15, 2), 0xFFFFFFu);

  DrawLine(c.dc, {0, 9}, {19, 9}, display::Color::Rgb(0, 0, 0));  // both end points drawn
  EXPECT_EQ(PixelRgb(c, 0, 9), 0u);
  EXPECT_EQ(PixelRgb(c, 19, 9), 0u);
  DrawLine(c.dc, {-5, 8}, {40, 8}, kDrawRed);  // outside the bitmap: cut, no fault
  EXPECT_EQ(PixelRgb(c, 19, 8), 0xFF0000u);
}

TEST(WinliteMemDCDraw, PatternInvertingAndPolygonFills) {
  DibContext c(16, 16);
  c.Fill(0x00);
  display::Canvas& canvas = c.dc->Canvas();
  display::Fill pattern;
  pattern.kind = display::Fill::Kind::Pattern;
  pattern.fg = kDrawRed;
  pattern.rows[0] = 0x80;  // the top left pixel of every 8 x 8 tile
  canvas.SetFill(pattern);
  canvas.FillRect({0, 0, 16, 8});
  EXPECT_EQ(PixelRgb(c, 0, 0), 0xFF0000u);
  EXPECT_EQ(PixelRgb(c, 8, 0), 0xFF0000u);
  EXPECT_EQ(PixelRgb(c, 1, 0), 0xFFFFFFu);

  display::Fill invert;
  invert.kind = display::Fill::Kind::Invert;
  canvas.SetFill(invert);
  canvas.FillRect({0, 0, 2, 1});
  EXPECT_EQ(PixelRgb(c, 0, 0), 0x00FFFFu);
  canvas.FillRect({0, 0, 2, 1});  // twice restores
  EXPECT_EQ(PixelRgb(c, 0, 0), 0xFF0000u);

  display::Fill solid;
  solid.fg = kDrawBlue;
  canvas.SetFill(solid);
  canvas.FillPolygon({{0, 8}, {8, 8}, {8, 16}, {0, 16}});  // the square of rows 8..15
  EXPECT_EQ(PixelRgb(c, 0, 8), 0x0000FFu);
  EXPECT_EQ(PixelRgb(c, 7, 15), 0x0000FFu);
  EXPECT_EQ(PixelRgb(c, 8, 12), 0u);
  canvas.SetClip({0, 0, 4, 16});
  canvas.FillPolygon({{0, 8}, {16, 8}, {16, 16}});
  canvas.ClearClip();
  EXPECT_EQ(PixelRgb(c, 10, 9), 0u);  // outside the clip
}

TEST(WinliteMemDCDraw, WithoutABitmapNothingIsDrawnAndWithTheStockOneBackNeither) {
  const HDC bare = CreateCompatibleDC(nullptr);
  FillRect(bare, {0, 0, 10, 10}, kDrawRed);  // no bitmap: no pixels and no fault
  DeleteDC(bare);

  DibContext c(4, 4);
  c.Fill(0xFF);
  const HGDIOBJ mine = SelectObject(c.dc, c.previous);  // the stock bitmap back
  FillRect(c.dc, {0, 0, 4, 4}, kDrawRed);
  SelectObject(c.dc, mine);
  EXPECT_EQ(PixelRgb(c, 1, 1), 0xFFFFFFu);
}

TEST(WinliteMemDCDraw, TextOfTheSelectedFontIsAlignedAtItsPointAndClipped) {
  constexpr int kW = 200, kH = 40;
  const HFONT font = CreateFontA(-20, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
  struct Case {
    UINT align;
    int x;
  };
  for (const Case& k : {Case{TA_LEFT, 20}, Case{TA_CENTER, 100}, Case{TA_RIGHT, 180}}) {
    SCOPED_TRACE(k.align);
    DibContext c(kW, kH);
    c.Fill(0xFF);
    const HGDIOBJ previous = SelectObject(c.dc, font);
    SetTextAlign(c.dc, k.align);
    EXPECT_EQ(SetTextColor(c.dc, RGB(0, 0, 255)), RGB(0, 0, 0));
    SIZE extent;
    ASSERT_TRUE(GetTextExtentPoint32(c.dc, "HHHH", &extent));
    ASSERT_TRUE(ExtTextOut(c.dc, k.x, 5, 0, nullptr, "HHHH"));
    const auto [first, last] = InkSpan(c, kW, kH);
    const int left = k.align == TA_LEFT ? k.x : k.align == TA_CENTER ? k.x - extent.cx / 2 : k.x - extent.cx;
    EXPECT_NEAR(first, left, 3);
    EXPECT_NEAR(last, left + extent.cx, 4);
    EXPECT_GT(last - first, extent.cx / 2);
    SelectObject(c.dc, previous);
  }

  DibContext c(kW, kH);
  c.Fill(0xFF);
  const HGDIOBJ previous = SelectObject(c.dc, font);
  const RECT clip{0, 0, 30, kH};
  ExtTextOut(c.dc, 20, 5, ETO_CLIPPED, &clip, "HHHH");
  EXPECT_EQ(InkSpan(c, kW, kH).second, 29);  // cut at the clip rectangle's right edge
  TEXTMETRIC metrics;
  ASSERT_TRUE(GetTextMetrics(c.dc, &metrics));
  EXPECT_GE(metrics.tmHeight, 20);
  EXPECT_EQ(metrics.tmHeight, metrics.tmAscent + metrics.tmDescent);
  SelectObject(c.dc, previous);
  DeleteObject(font);
  EXPECT_FALSE(GetTextMetrics(nullptr, &metrics));
}

TEST(WinliteMemDCDraw, PrinterAndMetafileContextsRecordWhatIsDrawn) {
  const HDC printer = CreatePrinterDC(600, 600, 2, 5100, 6600);
  EXPECT_EQ(GetDeviceCaps(printer, TECHNOLOGY), DT_RASPRINTER);
  EXPECT_EQ(GetDeviceCaps(printer, LOGPIXELSY), 600);
  EXPECT_EQ(GetDeviceCaps(printer, NUMCOLORS), 2);
  EXPECT_EQ(GetDeviceCaps(printer, HORZRES), 5100);
  EXPECT_EQ(GetDeviceCaps(printer, VERTRES), 6600);
  FillRect(printer, {10, 20, 110, 70}, kDrawRed);
  SetTextAlign(printer, TA_RIGHT);
  ExtTextOut(printer, 500, 40, 0, nullptr, "Port");
  const std::vector<display::RecordedOp>* ops = RecordedOps(printer);
  ASSERT_NE(ops, nullptr);
  ASSERT_EQ(ops->size(), 2u);
  EXPECT_EQ((*ops)[0].kind, display::RecordedOp::Kind::Fill);
  EXPECT_EQ((*ops)[0].box, (display::Rect{10, 20, 100, 50}));
  EXPECT_EQ((*ops)[1].text, "Port");
  EXPECT_EQ((*ops)[1].box.x + (*ops)[1].box.w, 500);
  EXPECT_EQ((*ops)[1].box.y, 40);
  EXPECT_TRUE(DeleteDC(printer));

  const HDC metafile = CreateMetaFileDC();
  EXPECT_EQ(GetDeviceCaps(metafile, TECHNOLOGY), DT_METAFILE);
  EXPECT_EQ(GetDeviceCaps(metafile, LOGPIXELSX), 96);
  DibContext source(2, 2);
  EXPECT_TRUE(BitBlt(metafile, 5, 6, 2, 2, source.dc, 0, 0, SRCCOPY));  // a blit becomes an image
  ASSERT_EQ(RecordedOps(metafile)->size(), 1u);
  EXPECT_EQ(RecordedOps(metafile)->front().kind, display::RecordedOp::Kind::Image);
  DeleteDC(metafile);

  DibContext memory(2, 2);
  EXPECT_EQ(RecordedOps(memory.dc), nullptr);
  EXPECT_EQ(GetDeviceCaps(memory.dc, TECHNOLOGY), DT_RASDISPLAY);
}

// A window whose painting blits a 3 x 2 DIB into its paint context.
LRESULT BlittingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_PAINT) return DefWindowProc(hwnd, message, wParam, lParam);
  const HDC dc = BeginPaint(hwnd);
  DibContext source(3, 2);
  BitBlt(dc, 7, 8, 3, 2, source.dc, 0, 0, SRCCOPY);
  EndPaint(hwnd);
  return 0;
}

using WinliteMemDCWindow = WinTest;

TEST_F(WinliteMemDCWindow, ABlitIntoAWindowsPaintContextBecomesAnImage) {
  RegisterClass({"BlitWindow", BlittingProc, display::Color::Rgb(255, 255, 255)});
  const HWND window = CreateWindow("BlitWindow", "", WS_POPUP, {0, 0, 50, 40}, nullptr, 0);
  ShowWindow(window, SW_SHOW);
  UpdateWindow(window);
  const auto* surface = dynamic_cast<display::HeadlessSurface*>(GetSurface(window));
  ASSERT_NE(surface, nullptr);
  int images = 0;
  for (const display::RecordedOp& op : surface->Ops())
    if (op.kind == display::RecordedOp::Kind::Image && op.box == display::Rect{7, 8, 3, 2}) ++images;
  EXPECT_EQ(images, 1);
  DestroyWindow(window);
}

}  // namespace
