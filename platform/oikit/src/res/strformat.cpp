// strformat.cpp - the kit's checked printf-style formatter
#include <cstdio>
#include <cstring>
#include <vector>

#include "basetypes/lorvodebug.h"
#include "oikit/ndresources.h"

namespace {

bool FmtFits(char conversion, NDFmtArg::Type type) {
  switch (conversion) {
    case 'd': case 'i': case 'u': case 'x': case 'X': case 'o': case 'c':
      return type == NDFmtArg::Type::Int;
    case 'f': case 'F': case 'e': case 'E': case 'g': case 'G':
      return type == NDFmtArg::Type::Double;
    case 's':
      return type == NDFmtArg::Type::Text;
    default:
      return false;
  }
}

}  // namespace

int NDStrR::Format(std::string& out, const char* format, std::initializer_list<NDFmtArg> args) {
  LorvoDebug dbg("NDStrR::Format", "oikit");
  out.clear();
  const std::vector<NDFmtArg> list(args);
  size_t next = 0;
  int faults = 0;
  const char* p = format ? format : "";
  while (*p) {
    if (*p != '%') {
      out += *p++;
      continue;
    }
    if (p[1] == '%') {
      out += '%';
      p += 2;
      continue;
    }
    // A conversion: flags, width, precision and length letters, then the conversion letter.
    const char* start = p++;
    while (*p && std::strchr("-+ #0", *p)) ++p;
    while (*p >= '0' && *p <= '9') ++p;
    if (*p == '.') {
      ++p;
      while (*p >= '0' && *p <= '9') ++p;
    }
    while (*p && std::strchr("hlLqjzt", *p)) ++p;
    const char conversion = *p ? *p++ : '\0';
    const std::string conversionText(start, size_t(p - start));
    if (next >= list.size() || !FmtFits(conversion, list[next].type)) {
      out += "<?" + conversionText + "?>";
      ++faults;
      if (dbg.Active()) dbg.o("format '%s': conversion %s has no fitting argument\n", format, conversionText.c_str());
      if (next < list.size()) ++next;
      continue;
    }
    // The length letters are replaced by the ones that fit the stored argument.
    std::string clean;
    for (char c : conversionText)
      if (!std::strchr("hlLqjzt", c)) clean += c;
    const NDFmtArg& a = list[next++];
    char buffer[512];
    if (a.type == NDFmtArg::Type::Int) {
      clean.insert(clean.size() - 1, "l");
      std::snprintf(buffer, sizeof buffer, clean.c_str(), a.i);
    } else if (a.type == NDFmtArg::Type::Double) {
      std::snprintf(buffer, sizeof buffer, clean.c_str(), a.d);
    } else {
      std::snprintf(buffer, sizeof buffer, clean.c_str(), a.s);
    }
    out += buffer;
  }
  if (next < list.size()) {
    out += "<?+" + std::to_string(list.size() - next) + "?>";
    ++faults;
    if (dbg.Active()) dbg.o("format '%s': %zu arguments left over\n", format, list.size() - next);
  }
  return faults;
}
