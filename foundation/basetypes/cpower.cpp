// cpower.cpp - optical power kept both in watts and in dBm
#include "basetypes/cpower.h"

#include <cmath>

void CPower::Watt(double w) {
  watt_ = w;
  dBm_ = w == 0.0 ? -90.0 : 10.0 * std::log10(w * 1000.0);
}

void CPower::dBm(double d) {
  dBm_ = d;
  watt_ = std::pow(10.0, d / 10.0) / 1000.0;
}
