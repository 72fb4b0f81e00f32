// classesroot.h - HKEY_CLASSES_ROOT as the view of HKEY_LOCAL_MACHINE "Software\Classes"
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "com/comtypes.h"

namespace com::detail {

// The text value `name` ("" for the key's own) of the key below the classes root.
bool ReadClassesText(std::string_view path, std::string_view name, std::string& text);
// Creates the key as needed.
bool WriteClassesText(std::string_view path, std::string_view name, std::string_view text);
bool CreateClassesKey(std::string_view path);
// The key with everything below it; true when it is gone.
bool DeleteClassesKey(std::string_view path);
bool ClassesKeyExists(std::string_view path);
bool ListClassesSubkeys(std::string_view path, std::vector<std::string>& names);
std::vector<std::string> ListClassesValues(std::string_view path);

// "CLSID\{…}" and the same for any id under a folder.
std::string ClassKey(const CLSID& clsid);

// Copies UTF-8 text into a CoTaskMemAlloc'ed wide string for the caller.
HRESULT AllocateOleText(const std::string& text, LPOLESTR* out);

}  // namespace com::detail
