// bitpositionhandlers.h - the serial tester's trigger bit positions kept equal and the effective position derived
#pragma once

#include "drivers/serialfrontend/triggerhandlers.h"

#include <array>
#include <cstdint>

class ParcelProperty_RollbackProof;
class Property;

// The four per-family bit positions in the order PRBN, MDEN, ZSUB, UPAT.
using LumiBitPositions = std::array<ParcelProperty_RollbackProof*, 4>;

// Checks the bit position the user set first in the transaction against its family's range and
// copies it to the other three families.
class PropHdlrLumiTriggerBitposition : public PropertyHandler {
public:
  PropHdlrLumiTriggerBitposition() : PropertyHandler(2) {}
  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

private:
  ExState CheckPatternPosition(ParcelProperty_RollbackProof& chosen, ConditionList& conditions);
  ExState CheckUserPosition(ParcelProperty_RollbackProof& chosen, ConditionList& conditions);

  Property* memoryLength_ = nullptr;
  Property* patternSelect_ = nullptr;
  LumiBitPositions positions_{};
};

// Derives the bit position at which the trigger output fires from the selected pattern: the
// position of the PRBS trigger word in a PRBS pattern, else the family's bit position; 0 in
// divided-clock mode or with an alternating pattern. A jump by more than 65536 bits asks for a
// restart.
class PropHdlrLumiTriggerBitpositionOut : public LumiTriggerOutputHandler {
public:
  PropHdlrLumiTriggerBitpositionOut() : LumiTriggerOutputHandler(0) {}
  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

private:
  // Fits the PRBS trigger word to the pattern's exponent k, rewriting it in place.
  std::uint32_t FitTriggerWord(std::uint32_t k);
  // The fitted word's bit position in the PRBS 2^k-1 sequence; a warning when the checkpoint
  // table for k = 31 is missing.
  ExState LocateTriggerWord(std::uint32_t k, std::uint32_t word, unsigned long& position,
                            ConditionList& conditions);
  // A position above `limit` becomes `clamped`, written to all four families as well.
  unsigned long ClampPosition(unsigned long position, unsigned long limit, unsigned long clamped);

  Property* triggerMode_ = nullptr;
  Property* alternate_ = nullptr;
  Property* memoryLength_ = nullptr;
  ParcelProperty_RollbackProof* prbsWord_ = nullptr;
  Property* patternSelect_ = nullptr;
  Property* effective_ = nullptr;
  LumiBitPositions positions_{};
};
