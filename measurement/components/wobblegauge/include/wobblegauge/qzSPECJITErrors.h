// qzSPECJITErrors.h - the spectral-jitter component's own failure codes, thrown as the 32-bit
// status by setters and returned by the control's methods
#pragma once

#include <string>

#include "com/comtypes.h"

namespace NqzSPECJIT {

constexpr HRESULT Code(unsigned long code) { return static_cast<HRESULT>(code); }

constexpr HRESULT kRangeIndexOutOfRange = Code(0xE012000Au);      // frequency range index
constexpr HRESULT kRelativeReferenceInvalid = Code(0xE012000Bu);  // reference frequency below 0
constexpr HRESULT kNoiseThresholdInvalid = Code(0xE012000Cu);     // linear threshold below 0
constexpr HRESULT kAxisRangeInvalid = Code(0xE012000Du);          // frequency axis bounds
constexpr HRESULT kRangeMinMaxInvalid = Code(0xE012000Eu);        // range edges
constexpr HRESULT kRangeMidBandwidthInvalid = Code(0xE012000Fu);  // range mid or bandwidth
constexpr HRESULT kTopFrequencyCountInvalid = Code(0xE0120014u);  // top frequency count
constexpr HRESULT kValueTerminalUnknown = Code(0xE0120020u);      // value query: no such terminal
constexpr HRESULT kValueTermInvalid = Code(0xE0120021u);          // value query: analysis term
constexpr HRESULT kPassPortUnknown = Code(0xE0120022u);           // port verdict: no such port
constexpr HRESULT kPassTerminalUnknown = Code(0xE0120024u);       // verdict: no such terminal
constexpr HRESULT kPassTermInvalid = Code(0xE0120025u);           // verdict: analysis term

constexpr HRESULT kGeneralFailure = Code(0xE0120001u);
constexpr HRESULT kAnalysisTermInvalid = Code(0xE0120006u);         // control: term beyond 11
constexpr HRESULT kPassFailUseInvalid = Code(0xE0120008u);          // use flag index
constexpr HRESULT kPassFailValueInvalid = Code(0xE0120009u);        // limit index beyond 11
constexpr HRESULT kRangeLimitNotHere = Code(0xE0120012u);           // a power limit asked as a value
constexpr HRESULT kPowerLimitNotHere = Code(0xE0120013u);           // a value limit asked as a power
constexpr HRESULT kViewTypeInvalid = Code(0xE0120015u);
constexpr HRESULT kScaleInvalid = Code(0xE0120016u);
constexpr HRESULT kPowerUnitsInvalid = Code(0xE0120017u);
constexpr HRESULT kNoiseThresholdNegative = Code(0xE0120018u);
constexpr HRESULT kRangeTypeInvalid = Code(0xE0120019u);
constexpr HRESULT kRangePowerTypeInvalid = Code(0xE012001Au);
constexpr HRESULT kAxisRangeTypeInvalid = Code(0xE012001Bu);
constexpr HRESULT kAcquisitionDepthInvalid = Code(0xE012001Cu);
constexpr HRESULT kPointTerminalUnknown = Code(0xE012001Eu);

// The message of a component code (0xE0120001 to 0xE0120025), empty for any other.
std::string MessageText(HRESULT code);

// The most frequency ranges a measurement has.
constexpr int kRangeCount = 8;

}  // namespace NqzSPECJIT
