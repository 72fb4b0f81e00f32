// muxdeskewdrivers.cpp - checks and drivers of the multiplexer's deskew tables and delay sweep
#include "drivers/multiplexer/muxdeskewdrivers.h"

#include <algorithm>
#include <vector>

#include "basetypes/dataparcel.h"
#include "drivers/calibration/calibrationaccess.h"
#include "drivers/calibration/checkcaltable.h"
#include "drivers/common/conditionreport.h"
#include "drivers/shared/driverhelpers.h"
#include "drivers/shared/moduleaccess.h"
#include "drivers/shared/moduleregisters.h"
#include "hwengine/moduleio/moduleio.h"
#include "hwengine/drivers/muxdeskewtable.h"
#include "hwengine/drivers/outputdelaysweep.h"
#include "hwengine/objectmodel/propertyanchor.h"
#include "hwengine/objectmodel/property.h"

namespace {

constexpr unsigned long kSweepValues = 6;
constexpr unsigned long kBurnCommand = 0x40003;
constexpr unsigned long kBurnClosingSeconds = 10;

// A sweep range rule: the limit that passes and the limit the condition names.
struct SweepRange {
  double passes, named;
};
constexpr SweepRange kMode0Sweep = {PinDependentPropertyR2313OutpDelSwe::kMode0Limit, 2e-10};
constexpr SweepRange kMode1Sweep = {PinDependentPropertyR2313OutpDelSwe::kMode1Limit, 2e-9};

// Writes the block with the command of the pin's run state; done afterwards.
ExState WriteBlock(const ModuleAccess& module, const Property* runStop, unsigned long identifier,
                   std::vector<unsigned char>& block, ConditionList& conditions) {
  return module.io->WrCplxDataWithWait(*module.instrument, CalWriteCommand(runStop), identifier,
                                       static_cast<unsigned long>(block.size()), block.data(), 0,
                                       conditions, modulereg::kTimeOut);
}

}  // namespace

ExState PropHdlrR2313aMuxDeskewTable::Validate(ConditionList& conditions) {
  const ParcelProperty* table = FirstAnchoredParcel(*this);
  if (table == nullptr) return 0;
  const DataParcel copy(table->GetValueParcel());
  return CheckCalTable(copy, conditions);
}

ExState HwDrvR2313aMuxDeskewTable::Link(ConditionList& conditions) {
  if (const ExState anchored = NeedsAnchor(*this, conditions); anchored >= 2) return anchored;
  table_ = FirstAnchoredParcel(*this);
  if (table_ == nullptr) {
    Dstring text;
    text.sprintf("Very deep error, wrong property instance PinDependentCalHwDriver, Property<%s>",
                 GetAnchor(0)->GetProperty() != nullptr
                     ? GetAnchor(0)->GetProperty()->GetName().c_str()
                     : "");
    return StartupError(conditions, text);
  }
  productNumber_ = FindPropertyAtPin("PRODNO");
  return GetPropertyAtPin("RUN_STOP", runStop_, conditions);
}

int HwDrvR2313aMuxDeskewTable::GoAgain(ExState& worst, ConditionList& conditions) {
  if (table_->GetValueState() == kStateReset) return 0;
  ModuleAccess module;
  if (const int selected = module.FindAndSelectPin(*this, worst, conditions); selected >= 0)
    return selected;
  DataParcel table(table_->GetValueParcel());
  if (table.length() == 0) return 0;
  const unsigned long identifier =
      PinDependentParcelPropertyR2313aMuxDeskewTable::DataIdentifier(table_->GetName());
  if (!PinDependentParcelPropertyR2313aMuxDeskewTable::InModule(identifier, productNumber_))
    return 0;
  std::vector<unsigned char> block;
  // The table's second value names its kind; a table of one value gains a second of kind 0.
  const auto kind = static_cast<unsigned>(WholeNumber(table[1]));
  worst = std::max(worst, PackCalBlock(table, kind, block, conditions));
  if (worst >= 2) return 0;
  worst = std::max(worst, WriteBlock(module, runStop_, identifier, block, conditions));
  return 0;
}

ExState PropHdlrR2313aOutpDelSwe::Link(ConditionList&) {
  sweep_ = dynamic_cast<PinDependentPropertyR2313OutpDelSwe*>(FindProperty("OUTPUT_DELAY_SWEEP"));
  mode_ = FindPropertyAtPin("OUTPUT_DELAY_SWEEP_MODE");
  clockGenerator_ = FindSystemItem("CLK_GEN");
  if (sweep_ != nullptr && clockGenerator_ != nullptr) AnchorPropertyPair(sweep_, clockGenerator_);
  return 0;
}

ExState PropHdlrR2313aOutpDelSwe::Validate(ConditionList& conditions) {
  if (sweep_ == nullptr) return 0;
  const double mode = NewNumber(mode_);
  const double r = ClockNumber(sweep_->NewValue());
  const SweepRange* range = mode == 0.0 ? &kMode0Sweep : mode == 1.0 ? &kMode1Sweep : nullptr;
  if (range != nullptr && !InRange(r, -range->passes, range->passes))
    return Report(conditions, 2, "FW_ERR_REC_DEL_SWEEP_RANGE", Measured{-range->named, "s", 4},
                  Measured{range->named, "s", 4}, Measured{r, "s", 4}, GetShortPinName());
  if (clockGenerator_ != nullptr && StateChanged(clockGenerator_) && mode == 1.0) {
    const PinDependentPropertyR2313OutpDelSwe::Slot slot = sweep_->SelectedSlot();
    if (slot != PinDependentPropertyR2313OutpDelSwe::kNoSlot) {
      DataParcel pending;
      pending.append(DataItem(sweep_->GetPending(slot)));
      sweep_->SetNewValue(pending, conditions);
      sweep_->OverWrite(pending);
    }
  }
  return 0;
}

ExState PropHdlrR2313aOutDelSweepMode::Link(ConditionList&) {
  sweep_ = FindPropertyAtPin("OUTPUT_DELAY_SWEEP");
  mode_ = FindPropertyAtPin("OUTPUT_DELAY_SWEEP_MODE");
  return 0;
}

ExState PropHdlrR2313aOutDelSweepMode::Validate(ConditionList&) {
  if (sweep_ != nullptr) sweep_->MarkChanged();
  return 0;
}

ExState HwDrvR2313aOutpDelSwe::Link(ConditionList& conditions) {
  if (const ExState found = GetPropertyAtPin("RUN_STOP", runStop_, conditions); found >= 2)
    return found;
  Property* sweep = burn_ ? FindPropertyAtPin("OUTPUT_DELAY_SWEEP") : FindProperty("OUTPUT_DELAY_SWEEP");
  sweep_ = dynamic_cast<PinDependentPropertyR2313OutpDelSwe*>(sweep);
  return 0;
}

int HwDrvR2313aOutpDelSwe::GoAgain(ExState& worst, ConditionList& conditions) {
  if (sweep_ == nullptr || sweep_->GetValueState() == kStateReset) return 0;
  ModuleAccess module;
  if (const int selected = module.FindAndSelectPin(*this, worst, conditions); selected >= 0)
    return selected;
  using Sweep = PinDependentPropertyR2313OutpDelSwe;
  DataParcel table;
  table.append(DataItem(Dstring("Out Del Sweep")));
  for (unsigned long item : {4ul, 0ul, kSweepValues, kSweepValues}) table.append(DataItem(item));
  for (Sweep::Slot slot : {Sweep::kMode0, Sweep::kInternalClock, Sweep::kExternalClock})
    table.append(DataItem(sweep_->GetPending(slot)));
  for (Sweep::Slot slot : {Sweep::kMode0, Sweep::kInternalClock, Sweep::kExternalClock})
    table.append(DataItem(sweep_->GetStored(slot)));
  std::vector<unsigned char> block;
  worst = std::max(worst, PackCalBlock(table, Sweep::kBlockKind, block, conditions));
  if (worst >= 2) return 0;
  worst = std::max(worst, WriteBlock(module, runStop_, Sweep::kBlockIdentifier, block, conditions));
  if (!burn_ || worst >= 2) return 0;
  const ExState opened =
      module.Write(modulereg::kFrame, DataItem(modulereg::kFrameOpening), conditions);
  worst = std::max(worst, opened);
  if (opened >= 2) return 0;
  worst = std::max(worst, WriteStoreCommand(*module.io, *module.instrument, kBurnCommand,
                                            kBurnClosingSeconds, conditions));
  return 0;
}
