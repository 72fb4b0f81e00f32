// qzMeasureDUTOutput.h - the output timing control's dual interface (generated from its
// definition qzMeasureDUTOutput.members), its class, events, type library and failure codes
#pragma once

#include "skewgauge/qzMeasureDUTOutputInterface.h"

inline constexpr CLSID kMeasureDUTOutputClsid = {
    0xA6C230CA, 0xA36A, 0x11D4, {0x81, 0x36, 0x00, 0x50, 0x04, 0xD0, 0x54, 0x98}};
inline constexpr IID kMeasureDUTOutputEventsIid = {
    0xA6C230CB, 0xA36A, 0x11D4, {0x81, 0x36, 0x00, 0x50, 0x04, 0xD0, 0x54, 0x98}};
// The type library QZ_DUT_OUTPUT_Lib.
inline constexpr GUID kDUTOutputTypeLibrary = {
    0xA6C230BC, 0xA36A, 0x11D4, {0x81, 0x36, 0x00, 0x50, 0x04, 0xD0, 0x54, 0x98}};
constexpr const char* kMeasureDUTOutputProgId = "qzMeasure.DUTOutputTiming.1";

// The component's failure codes 0xE0120001 to 0xE0120004; their texts.
namespace dutcode {
constexpr HRESULT kGeneralFailure = static_cast<HRESULT>(0xE0120001u);
constexpr HRESULT kInvalidPassFailUse = static_cast<HRESULT>(0xE0120002u);
constexpr HRESULT kInvalidPassFailValue = static_cast<HRESULT>(0xE0120003u);
constexpr HRESULT kInvalidAnalysisTerm = static_cast<HRESULT>(0xE0120004u);
// The text of one of the codes, null for any other.
const char* Message(HRESULT code);
}  // namespace dutcode
