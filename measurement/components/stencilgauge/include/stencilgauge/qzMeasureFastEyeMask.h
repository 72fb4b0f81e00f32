// qzMeasureFastEyeMask.h - the fast eye-mask control's dual interface (generated from its
// definition qzMeasureFastEyeMask.members), its class, events and type library
#pragma once

#include "stencilgauge/qzMeasureFastEyeMaskInterface.h"

inline constexpr CLSID kMeasureFastEyeMaskClsid = {
    0xFD5A1968, 0x889E, 0x4AA3, {0x95, 0xAC, 0x7C, 0x07, 0xA7, 0x89, 0xE6, 0xEC}};
inline constexpr IID kMeasureFastEyeMaskEventsIid = {
    0x1A88A32A, 0xE996, 0x4F9F, {0x82, 0x35, 0x8D, 0x3D, 0xEA, 0xE2, 0x0C, 0xEA}};
// The type library QZ_FAST_EYE_MASK_Lib.
inline constexpr GUID kFastEyeMaskTypeLibrary = {
    0xBD331FF0, 0xE7A2, 0x4781, {0xA0, 0x69, 0xC6, 0x77, 0x90, 0xF0, 0x39, 0x97}};
constexpr const char* kMeasureFastEyeMaskProgId = "qzMeasure.FastEyeMask.1";
