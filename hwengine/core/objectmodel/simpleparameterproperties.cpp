// simpleparameterproperties.cpp - register reads of the simple read-only properties
#include "hwengine/objectmodel/simpleparameterproperties.h"

#include <algorithm>

#include "basetypes/dataparcel.h"
#include "core/objectmodel/typedvalue.h"
#include "hwengine/descriptions/instrument.h"
#include "hwengine/moduleio/modulecommands.h"
#include "hwengine/moduleio/moduleio.h"
#include "hwengine/objectmodel/pin.h"

namespace {

constexpr unsigned long kReadValueCommand = 400;
constexpr unsigned long kPinSelectTimeOut = 30;
constexpr unsigned long kModuleReadTimeOut = 30;
constexpr unsigned long kPinReadTimeOut = 10;

// The offline value read as int, uint or float; the reset value without one.
DataItem OfflineValue(int dataType, const void* value, const DataItem& resetValue) {
  const bool readable = dataType == DIintT || dataType == DIuintT || dataType == DIfloatT;
  return value != nullptr && readable ? ReadTypedValue(dataType, value) : resetValue;
}

ExState LinkNeedsAnchor(const AnchoredItem& item, ConditionList& conditions) {
  return item.GetAnchorCount() != 0 ? 0 : StartupError(conditions, kDeepFailure);
}

// Appends the reset value and reads the register into it: the offline value for an offline
// instrument, else (after the pin selection when `selectPin`) command 400 with the register.
ExState ReadRegisterValue(const ReadOnlyProperty& property, unsigned long reg,
                          const DataItem& offlineValue, bool selectPin, DataParcel& out,
                          ConditionList& conditions) {
  out.append(property.ResetValue());
  DataItem& answer = out[out.length() - 1];
  Pin* pin = nullptr;
  if (const ExState found = property.GetPin(pin, conditions); found >= 2) return found;
  Instrument* instrument = pin->GetPinInstrument();
  ModuleIo* io = property.GetModuleIo();
  if (instrument == nullptr || io == nullptr) return StartupError(conditions, kDeepFailure);
  if (instrument->GetIoPathToken() == IoPathOffline) {
    answer = offlineValue;
    return 0;
  }
  ExState worst = 0;
  if (selectPin) {
    const DataItem pinNumber(static_cast<unsigned long>(pin->GetPinNumber()));
    worst = io->WrDataInRegWithWait(*instrument, kPinSelectRegister, pinNumber, 0, conditions,
                                    kPinSelectTimeOut);
    if (worst >= 2) return worst;
  }
  const ExState read =
      io->RdSimpleDataWithWait(*instrument, kReadValueCommand, reg, answer, 0, conditions,
                               selectPin ? kPinReadTimeOut : kModuleReadTimeOut);
  return std::max(worst, read);
}

}  // namespace

RegisterReadProperty::RegisterReadProperty(const char* name, int dataType,
                                           const void* resetValue, const char* attribute,
                                           int semanticType, unsigned short categoryFlags,
                                           unsigned long reg, const void* offlineValue,
                                           bool selectsPin)
    : ReadOnlyProperty(name, dataType, resetValue, attribute, semanticType, categoryFlags),
      offlineValue_(OfflineValue(dataType, offlineValue, ResetValue())),
      register_(reg),
      selectsPin_(selectsPin) {}

ExState RegisterReadProperty::GetCurrentValue(DataParcel& value, ConditionList& conditions) {
  return ReadRegisterValue(*this, register_, offlineValue_, selectsPin_, value, conditions);
}

ExState RegisterReadProperty::Link(ConditionList& conditions) {
  return LinkNeedsAnchor(*this, conditions);
}
