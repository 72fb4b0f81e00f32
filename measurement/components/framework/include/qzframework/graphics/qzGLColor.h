// qzGLColor.h - colour items: the current colour, the clear colour, and the HSV conversion
#pragma once

#include <cstdint>

#include "qzframework/graphics/qzGLDraw.h"

namespace NqzTools {

// 0x00BBGGRR of a hue in degrees (not reduced modulo 360), saturation and value in 0..1.
std::uint32_t HsvToRgb(double hue, double saturation, double value);

// A colour of four doubles, nominally 0..1 and never clamped; drawing makes it current.
class CqzGLColor4d : public IqzGLDraw {
 public:
  CqzGLColor4d() = default;
  CqzGLColor4d(double r, double g, double b, double a) : red(r), green(g), blue(b), alpha(a) {}
  CqzGLColor4d(std::uint32_t value, bool packed) { Assign(value, packed); }

  void SetRGBA(double r, double g, double b, double a);
  void Set(const double rgba[4]);
  // 0xAABBGGRR, each byte / 255: a Windows colour (0x00BBGGRR) gets alpha 0.
  void SetPacked(std::uint32_t value);
  // Packed: as SetPacked. Otherwise the GL state that value names (1.0 where it has no value).
  void Assign(std::uint32_t value, bool packed);
  void SetHSV(double hue, double saturation, double value, double a);
  // 0x00BBGGRR; each channel * 255 truncated, low 8 bits kept (no clamping).
  std::uint32_t ToColorRef() const;

  CqzGLColor4d operator+(const CqzGLColor4d& o) const;
  CqzGLColor4d operator-(const CqzGLColor4d& o) const;
  CqzGLColor4d operator*(double f) const;
  CqzGLColor4d operator/(double f) const;
  CqzGLColor4d& operator+=(const CqzGLColor4d& o) { return *this = *this + o; }
  CqzGLColor4d& operator-=(const CqzGLColor4d& o) { return *this = *this - o; }
  CqzGLColor4d& operator*=(double f) { return *this = *this * f; }
  CqzGLColor4d& operator/=(double f) { return *this = *this / f; }

  double red = 0, green = 0, blue = 0, alpha = 1;

 protected:
  bool OnDraw() override;
};

// The clear colour of a frame.
class CqzGLClearColor4d : public CqzGLColor4d {
 public:
  CqzGLClearColor4d() = default;
  CqzGLClearColor4d(double r, double g, double b, double a) : CqzGLColor4d(r, g, b, a) {}
  CqzGLClearColor4d(std::uint32_t value, bool packed) : CqzGLColor4d(value, packed) {}
  explicit CqzGLClearColor4d(const CqzGLColor4d& colour) : CqzGLColor4d(colour) {}

 protected:
  bool OnDraw() override;
};

}  // namespace NqzTools
