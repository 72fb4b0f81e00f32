// ibustermination.cpp - the read-back of a module's instruction-bus termination
#include "drivers/datamodule/ibustermination.h"

#include "basetypes/dataparcel.h"
#include "drivers/shared/moduleaccess.h"
#include "drivers/shared/moduleregisters.h"
#include "hwengine/moduleio/moduleio.h"
#include "hwengine/objectmodel/pin.h"

namespace {

constexpr unsigned long kTerminationRegister = 0;

}  // namespace

ExState PropIbusTerm::GetCurrentValue(DataParcel& value, ConditionList& conditions) {
  if (const ExState appended = Property::GetCurrentValue(value, conditions); appended >= 2)
    return appended;
  ModuleAccess module;
  if (const ExState found = module.Find(*this, conditions); found >= 2) return found;
  if (module.IsOffline()) return 0;
  return module.io->RdSimpleDataWithWait(*module.instrument, modulereg::kReadValue,
                                         kTerminationRegister, value[value.length() - 1], 0,
                                         conditions, modulereg::kTimeOut);
}
