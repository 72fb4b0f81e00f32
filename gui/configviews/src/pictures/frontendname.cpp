// frontendname.cpp - the front-end name of a connector's detailed information
#include "configviews/frontendname.h"

#include <string>

#include "basetypes/dataparcel.h"

Dstring FrontendName(const DataParcel& items) {
  if (items.length() == 0 || items[0].ValueType() != DIstringT) return "";
  const std::string text = items[0].s().c_str();
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return text.substr(1, text.size() - 2).c_str();
  return text.c_str();
}
