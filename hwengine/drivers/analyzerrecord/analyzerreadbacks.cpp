// analyzerreadbacks.cpp - the analyzer's actual receive delay and its degraded multiplexer limit
#include "drivers/analyzerrecord/analyzerreadbacks.h"

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "drivers/shared/driverhelpers.h"
#include "hwengine/descriptions/instrument.h"

namespace {

constexpr unsigned long kActualDelayRegister = 41196;

}  // namespace

RdPropR231xActDelay::RdPropR231xActDelay(const char* name, int dataType, const void* resetValue,
                                         const char* attribute, int semanticType,
                                         unsigned short categoryFlags)
    : PinReadOnlySimpleParameterProperty(name, dataType, resetValue, attribute, semanticType,
                                         categoryFlags, kActualDelayRegister) {}

ExState RdPropR231xActDelay::Link(ConditionList& conditions) {
  delay_ = FindPropertyAtPin("REC_DEL_VALUE");
  sweepDelay_ = FindPropertyAtPin("REC_DEL_SWEEP_DER");
  return PinReadOnlySimpleParameterProperty::Link(conditions);
}

ExState RdPropR231xActDelay::GetCurrentValue(DataParcel& value, ConditionList& conditions) {
  DataParcel reported;
  const ExState read = PinReadOnlySimpleParameterProperty::GetCurrentValue(reported, conditions);
  if (read >= 2 || reported.length() == 0) return read;
  value.append(DataItem(reported[reported.length() - 1].f() + NewFloat(delay_) +
                        NewFloat(sweepDelay_)));
  return read;
}

void RdPropR2322MaxMuxDegraded::Reset() {
  if (const Instrument* instrument = GetInstrument();
      instrument != nullptr && instrument->GetType() == "R2396A") {
    ConditionList ignored;
    SetResetValue(DataItem(0ul), ignored);
  }
  ReadOnlyProperty::Reset();
}
