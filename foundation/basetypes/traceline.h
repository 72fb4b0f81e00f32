// traceline.h - header and indentation put in front of every debug trace line
#pragma once

#include <string>

// The header of a trace object: the header format with the name in place of its %s slot.
// The format comes from the environment, so it is data and never reaches printf: only "%s"
// (with an optional "-", width and precision, as in "%-20.10s") and "%%" are understood,
// any other "%" stays as it is.
std::string FormatTraceHeader(const std::string& headerFormat, const char* name);

// The printf format of one trace line: the caller's format with the header, and with
// indentation on depth - 1 asterisks and a blank, put at its start and after every line feed
// that more characters follow. Percent signs of the header are doubled so that only the
// caller's format decides what printf reads.
std::string BuildTraceLineFormat(const std::string& header, bool indent, int depth,
                                 const char* format);
