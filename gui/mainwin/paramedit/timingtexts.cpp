// timingtexts.cpp - how the parameter editor writes multipliers, frequencies and memory depths
#include <cmath>

#include "mainwin/paramedwin.h"

namespace {

const char* const kFractions[] = {"1/2048", "1/1024", "1/512", "1/256", "1/128", "1/64",
                                  "1/32",   "1/16",   "1/8",   "1/4",   "1/2"};
const char* const kMultiples[] = {"1", "2", "4", "8", "16", "32", "64", "128", "256"};

}  // namespace

const char* ParameditParamEdWin::FormatMultiplier(double factor) {
  for (int k = 0; k < 11; ++k)
    if (factor == std::ldexp(1.0, k - 11)) return kFractions[k];
  for (int k = 0; k < 9; ++k)
    if (factor == std::ldexp(1.0, k)) return kMultiples[k];
  return "1";
}

void ParameditParamEdWin::FormatFrequency(double hertz, Dstring& value, Dstring& unit) {
  struct Scale {
    double below;
    double factor;
    const char* unit;
  };
  static const Scale kScales[] = {{1e3, 1.0, "Hz"}, {1e6, 1e-3, "kHz"}, {1e9, 1e-6, "MHz"}, {1e12, 1e-9, "GHz"}};
  for (const Scale& scale : kScales)
    if (hertz < scale.below) {
      value.sprintf("%.2f", hertz * scale.factor);
      unit = scale.unit;
      return;
    }
  value = "###.##";
  unit = "###";
}

void ParameditParamEdWin::FormatMemory(unsigned long bits, Dstring& value, Dstring& unit) {
  struct Scale {
    unsigned long below;
    int shift;
    const char* unit;
  };
  static const Scale kScales[] = {{1ul << 10, 0, "Bit"}, {1ul << 20, 10, "KBit"}, {1ul << 30, 20, "MBit"}};
  for (const Scale& scale : kScales)
    if (bits < scale.below) {
      value.sprintf("%lu", bits >> scale.shift);
      unit = scale.unit;
      return;
    }
  value.sprintf("%lu", bits >> 30);
  unit = "GBit";
}
