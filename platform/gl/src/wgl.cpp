// wgl.cpp - GL contexts wglBinding to memory device contexts, their picture copied into the DIB
#include "gl/wgl.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "gl/gl.h"
#include "gl/mesa.h"

namespace gl {

struct WglContext {
  std::unique_ptr<MesaContext> mesa;
  std::vector<std::uint32_t> pixels;
  int width = 0, height = 0;
};

namespace {

std::mutex formatsLock;
std::map<winlite::HDC, int> formats;

// The binding of this thread: the context and its device context.
struct Binding {
  HGLRC context = nullptr;
  winlite::HDC dc = nullptr;
};
thread_local Binding wglBinding;

// Into the DIB selected now, when it still has the size the context was wglBinding with.
void CopyToDib() {
  if (!wglBinding.context) return;
  const winlite::HBITMAP bitmap = winlite::GetSelectedBitmap(wglBinding.dc);
  const winlite::BITMAPINFOHEADER* header = winlite::GetDIBHeader(bitmap);
  if (!header || header->biWidth != wglBinding.context->width || header->biHeight != wglBinding.context->height)
    return;
  CopyBgraToDib(wglBinding.context->pixels.data(), wglBinding.context->width, wglBinding.context->height,
                winlite::GetDIBBits(bitmap));
}

void FlushAndCopy() {
  MesaContext::Entries()->Flush();
  CopyToDib();
}

void FinishAndCopy() {
  MesaContext::Entries()->Finish();
  CopyToDib();
}

// The renderer's entry points with flush and finish also copying the picture.
const Table* CopyingTable() {
  static const Table table = [] {
    Table t = *MesaContext::Entries();
    t.Flush = &FlushAndCopy;
    t.Finish = &FinishAndCopy;
    return t;
  }();
  return &table;
}

void UnbindCurrent() {
  if (!wglBinding.context) return;
  MesaContext::Entries()->Finish();
  CopyToDib();
  wglBinding.context->mesa->Unbind();
  wglBinding = {};
}

}  // namespace

int ChoosePixelFormat(winlite::HDC dc, const PIXELFORMATDESCRIPTOR* request) {
  constexpr DWORD kNeeded = PFD_DRAW_TO_BITMAP | PFD_SUPPORT_OPENGL;
  if (!request || (request->dwFlags & kNeeded) != kNeeded || !winlite::IsMemoryDC(dc)) return 0;
  return 1;
}

BOOL SetPixelFormat(winlite::HDC dc, int format, const PIXELFORMATDESCRIPTOR*) {
  if (format != 1 || !winlite::IsMemoryDC(dc)) return FALSE;
  std::lock_guard guard(formatsLock);
  formats[dc] = format;
  return TRUE;
}

HGLRC wglCreateContext(winlite::HDC dc) {
  {
    std::lock_guard guard(formatsLock);
    if (!formats.count(dc) || !winlite::IsMemoryDC(dc)) return nullptr;
  }
  auto mesa = MesaContext::Create();
  if (!mesa) return nullptr;
  auto context = new WglContext;
  context->mesa = std::move(mesa);
  return context;
}

BOOL wglMakeCurrent(winlite::HDC dc, HGLRC context) {
  UnbindCurrent();
  if (!context) return TRUE;
  const winlite::HBITMAP bitmap = winlite::GetSelectedBitmap(dc);
  const winlite::BITMAPINFOHEADER* header = winlite::GetDIBHeader(bitmap);
  if (!header) return FALSE;
  context->width = header->biWidth;
  context->height = header->biHeight;
  // The DIB is the picture GL draws on: binding starts from what it holds.
  context->pixels.assign(std::size_t(context->width) * std::size_t(context->height), 0);
  CopyDibToBgra(winlite::GetDIBBits(bitmap), context->width, context->height, context->pixels.data());
  if (!context->mesa->Bind(context->pixels.data(), context->width, context->height)) return FALSE;
  Install(CopyingTable());
  wglBinding = {context, dc};
  return TRUE;
}

winlite::HDC wglGetCurrentDC() { return wglBinding.dc; }

BOOL wglDeleteContext(HGLRC context) {
  if (!context) return FALSE;
  if (wglBinding.context == context) UnbindCurrent();
  delete context;
  return TRUE;
}

namespace {

// One row of pixels, scalar.
void CopyRowScalar(const std::uint8_t* from, std::uint8_t* out, int count) {
  for (int x = 0; x < count; ++x, from += 4, out += 3) {
    out[0] = from[0];
    out[1] = from[1];
    out[2] = from[2];
  }
}

#if defined(__x86_64__)
// Four pixels per shuffle: the alpha bytes drop out of 16 bytes, 12 are kept. Each store writes
// 16 bytes, so the last four pixels of a row are left to the scalar copy.
__attribute__((target("ssse3"))) void CopyRowShuffle(const std::uint8_t* from, std::uint8_t* out, int count) {
  const __m128i keep = _mm_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1);
  int x = 0;
  for (; x + 8 <= count; x += 4, from += 16, out += 12)
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out),
                     _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from)), keep));
  CopyRowScalar(from, out, count - x);
}
#endif

}  // namespace

void CopyBgraToDib(const void* bgra, int width, int height, void* dib) {
  const auto* from = static_cast<const std::uint8_t*>(bgra);
  auto* to = static_cast<std::uint8_t*>(dib);
  const std::size_t row = (std::size_t(width) * 3 + 3) & ~std::size_t(3);
#if defined(__x86_64__)
  static const bool shuffle = __builtin_cpu_supports("ssse3");
  const auto copyRow = shuffle ? &CopyRowShuffle : &CopyRowScalar;
#else
  const auto copyRow = &CopyRowScalar;
#endif
  for (int y = 0; y < height; ++y) copyRow(from + std::size_t(y) * std::size_t(width) * 4, to + std::size_t(y) * row, width);
}

void CopyDibToBgra(const void* dib, int width, int height, void* bgra) {
  const auto* from = static_cast<const std::uint8_t*>(dib);
  auto* to = static_cast<std::uint8_t*>(bgra);
  const std::size_t row = (std::size_t(width) * 3 + 3) & ~std::size_t(3);
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* in = from + std::size_t(y) * row;
    for (int x = 0; x < width; ++x, in += 3, to += 4) {
      to[0] = in[0];
      to[1] = in[1];
      to[2] = in[2];
      to[3] = 0xFF;
    }
  }
}

}  // namespace gl
