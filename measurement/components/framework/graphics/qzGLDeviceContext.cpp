// qzGLDeviceContext.cpp - frames in a DIB section, copies to the target and image files
#include "qzframework/graphics/qzGLDeviceContext.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "gl/gl.h"
#include "gl/jpeg.h"
#include "gl/wgl.h"

namespace NqzTools {

namespace {

constexpr int kStretchAbove = 150;

std::size_t RowSize(const winlite::BITMAPINFOHEADER& h) { return (std::size_t(h.biWidth) * 3 + 3) & ~std::size_t(3); }

void PutLittleEndian(unsigned char* out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out[i] = static_cast<unsigned char>(value >> (8 * i));
}

}  // namespace

std::unique_ptr<IqzGLDeviceContextEx> CreateDIBDeviceContext() {
  return std::make_unique<CqzGLDIBDeviceContext>();
}

CqzGLDIBDeviceContext::~CqzGLDIBDeviceContext() {
  if (memory_) {
    DeleteBitmap();
    gl::wglMakeCurrent(memory_, nullptr);
    winlite::DeleteDC(memory_);
  }
  if (context_) gl::wglDeleteContext(context_);
}

// The mended form: binding outside a frame marks the context active, so Release unbinds it.
bool CqzGLDIBDeviceContext::MakeCurrent() {
  if (active_) return true;
  active_ = memory_ && context_ && gl::wglMakeCurrent(memory_, context_);
  return active_;
}

bool CqzGLDIBDeviceContext::CreateRenderingContext() {
  gl::PIXELFORMATDESCRIPTOR format{};
  format.nSize = 40;
  format.nVersion = 1;
  format.dwFlags = gl::PFD_DRAW_TO_BITMAP | gl::PFD_SUPPORT_OPENGL;
  format.iPixelType = gl::PFD_TYPE_RGBA;
  format.cColorBits = 24;
  format.cDepthBits = 16;
  const int chosen = gl::ChoosePixelFormat(memory_, &format);
  if (!chosen || !gl::SetPixelFormat(memory_, chosen, &format)) return false;
  context_ = gl::wglCreateContext(memory_);
  return context_ != nullptr;
}

bool CqzGLDIBDeviceContext::BeginFrame(winlite::HDC target, int* left, int* top, int* right, int* bottom) {
  if (active_) return true;
  active_ = true;
  target_ = target;
  const bool created = !memory_;
  if (created) memory_ = winlite::CreateCompatibleDC(nullptr);
  const int width = *right - *left, height = *bottom - *top;
  if (width != header_.biWidth || height != header_.biHeight) Resize(width, height);
  if (created && !CreateRenderingContext()) {
    DeleteBitmap();
    winlite::DeleteDC(memory_);
    memory_ = nullptr;
  }
  active_ = memory_ && context_ && gl::wglMakeCurrent(memory_, context_);
  if (active_) {
    gl::glViewport(0, 0, header_.biWidth, header_.biHeight);
    *right = *left + header_.biWidth;
    *bottom = *top + header_.biHeight;
  }
  return active_;
}

void CqzGLDIBDeviceContext::DeleteBitmap() {
  if (bitmap_) {
    winlite::SelectObject(memory_, previousBitmap_);
    winlite::DeleteObject(bitmap_);
  }
  bitmap_ = nullptr;
  bits_ = nullptr;
  header_ = {};
}

void CqzGLDIBDeviceContext::Resize(int width, int height) {
  if (!memory_) return;
  DeleteBitmap();
  const int dpiX = winlite::GetDeviceCaps(target_, winlite::LOGPIXELSX);
  const int dpiY = winlite::GetDeviceCaps(target_, winlite::LOGPIXELSY);
  stretch_ = dpiX > kStretchAbove || dpiY > kStretchAbove;
  if (stretch_) {
    width = width * kStretchAbove / dpiX;
    height = height * kStretchAbove / dpiY;
  }
  winlite::BITMAPINFO info{};
  info.bmiHeader = {40, width, height, 1, 24, winlite::BI_RGB};
  void* bits = nullptr;
  bitmap_ = winlite::CreateDIBSection(memory_, &info, winlite::DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!bitmap_) return;  // a size of 0: no bitmap, nothing is bound
  header_ = info.bmiHeader;
  bits_ = static_cast<unsigned char*>(bits);
  previousBitmap_ = winlite::SelectObject(memory_, bitmap_);
}

bool CqzGLDIBDeviceContext::Release() {
  if (active_) {
    gl::wglMakeCurrent(memory_, nullptr);
    active_ = false;
  }
  return false;
}

bool CqzGLDIBDeviceContext::EndFrame(winlite::HDC unused, int* left, int* top, int* right, int* bottom) {
  if (!active_) return false;
  gl::glFlush();
  CopyToTarget(unused, *left, *top, *right, *bottom);
  gl::wglMakeCurrent(memory_, nullptr);
  active_ = false;
  return true;
}

void CqzGLDIBDeviceContext::CopyToTarget(winlite::HDC, int left, int top, int right, int bottom) {
  const int width = std::max(right - left, 0), height = std::max(bottom - top, 0);
  if (stretch_) {
    const int previous = winlite::SetStretchBltMode(target_, winlite::HALFTONE);
    winlite::StretchBlt(target_, left, top, width, height, memory_, 0, 0, header_.biWidth,
                        header_.biHeight, winlite::SRCCOPY);
    winlite::SetBrushOrgEx(target_, 0, 0, nullptr);
    winlite::SetStretchBltMode(target_, previous);
  } else {
    winlite::BitBlt(target_, left, top, width, height, memory_, 0, 0, winlite::SRCCOPY);
  }
}

bool CqzGLDIBDeviceContext::WriteBitmapFile(const char* path) {
  if (!bits_ || !path) return false;
  std::FILE* file = std::fopen(path, "wb");
  if (!file) return false;
  const std::uint32_t imageSize = std::uint32_t(RowSize(header_) * std::size_t(header_.biHeight));
  unsigned char head[54] = {'B', 'M'};
  PutLittleEndian(head + 2, 54 + imageSize, 4);
  PutLittleEndian(head + 10, 54, 4);
  const winlite::BITMAPINFOHEADER& h = header_;
  const std::uint32_t fields[] = {h.biSize, std::uint32_t(h.biWidth), std::uint32_t(h.biHeight)};
  for (int i = 0; i < 3; ++i) PutLittleEndian(head + 14 + 4 * i, fields[i], 4);
  PutLittleEndian(head + 26, h.biPlanes, 2);
  PutLittleEndian(head + 28, h.biBitCount, 2);
  PutLittleEndian(head + 30, h.biCompression, 4);
  // The rest of the header as the context holds it: zeros.
  const bool written = std::fwrite(head, 1, sizeof head, file) == sizeof head &&
                       std::fwrite(bits_, 1, imageSize, file) == imageSize;
  return std::fclose(file) == 0 && written;
}

bool CqzGLDIBDeviceContext::WriteJpegFile(const char* path) {
  gl::JpegProperties properties;
  if (gl::JpegInit(&properties) != 0) return false;
  properties.DIBBytes = bits_;
  properties.DIBWidth = header_.biWidth;
  properties.DIBHeight = -header_.biHeight;
  properties.DIBPadBytes = header_.biWidth & 3;
  properties.DIBChannels = 3;
  properties.DIBColor = gl::JpegColor::Bgr;
  properties.JPGFile = path;
  properties.JPGWidth = header_.biWidth;
  properties.JPGHeight = header_.biHeight;
  properties.JPGChannels = 3;
  properties.JPGColor = gl::JpegColor::YCbCr;
  properties.JPGSubsampling = gl::JpegSubsampling::S411;
  properties.jquality = 100;
  const bool written = gl::JpegWrite(&properties, gl::JpegMode::WriteWholeImage) == 0;
  gl::JpegFree(&properties);
  return written;
}

}  // namespace NqzTools
