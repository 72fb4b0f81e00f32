// qzMeasureBer.h - the bit-error-ratio control's dual interface (generated from its definition
// qzMeasureBer.members), its class, events and type library
#pragma once

#include "errgauge/qzMeasureBerInterface.h"

inline constexpr CLSID kMeasureBerClsid = {
    0xF2B74BB9, 0x1608, 0x4F6E, {0x97, 0x5D, 0x74, 0x00, 0x86, 0x4B, 0x0E, 0x5B}};
inline constexpr IID kMeasureBerEventsIid = {
    0x36483C9B, 0xBF4E, 0x406B, {0x92, 0x55, 0x39, 0xB0, 0x31, 0x98, 0xFE, 0x21}};
// The type library QZ_BER_Lib.
inline constexpr GUID kBerTypeLibrary = {0x71712428, 0x67D0, 0x4A36, {0xAA, 0x48, 0xEA, 0x92, 0x5F, 0x36, 0xC2, 0x1D}};
constexpr const char* kMeasureBerProgId = "qzMeasure.Ber.1";

namespace berid {
// UseLogFile's value that switches the export sample to the log's layout, leaving UseLogFile.
constexpr LONG kLogFormatMode = -42;
}  // namespace berid
