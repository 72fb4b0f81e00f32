// triggerwordproperties.h - the serial tester's trigger bit positions, PRBS trigger word and its prediction
#pragma once

#include "hwengine/objectmodel/parcelproperties.h"

// A trigger bit position per pattern family: {"LUMI", 3, exponent or user slot, position}, at
// link {"LUMI", 3, 23, 0}.
class PropertyLumiTriggerBitposition : public ParcelProperty_RollbackProof {
public:
  using ParcelProperty_RollbackProof::ParcelProperty_RollbackProof;
  ExState Link(ConditionList& conditions) override;
};

// The PRBS trigger word: {"LUMI", 3, n, n bit items, highest first}, at link 23 zero bits.
class PropertyLumiTriggerPrbsNbit : public ParcelProperty_RollbackProof {
public:
  using ParcelProperty_RollbackProof::ParcelProperty_RollbackProof;
  ExState Link(ConditionList& conditions) override;
};

// Steps an n-bit PRBS word one word forward or one bit back. The read's parcel carries the
// request {"LUMI", 3, n, "FORWARD" or "BACKWARD", n bits} in and the reply
// {"LUMI", 3, n, "DIRECTION", n bits} out; a refused request leaves it empty.
class PropertyLumiTriggerPrbsNbitPrediction : public PropertyLumiTriggerPrbsNbit {
public:
  using PropertyLumiTriggerPrbsNbit::PropertyLumiTriggerPrbsNbit;
  ExState GetCurrentValue(DataParcel& value, ConditionList& conditions) override;
};

// Checks the exponent, the number of bit items (`firstBit` is the index of the first) and that
// the bits are not all ones; appends the first violation and answers 2, else 0.
ExState CheckLumiPrbsWord(const DataParcel& word, unsigned long firstBit,
                          ConditionList& conditions);
