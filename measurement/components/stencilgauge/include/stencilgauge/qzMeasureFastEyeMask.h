// qzMeasureFastEyeMask.h - the fast eye-mask control's dual interface with its class, events and
// type library (generated from its definition qzMeasureFastEyeMask.members)
#pragma once

#include "stencilgauge/qzMeasureFastEyeMaskInterface.h"
