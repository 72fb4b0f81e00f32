// messagetable.cpp - the texts of the spectral-jitter component's failure codes
#include <string>

#include "qzframework/qzMessageTable.h"
#include "wobblegauge/qzSPECJITErrors.h"

namespace {

// Indexed by the code's number from 0xE0120001 on.
constexpr const char* kTexts[] = {
    "General failure occurred in Spectral Jitter measurement control ",
    "Cannot reset calculations for copied data ",
    "Cannot reset calculations while logging data",
    "ResetTermCalculations() - failed",
    "ResetPortCalculations() - failed",
    "Invalid analysis term value",
    "No ports available in measurement",
    "Invalid use pass fail enumeration value",
    "Invalid pass fail value enumeration value",
    "Frequency Range index is out of range",
    "The value for Relative Reference Frequency is out of range",
    "The value for Noise Threshold is out of range",
    "At least one of values for the Frequency Axis Range is invalid",
    "At least one of values for the Frequency Range Min/Max is invalid",
    "At least one of values for the Frequency Range Mid/Bandwidth is invalid",
    "Frequency range analysis term value does not apply to this function. Please use GetFreqRangePowerValue "
    "function to qualify the power value",
    "Port pass/fail is not supported by this measurement",
    "Frequency range passfail values does not apply to this function. Please use GetPassFailValue function to "
    "qualify the passfail value",
    "PFV_TotalPowerMax & PFV_NoisePowerMaxFrequency Enums do not apply to this function. Please use "
    "GetPassFailValuePower function to qualify the power value",
    "Top Frequency Value out of range. Please use a value between 0 and 16",
    "Invalid view type. Valid values are 0, 1, or 2. Please use the VIEW enumeration type",
    "Invalid scale type. Valid values are 0, 1. Please use the SCALE enumeration type",
    "Invalid power type. Valid values are 0, 1. Please use the POWERUNITS enumeration type",
    "Noise Threshold Value out of range. Please use a value is not negative",
    "Invalid frequency range type. Valid values are 0, 1. Please use the FREQ_RANGE_TYPE enumeration type",
    "Invalid frequency range power type. Valid values are 0, 1. Please use the FREQ_RANGE_POWER enumeration type",
    "Invalid axis frequency range type. Valid values are 0, 1. Please use the AXIS_FREQ_RANGE_TYPE enumeration type",
    "Invalid acquistion depth type. Valid values are between 0 and 11. Please use the ACQ_DEPTH enumeration type",
    "GetTopFreqPowerValue() - failed. Invalid terminal: ",
    "GetPowerDataPoint() - failed. Invalid terminal: ",
    "GetPowerDataPoint() - failed. Invalid data index: ",
    "GetTermCalculatedValue() - failed. Invalid terminal: ",
    "GetTermCalculatedValue failed. Invalid Analysis Term Value: ",
    "GetPortPassValue() - failed. Invalid Port: ",
    "GetPortPassValue failed. Invalid Analysis Term Value: ",
    "GetTermPassValue() - failed. Invalid terminal: ",
    "GetTermPassValue failed. Invalid Analysis Term Value: ",
};
// The first argument is the code of the first text, so a text's place in the list is its code
// minus 0xE0120001: 0xE0120006 is place 5, "Invalid analysis term value", and 0xE012001D is place
// 28, the GetTopFreqPowerValue() text. A text put in or taken out anywhere but at the end
// therefore gives every later code the wrong message. Adjacent literals without a comma between
// them are one text and take one place.
constexpr CqzMessageTable kTable{0xE0120001u, kTexts};

}  // namespace

// Texts that end in a colon and a space, such as "GetPortPassValue() - failed. Invalid Port: ",
// expect the caller to add the offending value; CqzSPECJITMeasModel::SetLastError does so by
// appending its detail. The result is a string of its own, which the caller may extend without
// touching the table.
std::string NqzSPECJIT::MessageText(HRESULT code) {
  const char* message = kTable.Message(code);
  // A std::string must not be built from a null pointer, so a code the table gives no text for
  // becomes an empty string; an error set with such a code then shows its detail alone.
  return message != nullptr ? message : std::string();
}
