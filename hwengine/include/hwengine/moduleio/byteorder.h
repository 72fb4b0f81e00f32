// byteorder.h - byte-order reversal of the big-endian words in module data
#pragma once

#include <cstddef>
#include <vector>

// The word with its four bytes in reverse order.
unsigned SwapBytes32(unsigned word);
int SwapBytesInt32(int word);
// A big-endian float word read on this machine: the bytes reversed, then taken as a float.
float BigEndianToFloat(unsigned word);
// The big-endian float at offset in a module data block; 0 when the block ends before it.
float BigEndianFloatAt(const std::vector<unsigned char>& block, std::size_t offset);
