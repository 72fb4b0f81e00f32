// outputlevelmessages.cpp - the texts of the output level component's failure codes
#include "qzframework/qzMessageTable.h"
#include "swinggauge/qzMeasureOutputLevel.h"

namespace {

// The table is given just a first code and this array, so a text is found by its position. Keep
// the order in step with the codes: a text inserted in the middle would shift those after it to
// other codes.
constexpr const char* kMessages[] = {
    "General failure occurred in Output Level measurement control ",
    "Cannot reset calculations for copied data ",
    "Cannot reset calculations while logging data",
    "ResetTermCalculations() - failed",
    "ResetPortCalculations() - failed",
    "Invalid analysis term value",
    "No ports available in measurement",
    "Invalid use pass fail enumeration value",
    "Invalid pass fail value enumeration value",
};
constexpr CqzMessageTable kTable{0xE0120001u, kMessages};

}  // namespace

const char* olevcode::Message(HRESULT code) { return kTable.Message(code); }
