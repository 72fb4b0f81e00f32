// qzMeasureEyeOpening.h - the eye-opening control's dual interface (generated from its
// definition qzMeasureEyeOpening.members) and its class and events
#pragma once

#include "irisgauge/qzMeasureEyeOpeningInterface.h"

// The class of the control and the interface of its events.
inline constexpr CLSID kMeasureEyeOpeningClsid = {
    0x3371F789, 0xEAEF, 0x11D4, {0x81, 0x4A, 0x00, 0x50, 0x04, 0xD0, 0x54, 0x98}};
inline constexpr IID kMeasureEyeOpeningEventsIid = {
    0x3371F78B, 0xEAEF, 0x11D4, {0x81, 0x4A, 0x00, 0x50, 0x04, 0xD0, 0x54, 0x98}};
constexpr const char* kMeasureEyeOpeningProgId = "QZ.MeasureEyeOpening.1";
