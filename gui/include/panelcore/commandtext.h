// commandtext.h - instrument command texts addressed to the GUI's application handle
#pragma once

#include <cstdarg>

#include "basetypes/dstring.h"

// ":<handle>", the node path and the vprintf-formatted tail.
Dstring HandleCommandV(const char* path, const char* format, va_list arguments);
// ":<handle>" followed by the printf-formatted tail.
Dstring HandleCommand(const char* format, ...) __attribute__((format(printf, 1, 2)));
