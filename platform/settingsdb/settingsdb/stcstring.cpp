// stcstring.cpp - text and text list of the settings database (codings, parameter names)
#include "settingsdb/stcstring.h"

#include "basetypes/dstring.h"

STCString::STCString(const char* text) : text_(text != nullptr ? text : "") {}

STCString::STCString(const char* data, std::size_t length) : text_(data, length) {}

STCString::STCString(const Dstring& text) : text_(text.c_str(), text.length()) {}

Dstring STCString::ToDstring() const {
  Dstring text;
  if (!text_.empty()) text.setbin(text_.data(), text_.size());
  return text;
}
