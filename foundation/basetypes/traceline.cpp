// traceline.cpp - header and indentation put in front of every debug trace line
#include "traceline.h"

#include <cctype>
#include <cstring>

namespace {

// Width and precision of a header slot stay small: the header is one short prefix.
constexpr int kMaxSlotDigits = 3;

// Reads up to kMaxSlotDigits digits at format[i]; -1 when there is none.
int ReadNumber(const std::string& format, std::size_t& i) {
  int value = -1;
  for (int digits = 0;
       digits < kMaxSlotDigits && i < format.size() && std::isdigit(static_cast<unsigned char>(format[i]));
       ++digits, ++i)
    value = (value < 0 ? 0 : value * 10) + (format[i] - '0');
  return value;
}

// Tries to read a "%[-][width][.precision]s" slot starting after the percent sign at
// format[i]; on success appends the name so formatted and moves i past the slot.
bool AppendNameSlot(const std::string& format, std::size_t& i, const char* name,
                    std::string& out) {
  std::size_t at = i;
  bool left = at < format.size() && format[at] == '-';
  if (left) ++at;
  int width = ReadNumber(format, at);
  int precision = -1;
  if (at < format.size() && format[at] == '.') {
    ++at;
    precision = ReadNumber(format, at);
    if (precision < 0) precision = 0;
  }
  if (at >= format.size() || format[at] != 's') return false;
  std::string text(name ? name : "");
  if (precision >= 0 && text.size() > static_cast<std::size_t>(precision)) text.resize(precision);
  std::string padding(width > static_cast<int>(text.size()) ? width - text.size() : 0, ' ');
  out += left ? text + padding : padding + text;
  i = at + 1;
  return true;
}

}  // namespace

std::string FormatTraceHeader(const std::string& headerFormat, const char* name) {
  std::string header;
  for (std::size_t i = 0; i < headerFormat.size();) {
    char c = headerFormat[i++];
    if (c != '%') {
      header += c;
    } else if (i < headerFormat.size() && headerFormat[i] == '%') {
      header += '%';
      ++i;
    } else if (!AppendNameSlot(headerFormat, i, name, header)) {
      header += '%';
    }
  }
  return header;
}

std::string BuildTraceLineFormat(const std::string& header, bool indent, int depth,
                                 const char* format) {
  std::string prefix;
  for (char c : header) prefix += c == '%' ? std::string("%%") : std::string(1, c);
  if (indent) {
    if (depth > 1) prefix.append(depth - 1, '*');
    prefix += ' ';
  }
  std::string line = prefix;
  for (const char* p = format; *p; ++p) {
    line += *p;
    if (*p == '\n' && p[1] != '\0') line += prefix;
  }
  return line;
}
