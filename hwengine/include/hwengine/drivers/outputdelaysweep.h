// outputdelaysweep.h - the output delay sweep values of the R2313 multiplexer module
#pragma once

#include "hwengine/objectmodel/property.h"

// "OUTPUT_DELAY_SWEEP": the delay offsets of the multiplexer output, one slot for sweep mode 0
// and, in mode 1, one for the internal clocks ("CLK_GEN" 0 to 5) and one for the external
// clock (6 and 7). Each slot is kept three times: pending (what the open transaction sets),
// committed (what the module runs with, and what a query answers) and stored (what the
// module's non-volatile memory holds). The pulse-form computation adds the pending value of
// the running clock source:
//   float offset = sweep->GetExternalClockValue().f();
class PinDependentPropertyR2313OutpDelSwe : public Property {
public:
  enum Slot { kMode0 = 0, kInternalClock = 1, kExternalClock = 2, kNoSlot = 3 };
  // The module's sweep block (data kind 4) and the largest magnitude of a mode 0 and a mode 1
  // value.
  static constexpr unsigned long kBlockIdentifier = 0x4001041F;
  static constexpr unsigned kBlockKind = 4;
  static constexpr float kMode0Limit = 2.0005e-10f;
  static constexpr float kMode1Limit = 2.0005e-9f;

  using Property::Property;

  // Item 0 becomes the new value and the pending value of the selected slot, state Changed;
  // a mode 1 value that differs from the committed one zeroes the pending mode 0 value.
  ExState SetNewValue(const DataParcel& value, ConditionList& conditions) override;
  // The committed value of the selected slot; nothing when no slot is selected.
  ExState GetCurrentValue(DataParcel& value, ConditionList& conditions) override;
  void Commit() override;
  void Rollback() override;
  // Reads the module's sweep block (silently: an unreadable module keeps the values, an
  // invalid block zeroes them).
  void Reset() override;
  // Finds "RUN_STOP", "OUTPUT_DELAY_SWEEP_MODE" and "CLK_GEN", and starts every slot at the
  // module's standard offsets.
  ExState Link(ConditionList& conditions) override;

  // Stored := committed; recall: committed and pending := stored, and the property changes so
  // that its driver writes the values.
  void StoreSweepValues();
  void RecallSweepValues();

  // The slot that the new sweep mode and clock generator select.
  Slot SelectedSlot() const;
  // Copies of the pending and stored values, each a float item.
  DataItem GetBaseValue() const { return DataItem(pending_[kMode0]); }
  DataItem GetInternalClockValue() const { return DataItem(pending_[kInternalClock]); }
  DataItem GetExternalClockValue() const { return DataItem(pending_[kExternalClock]); }
  float GetPending(Slot slot) const { return pending_[slot]; }
  float GetStored(Slot slot) const { return stored_[slot]; }

private:
  static constexpr int kSlots = 3;

  Property* runStop_ = nullptr;
  Property* mode_ = nullptr;            // OUTPUT_DELAY_SWEEP_MODE
  Property* clockGenerator_ = nullptr;  // CLK_GEN
  float committed_[kSlots] = {};
  float pending_[kSlots] = {};
  float stored_[kSlots] = {};
};

// "OUTPUT_DELAY_SWEEP_PROM": 0 stores the committed sweep values into the stored copies, 1
// recalls the stored ones; its driver burns the block into the module. Its own value stays.
class PinDependentPropertyR2313OutpDelSweProm : public Property {
public:
  using Property::Property;

  ExState SetNewValue(const DataParcel& value, ConditionList& conditions) override;
  ExState Link(ConditionList& conditions) override;

private:
  PinDependentPropertyR2313OutpDelSwe* sweep_ = nullptr;
};
