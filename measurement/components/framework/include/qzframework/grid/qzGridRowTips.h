// qzGridRowTips.h - the tips the results grids' port and terminal rows share: why a cell has no
// value, which object a row stands for and what the Show column does
#pragma once

#include <string>

namespace NqzGridTips {

// The cell texts of values that cannot be shown.
constexpr const char* kNoData = "<no data>";
constexpr const char* kInvalid = "<invalid>";
constexpr const char* kNoClock = "<no clock>";
constexpr const char* kShowColumn = "Turn on/off the display of \nthe terminal on the graph";

// "Data is not available" for kNoData, the invalid-data advice for kInvalid, why a clock is
// needed for kNoClock, else "".
std::string ForCellText(const std::string& text);
// "name, Port p", with " Term t" for a terminal and " (Copied)" for copied data.
std::string ForObject(const std::string& name, int port, int terminal, bool isTerminal, bool copied);

}  // namespace NqzGridTips
