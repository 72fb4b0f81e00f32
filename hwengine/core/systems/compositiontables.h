// compositiontables.h - the module and front-end mixes the firmware supports
#pragma once

#include "basetypes/dstring.h"

// A list of type texts; the index of an entry is its bit in the masks below.
struct TypeList {
  const char* const* names;
  int count;
};

// The first entry whose first characters, as many as `text` has, equal `text` ("R2316" finds
// "R2316A"; an entry shorter than the text never matches; "" finds the first entry); -1 for
// none.
int FindByBeginning(const TypeList& list, const Dstring& text);
// The names of the mask's entries joined by " & ".
Dstring JoinNames(const TypeList& list, unsigned long mask);

// Clock modules "R2350B", "R2353A", "R2357A": at most 3 of one type, alone in a system; each
// drives at most 11 data modules of its allowed types.
extern const TypeList kClockTypes;
constexpr int kMostClockModules = 3;
constexpr int kMostDataModulesPerClock = 11;
unsigned long AllowedDataTypes(int clockIndex);

// The 16 data-module types and the 29 front-end types.
extern const TypeList kDataTypes;
extern const TypeList kFrontEndTypes;
// How many front ends a data module of the type has, and which types they may be.
int FrontEndCount(int dataIndex);
unsigned long AllowedFrontEndTypes(int dataIndex);
