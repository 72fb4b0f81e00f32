// ndstdkeys.h - the kit's standard key lists by number: the platform's usual shortcuts of a
// command, for widgets that offer the command without a menu bar
#pragma once

class NDKyLst;

namespace nd_stdkeys {
constexpr int kCopy = 4;   // CTRL+C, CTRL+INSERT
constexpr int kPaste = 5;  // CTRL+V, SHIFT+INSERT
}  // namespace nd_stdkeys

// The standard key list of that number, its entries' id being the number; an empty list for a
// number the kit has none for.
//   if (NDStdKeyList(nd_stdkeys::kCopy).MatchEvent(*event)) ...
const NDKyLst& NDStdKeyList(int number);
