// qzMeasureBer.h - the bit-error-ratio control's dual interface with its class, events and type
// library (generated from its definition qzMeasureBer.members)
#pragma once

#include "errgauge/qzMeasureBerInterface.h"

namespace berid {
// UseLogFile's value that switches the export sample to the log's layout, leaving UseLogFile.
constexpr LONG kLogFormatMode = -42;
}  // namespace berid
