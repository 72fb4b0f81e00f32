// dataformat.h - how the pattern editors show the traces of a vector as digits
#pragma once

// Hexadecimal: four traces a digit; binary: one trace, the state itself; octal: three traces.
enum DataFormat : int { DATA_FORMAT_HEX = 0, DATA_FORMAT_BIN = 1, DATA_FORMAT_OCT = 2 };
