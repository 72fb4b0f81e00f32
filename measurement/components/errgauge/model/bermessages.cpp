// bermessages.cpp - the texts of the bit-error-ratio component's failure codes
#include "errgauge/qzBERErrors.h"
#include "qzframework/qzMessageTable.h"

namespace {

constexpr const char* kMessages[] = {
    "General failure occurred in BER measurement control",
    "Cannot reset calculations for copied data",
    "Cannot reset calculations while logging data",
    "ResetTermCalculations() - failed",
    "ResetPortCalculations() - failed",
    "Invalid analysis term value",
    "No ports available in measurement",
};
constexpr CqzMessageTable kTable{0xE0110001u, kMessages};

}  // namespace

const char* bercode::Message(HRESULT code) { return kTable.Message(code); }

std::string bercode::ErrorText(HRESULT code, const std::string& text) { return kTable.ErrorText(code, text); }
