// qzMeasureEyeOpening.h - the eye-opening control's dual interface with its class and events
// (generated from its definition qzMeasureEyeOpening.members)
#pragma once

#include "irisgauge/qzMeasureEyeOpeningInterface.h"
