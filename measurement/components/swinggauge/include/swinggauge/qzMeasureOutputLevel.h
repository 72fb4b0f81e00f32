// qzMeasureOutputLevel.h - the output level control's dual interface with its class, events, type
// library and failure codes (generated from its definition qzMeasureOutputLevel.members)
#pragma once

#include "swinggauge/qzMeasureOutputLevelInterface.h"
