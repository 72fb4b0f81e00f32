// zarvcommon.cpp - revision numbers and the reserved operation entry of the run-time library
#include "zarvrt/zarvcommon.h"

#include <cstdlib>

int ZarvRevisionOf(const char* revisionText) {
  return static_cast<int>(std::strtod(revisionText, nullptr) * 100.0 + 0.5);
}

int16_t ZarvReservedEntry(void*) { return kZarvNotSupported; }
