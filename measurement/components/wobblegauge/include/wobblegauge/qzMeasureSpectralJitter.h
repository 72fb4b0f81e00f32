// qzMeasureSpectralJitter.h - the spectral-jitter control's dual interface with its class, events
// and type library (generated from its definition qzMeasureSpectralJitter.members), and the DISPID
// under which its View page edits the base interface's grid precision
#pragma once

#include "wobblegauge/qzMeasureSpectralJitterInterface.h"

namespace sjdispid {
// GridPrecision, a member of the base interface.
constexpr DISPID kGridPrecision = 15214;
}  // namespace sjdispid
