// offlineidentities.cpp - the identity rows of front ends on the offline path, from the table
#include "core/systems/frontendidentity.h"

#include <algorithm>
#include <cstring>

#include "basetypes/dataitem.h"
#include "containers/rwordered.h"
#include "core/systems/modulefrontends.h"
#include "core/systems/systembuildsteps.h"
#include "hwengine/descriptions/instrument.h"
#include "hwengine/moduleio/moduleinfo.h"
#include "hwengine/objectmodel/pin.h"
#include "hwengine/objectmodel/property.h"
#include "hwengine/systems/frontendgroups.h"
#include "hwengine/systems/system.h"

const FrontEndIdentity* FindFrontEndIdentity(const char* type) {
  for (unsigned long i = 0; i < kFrontEndIdentityCount; ++i)
    if (std::strcmp(kFrontEndIdentities[i].type, type) == 0) return &kFrontEndIdentities[i];
  return nullptr;
}

namespace {

Pin* PinNamed(const RWOrdered& pins, const Dstring& name) {
  for (unsigned long i = 0; i < pins.entries(); ++i) {
    auto* pin = static_cast<Pin*>(pins[i]);
    if (pin->GetPinName() == name) return pin;
  }
  return nullptr;
}

// The row's reset value at the pin, when the pin's front-end table has the row.
ExState SetAtPin(const Pin& pin, const char* name, const DataItem& value,
                 ConditionList& conditions) {
  Property* property = pin.FindPinProperty(name);
  return property != nullptr ? property->SetResetValue(value, conditions) : 0;
}

ExState IdentifyPin(const Pin& pin, const FrontEndIdentity& identity, unsigned long index,
                    ConditionList& conditions) {
  const unsigned long first = identity.firstPins[index] == '1' ? 1 : 0;
  const struct {
    const char* name;
    DataItem value;
  } rows[] = {{"PRODNO", DataItem(Dstring(identity.product))},
              {"KIND", DataItem(Dstring(identity.kind))},
              {"CONNTYPE", DataItem(identity.connectionType)},
              {"NR_OF_CONNECTORS", DataItem(identity.connectors)},
              {"FIRST_PIN", DataItem(first)},
              {"TERMINAL", DataItem(Dstring(identity.terminal))}};
  for (const auto& row : rows)
    if (const ExState refused = SetAtPin(pin, row.name, row.value, conditions)) return refused;
  return 0;
}

ExState IdentifyModule(const System& system, const Instrument& instrument,
                       ConditionList& conditions) {
  const ModuleInfo* module = system.FindModule(instrument.GetName());
  if (module == nullptr) return 0;
  RWOrdered pins;
  system.CollectPins(instrument.GetName(), pins);
  for (const FrontEnd* frontEnd : FrontEndsOf(*module)) {
    const FrontEndIdentity* identity =
        FindFrontEndIdentity(frontEnd->GetProductWithOptions().c_str());
    if (identity == nullptr) continue;
    DstringList names;
    frontEnd->GetPinNames(names);
    const unsigned long count = std::min<unsigned long>(names.length(),
                                                        std::strlen(identity->firstPins));
    for (unsigned long i = 0; i < count; ++i) {
      const Pin* pin = PinNamed(pins, names[i]);
      if (pin == nullptr) continue;
      if (const ExState refused = IdentifyPin(*pin, *identity, i, conditions)) return refused;
    }
  }
  return 0;
}

}  // namespace

ExState ApplyOfflineIdentities(System& system, ConditionList& conditions) {
  for (unsigned long i = 0; const Instrument* instrument = system.GetInstrument(i); ++i) {
    if (instrument->GetIoPathToken() != IoPathOffline) continue;
    if (const ExState refused = IdentifyModule(system, *instrument, conditions)) return refused;
  }
  return 0;
}
