// hexbits.h - the bits of a hexadecimal pattern answer, as tests compare them
#pragma once

#include <string>
#include <vector>

// The bits of the hexadecimal digits in answer (anything else, such as the quotes, skipped), the
// first bit the most significant of each digit.
//   HexBits("\"A1\"") == {1, 0, 1, 0, 0, 0, 0, 1}
std::vector<int> HexBits(const std::string& answer);
