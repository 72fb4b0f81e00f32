// blockmenuhelpers.h - what the block rows of the sequence editor and of the loop grid share: the
// fitting of a branch tip's columns and whether a port allows fast bit synchronisation
#pragma once

#include <cstddef>

class ConditionList;
class RWCString;

// Fits the text to exactly n characters: a longer text keeps its head and tail around "..", a
// shorter one is padded with blanks.
//   RWCString text("EVENT_NUMBER_NINE");
//   BlockMenuShortcut(text, 12);   // "EVENT.._NINE": the first 5, "..", the last 5
void BlockMenuShortcut(RWCString& text, std::size_t n);

// Whether the data port is an output port (only then fast bit synchronisation is of use); the
// port type query's failure is the result and leaves allowed as it was.
int BlockMenuFastBitSyncAllowed(unsigned long port, unsigned& allowed, ConditionList& conditions);
