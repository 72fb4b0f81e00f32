// gridgeometry.h - what the column widgets of a grid compute from offsets and counts: the element
// under a row or column index, the shown part of a range, and the text of an address
#pragma once

#include <string>

#include "segments/editor/gridtypes.h"

// How far a converted point is limited: to the shown rows (columns) or to the segment.
enum ConversionClipping : int { CLIP_SHOWN = 0, CLIP_SEGMENT = 1 };

// The element of the index-th shown row (column, negative above or right of the first) with
// offset, count elements and shown rows.
long ClipGridIndex(long index, long offset, long count, long shown, ConversionClipping clip);

// The shown part first..last of the range start..end (start <= end); false when none of it shows.
bool ShownPart(long start, long end, long offset, long shown, long& first, long& last);

// "0x%lx", "o%lo" or "%ld" of the vector; empty for no format.
std::string AddressText(long vector, AddrFormat format);
