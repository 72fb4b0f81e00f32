// gridgeometry.cpp - row and column clipping, shown parts of ranges and address texts
#include "segments/editor/gridgeometry.h"

#include <algorithm>
#include <cstdio>

// Turns view positions into segment positions, cuts ranges down to the shown rows or columns, and
// prints addresses, all from its arguments alone.
long ClipGridIndex(long index, long offset, long count, long shown, ConversionClipping clip) {
  if (clip == CLIP_SEGMENT) return std::max(0L, std::min(offset + index, count - 1));
  // Near the end fewer cells are left than fit: offset 90, count 100 and shown 20 leave 10, so
  // index 15 gives 99.
  const long visible = std::min(count - offset, shown);
  if (index < 0 || visible <= 0) return offset;
  return index < visible ? offset + index : offset + visible - 1;
}

// Both ends are inclusive, and first and last stay unwritten on false; 5..30 at offset 10 with 8
// shown gives 10..17.
bool ShownPart(long start, long end, long offset, long shown, long& first, long& last) {
  if (start >= offset + shown || end < offset) return false;
  first = std::max(start, offset);
  last = std::min(end, offset + shown - 1);
  return true;
}

std::string AddressText(long vector, AddrFormat format) {
  char text[32];
  // Hex and octal print the bit pattern, so only decimal shows a minus sign.
  const unsigned long bits = static_cast<unsigned long>(vector);
  switch (format) {
    case ADDR_FORMAT_HEX: std::snprintf(text, sizeof text, "0x%lx", bits); break;
    case ADDR_FORMAT_OCT: std::snprintf(text, sizeof text, "o%lo", bits); break;
    case ADDR_FORMAT_DEC: std::snprintf(text, sizeof text, "%ld", vector); break;
    case ADDR_FORMAT_NONE: return {};
  }
  return text;
}
