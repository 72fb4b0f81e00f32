// outputdelaysweep.cpp - the output delay sweep values of the R2313 multiplexer module
#include "hwengine/drivers/outputdelaysweep.h"

#include <cmath>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "basetypes/dataitem.h"
#include "basetypes/dataparcel.h"
#include "drivers/calibration/calibrationaccess.h"
#include "drivers/shared/driverhelpers.h"
#include "drivers/shared/moduleaccess.h"
#include "hwengine/moduleio/moduledata.h"

namespace {

constexpr float kStandard[] = {3e-12f, 1e-10f, -1e-10f};
// The module's sweep block: name, kind 4, 0, the number of values twice, then the active and
// (with 6 values) the stored mode 0, internal and external values.
constexpr unsigned long kFirstSweepValue = 5;
constexpr unsigned long kLastInternalClock = 5;
constexpr unsigned long kLastExternalClock = 7;
using Sweep = PinDependentPropertyR2313OutpDelSwe;

bool Within(const DataParcel& block, unsigned long item, float range) {
  return std::fabs(ClockNumber(block[item])) <= range;
}

// Whether the decoded block is a sweep block with its values in range.
bool ValidSweepBlock(const DataParcel& block) {
  if (block.length() < kFirstSweepValue || TextOf(block[0]) != "Out Del Sweep") return false;
  const unsigned long count = WholeNumber(block[3]);
  if ((count != 3 && count != 6) || (WholeNumber(block[4]) != 3 && WholeNumber(block[4]) != 6))
    return false;
  if (block.length() < kFirstSweepValue + count) return false;
  for (unsigned long first = kFirstSweepValue; first < kFirstSweepValue + count; first += 3)
    if (!Within(block, first, Sweep::kMode0Limit) || !Within(block, first + 1, Sweep::kMode1Limit) ||
        !Within(block, first + 2, Sweep::kMode1Limit))
      return false;
  return true;
}

ExState WrongItemCount(const Property& property, const Dstring& pin, unsigned long count,
                       ConditionList& conditions) {
  ConditionListLoader loader(conditions);
  loader.ConditionToken("FWFW_WRONG_NUMBER_OF_ITEMS");
  loader.ConditionArgument(pin);
  loader.ConditionArgument(property.GetName());
  loader.ConditionArgument(count);
  loader.ConditionArgument(1ul);
  loader.ConditionDone();
  return 2;
}

}  // namespace

ExState PinDependentPropertyR2313OutpDelSwe::Link(ConditionList& conditions) {
  if (const ExState anchored = NeedsAnchor(*this, conditions); anchored >= 2) return anchored;
  runStop_ = FindPropertyAtPin("RUN_STOP");
  mode_ = FindPropertyAtPin("OUTPUT_DELAY_SWEEP_MODE");
  clockGenerator_ = FindSystemItem("CLK_GEN");
  for (int slot = 0; slot < kSlots; ++slot)
    committed_[slot] = pending_[slot] = stored_[slot] = kStandard[slot];
  ConditionList ignored;
  SetResetValue(DataItem(0.0f), ignored);
  return 0;
}

PinDependentPropertyR2313OutpDelSwe::Slot PinDependentPropertyR2313OutpDelSwe::SelectedSlot()
    const {
  const DataItem& mode = mode_ != nullptr ? mode_->NewValue() : DataItem(0ul);
  const double m = ClockNumber(mode);
  if (m == 0.0) return kMode0;
  if (m != 1.0 || clockGenerator_ == nullptr) return kNoSlot;
  const double clock = ClockNumber(clockGenerator_->NewValue());
  if (clock >= 0 && clock <= kLastInternalClock) return kInternalClock;
  if (clock > kLastInternalClock && clock <= kLastExternalClock) return kExternalClock;
  return kNoSlot;
}

ExState PinDependentPropertyR2313OutpDelSwe::SetNewValue(const DataParcel& value,
                                                        ConditionList& conditions) {
  if (value.length() == 0) return WrongItemCount(*this, ConditionPinName(), 0, conditions);
  const DataItem& item = value[0];
  const float v = static_cast<float>(ClockNumber(item));
  const Slot slot = SelectedSlot();
  if (slot != kNoSlot) pending_[slot] = v;
  if (slot != kMode0 && slot != kNoSlot &&
      DataItemsDiffer(DataItem(v), DataItem(committed_[slot])))
    pending_[kMode0] = 0.0f;
  // Changed like any set value: a set right after a reset must still reach the module.
  SetNewItem(item);
  SetValueState(kStateChanged);
  return 0;
}

ExState PinDependentPropertyR2313OutpDelSwe::GetCurrentValue(DataParcel& value, ConditionList&) {
  value.length(0);
  const Slot slot = SelectedSlot();
  if (slot != kNoSlot) value.append(DataItem(committed_[slot]));
  return 0;
}

void PinDependentPropertyR2313OutpDelSwe::Commit() {
  Property::Commit();
  for (int slot = 0; slot < kSlots; ++slot) committed_[slot] = pending_[slot];
}

void PinDependentPropertyR2313OutpDelSwe::Rollback() {
  Property::Rollback();
  for (int slot = 0; slot < kSlots; ++slot) pending_[slot] = committed_[slot];
}

void PinDependentPropertyR2313OutpDelSwe::Reset() {
  ConditionList ignored;
  ModuleAccess module;
  if (module.Find(*this, ignored) < 2 && !module.IsOffline()) {
    std::vector<unsigned char> block;
    if (ReadCalBlock(module, true, CalReadCommand(runStop_), kBlockIdentifier, block, ignored) >= 2)
      return;
    DataParcel decoded;
    // A block shorter than its header promises keeps the values the module gave before.
    if (DecodeModuleData(decoded, block.data(), static_cast<int>(block.size()), kBlockKind,
                         ignored) >= 2)
      return;
    float active[kSlots] = {}, kept[kSlots] = {};
    if (ValidSweepBlock(decoded)) {
      const unsigned long storedFirst = WholeNumber(decoded[3]) == 3 ? kFirstSweepValue : kFirstSweepValue + 3;
      for (int slot = 0; slot < kSlots; ++slot) {
        active[slot] = static_cast<float>(ClockNumber(decoded[kFirstSweepValue + slot]));
        kept[slot] = static_cast<float>(ClockNumber(decoded[storedFirst + slot]));
      }
    }
    for (int slot = 0; slot < kSlots; ++slot) {
      committed_[slot] = pending_[slot] = active[slot];
      stored_[slot] = kept[slot];
    }
    SetResetValue(DataItem(active[kMode0]), ignored);
  }
  Property::Reset();
}

void PinDependentPropertyR2313OutpDelSwe::StoreSweepValues() {
  for (int slot = 0; slot < kSlots; ++slot) stored_[slot] = committed_[slot];
}

void PinDependentPropertyR2313OutpDelSwe::RecallSweepValues() {
  for (int slot = 0; slot < kSlots; ++slot) committed_[slot] = pending_[slot] = stored_[slot];
  MarkChanged();
}

ExState PinDependentPropertyR2313OutpDelSweProm::Link(ConditionList& conditions) {
  if (const ExState anchored = NeedsAnchor(*this, conditions); anchored >= 2) return anchored;
  sweep_ = dynamic_cast<PinDependentPropertyR2313OutpDelSwe*>(FindPropertyAtPin("OUTPUT_DELAY_SWEEP"));
  return 0;
}

ExState PinDependentPropertyR2313OutpDelSweProm::SetNewValue(const DataParcel& value,
                                                            ConditionList& conditions) {
  if (value.length() == 0) return WrongItemCount(*this, ConditionPinName(), 0, conditions);
  if (sweep_ == nullptr) return 0;
  const unsigned long request = WholeNumber(value[0]);
  if (request == 0) sweep_->StoreSweepValues();
  if (request == 1) sweep_->RecallSweepValues();
  return 0;
}
