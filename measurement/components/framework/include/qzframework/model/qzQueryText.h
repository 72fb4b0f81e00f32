// qzQueryText.h - the failure text of a query of the control: a printf-style format with up to
// three integers (ids, indexes, terms), at most 159 characters
#pragma once

#include <cstdio>
#include <string>

inline std::string QueryText(const char* format, int first, int second = 0, int third = 0) {
  char text[160];
  std::snprintf(text, sizeof text, format, first, second, third);
  return text;
}
