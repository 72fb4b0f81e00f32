// qzWideFormat.h - printf-style formatting of a UTF-16 format and its arguments
#pragma once

#include <cstdarg>
#include <cstddef>
#include <string>

#include "com/comtypes.h"

namespace qzcommon {

// Formats as the wide printf family does, into at most maxUnits UTF-16 units (a surrogate pair is
// never split). %s, %ls and %ws take a UTF-16 string, %hs and %S a narrow (UTF-8) one; %c, %lc
// and %wc a UTF-16 unit, %hc and %C a narrow character; numbers and %p as printf. A null string
// prints "(null)"; ill-formed UTF-16 or UTF-8 becomes U+FFFD. %n, an unknown conversion or an
// unfinished one ends the text there without taking further arguments. A null format gives "".
std::u16string FormatUtf16V(std::size_t maxUnits, const OLECHAR* format, std::va_list arguments);

}  // namespace qzcommon
