// wgl.h - GL contexts over winlite's memory device contexts: a pixel format that draws to a
// bitmap, and contexts whose picture lands in the context's selected 24-bit DIB section
#pragma once

#include "winlite/memdc.h"
#include "winlite/wintypes.h"

namespace gl {

struct WglContext;
using HGLRC = WglContext*;

struct PIXELFORMATDESCRIPTOR {
  WORD nSize = 0;
  WORD nVersion = 0;
  DWORD dwFlags = 0;
  BYTE iPixelType = 0;
  BYTE cColorBits = 0;
  BYTE cRedBits = 0, cRedShift = 0, cGreenBits = 0, cGreenShift = 0, cBlueBits = 0, cBlueShift = 0;
  BYTE cAlphaBits = 0, cAlphaShift = 0, cAccumBits = 0, cAccumRedBits = 0, cAccumGreenBits = 0;
  BYTE cAccumBlueBits = 0, cAccumAlphaBits = 0, cDepthBits = 0, cStencilBits = 0, cAuxBuffers = 0;
  BYTE iLayerType = 0, bReserved = 0;
  DWORD dwLayerMask = 0, dwVisibleMask = 0, dwDamageMask = 0;
};
constexpr DWORD PFD_DRAW_TO_WINDOW = 0x4;
constexpr DWORD PFD_DRAW_TO_BITMAP = 0x8;
constexpr DWORD PFD_SUPPORT_OPENGL = 0x20;
constexpr BYTE PFD_TYPE_RGBA = 0;

// 1 (the one format: 24 colour bits, 16 depth bits, drawing to a bitmap) for a memory context
// and a request that draws to a bitmap with GL; 0 otherwise.
int ChoosePixelFormat(winlite::HDC dc, const PIXELFORMATDESCRIPTOR* request);
BOOL SetPixelFormat(winlite::HDC dc, int format, const PIXELFORMATDESCRIPTOR* request);
// A BGRA context with a 16-bit depth buffer; null without a pixel format or when the renderer
// library is missing.
HGLRC wglCreateContext(winlite::HDC dc);
// Binds the context over a buffer of the size of dc's selected DIB section, holding its picture
// (false without one); null unbinds, copying the picture into the DIB first. glFlush and
// glFinish copy it too.
BOOL wglMakeCurrent(winlite::HDC dc, HGLRC context);
winlite::HDC wglGetCurrentDC();
BOOL wglDeleteContext(HGLRC context);

// The glyphs first .. first + count - 1 of the font selected in dc, rasterised by the display
// layer's font engine, become the bitmap display lists listBase ..; false without a font, a
// current context or glyphs. "Arial" is the metric-compatible Liberation Sans.
BOOL wglUseFontBitmapsA(winlite::HDC dc, DWORD first, DWORD count, DWORD listBase);

// Rows of BGRA pixels to the rows of a 24-bit DIB (each padded to 4 bytes), in the same order.
void CopyBgraToDib(const void* bgra, int width, int height, void* dib);
// And back, opaque.
void CopyDibToBgra(const void* dib, int width, int height, void* bgra);

}  // namespace gl
