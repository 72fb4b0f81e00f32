// qzStrings.h - building message texts in std::string, loading string resources, and moving
// text between std::string (UTF-8) and BSTR
#pragma once

#include <cstddef>
#include <string>

#include "com/bstr.h"

// Formats into 4,095 characters at most (longer output is cut) and assigns the text; answers its
// characters.
const char* StringFormat(std::string& out, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
// The same through a buffer of the given size: at most size - 1 characters.
const char* StringFormat(std::string& out, std::size_t bufferSize, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
// The module's string resource, 4,095 bytes at most (or size - 1); "" when it has none.
const char* StringLoad(std::string& out, UINT id, HINSTANCE module);
const char* StringLoad(std::string& out, UINT id, std::size_t bufferSize, HINSTANCE module);
// A new BSTR of the whole text, for the caller to free; throws std::bad_alloc when out of memory.
BSTR StringToBSTR(const std::string& text);
BSTR StringToBSTR(const char* text);
// The whole BSTR as UTF-8 (a null one gives ""); frees it when takeOwnership is set.
std::string& StringFromBSTR(std::string& out, BSTR text, bool takeOwnership);
// A new string from a BSTR the caller keeps.
std::string StringFromBSTR(BSTR text);
