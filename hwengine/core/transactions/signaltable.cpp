// signaltable.cpp - binding and unbinding signal names of a system's pins
#include "hwengine/transactions/signaltable.h"

#include "basetypes/conditionlistloader.h"
#include "basetypes/conditionreport.h"
#include "hwengine/objectmodel/pin.h"

SignalTable::SignalTable() = default;
SignalTable::~SignalTable() = default;

Pin* SignalTable::Find(const Dstring& signal) const {
  // A plain find leaves the table unchanged, whereas Bind uses the index operator to create
  // entries.
  const auto found = pins_.find(signal);
  return found != pins_.end() ? found->second : nullptr;
}

// Keeps two records in step: the table entry from name to pin and the signal name held by the pin.
// Returns 0 when bound, 1 when the name was taken over from another pin and 2 when the pin already
// has a different name.
ExState SignalTable::Bind(const Dstring& signal, Pin& pin, ConditionList& conditions) {
  ConditionListLoader loader(conditions);
  // Must come before the table is indexed, or a refusal would leave an empty entry under the new
  // name.
  if (pin.HasSignalName()) {
    if (pin.GetSignalName() == signal) return 0;
    loader.ConditionToken("FWFW_PIN_ALREADY_BOUND");
    loader.ConditionArgument(pin.GetFullName());
    loader.ConditionArgument(pin.GetSignalName());
    loader.ConditionDone();
    return 2;
  }
  ExState result = 0;
  // A reference into the table: null if the name is new, otherwise the pin that holds it.
  // Assigning to it below updates the entry.
  Pin*& bound = pins_[signal];
  if (bound != nullptr && bound != &pin) {
    loader.ConditionToken("FWFW_REBINDING_SIGNAL");
    loader.ConditionArgument(signal);
    loader.ConditionArgument(bound->GetFullName());
    loader.ConditionArgument(pin.GetFullName());
    loader.ConditionDone();
    // Without this the former pin would still claim a signal that now leads elsewhere.
    bound->ClearSignalName();
    result = 1;
  }
  bound = &pin;
  pin.SetSignalName(signal);
  return result;
}

ExState SignalTable::Unbind(const Dstring& signal, ConditionList& conditions) {
  const auto found = pins_.find(signal);
  if (found == pins_.end()) {
    return Report(conditions, 2, "FWFW_SIGNAL_NOT_DEFINED", signal);
  }
  // The pin is reached through the iterator, which is no longer valid after the erase.
  found->second->ClearSignalName();
  pins_.erase(found);
  return 0;
}
