// wideformat.cpp - the wide printf: each conversion is checked, then formatted by the narrow one
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "com/bstr.h"
#include "qzcommon/qzWideFormat.h"

namespace {

constexpr int kMaxField = 4096;  // widths and precisions above this are taken as this

enum class Length { None, Hh, H, L, Ll, J, Z, T, LongDouble, Wide };

struct Conversion {
  std::string flags;
  int width = 0;
  int precision = -1;  // none
  Length length = Length::None;
  char type = 0;
};

bool IsDigit(OLECHAR c) { return c >= u'0' && c <= u'9'; }

int ReadNumber(const OLECHAR*& p) {
  int value = 0;
  while (IsDigit(*p)) {
    if (value < kMaxField) value = value * 10 + (*p - u'0');
    ++p;
  }
  return value < kMaxField ? value : kMaxField;
}

int Clamp(int value) { return value < kMaxField ? value : kMaxField; }

// Reads flags, width, precision and length after the '%'; a '*' takes an int argument. The
// type is left 0 when the conversion is unfinished or its character is not ASCII.
Conversion ReadConversion(const OLECHAR*& p, std::va_list& arguments) {
  Conversion c;
  while (*p == u'-' || *p == u'+' || *p == u' ' || *p == u'#' || *p == u'0') {
    if (c.flags.find(char(*p)) == std::string::npos) c.flags += char(*p);
    ++p;
  }
  if (*p == u'*') {
    ++p;
    int width = va_arg(arguments, int);
    if (width < 0) {
      if (c.flags.find('-') == std::string::npos) c.flags += '-';
      width = width == INT_MIN ? kMaxField : -width;
    }
    c.width = Clamp(width);
  } else {
    c.width = ReadNumber(p);
  }
  if (*p == u'.') {
    ++p;
    if (*p == u'*') {
      ++p;
      const int precision = va_arg(arguments, int);
      c.precision = precision < 0 ? -1 : Clamp(precision);
    } else {
      c.precision = ReadNumber(p);
    }
  }
  switch (*p) {
    case u'h':
      c.length = p[1] == u'h' ? (++p, Length::Hh) : Length::H;
      ++p;
      break;
    case u'l':
      c.length = p[1] == u'l' ? (++p, Length::Ll) : Length::L;
      ++p;
      break;
    case u'j':
      c.length = Length::J;
      ++p;
      break;
    case u'z':
      c.length = Length::Z;
      ++p;
      break;
    case u't':
      c.length = Length::T;
      ++p;
      break;
    case u'L':
      c.length = Length::LongDouble;
      ++p;
      break;
    case u'w':
      c.length = Length::Wide;
      ++p;
      break;
    default:
      break;
  }
  if (*p != 0 && *p < 0x80) c.type = char(*p++);
  return c;
}

// The narrow printf conversion with the given flags and C length modifier.
std::string NarrowSpec(const Conversion& c, std::string_view flags, const char* length) {
  // At most five flags, two numbers of four digits, two letters of length and the type.
  char spec[32];
  const int flagCount = static_cast<int>(flags.size());
  if (c.precision >= 0)
    std::snprintf(spec, sizeof spec, "%%%.*s%d.%d%s%c", flagCount, flags.data(), c.width,
                  c.precision, length, c.type);
  else
    std::snprintf(spec, sizeof spec, "%%%.*s%d%s%c", flagCount, flags.data(), c.width, length,
                  c.type);
  return spec;
}

template <typename Value>
std::string Printed(const std::string& spec, Value value) {
  char piece[2 * kMaxField + 64];
  const int written = std::snprintf(piece, sizeof piece, spec.c_str(), value);
  return written < 0 ? std::string()
                     : std::string(piece, std::min<std::size_t>(written, sizeof piece - 1));
}

// The flags that printf defines for the conversion; the others are dropped.
std::string FlagsFor(const Conversion& c) {
  std::string flags;
  for (char flag : c.flags) {
    const bool integer = c.type == 'd' || c.type == 'i';
    if (flag == '#' && integer) continue;
    if (c.type == 'p' && flag != '-') continue;
    flags += flag;
  }
  return flags;
}

// The C length modifier of an integer conversion.
const char* LengthModifier(Length length) {
  switch (length) {
    case Length::Hh:
      return "hh";
    case Length::H:
      return "h";
    case Length::L:
      return "l";
    case Length::Ll:
      return "ll";
    case Length::J:
      return "j";
    case Length::Z:
      return "z";
    case Length::T:
      return "t";
    default:
      return "";
  }
}

// An integer conversion, the argument read as the type its length gives (signed or unsigned).
template <typename Int, typename Long, typename LongLong, typename Max, typename Size>
bool FormatInteger(const Conversion& c, std::va_list& arguments, std::string& out) {
  const std::string spec = NarrowSpec(c, FlagsFor(c), LengthModifier(c.length));
  switch (c.length) {
    case Length::None:
    case Length::Hh:
    case Length::H:
      out = Printed(spec, va_arg(arguments, Int));
      return true;
    case Length::L:
      out = Printed(spec, va_arg(arguments, Long));
      return true;
    case Length::Ll:
      out = Printed(spec, va_arg(arguments, LongLong));
      return true;
    case Length::J:
      out = Printed(spec, va_arg(arguments, Max));
      return true;
    case Length::Z:
    case Length::T:
      out = Printed(spec, va_arg(arguments, Size));
      return true;
    default:
      return false;
  }
}

bool FormatFloating(const Conversion& c, std::va_list& arguments, std::string& out) {
  const std::string flags = FlagsFor(c);
  if (c.length == Length::LongDouble) {
    out = Printed(NarrowSpec(c, flags, "L"), va_arg(arguments, long double));
    return true;
  }
  if (c.length != Length::None && c.length != Length::L) return false;
  out = Printed(NarrowSpec(c, flags, ""), va_arg(arguments, double));
  return true;
}

// A text (already cut to the precision) padded with blanks to the width, counted in UTF-16 units.
std::string Padded(const Conversion& c, const std::u16string& text) {
  const std::string utf8 = com::Utf8FromUtf16(text);
  if (text.size() >= std::size_t(c.width)) return utf8;
  const std::string blanks(c.width - text.size(), ' ');
  return c.flags.find('-') != std::string::npos ? utf8 + blanks : blanks + utf8;
}

std::u16string Cut(std::u16string_view text, int precision) {
  return std::u16string(
      precision >= 0 && std::size_t(precision) < text.size() ? text.substr(0, precision) : text);
}

bool FormatText(const Conversion& c, std::va_list& arguments, std::string& out) {
  const bool narrow = c.type == 'S' || c.type == 'C' || c.length == Length::H;
  const bool wide = c.length == Length::None || c.length == Length::L || c.length == Length::Wide;
  if (!narrow && !wide) return false;
  std::u16string text;
  if (c.type == 'c' || c.type == 'C') {
    const int unit = va_arg(arguments, int);
    text =
        narrow ? com::Utf16FromUtf8(std::string(1, char(unit))) : std::u16string(1, char16_t(unit));
  } else if (narrow) {
    const char* value = va_arg(arguments, const char*);
    std::string_view bytes = value ? std::string_view(value) : std::string_view("(null)");
    if (c.precision >= 0 && std::size_t(c.precision) < bytes.size())
      bytes = bytes.substr(0, c.precision);
    text = com::Utf16FromUtf8(bytes);
  } else {
    const OLECHAR* value = va_arg(arguments, const OLECHAR*);
    text = Cut(value ? std::u16string_view(value) : std::u16string_view(u"(null)"), c.precision);
  }
  out = Padded(c, text);
  return true;
}

// One conversion into out; false for one that must end the text.
bool Format(const Conversion& c, std::va_list& arguments, std::string& out) {
  switch (c.type) {
    case 'd':
    case 'i':
      return FormatInteger<int, long, long long, std::intmax_t, std::ptrdiff_t>(c, arguments, out);
    case 'u':
    case 'o':
    case 'x':
    case 'X':
      return FormatInteger<unsigned, unsigned long, unsigned long long, std::uintmax_t,
                           std::size_t>(c, arguments, out);
    case 'e':
    case 'E':
    case 'f':
    case 'F':
    case 'g':
    case 'G':
    case 'a':
    case 'A':
      return FormatFloating(c, arguments, out);
    case 'p':
      if (c.length != Length::None) return false;
      out = Printed(NarrowSpec(c, FlagsFor(c), ""), va_arg(arguments, void*));
      return true;
    case 'c':
    case 'C':
    case 's':
    case 'S':
      return FormatText(c, arguments, out);
    case '%':
      out.push_back('%');  // out is empty here
      return true;
    default:
      return false;  // %n, unknown or unfinished
  }
}

}  // namespace

namespace qzcommon {

std::u16string FormatUtf16V(std::size_t maxUnits, const OLECHAR* format, std::va_list arguments) {
  std::string text;
  // Each UTF-16 unit needs at most three bytes: past this, nothing more can be kept.
  const std::size_t enough = 3 * maxUnits + 3;
  std::va_list rest;
  va_copy(rest, arguments);
  for (const OLECHAR* p = format; p && *p && text.size() < enough;) {
    const OLECHAR* literal = p;
    while (*p && *p != u'%') ++p;
    text += com::Utf8FromUtf16(std::u16string_view(literal, p - literal));
    if (*p == 0) break;
    ++p;
    std::string piece;
    if (!Format(ReadConversion(p, rest), rest, piece)) break;
    text += piece;
  }
  va_end(rest);
  std::u16string wide = com::Utf16FromUtf8(text);
  if (wide.size() > maxUnits) {
    std::size_t keep = maxUnits;
    if (keep > 0 && wide[keep - 1] >= 0xD800 && wide[keep - 1] < 0xDC00)
      --keep;  // a pair stays whole
    wide.resize(keep);
  }
  return wide;
}

}  // namespace qzcommon
