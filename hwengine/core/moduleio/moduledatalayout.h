// moduledatalayout.h - the field lists of module data blocks by data kind
#pragma once

#include <cstdint>

// One field of a layout: `count` values of the letter's type ("c": one text of `count`
// bytes; "s"/"i": 16-bit words; "u"/"l": 32-bit words; "f": floats).
struct ModuleDataField {
  char letter;
  std::uint64_t count;
};

// A data kind's fields, with the table sizes filled in from header words 3 and 4.
struct ModuleDataLayout {
  static constexpr int kMaxFields = 16;

  ModuleDataField fields[kMaxFields];
  int fieldCount = 0;

  std::uint64_t Bytes() const;  // the block length the layout fills
  std::uint64_t Items() const;  // the parcel items it takes or gives
};

enum class LayoutUse { kEncode, kDecode };

// Header words 3 and 4 sit at these byte offsets in every layout whose table sizes they give.
constexpr int kWord3Offset = 20;
constexpr int kWord4Offset = 22;

// Whether the kind's table sizes come from header words 3 and 4.
bool LayoutIsSized(unsigned kind);
// The kind's fields for the header words given; an empty layout for kinds without one (and
// for the kinds that are only ever decoded, when encoding).
ModuleDataLayout LayoutOf(unsigned kind, std::uint64_t word3, std::uint64_t word4,
                          LayoutUse use);
