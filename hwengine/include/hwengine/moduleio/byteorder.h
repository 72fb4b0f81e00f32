// byteorder.h - byte-order reversal of the big-endian words in module data
#pragma once

// The word with its four bytes in reverse order.
unsigned SwapBytes32(unsigned word);
int SwapBytesInt32(int word);
// A big-endian float word read on this machine: the bytes reversed, then taken as a float.
float BigEndianToFloat(unsigned word);
