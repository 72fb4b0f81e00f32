// qzMeasureDUTOutput.h - the output timing control's dual interface with its class, events, type
// library and failure codes (generated from its definition qzMeasureDUTOutput.members)
#pragma once

#include "skewgauge/qzMeasureDUTOutputInterface.h"
