// bstr.h - length-prefixed UTF-16 strings and their conversion to and from UTF-8
#pragma once

#include <string>
#include <string_view>

#include "com/comtypes.h"

// Points at the first character; the 32-bit byte count lies just before it and a zero character
// just after the last. A null BSTR is the empty string. Embedded zeros are allowed.
using BSTR = OLECHAR*;

// Null when out of memory.
BSTR SysAllocString(const OLECHAR* text);
BSTR SysAllocStringLen(const OLECHAR* text, UINT length);
BSTR SysAllocStringByteLen(const char* bytes, UINT length);
void SysFreeString(BSTR text);
UINT SysStringLen(BSTR text);
UINT SysStringByteLen(BSTR text);

namespace com {

// UTF-8 to UTF-16 and back, whole texts: 1- to 4-byte sequences, embedded zeros kept; an
// ill-formed byte sequence (or lone surrogate) becomes U+FFFD.
std::u16string Utf16FromUtf8(std::string_view text);
std::string Utf8FromUtf16(std::u16string_view text);

// A new BSTR holding the UTF-8 text; null when out of memory.
BSTR BstrFromUtf8(std::string_view text);
// The whole BSTR (embedded zeros too) as UTF-8; "" for null.
std::string Utf8FromBstr(BSTR text);
std::u16string_view View(BSTR text);

}  // namespace com
