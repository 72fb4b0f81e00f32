// waveformtext.cpp - the number texts of the waveform display
#include "resultviews/waveformtext.h"

#include <cctype>
#include <cstdio>

std::string d2str(double x) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2lf", x);
  std::string text(buffer);
  if (text.find('.') != std::string::npos) {
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
  }
  return text;
}

bool is_numeric(const char* text) {
  if (!text) return false;
  const char* p = text;
  auto blanks = [&] {
    while (*p == ' ' || *p == '\t') ++p;
  };
  int digits = 0;
  auto run = [&] {
    while (std::isdigit(static_cast<unsigned char>(*p))) {
      ++p;
      ++digits;
    }
  };
  blanks();
  if (*p == '-') ++p;
  run();
  if (*p == '.') {
    ++p;
    run();
  }
  blanks();
  return digits > 0 && *p == '\0';
}
