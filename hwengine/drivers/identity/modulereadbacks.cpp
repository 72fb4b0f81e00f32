// modulereadbacks.cpp - properties read back from a module: memory size, minimum period, settings
#include "drivers/identity/modulereadbacks.h"

#include "basetypes/dataparcel.h"
#include "drivers/shared/moduleaccess.h"
#include "drivers/shared/moduleregisters.h"
#include "hwengine/descriptions/instrument.h"
#include "hwengine/moduleio/moduleio.h"
#include "hwengine/objectmodel/pin.h"
#include "hwengine/objectmodel/propertyanchor.h"

namespace {

constexpr unsigned long kRamSizeRegister = 32771;
constexpr unsigned long kMaximumRateRegister = 12;
constexpr unsigned long kReadBackTimeOut = 10;
constexpr double kFastestSlowFrontEndPeriod = 1e-10;

}  // namespace

unsigned long OfflineDataMemorySize(const Dstring& instrumentType) {
  const struct {
    const char* type;
    unsigned long size;
  } sizes[] = {{"R2396A", 262144},  {"R2318A", 1048576}, {"R2318B", 2097152}, {"R2385A", 2097152},
               {"R2388A", 2097152}, {"R2311A", 4194304}, {"S2313A", 4194304}, {"R2314A", 4194304},
               {"R2338A", 4194304}, {"R2336A", 4194304}, {"S2346A", 8388608}, {"S2349A", 8388608}};
  for (const auto& row : sizes)
    if (instrumentType == row.type) return row.size;
  return 131072;
}

RdPropR23XXaRamSize::RdPropR23XXaRamSize(const char* name, int dataType, const void* resetValue,
                                         const char* attribute, int semanticType,
                                         unsigned short categoryFlags)
    : PinReadOnlySimpleParameterProperty(name, dataType, resetValue, attribute, semanticType,
                                         categoryFlags, kRamSizeRegister) {}

ExState RdPropR23XXaRamSize::Link(ConditionList& conditions) {
  const ExState linked = PinReadOnlySimpleParameterProperty::Link(conditions);
  if (const Instrument* instrument = GetInstrument(); instrument != nullptr)
    SetOfflineValue(DataItem(OfflineDataMemorySize(instrument->GetType())));
  return linked;
}

ExState PropRdReadMinPer::Link(ConditionList& conditions) {
  ModuleAccess module;
  const ExState found = module.Find(*this, conditions);
  if (found >= 2 || module.IsOffline()) return found;
  ExState worst = std::max(found, module.SelectPin(conditions));
  if (worst >= 2) return worst;
  DataItem rate(0.0f);
  worst = std::max(worst, module.io->RdSimpleDataWithWait(*module.instrument, modulereg::kReadValue,
                                                          kMaximumRateRegister, rate, 0, conditions,
                                                          modulereg::kTimeOut));
  if (worst >= 2 || rate.f() == 0.0f) return worst;
  const double period = 1.0 / static_cast<double>(rate.f());
  worst = std::max(worst, SetResetValue(DataItem(period), conditions));
  Property* frontEndSpeed = FindPropertyAtPin("FRONTEND_SPEED");
  Property* boardSpeed = FindPropertyAtPin("BOARD_SPEED");
  if (frontEndSpeed == nullptr || boardSpeed == nullptr) return worst;
  if (frontEndSpeed->ResetValue().s() == "13500" && period > kFastestSlowFrontEndPeriod) {
    const DataItem slower(Dstring("7000"));
    worst = std::max(worst, frontEndSpeed->SetResetValue(slower, conditions));
    worst = std::max(worst, boardSpeed->SetResetValue(slower, conditions));
  }
  return worst;
}

ForceOptionSimpleProperty::ForceOptionSimpleProperty(const char* name, int dataType,
                                                     const void* resetValue, const char* attribute,
                                                     int semanticType, unsigned short categoryFlags,
                                                     unsigned long reg)
    : Property(name, dataType, resetValue, attribute, semanticType, categoryFlags),
      register_(reg) {}

ExState ForceOptionSimpleProperty::GetCurrentValueForced(DataParcel& value,
                                                         ConditionList& conditions) {
  return ReadBackFromModule(*this, register_, value, conditions);
}

AlwaysReadFromModuleSimpleProperty::AlwaysReadFromModuleSimpleProperty(
    const char* name, int dataType, const void* resetValue, const char* attribute, int semanticType,
    unsigned short categoryFlags, unsigned long reg)
    : Property(name, dataType, resetValue, attribute, semanticType, categoryFlags),
      register_(reg) {}

ExState AlwaysReadFromModuleSimpleProperty::GetCurrentValue(DataParcel& value,
                                                            ConditionList& conditions) {
  return ReadBackFromModule(*this, register_, value, conditions);
}

ExState ReadBackFromModule(Property& property, unsigned long reg, DataParcel& value,
                           ConditionList& conditions) {
  const unsigned long anchorIndex = property.GetName() == "CSTATE" ? 1 : 0;
  const PropertyAnchor* anchor = property.GetAnchor(anchorIndex);
  if (anchor == nullptr || anchor->GetPin() == nullptr)
    return StartupError(conditions, kDeepFailure);
  ModuleAccess module;
  if (const ExState found = module.Find(*anchor->GetPin(), conditions); found >= 2) return found;
  if (module.IsOffline()) {
    value.append(property.CurrentValue());
    return 0;
  }
  value.append(property.CurrentValue());
  DataItem& answer = value[value.length() - 1];
  if (const ExState selected = module.SelectPin(conditions); selected >= 2) return selected;
  const ExState read = module.io->RdSimpleDataWithWait(
      *module.instrument, modulereg::kReadValue, reg, answer, 0, conditions, kReadBackTimeOut);
  if (read >= 2) return read;
  const ExState set = property.SetNewValue(value, conditions);
  if (set < 2) property.Commit();
  return set;
}
