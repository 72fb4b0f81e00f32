// dstringcompare.cpp - Dstring equality, ordering and concatenation
#include <cstring>

#include "basetypes/dstring.h"

namespace {

// A null text counts as empty, since strlen and strcmp must not be given null.
const char* OrEmpty(const char* text) { return text != nullptr ? text : ""; }

// Lengths are compared first, so memcmp never reads beyond the shorter text, and NUL bytes inside
// the texts count like others.
bool BytesEqual(const char* a, unsigned long aLen, const char* b, unsigned long bLen) {
  return aLen == bLen && std::memcmp(a, b, aLen) == 0;
}

// The C text ends at its first NUL, so a Dstring of three characters a, NUL, b equals no C text.
bool Equal(const Dstring& a, const char* b) {
  b = OrEmpty(b);
  return BytesEqual(a.c_str(), a.length(), b, std::strlen(b));
}

// C-string order: stops at the first NUL, bytes compared as unsigned.
int Order(const char* a, const char* b) { return std::strcmp(OrEmpty(a), OrEmpty(b)); }

}  // namespace

bool operator==(const Dstring& a, const Dstring& b) {
  return BytesEqual(a.c_str(), a.length(), b.c_str(), b.length());
}
bool operator==(const Dstring& a, const char* b) { return Equal(a, b); }
// Equality is symmetric, so the operands can be swapped; the ordering operators below must keep
// theirs in place.
bool operator==(const char* a, const Dstring& b) { return Equal(b, a); }
bool operator!=(const Dstring& a, const Dstring& b) { return !(a == b); }
bool operator!=(const Dstring& a, const char* b) { return !Equal(a, b); }
bool operator!=(const char* a, const Dstring& b) { return !Equal(b, a); }

// Unlike equality, ordering ignores what follows a NUL: a, NUL, b and a, NUL, c are unequal, yet
// neither is less and both <= and >= hold.
bool operator<(const Dstring& a, const Dstring& b) { return Order(a.c_str(), b.c_str()) < 0; }
bool operator<(const Dstring& a, const char* b) { return Order(a.c_str(), b) < 0; }
bool operator<(const char* a, const Dstring& b) { return Order(a, b.c_str()) < 0; }
bool operator>(const Dstring& a, const Dstring& b) { return Order(a.c_str(), b.c_str()) > 0; }
bool operator>(const Dstring& a, const char* b) { return Order(a.c_str(), b) > 0; }
bool operator>(const char* a, const Dstring& b) { return Order(a, b.c_str()) > 0; }
bool operator<=(const Dstring& a, const Dstring& b) { return Order(a.c_str(), b.c_str()) <= 0; }
bool operator<=(const Dstring& a, const char* b) { return Order(a.c_str(), b) <= 0; }
bool operator<=(const char* a, const Dstring& b) { return Order(a, b.c_str()) <= 0; }
bool operator>=(const Dstring& a, const Dstring& b) { return Order(a.c_str(), b.c_str()) >= 0; }
bool operator>=(const Dstring& a, const char* b) { return Order(a.c_str(), b) >= 0; }
bool operator>=(const char* a, const Dstring& b) { return Order(a, b.c_str()) >= 0; }

// If sum shares its buffer with a, += moves it to a buffer of its own before writing, so a keeps
// its text.
Dstring operator+(const Dstring& a, const Dstring& b) {
  Dstring sum(a);
  sum += b;
  return sum;
}

// A null or empty b makes += return at once, leaving sum equal to a.
Dstring operator+(const Dstring& a, const char* b) {
  Dstring sum(a);
  sum += b;
  return sum;
}
