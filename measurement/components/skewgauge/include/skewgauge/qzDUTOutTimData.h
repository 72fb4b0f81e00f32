// qzDUTOutTimData.h - the 48-byte record in which the platform delivers one delay step of an
// output timing terminal, and in which a delay step is stored
#pragma once

#include <cstdint>

struct _ViOutTimData {
  double delay;  // seconds
  double comparedBits;
  double erroneousBits;
  double erroneousZeros;
  double erroneousOnes;
  std::int32_t extrapolated;  // 0 or 1
  std::int32_t reserved;      // written as 0
};
static_assert(sizeof(_ViOutTimData) == 48);
