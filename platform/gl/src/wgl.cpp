// wgl.cpp - GL contexts wglBinding to memory device contexts, their picture copied into the DIB
#include "gl/wgl.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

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

}  // namespace gl
