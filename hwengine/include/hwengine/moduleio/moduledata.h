// moduledata.h - module data blocks: typed big-endian blocks packed from and into parcels
#pragma once

#include "basetypes/exstate.h"

class ConditionList;
class DataParcel;

// A module data block is a byte block whose layout a data-kind number chooses: texts of a
// fixed byte length, 16- and 32-bit words and single-precision floats, all big-endian. Some
// layouts take their table sizes from header words 3 and 4 of the block (parcel items 3 and
// 4). Kinds without a layout pack and unpack nothing.
//
//   unsigned char block[ModuleIo::kBlockBytes];
//   int used = 0;
//   if (EncodeModuleData(table, block, sizeof block, used, kind, conditions) == 0) ...
//   DataParcel decoded;
//   DecodeModuleData(decoded, block, used, kind, conditions);
//
// Both check the whole layout against the block before they touch it: a block shorter than
// its header words claim, a buffer too small for the parcel, or a parcel lacking items (or
// holding a number where a text belongs, or a text where a number belongs) is refused with a
// condition and result 2; `out` then stays as it was and `byteCount` 0.

// Writes the parcel's items, from item 0 on, into `block` by the kind's layout. `byteCount`
// becomes the number of bytes written. Texts are cut to their field and padded with zeros;
// numbers of any numeric kind are converted to the field's type.
ExState EncodeModuleData(const DataParcel& in, unsigned char* block, int capacity,
                         int& byteCount, const unsigned& kind, ConditionList& conditions);

// Appends one item per value of the kind's layout to `out`, reading the first `length` bytes
// of `block`: texts end at their first zero byte; 16-bit words become unsigned items ("s") or
// sign-extended int items ("i"), 32-bit words unsigned ("u") or int ("l") items, floats
// float items.
ExState DecodeModuleData(DataParcel& out, const unsigned char* block, int length,
                         const unsigned& kind, ConditionList& conditions);
