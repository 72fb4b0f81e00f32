// qzGLColor.cpp - colour conversions, arithmetic and the colour calls
#include "qzframework/graphics/qzGLColor.h"

#include <cmath>
#include <cstring>

#include "gl/gl.h"

namespace NqzTools {

namespace {

struct Rgb {
  double r, g, b;
};

// The sector rule: sectors 0..4 as usual, every other sector (5, 6 and up, negative) as 5.
Rgb HsvChannels(double h, double s, double v) {
  const double scaled = h * (1.0 / 60.0);
  const int i = int(std::floor(scaled));
  const double f = scaled - i;
  const double p = (1 - s) * v, q = (1 - s * f) * v, t = (1 - s * (1 - f)) * v;
  switch (i) {
    case 0: return {v, t, p};
    case 1: return {q, v, p};
    case 2: return {p, v, t};
    case 3: return {p, q, v};
    case 4: return {t, p, v};
    default: return {v, p, q};
  }
}

// * 255 truncated toward zero, low 8 bits.
std::uint32_t Byte(double channel) { return std::uint32_t(std::int64_t(channel * 255)) & 0xFF; }

}  // namespace

std::uint32_t HsvToRgb(double hue, double saturation, double value) {
  if (saturation == 0) return Byte(value) * 0x010101u;
  const Rgb c = HsvChannels(hue, saturation, value);
  return Byte(c.r) | Byte(c.g) << 8 | Byte(c.b) << 16;
}

void CqzGLColor4d::SetRGBA(double r, double g, double b, double a) {
  red = r, green = g, blue = b, alpha = a;
}

void CqzGLColor4d::Set(const double rgba[4]) { SetRGBA(rgba[0], rgba[1], rgba[2], rgba[3]); }

void CqzGLColor4d::SetPacked(std::uint32_t value) {
  constexpr double kScale = 1.0 / 255;
  SetRGBA((value & 0xFF) * kScale, (value >> 8 & 0xFF) * kScale, (value >> 16 & 0xFF) * kScale,
          (value >> 24 & 0xFF) * kScale);
}

void CqzGLColor4d::Assign(std::uint32_t value, bool packed) {
  if (packed) return SetPacked(value);
  double state[4] = {1, 1, 1, 1};
  gl::glGetDoublev(value, state);
  Set(state);
}

void CqzGLColor4d::SetHSV(double hue, double saturation, double value, double a) {
  if (saturation == 0) return SetRGBA(value, value, value, a);
  const Rgb c = HsvChannels(hue, saturation, value);
  SetRGBA(c.r, c.g, c.b, a);
}

std::uint32_t CqzGLColor4d::ToColorRef() const {
  return Byte(red) | Byte(green) << 8 | Byte(blue) << 16;
}

CqzGLColor4d CqzGLColor4d::operator+(const CqzGLColor4d& o) const {
  return {red + o.red, green + o.green, blue + o.blue, alpha + o.alpha};
}

CqzGLColor4d CqzGLColor4d::operator-(const CqzGLColor4d& o) const {
  return {red - o.red, green - o.green, blue - o.blue, alpha - o.alpha};
}

CqzGLColor4d CqzGLColor4d::operator*(double f) const {
  return {red * f, green * f, blue * f, alpha * f};
}

CqzGLColor4d CqzGLColor4d::operator/(double f) const {
  return {red / f, green / f, blue / f, alpha / f};
}

bool CqzGLColor4d::OnDraw() {
  const double rgba[4] = {red, green, blue, alpha};
  gl::glColor4dv(rgba);
  return true;
}

bool CqzGLClearColor4d::OnDraw() {
  gl::glClearColor(float(red), float(green), float(blue), float(alpha));
  return true;
}

}  // namespace NqzTools
