// qzMeasureOutputLevel.h - the output level control's dual interface (generated from its
// definition qzMeasureOutputLevel.members), its class, events, type library and error codes
#pragma once

#include "swinggauge/qzMeasureOutputLevelInterface.h"

inline constexpr CLSID kMeasureOutputLevelClsid = {
    0xD83A0231, 0xC32D, 0x4FB4, {0x85, 0x16, 0x39, 0x07, 0xB5, 0x3A, 0x6D, 0x1C}};
inline constexpr IID kMeasureOutputLevelEventsIid = {
    0x036EE12E, 0xF5A0, 0x4134, {0x9A, 0xB4, 0xD0, 0xEE, 0xBA, 0x64, 0x68, 0x2C}};
// The type library QZ_OUTPUT_LEVEL_Lib.
inline constexpr GUID kOutputLevelTypeLibrary = {
    0x2EF3DD57, 0x399F, 0x4E02, {0x8E, 0x2F, 0x84, 0x1E, 0xA3, 0x71, 0x2C, 0x27}};
constexpr const char* kMeasureOutputLevelProgId = "qzMeasure.OutputLevel.1";
constexpr const char* kMeasureOutputLevelIndependentProgId = "qzMeasure.OutputLevel";

// The component's failure codes 0xE0120001 to 0xE0120009; their texts.
namespace olevcode {
constexpr HRESULT kInvalidAnalysisTerm = static_cast<HRESULT>(0xE0120006u);
constexpr HRESULT kInvalidPassFailUse = static_cast<HRESULT>(0xE0120008u);
constexpr HRESULT kInvalidPassFailValue = static_cast<HRESULT>(0xE0120009u);
// The text of one of the codes, null for any other.
const char* Message(HRESULT code);
}  // namespace olevcode
