// resource_pattern.h - matching instrument resource names against search patterns
#pragma once

#include <string>

namespace modulebus {

// Resource search patterns: "?" is any one character, "[0-9]" and "[^...]" are character
// classes, "*" repeats the element before it zero or more times and "+" one or more times;
// everything else stands for itself. Letters match without regard to case.
// "?*VXI[0-9]*::?*INSTR" matches "VXI0::24::INSTR" and "GPIB-VXI1::8::INSTR".
bool MatchesResourcePattern(const std::string& pattern, const std::string& name);

}  // namespace modulebus
