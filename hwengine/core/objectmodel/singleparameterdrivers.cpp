// singleparameterdrivers.cpp - the single-register drivers, with and without pin selection
#include "hwengine/objectmodel/singleparameterdrivers.h"

#include <algorithm>

#include "basetypes/dataitem.h"
#include "core/objectmodel/registervalue.h"
#include "hwengine/moduleio/modulecommands.h"
#include "hwengine/moduleio/moduleio.h"
#include "hwengine/objectmodel/pin.h"
#include "hwengine/objectmodel/property.h"

SingleParameterHardwareDriver::SingleParameterHardwareDriver(const Dstring& propertyName,
                                                             unsigned long reg, int checkMode)
    : propertyName_(propertyName), register_(reg), checkMode_(checkMode) {}

ExState SingleParameterHardwareDriver::Link(ConditionList& conditions) {
  return GetProperty(propertyName_, property_, conditions);
}

ExState SingleParameterHardwareDriver::MapEnum(DataItem&, ConditionList& conditions) {
  return RefuseEnumMapping(property_->NewValue(), conditions);
}

ExState SingleParameterHardwareDriver::DoubleToFloat(DataItem& out, ConditionList&) {
  return StoreDoubleAsFloat(property_->NewValue(), out);
}

bool SingleParameterHardwareDriver::BeginWrite(ExState& worst, Instrument*& instrument,
                                               ModuleIo*& io, ConditionList& conditions) {
  ExState ready = property_ != nullptr ? 0 : StartupError(conditions, propertyName_);
  if (ready < 2 && checkMode_ == 1 && property_->GetValueState() == kStateReset) return false;
  if (ready < 2) ready = GetModuleAccess(instrument, io, conditions);
  worst = std::max(worst, ready);
  return ready < 2;
}

ExState SingleParameterHardwareDriver::ValueToWrite(DataItem& value, ExState& worst,
                                                    ConditionList& conditions) {
  ExState result = 0;
  switch (KindOfRegisterValue(property_->NewValue())) {
    case RegisterValueKind::Enumeration: result = MapEnum(value, conditions); break;
    case RegisterValueKind::Double: result = DoubleToFloat(value, conditions); break;
    case RegisterValueKind::AsIs: value = property_->NewValue(); break;
  }
  worst = std::max(worst, result);
  return result;
}

bool SingleParameterHardwareDriver::PrepareWrite(DataItem& value, ExState& worst,
                                                 Instrument*& instrument, ModuleIo*& io,
                                                 ConditionList& conditions) {
  return BeginWrite(worst, instrument, io, conditions) &&
         ValueToWrite(value, worst, conditions) < 2;
}

int NoPinSingleParameterHardwareDriver::Execute(ExState& worst, ConditionList& conditions) {
  Instrument* instrument = nullptr;
  ModuleIo* io = nullptr;
  DataItem value;
  if (!PrepareWrite(value, worst, instrument, io, conditions)) return 0;
  unsigned long status = 0;
  worst = std::max(worst, io->WrDataInRegWithError(*instrument, GetRegister(), value, 0, status,
                                                   OtherStatAccepted, conditions));
  return worst <= 1 && status != kModuleReady ? 1 : 0;
}

int PinSingleParameterHardwareDriver::PreparePinWrite(DataItem& value, ExState& worst,
                                                      Instrument*& instrument, ModuleIo*& io,
                                                      ConditionList& conditions) {
  if (!BeginWrite(worst, instrument, io, conditions)) return 0;
  unsigned long status = 0;
  const DataItem pin(static_cast<unsigned long>(GetPinNumber()));
  const ExState selected = io->WrDataInRegWithError(*instrument, kPinSelectRegister, pin, 0,
                                                    status, OtherStatAccepted, conditions);
  worst = std::max(worst, selected);
  if (selected >= 2) return 0;
  if (status != kModuleReady) return 1;
  return ValueToWrite(value, worst, conditions) >= 2 ? 0 : -1;
}

int PinSingleParameterHardwareDriver::Execute(ExState& worst, ConditionList& conditions) {
  Instrument* instrument = nullptr;
  ModuleIo* io = nullptr;
  DataItem value;
  if (const int answer = PreparePinWrite(value, worst, instrument, io, conditions); answer >= 0)
    return answer;
  worst = std::max(worst, io->WrDataInRegWithWait(*instrument, GetRegister(), value, 0, conditions,
                                                  kWriteTimeOut));
  return 0;
}

int PinSingleParameterHardwareDriver::GetPinNumber() const {
  const Pin* pin = FirstPin();
  return pin != nullptr ? pin->GetPinNumber() : 0;
}
