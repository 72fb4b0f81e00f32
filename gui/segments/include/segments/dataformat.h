// dataformat.h - how the pattern editors show the traces of a vector as digits
#pragma once

// Hexadecimal: four traces a digit; binary: one trace, the state itself; octal: three traces.
// None: a grid without a notation of its own.
enum DataFormat : int { DATA_FORMAT_NONE = -1, DATA_FORMAT_HEX = 0, DATA_FORMAT_BIN = 1, DATA_FORMAT_OCT = 2 };

// Traces a digit of the format; 0 for a format without digits.
inline long TracesPerDigit(DataFormat format) {
  switch (format) {
    case DATA_FORMAT_HEX: return 4;
    case DATA_FORMAT_OCT: return 3;
    case DATA_FORMAT_BIN: return 1;
    case DATA_FORMAT_NONE: break;
  }
  return 0;
}
