// cextratio.cpp - extinction ratio kept both as a plain ratio and in dB
#include "basetypes/cextratio.h"

#include <cmath>

void CExtRatio::Ratio(double r) {
  ratio_ = r;
  dB_ = r == 0.0 ? -90.0 : 10.0 * std::log10(r);
}

void CExtRatio::dB(double d) {
  dB_ = d;
  ratio_ = std::pow(10.0, d / 10.0);
}
