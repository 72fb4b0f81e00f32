// strings.cpp - formatting, resource strings and BSTR conversions on std::string
#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <new>
#include <vector>

#include "com/moduletables.h"
#include "qzcommon/qzStrings.h"

namespace {

constexpr std::size_t kBufferSize = 4096;

const char* Assign(std::string& out, const char* text) {
  out = text;
  return out.c_str();
}

}  // namespace

const char* StringFormat(std::string& out, const char* format, ...) {
  char buffer[kBufferSize];
  std::va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(buffer, sizeof buffer, format, arguments);
  va_end(arguments);
  return Assign(out, buffer);
}

const char* StringFormat(std::string& out, std::size_t bufferSize, const char* format, ...) {
  if (bufferSize == 0) return Assign(out, "");
  std::vector<char> buffer(bufferSize);
  std::va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(buffer.data(), bufferSize, format, arguments);
  va_end(arguments);
  return Assign(out, buffer.data());
}

const char* StringLoad(std::string& out, UINT id, HINSTANCE module) {
  char buffer[kBufferSize];
  LoadString(module, id, buffer, sizeof buffer);
  return Assign(out, buffer);
}

const char* StringLoad(std::string& out, UINT id, std::size_t bufferSize, HINSTANCE module) {
  if (bufferSize == 0) return Assign(out, "");
  std::vector<char> buffer(bufferSize);
  LoadString(module, id, buffer.data(), static_cast<int>(std::min<std::size_t>(bufferSize, INT32_MAX)));
  return Assign(out, buffer.data());
}

BSTR StringToBSTR(const std::string& text) {
  BSTR converted = com::BstrFromUtf8(text);
  if (!converted) throw std::bad_alloc();
  return converted;
}

BSTR StringToBSTR(const char* text) { return StringToBSTR(std::string(text ? text : "")); }

// The whole text is converted: sizing the narrow side by the BSTR's length would cut every
// character that takes more than one byte in UTF-8.
std::string& StringFromBSTR(std::string& out, BSTR text, bool takeOwnership) {
  out = com::Utf8FromBstr(text);
  if (takeOwnership) SysFreeString(text);
  return out;
}

std::string StringFromBSTR(BSTR text) { return com::Utf8FromBstr(text); }
