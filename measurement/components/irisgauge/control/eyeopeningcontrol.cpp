// eyeopeningcontrol.cpp - the eye-opening control's event interface
#include "irisgauge/qzMeasureEyeOpeningControl.h"

const IID& EyeOpeningEventsIid() { return kMeasureEyeOpeningEventsIid; }
