// qzGLVertex.h - vertices of two, three and four doubles: arithmetic, order and the vertex call
#pragma once

#include <array>
#include <cstddef>
#include <type_traits>

#include "qzframework/graphics/qzGLDraw.h"

namespace NqzTools {

namespace gldraw {
// OnDraw passes N here as count, so the call gets 2, 3 or 4 coordinates stored one after the
// other.
void Vertex(const double* coordinates, std::size_t count);
}  // namespace gldraw

// A vertex of N coordinates x, y, z, w. The arithmetic of the four-coordinate vertex acts on x,
// y and z only (w of the left operand stays); comparisons take every coordinate, in order.
template <std::size_t N>
class CqzGLVertex : public IqzGLDraw {
  // The number of leading coordinates both forms of Each touch: (1, 2, 3, 1) + (1, 1, 1, 1) gives
  // (2, 3, 4, 1), with w still 1.
  static constexpr std::size_t kArith = N == 4 ? 3 : N;

 public:
  CqzGLVertex() {
    // The member initialiser has already zeroed the array, so the default four-coordinate vertex
    // is the origin (0, 0, 0, 1).
    if constexpr (N == 4) c_[3] = 1.0;
  }
  // A pointer is not arithmetic, so for N = 2 a call with (values, count) falls to the array
  // constructor instead of this one.
  template <class... A>
    requires(sizeof...(A) == N && (std::is_arithmetic_v<A> && ...))
  CqzGLVertex(A... coordinates) : c_{double(coordinates)...} {}
  // At most N values from the array; a four-coordinate vertex given fewer gets w = 1.
  CqzGLVertex(const double* values, std::size_t count) : CqzGLVertex() {
    for (std::size_t i = 0; i < count && i < N; ++i) c_[i] = values[i];
  }

  template <class... A>
    requires(sizeof...(A) == N && (std::is_arithmetic_v<A> && ...))
  void Set(A... coordinates) {
    c_ = {double(coordinates)...};
  }
  // Unlike the array constructor this takes no count: values must hold at least N doubles, and w
  // is overwritten too when N is 4.
  void Set(const double* values) {
    for (std::size_t i = 0; i < N; ++i) c_[i] = values[i];
  }

  double& x() { return c_[0]; }
  double x() const { return c_[0]; }
  double& y() { return c_[1]; }
  double y() const { return c_[1]; }
  double& z() requires(N > 2) { return c_[2]; }
  double z() const requires(N > 2) { return c_[2]; }
  double& w() requires(N > 3) { return c_[3]; }
  double w() const requires(N > 3) { return c_[3]; }
  // A coordinate by index, clamped to 0..N-1.
  double& operator[](int i) { return c_[Clamp(i)]; }
  double operator[](int i) const { return c_[Clamp(i)]; }
  const double* Data() const { return c_.data(); }

  CqzGLVertex& operator+=(const CqzGLVertex& o) { return Each(o, [](double& a, double b) { a += b; }); }
  CqzGLVertex& operator-=(const CqzGLVertex& o) { return Each(o, [](double& a, double b) { a -= b; }); }
  CqzGLVertex& operator*=(const CqzGLVertex& o) { return Each(o, [](double& a, double b) { a *= b; }); }
  CqzGLVertex& operator/=(const CqzGLVertex& o) { return Each(o, [](double& a, double b) { a /= b; }); }
  // The factor is a copy, so v /= v.x() divides every coordinate by the old x: (2, 4) becomes (1,
  // 2).
  CqzGLVertex& operator*=(double f) { return Each([f](double& a) { a *= f; }); }
  CqzGLVertex& operator/=(double f) { return Each([f](double& a) { a /= f; }); }
  CqzGLVertex operator+(const CqzGLVertex& o) const { return CqzGLVertex(*this) += o; }
  CqzGLVertex operator-(const CqzGLVertex& o) const { return CqzGLVertex(*this) -= o; }
  CqzGLVertex operator*(const CqzGLVertex& o) const { return CqzGLVertex(*this) *= o; }
  CqzGLVertex operator/(const CqzGLVertex& o) const { return CqzGLVertex(*this) /= o; }
  CqzGLVertex operator*(double f) const { return CqzGLVertex(*this) *= f; }
  CqzGLVertex operator/(double f) const { return CqzGLVertex(*this) /= f; }

  // Exact comparison without a tolerance; two four-coordinate vertices that differ only in w are
  // unequal.
  bool operator==(const CqzGLVertex& o) const { return c_ == o.c_; }
  bool operator!=(const CqzGLVertex& o) const { return !(*this == o); }
  // The first differing coordinate decides: (1, 5) < (2, 0) by x, (1, 5) < (1, 7) by y.
  // Coordinates must not be NaN for this to be a consistent order.
  bool operator<(const CqzGLVertex& o) const {
    for (std::size_t i = 0; i < N; ++i)
      if (c_[i] != o.c_[i]) return c_[i] < o.c_[i];
    return false;
  }
  bool operator<=(const CqzGLVertex& o) const { return *this < o || *this == o; }
  bool operator>(const CqzGLVertex& o) const { return !(*this <= o); }
  bool operator>=(const CqzGLVertex& o) const { return !(*this < o); }

 protected:
  bool OnDraw() override {
    gldraw::Vertex(c_.data(), N);
    return true;
  }

 private:
  // The sign is tested before the cast, since -1 as an unsigned value would be huge and land on N
  // - 1 instead of 0. With N = 3, index 7 gives 2.
  static std::size_t Clamp(int i) { return i < 0 ? 0 : std::size_t(i) >= N ? N - 1 : std::size_t(i); }
  template <class F>
  CqzGLVertex& Each(const CqzGLVertex& o, F f) {
    // The operators' lambdas take the right-hand value by copy and each step uses one coordinate
    // pair, so v -= v works and gives zeros.
    for (std::size_t i = 0; i < kArith; ++i) f(c_[i], o.c_[i]);
    return *this;
  }
  template <class F>
  CqzGLVertex& Each(F f) {
    for (std::size_t i = 0; i < kArith; ++i) f(c_[i]);
    return *this;
  }

  std::array<double, N> c_{};
};

using CqzGLVertex2d = CqzGLVertex<2>;
using CqzGLVertex3d = CqzGLVertex<3>;
using CqzGLVertex4d = CqzGLVertex<4>;

}  // namespace NqzTools
