// regexcompiler.h - checks a regular-expression pattern and builds its program
#pragma once

#include "containers/rwcregexp.h"

struct RegexProgram;

// Largest program a pattern may compile into, in instructions.
inline constexpr unsigned kRegexProgramLimit = 32767;

// Fills program from pattern (which may be null); answers Fault::none or
// the first fault found, leaving program unspecified then.
RWCRegexp::Fault compileRegex(const char* pattern, RegexProgram& program);
