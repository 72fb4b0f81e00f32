// sequencerinstructions.h - the sequencer instruction list of a data module, both ways
#pragma once

#include <vector>

#include "basetypes/dataitem.h"
#include "hwengine/objectmodel/hardwaredriver.h"
#include "hwengine/objectmodel/parcelproperties.h"

class ParcelProperty;

// The instruction block of the module: a big-endian 16-bit count, then the words big-endian.
namespace sequencerblock {
// The largest list a transfer block (61440 bytes) holds.
inline constexpr unsigned long kLongestList = 30719;

// The block of the words (each cut to 16 bits).
std::vector<unsigned char> Encode(const DataParcel& words);
// Appends the words of a block as unsigned values: at most the count, and only the words
// whose bytes the block holds.
void Decode(const std::vector<unsigned char>& block, DataParcel& words);
}  // namespace sequencerblock

// "SEQ_INSTRUCTIONS": the instruction words a driver writes; the current value is read from
// the module (command 402, sub-code 0x8005) after selecting the pin, 16 zero words offline.
class SeqInstrDataParcelProperty : public ParcelProperty {
public:
  using ParcelProperty::ParcelProperty;

  ExState Link(ConditionList& conditions) override;
  ExState GetCurrentValue(DataParcel& value, ConditionList& conditions) override;

private:
  DataItem pinNumber_;
};

// Writes the new instruction list as one block (command 384, sub-code 0x8000) to the pin.
// A list longer than a block holds is refused with FW_ERR_SEQ_INSTR_TOO_LONG and not written.
class HwDrvR2308aSeqIntr : public HardwareDriver {
public:
  ExState Link(ConditionList& conditions) override;
  int Execute(ExState& worst, ConditionList& conditions) override;
  int GoAgain(ExState& worst, ConditionList& conditions) override;

private:
  ParcelProperty* instructions_ = nullptr;
  DataItem pinNumber_;
  std::vector<unsigned char> buffer_;
};
