// qzGLDeviceContext.h - the off-screen GL device context: frames rendered into a 24-bit DIB
// section, copied to a target context (stretched on targets above 150 dots per inch) and
// written as a bitmap or JPEG file
#pragma once

#include <memory>

#include "winlite/memdc.h"

namespace gl {
struct WglContext;
}

namespace NqzTools {

using HGLRC = gl::WglContext*;

class IqzGLDeviceContext {
 public:
  // Binds the rendering context outside a frame (the hit test); true when bound.
  virtual bool MakeCurrent() = 0;
  // Binds for a frame of the rectangle's size; right and bottom become the size rendered.
  virtual bool BeginFrame(winlite::HDC target, int* left, int* top, int* right, int* bottom) = 0;
  virtual bool Release() = 0;
  // Ends the frame: copies it to the frame's target at the rectangle and unbinds.
  virtual bool EndFrame(winlite::HDC unused, int* left, int* top, int* right, int* bottom) = 0;
  virtual bool IsValid() = 0;
  virtual HGLRC GetRenderingContext() = 0;
  virtual ~IqzGLDeviceContext() = default;
};

class IqzGLDeviceContextEx : public IqzGLDeviceContext {
 public:
  virtual bool WriteBitmapFile(const char* path) = 0;
  virtual bool WriteJpegFile(const char* path) = 0;
  virtual void CopyToTarget(winlite::HDC unused, int left, int top, int right, int bottom) = 0;
};

class CqzGLDIBDeviceContext : public IqzGLDeviceContextEx {
 public:
  CqzGLDIBDeviceContext() = default;
  ~CqzGLDIBDeviceContext() override;
  CqzGLDIBDeviceContext(const CqzGLDIBDeviceContext&) = delete;
  CqzGLDIBDeviceContext& operator=(const CqzGLDIBDeviceContext&) = delete;

  bool MakeCurrent() override;
  bool BeginFrame(winlite::HDC target, int* left, int* top, int* right, int* bottom) override;
  bool Release() override;
  bool EndFrame(winlite::HDC unused, int* left, int* top, int* right, int* bottom) override;
  bool IsValid() override { return target_ && memory_ && context_; }
  HGLRC GetRenderingContext() override { return context_; }
  bool WriteBitmapFile(const char* path) override;
  bool WriteJpegFile(const char* path) override;
  void CopyToTarget(winlite::HDC unused, int left, int top, int right, int bottom) override;

  const winlite::BITMAPINFOHEADER& Header() const { return header_; }
  bool Stretching() const { return stretch_; }
  const unsigned char* Bits() const { return bits_; }

 private:
  void Resize(int width, int height);
  void DeleteBitmap();
  bool CreateRenderingContext();

  winlite::HDC target_ = nullptr;
  winlite::HDC memory_ = nullptr;
  HGLRC context_ = nullptr;
  bool active_ = false;
  bool stretch_ = false;
  winlite::HBITMAP bitmap_ = nullptr;
  winlite::HGDIOBJ previousBitmap_ = nullptr;
  winlite::BITMAPINFOHEADER header_{};
  unsigned char* bits_ = nullptr;
};

std::unique_ptr<IqzGLDeviceContextEx> CreateDIBDeviceContext();

}  // namespace NqzTools
