// selftesttexts.h - the self test's texts: entries of the string list "selftest"."StrLStrings",
// and one result as a report block and as log lines
#pragma once

#include "basetypes/dstring.h"

struct CTestData;

namespace selftest {

// Entry n (from 1) of the string list; empty when it is missing.
Dstring Entry(int n);
// The line of 39 hyphens between line feeds that the log puts under its heading and results.
extern const char kLogRule[];
// Whether a verdict counts as a failed result.
bool IsFailedVerdict(const Dstring& verdict);
// A result's report block: the failed result's anchor ErrorN (error the running number), or
// the green mark; its detail texts already escaped.
Dstring ResultBlock(const CTestData& result, bool failed, int error);
// A result's log lines, ending with the rule.
Dstring ResultLog(const CTestData& result);

}  // namespace selftest
