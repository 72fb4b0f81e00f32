// wgl_test.cpp - contexts over memory device contexts: the picture lands in the DIB section
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "gl/gl.h"
#include "gl/wgl.h"

namespace {

using namespace gl;

// Runs the wgl calls against a 41 x 30, 24-bit DIB section selected into a memory device context,
// and judges rendering by the bytes that arrive in the bitmap. A test sets a pixel format first,
// then creates a context, binds it and draws; the picture is in the DIB after glFinish or after
// unbinding. The last test needs no context and compares the row copies between BGRA and padded
// BGR directly.
class GlWgl : public ::testing::Test {
 protected:
  void SetUp() override {
    dc_ = winlite::CreateCompatibleDC(nullptr);
    winlite::BITMAPINFO info{};
    // The positive height makes the DIB bottom-up, so its first row in memory is the bottom one,
    // as in GL. The odd width forces padding: 41 * 3 = 123 bytes, rounded up to 124.
    info.bmiHeader = {40, 41, 30, 1, 24, winlite::BI_RGB};
    bitmap_ = winlite::CreateDIBSection(dc_, &info, winlite::DIB_RGB_COLORS, &bits_, nullptr, 0);
    old_ = winlite::SelectObject(dc_, bitmap_);
    pfd_.nSize = sizeof(pfd_);
    pfd_.nVersion = 1;
    pfd_.dwFlags = PFD_DRAW_TO_BITMAP | PFD_SUPPORT_OPENGL;
    pfd_.cColorBits = 24;
    pfd_.cDepthBits = 16;
  }
  void TearDown() override {
    // The bitmap has to leave the device context before it is deleted, as GDI does not delete a
    // bitmap that is still selected.
    winlite::SelectObject(dc_, old_);
    winlite::DeleteObject(bitmap_);
    winlite::DeleteDC(dc_);
  }
  // Blue, green, red of (x, y), y from the bottom row (41 pixels: rows of 124 bytes).
  std::uint32_t Bgr(int x, int y) const {
    const auto* p = static_cast<const std::uint8_t*>(bits_) + y * 124 + x * 3;
    // Blue lands in the highest byte, so pure blue reads 0xFF0000 and pure red 0x0000FF, the
    // reverse of the usual RGB notation.
    return std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2];
  }

  winlite::HDC dc_;
  winlite::HBITMAP bitmap_;
  winlite::HGDIOBJ old_;
  void* bits_ = nullptr;
  PIXELFORMATDESCRIPTOR pfd_;
};

TEST_F(GlWgl, FinishAndUnbindingCopyThePictureIntoTheDib) {
  const int format = ChoosePixelFormat(dc_, &pfd_);
  ASSERT_EQ(format, 1);
  ASSERT_TRUE(SetPixelFormat(dc_, format, &pfd_));
  HGLRC context = wglCreateContext(dc_);
  ASSERT_NE(context, nullptr);
  ASSERT_TRUE(wglMakeCurrent(dc_, context));
  EXPECT_EQ(wglGetCurrentDC(), dc_);
  glViewport(0, 0, 41, 30);
  glClearColor(0, 0, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glFinish();
  EXPECT_EQ(Bgr(0, 0), 0xFF0000u);
  // The far corner shows that the last pixel of the last row is copied too.
  EXPECT_EQ(Bgr(40, 29), 0xFF0000u);
  EXPECT_EQ(static_cast<const std::uint8_t*>(bits_)[123], 0);  // the pad byte stays
  glClearColor(1, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  // No glFinish follows the red clear, so the unbinding itself has to deliver the picture.
  EXPECT_TRUE(wglMakeCurrent(dc_, nullptr));
  EXPECT_EQ(Bgr(20, 15), 0x0000FFu);
  EXPECT_EQ(wglGetCurrentDC(), nullptr);
  // Binding again starts from the DIB's picture.
  ASSERT_TRUE(wglMakeCurrent(dc_, context));
  EXPECT_TRUE(wglMakeCurrent(dc_, nullptr));
  // Nothing was drawn between binding and unbinding; a context that started from a blank buffer
  // would have overwritten the red here.
  EXPECT_EQ(Bgr(20, 15), 0x0000FFu);
  EXPECT_TRUE(wglDeleteContext(context));
}

TEST_F(GlWgl, NoContextWithoutAPixelFormatOrABitmapFormat) {
  // SetUp fills pfd_ but does not set it on the device context, so creation has to fail.
  EXPECT_EQ(wglCreateContext(dc_), nullptr);
  PIXELFORMATDESCRIPTOR window = pfd_;
  window.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL;
  EXPECT_EQ(ChoosePixelFormat(dc_, &window), 0);
  EXPECT_FALSE(SetPixelFormat(nullptr, 1, &pfd_));
  EXPECT_FALSE(wglDeleteContext(nullptr));
}

TEST_F(GlWgl, FontBitmapsBecomeOneListPerGlyph) {
  ASSERT_TRUE(SetPixelFormat(dc_, ChoosePixelFormat(dc_, &pfd_), &pfd_));
  HGLRC context = wglCreateContext(dc_);
  ASSERT_NE(context, nullptr);
  winlite::HDC screen = winlite::GetDC(nullptr);
  EXPECT_FALSE(wglUseFontBitmapsA(screen, 32, 94, 1));  // no current context, no font
  ASSERT_TRUE(wglMakeCurrent(dc_, context));
  EXPECT_FALSE(wglUseFontBitmapsA(screen, 32, 94, 1));  // no font selected
  winlite::HFONT font = winlite::CreateFontA(-11, 0, 0, 0, winlite::FW_THIN, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
  winlite::HGDIOBJ old = winlite::SelectObject(screen, font);
  const GLuint base = glGenLists(94);
  ASSERT_NE(base, 0u);
  ASSERT_TRUE(wglUseFontBitmapsA(screen, 32, 94, base));
  // "1" at the bottom left in black on white.
  glViewport(0, 0, 41, 30);
  glClearColor(1, 1, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  const GLdouble black[4] = {0, 0, 0, 1};
  glColor4dv(black);
  // With identity matrices (-1, -1) is the lower left corner of the viewport.
  glRasterPos4d(-1, -1, 0, 1);
  const char text[] = "1";
  // glCallLists adds the list base to each byte: "1" is 49, so it calls base - 32 + 49 = base +
  // 17, the list of the 18th glyph counted from the space.
  glListBase(base - 32);
  glCallLists(1, GL_UNSIGNED_BYTE, text);
  glFinish();
  int ink = 0;
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 8; ++x) ink += Bgr(x, y) == 0;
  // The bound is loose because the exact shape depends on the font that gets picked.
  EXPECT_GT(ink, 5);
  EXPECT_EQ(Bgr(30, 20), 0xFFFFFFu);
  // The context is released before its deletion, and the font is selected out before DeleteObject.
  wglMakeCurrent(nullptr, nullptr);
  winlite::SelectObject(screen, old);
  winlite::DeleteObject(font);
  winlite::ReleaseDC(nullptr, screen);
  wglDeleteContext(context);
}

TEST(GlCopy, BgraRowsBecomePaddedBgrRows) {
  const std::vector<std::uint8_t> bgra = {1, 2, 3, 255, 4, 5, 6, 255, 7, 8, 9, 255, 10, 11, 12, 255};
  // Two pixels take 6 bytes, padded to 8; the 0xEE filling reveals any write to the padding.
  std::vector<std::uint8_t> dib(2 * 8, 0xEE);
  CopyBgraToDib(bgra.data(), 2, 2, dib.data());
  EXPECT_EQ(dib, (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6, 0xEE, 0xEE, 7, 8, 9, 10, 11, 12, 0xEE, 0xEE}));
  // Wide rows take the shuffled copy and a scalar tail: every width gives the same bytes.
  for (int width : {1, 4, 7, 8, 9, 13, 33}) {
    std::vector<std::uint8_t> pixels(std::size_t(width) * 3 * 4);
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = std::uint8_t(i * 7 + 1);
    // Rounds up to a multiple of 4: width 7 gives 21 bytes and a row of 24.
    const std::size_t row = (std::size_t(width) * 3 + 3) & ~std::size_t(3);
    std::vector<std::uint8_t> out(row * 3, 0xEE), expected(row * 3, 0xEE);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < width; ++x)
        for (int c = 0; c < 3; ++c) expected[y * row + x * 3 + c] = pixels[(y * width + x) * 4 + c];
    CopyBgraToDib(pixels.data(), width, 3, out.data());
    EXPECT_EQ(out, expected) << width;
  }
  std::vector<std::uint8_t> back(16, 0);
  CopyDibToBgra(dib.data(), 2, 2, back.data());
  // The DIB holds no alpha, so equality also demands that the way back sets it to 255 and skips
  // the padding.
  EXPECT_EQ(back, bgra);
}

}  // namespace
