// u_int64.h - unsigned 64-bit counter built from a high and a low 32-bit word
#pragma once

#include <cstdint>

// A counter that outgrows 32 bits, as modules deliver it: a high word and a low word. The
// arithmetic wraps around modulo 2 to the power 64.
//   u_int64 sum(0, 4294967295);
//   sum += u_int64(0, 1);          // (1, 0)
//   double total = sum;            // 4294967296
class u_int64 {
public:
  u_int64() : high_(0), low_(0) {}
  // Each word keeps the low 32 bits of its argument.
  u_int64(unsigned long high, unsigned long low);
  ~u_int64() {}
  u_int64(const u_int64&) = default;
  u_int64& operator=(const u_int64&) = default;
  // High word 0, low word the value's low 32 bits (-1 gives 4294967295).
  u_int64& operator=(long value);
  u_int64& operator=(unsigned long value);

  operator double() const;

  u_int64& operator+=(const u_int64& other);
  u_int64& operator-=(const u_int64& other);
  u_int64& operator++();
  u_int64& operator--();
  u_int64& operator|=(const u_int64& other);
  u_int64& operator&=(const u_int64& other);

  friend unsigned short operator==(const u_int64& a, const u_int64& b);
  friend unsigned short operator<(const u_int64& a, const u_int64& b);

private:
  std::uint32_t high_;
  std::uint32_t low_;
};

const u_int64 operator+(const u_int64& a, const u_int64& b);
const u_int64 operator-(const u_int64& a, const u_int64& b);
const u_int64 operator|(const u_int64& a, const u_int64& b);
const u_int64 operator&(const u_int64& a, const u_int64& b);

// 1 or 0: the high words decide, the low words when the high words are equal.
unsigned short operator==(const u_int64& a, const u_int64& b);
unsigned short operator<(const u_int64& a, const u_int64& b);
unsigned short operator>(const u_int64& a, const u_int64& b);
unsigned short operator<=(const u_int64& a, const u_int64& b);
unsigned short operator>=(const u_int64& a, const u_int64& b);
