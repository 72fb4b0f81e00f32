// glsurface.h - a memory device context with a 400 x 300 DIB and a GL context over it, for
// tests that render into the off-screen bitmap and count its ink
#pragma once

#include <algorithm>
#include <cstdint>

#include "gl/gl.h"
#include "gl/wgl.h"
#include "winlite/memdc.h"

namespace NqzTools {

constexpr int kSurfaceWidth = 400, kSurfaceHeight = 300;

struct GlSurface {
  GlSurface() {
    dc = winlite::CreateCompatibleDC(nullptr);
    winlite::BITMAPINFO info{};
    info.bmiHeader = {40, kSurfaceWidth, kSurfaceHeight, 1, 24, winlite::BI_RGB};
    bitmap = winlite::CreateDIBSection(dc, &info, winlite::DIB_RGB_COLORS, &bits, nullptr, 0);
    old = winlite::SelectObject(dc, bitmap);
    gl::PIXELFORMATDESCRIPTOR format{};
    format.dwFlags = gl::PFD_DRAW_TO_BITMAP | gl::PFD_SUPPORT_OPENGL;
    gl::SetPixelFormat(dc, gl::ChoosePixelFormat(dc, &format), &format);
    context = gl::wglCreateContext(dc);
  }
  ~GlSurface() {
    gl::wglDeleteContext(context);
    winlite::SelectObject(dc, old);
    winlite::DeleteObject(bitmap);
    winlite::DeleteDC(dc);
  }
  // Binds, clears white and sets data coordinates equal to window pixels.
  bool Begin() {
    if (!context || !gl::wglMakeCurrent(dc, context)) return false;
    gl::glViewport(0, 0, kSurfaceWidth, kSurfaceHeight);
    gl::glClearColor(1, 1, 1, 1);
    gl::glClear(gl::GL_COLOR_BUFFER_BIT);
    gl::glMatrixMode(gl::GL_PROJECTION);
    gl::glLoadIdentity();
    gl::glOrtho(0, kSurfaceWidth, 0, kSurfaceHeight, -1, 1);
    gl::glMatrixMode(gl::GL_MODELVIEW);
    gl::glLoadIdentity();
    const double black[4] = {0, 0, 0, 1};
    gl::glColor4dv(black);
    return true;
  }
  // Dark pixels in the window box x0..x1, y0..y1 (GL coordinates, bottom up, inclusive).
  int Ink(int x0, int y0, int x1, int y1) {
    gl::glFinish();
    int count = 0;
    const auto* p = static_cast<const std::uint8_t*>(bits);
    for (int y = std::max(y0, 0); y <= std::min(y1, kSurfaceHeight - 1); ++y)
      for (int x = std::max(x0, 0); x <= std::min(x1, kSurfaceWidth - 1); ++x)
        if (p[y * kSurfaceWidth * 3 + x * 3 + 1] < 128) ++count;
    return count;
  }
  // The colour 0x00RRGGBB of a pixel (GL coordinates).
  std::uint32_t Pixel(int x, int y) {
    gl::glFinish();
    return FinishedPixel(x, y);
  }
  // The same as the last glFinish left it in the DIB: each finish copies the whole picture, which
  // a loop over every pixel does once, not once a pixel.
  std::uint32_t FinishedPixel(int x, int y) const {
    const auto* p = static_cast<const std::uint8_t*>(bits) + (y * kSurfaceWidth + x) * 3;
    return std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 | p[0];
  }
  winlite::HDC dc;
  winlite::HBITMAP bitmap;
  winlite::HGDIOBJ old;
  void* bits = nullptr;
  gl::HGLRC context;
};

}  // namespace NqzTools
