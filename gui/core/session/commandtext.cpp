// commandtext.cpp - instrument command texts addressed to the GUI's application handle
#include "panelcore/commandtext.h"

#include <cstdio>
#include <vector>

#include "panelcore/frontdeskinst.h"

Dstring HandleCommandV(const char* path, const char* format, va_list arguments) {
  va_list measure;
  va_copy(measure, arguments);
  const int length = std::vsnprintf(nullptr, 0, format, measure);
  va_end(measure);
  std::vector<char> tail(static_cast<std::size_t>(length > 0 ? length : 0) + 1);
  std::vsnprintf(tail.data(), tail.size(), format, arguments);
  return ":" + FrontdeskInst::GetAppHandle() + path + tail.data();
}

Dstring HandleCommand(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  Dstring command = HandleCommandV("", format, arguments);
  va_end(arguments);
  return command;
}
