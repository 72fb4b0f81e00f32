// datamode.cpp - the driver that writes a channel's data mode in its front-end family's coding
#include "drivers/common/datamode.h"

#include <algorithm>

#include "basetypes/dataitem.h"
#include "drivers/shared/moduleregisters.h"
#include "hwengine/moduleio/modulecommands.h"
#include "hwengine/moduleio/moduleio.h"
#include "hwengine/objectmodel/enumtables.h"
#include "hwengine/objectmodel/property.h"

const EnumValueRow kDataModes[] = {{"DATA", 0}, {"ONES", 1}, {"CLOC", 2}, {nullptr, 0}};

HwDrvDataMode::HwDrvDataMode(int variant)
    : PinEnumParameterHardwareDriver("DATA_MODE", 282, kDataModes, 0), variant_(variant) {}

ExState HwDrvDataMode::Link(ConditionList& conditions) {
  if (const ExState linked = PinEnumParameterHardwareDriver::Link(conditions); linked >= 2)
    return linked;
  return GetPropertyAtPin("SIGNAL_PERFORMANCE", signalPerformance_, conditions);
}

unsigned long HwDrvDataMode::Encode(unsigned long mode) const {
  switch (variant_) {
    case 0:
    case 3: return mode == 1 ? 2 : mode;
    case 1: return mode == 2 ? 1 : mode;
    case 2: {
      if (mode == 0) return 0;
      const DataItem& fast = signalPerformance_->NewValue();
      return fast.ValueType() == DIuintT && fast.u() == 1 ? 2 : 1;
    }
    default: return mode;
  }
}

int HwDrvDataMode::Execute(ExState& worst, ConditionList& conditions) {
  Instrument* instrument = nullptr;
  ModuleIo* io = nullptr;
  DataItem value;
  if (const int answer = PreparePinWrite(value, worst, instrument, io, conditions); answer >= 0)
    return answer;
  if (value.ValueType() == DIuintT && signalPerformance_ != nullptr)
    value = DataItem(Encode(value.u()));
  worst = std::max(worst, io->WrDataInRegWithWait(*instrument, GetRegister(), value, 0, conditions,
                                                  modulereg::kTimeOut));
  return 0;
}
