// u_int64.cpp - unsigned 64-bit counter built from a high and a low 32-bit word
#include "basetypes/u_int64.h"

u_int64::u_int64(unsigned long high, unsigned long low)
    : high_(static_cast<std::uint32_t>(high)), low_(static_cast<std::uint32_t>(low)) {}

u_int64& u_int64::operator=(long value) {
  high_ = 0;
  low_ = static_cast<std::uint32_t>(value);
  return *this;
}

u_int64& u_int64::operator=(unsigned long value) {
  high_ = 0;
  low_ = static_cast<std::uint32_t>(value);
  return *this;
}

u_int64::operator double() const { return high_ * 4294967296.0 + low_; }

u_int64& u_int64::operator+=(const u_int64& other) {
  std::uint32_t low = low_ + other.low_;
  high_ += other.high_ + (low < low_ ? 1u : 0u);
  low_ = low;
  return *this;
}

u_int64& u_int64::operator-=(const u_int64& other) {
  std::uint32_t borrow = low_ < other.low_ ? 1u : 0u;
  low_ -= other.low_;
  high_ -= other.high_ + borrow;
  return *this;
}

u_int64& u_int64::operator++() { return *this += u_int64(0, 1); }

u_int64& u_int64::operator--() { return *this -= u_int64(0, 1); }

u_int64& u_int64::operator|=(const u_int64& other) {
  high_ |= other.high_;
  low_ |= other.low_;
  return *this;
}

u_int64& u_int64::operator&=(const u_int64& other) {
  high_ &= other.high_;
  low_ &= other.low_;
  return *this;
}

const u_int64 operator+(const u_int64& a, const u_int64& b) { return u_int64(a) += b; }
const u_int64 operator-(const u_int64& a, const u_int64& b) { return u_int64(a) -= b; }
const u_int64 operator|(const u_int64& a, const u_int64& b) { return u_int64(a) |= b; }
const u_int64 operator&(const u_int64& a, const u_int64& b) { return u_int64(a) &= b; }

unsigned short operator==(const u_int64& a, const u_int64& b) {
  return a.high_ == b.high_ && a.low_ == b.low_;
}

unsigned short operator<(const u_int64& a, const u_int64& b) {
  return a.high_ != b.high_ ? a.high_ < b.high_ : a.low_ < b.low_;
}

unsigned short operator>(const u_int64& a, const u_int64& b) { return b < a; }
unsigned short operator<=(const u_int64& a, const u_int64& b) { return !(b < a); }
unsigned short operator>=(const u_int64& a, const u_int64& b) { return !(a < b); }
