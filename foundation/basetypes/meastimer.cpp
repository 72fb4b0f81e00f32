// meastimer.cpp - elapsed-time timer on the system tick count
#include "basetypes/meastimer.h"

#include "basetypes/osthread.h"

MeasTimer::MeasTimer() : start_(PortableGetTickCount()) {}

void MeasTimer::Reset() { start_ = PortableGetTickCount(); }

float MeasTimer::Get() const {
  return static_cast<float>((PortableGetTickCount() - start_) * 0.001);
}
