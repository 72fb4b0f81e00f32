// calibrationdrivers.cpp - the drivers that write calibration tables back into the modules
#include "drivers/calibration/calibrationdrivers.h"

#include <algorithm>
#include <vector>

#include "basetypes/conditionlistloader.h"
#include "drivers/calibration/calibrationaccess.h"
#include "drivers/calibration/calselectortables.h"
#include "drivers/shared/moduleaccess.h"
#include "drivers/shared/moduleregisters.h"
#include "hwengine/moduleio/moduleio.h"
#include "hwengine/objectmodel/parcelproperties.h"
#include "hwengine/objectmodel/propertyanchor.h"

namespace {

// Selects the pin and, once the module reports ready, writes the packed table with the
// per-pin command; 1 while the module is not ready.
int WritePinCalBlock(const HardwareDriver& driver, const Property* runStop, unsigned long selector,
                     const DataParcel& table, unsigned dataKind, ExState& worst,
                     ConditionList& conditions) {
  ModuleAccess module;
  if (const int answer = module.FindAndSelectPin(driver, worst, conditions); answer >= 0)
    return answer;
  std::vector<unsigned char> block;
  const ExState packed = PackCalBlock(table, dataKind, block, conditions);
  worst = std::max(worst, packed);
  if (packed >= 2) return 0;
  worst = std::max(
      worst, module.io->WrCplxDataWithWait(*module.instrument, CalWriteCommand(runStop), selector,
                                           static_cast<unsigned long>(block.size()), block.data(),
                                           0, conditions, modulereg::kTimeOut));
  return 0;
}

}  // namespace

ExState PinIndependentCalHwDriver::LinkParcelProperty(const char* className,
                                                      ConditionList& conditions) {
  if (const ExState anchored = NeedsAnchor(*this, conditions); anchored >= 2) return anchored;
  Property* first = GetAnchor(0)->GetProperty();
  property_ = first != nullptr && first->GetKind() == kKindParcel
                  ? dynamic_cast<ParcelProperty*>(first)
                  : nullptr;
  if (property_ != nullptr) return 0;
  Dstring text;
  text.sprintf("Very deep error, wrong property instance %s, Property<%s>", className,
               first != nullptr ? first->GetName().c_str() : "");
  return StartupError(conditions, text);
}

ExState PinIndependentCalHwDriver::LinkSelector(ConditionList& conditions) {
  const CalSelectorRow* row = FindCalSelector(table_, property_->GetName());
  if (row == nullptr) {
    ConditionListLoader loader(conditions);
    loader.ConditionToken("FW_ERR_UNDEFINED_PROPERTY");
    loader.ConditionArgument(property_->GetName());
    loader.ConditionDone();
    return 2;
  }
  writeSelector_ = row->writeSelector;
  dataKind_ = row->dataKind;
  return 0;
}

ExState PinIndependentCalHwDriver::Link(ConditionList& conditions) {
  if (const ExState linked = LinkParcelProperty("PinIndependentCalHwDriver", conditions);
      linked >= 2)
    return linked;
  return LinkSelector(conditions);
}

const ParcelProperty* PinIndependentCalHwDriver::PropertyToWrite(ExState& worst,
                                                                 ConditionList& conditions) const {
  if (property_ == nullptr) {
    worst = std::max(worst, StartupError(conditions, kDeepFailure));
    return nullptr;
  }
  return property_->GetValueState() == kStateReset ? nullptr : property_;
}

int PinIndependentCalHwDriver::Execute(ExState& worst, ConditionList& conditions) {
  if (PropertyToWrite(worst, conditions) == nullptr) return 0;
  ModuleAccess module;
  if (!module.FindForDriver(*this, worst, conditions)) return 0;
  std::vector<unsigned char> block;
  const ExState packed = PackCalBlock(property_->GetValueParcel(), dataKind_, block, conditions);
  worst = std::max(worst, packed);
  if (packed >= 2) return 0;
  unsigned long status = 0;
  const ExState written =
      module.io->WrCplxDataWithError(*module.instrument, modulereg::kWriteBlock, writeSelector_,
                                     static_cast<unsigned long>(block.size()), block.data(), 0,
                                     status, OtherStatAccepted, conditions);
  worst = std::max(worst, written);
  return written < 2 && status != modulereg::kReady ? 1 : 0;
}

ExState PinDependentCalHwDriver::Link(ConditionList& conditions) {
  if (const ExState linked = LinkParcelProperty("PinDependentCalHwDriver", conditions); linked >= 2)
    return linked;
  if (const ExState found = GetPropertyAtPin("RUN_STOP", runStop_, conditions); found >= 2)
    return found;
  return LinkSelector(conditions);
}

int PinDependentCalHwDriver::Execute(ExState& worst, ConditionList& conditions) {
  const ParcelProperty* property = PropertyToWrite(worst, conditions);
  if (property == nullptr) return 0;
  return WritePinCalBlock(*this, runStop_, GetWriteSelector(), property->GetValueParcel(),
                          GetDataKind(), worst, conditions);
}

ExState PinDependentCTabHwDriver::Link(ConditionList& conditions) {
  if (const ExState linked = LinkParcelProperty("PinDependentCalHwDriver", conditions); linked >= 2)
    return linked;
  return GetPropertyAtPin("RUN_STOP", runStop_, conditions);
}

int PinDependentCTabHwDriver::Execute(ExState& worst, ConditionList& conditions) {
  const ParcelProperty* property = PropertyToWrite(worst, conditions);
  if (property == nullptr) return 0;
  DataParcel table = property->GetValueParcel();
  if (table.length() < 2 || table[table.length() - 1].ValueType() != DIuintT ||
      table[1].ValueType() != DIuintT) {
    ConditionListLoader loader(conditions);
    loader.ConditionToken("FWFW_CAL_TABLE_NO_SELECTOR");
    loader.ConditionArgument(property->GetName());
    loader.ConditionDone();
    worst = std::max<ExState>(worst, 2);
    return 0;
  }
  const unsigned long selector = table[table.length() - 1].u();
  const unsigned kind = static_cast<unsigned>(table[1].u());
  table.removeLast();
  return WritePinCalBlock(*this, runStop_, selector, table, kind, worst, conditions);
}
