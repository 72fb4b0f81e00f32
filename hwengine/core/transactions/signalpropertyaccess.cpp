// signalpropertyaccess.cpp - property sets, reads, texts and signal names of a system
#include "hwengine/transactions/signalpropertyaccess.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "basetypes/conditionreport.h"
#include "basetypes/dataparcel.h"
#include "basetypes/dstringlist.h"
#include "containers/rwcollectablestring.h"
#include "containers/rwhashdictionaryiterator.h"
#include "containers/rwset.h"
#include "containers/rwsetiterator.h"
#include "hwengine/objectmodel/pin.h"
#include "hwengine/objectmodel/property.h"
#include "hwengine/systems/system.h"
#include "hwengine/transactions/signaltable.h"
#include "hwengine/transactions/transactionengine.h"

namespace {

// Appends every non-empty SCPI text of the set, ";" between them.
void JoinScpiTexts(RWSet& properties, Dstring& texts) {
  RWSetIterator next(properties);
  while (RWCollectable* item = next()) {
    const Dstring& text = static_cast<Property*>(item)->GetScpiText();
    // Skipping empty texts before the separator is added avoids a doubled ";". The texts "A", ""
    // and "B" give "A;B".
    if (text.length() == 0) continue;
    if (texts.length() != 0) texts += ";";
    texts += text;
  }
}

}  // namespace

// Accepts either a signal name or a system pin name. Signal names are tried first, so a signal
// named like some other pin's system name hides that pin.
Pin* SignalPropertyAccess::FindSignal(const Dstring& name) const {
  if (Pin* pin = system_.GetSignals().Find(name)) return pin;
  return system_.FindPinBySystemName(name);
}

// Wraps FindSignal for callers that must report a miss. On failure pin is null and the condition
// names the signal.
ExState SignalPropertyAccess::GetSignal(const Dstring& name, Pin*& pin,
                                        ConditionList& conditions) const {
  pin = FindSignal(name);
  if (pin != nullptr) return 0;
  return Report(conditions, 2, "FWFW_SIGNAL_NOT_FOUND", name);
}

// Resolves the signal first and the property at its pin second, so the condition tells which of
// the two was missing.
ExState SignalPropertyAccess::GetSignalProperty(const Dstring& property, const Dstring& signal,
                                                Property*& found,
                                                ConditionList& conditions) const {
  // Cleared up front so that it is null on each failing path.
  found = nullptr;
  Pin* pin = nullptr;
  if (const ExState result = GetSignal(signal, pin, conditions); result != 0) return result;
  found = pin->FindPinProperty(property);
  if (found != nullptr) return 0;
  return Report(conditions, 2, "FWFW_SIGNAL_PROPERTY_NOT_FOUND", property, signal);
}

// Adds the owner check in front of GetSignalProperty. The check comes first, so a session that
// fails it gets no answer about which names exist.
ExState SignalPropertyAccess::GetOwnedSignalProperty(const Dstring& property,
                                                     const Dstring& signal, int session,
                                                     Property*& found,
                                                     ConditionList& conditions) const {
  found = nullptr;
  if (const ExState check = system_.GetTransactions().OwnerCheck(session, conditions); check != 0)
    return check;
  return GetSignalProperty(property, signal, found, conditions);
}

// Does the lookup in its own steps instead of calling GetOwnedSignalProperty, because a missing
// property must also be recorded in the transaction's worst set state. Other failures up to that
// point return directly, and the set itself is left to the transaction engine.
ExState SignalPropertyAccess::Set(const Dstring& property, const Dstring& signal,
                                  const DataParcel& value, int mode, bool overwrite, int session,
                                  ConditionList& conditions) {
  TransactionEngine& transactions = system_.GetTransactions();
  if (const ExState check = transactions.OwnerCheck(session, conditions); check != 0)
    return check;
  Pin* pin = nullptr;
  if (const ExState result = GetSignal(signal, pin, conditions); result != 0) return result;
  Property* found = pin->FindPinProperty(property);
  if (found == nullptr) {
    Report(conditions, 2, "FWFW_SIGNAL_PROPERTY_NOT_FOUND", property, signal);
    // Raised by hand because the engine's Set, which is handed the property, is never reached on
    // this path.
    transactions.RaiseWorstSetState(2);
    return 2;
  }
  return transactions.Set(*found, value, mode, overwrite, conditions);
}

// Takes no session and makes no owner check here; the value goes to the engine's BypassSet instead
// of its Set.
ExState SignalPropertyAccess::SetBypassingTransaction(const Dstring& property,
                                                      const Dstring& signal,
                                                      const DataParcel& value,
                                                      ConditionList& conditions) {
  Property* found = nullptr;
  if (const ExState result = GetSignalProperty(property, signal, found, conditions); result != 0)
    return result;
  return system_.GetTransactions().BypassSet(*found, value, conditions);
}

// One entry for all value and limit reads: the kind picks the property's getter, and the lookup,
// error handling and unlock are shared. A new kind needs its own case, since without one the state
// stays 0 and value is not filled.
ExState SignalPropertyAccess::Read(ReadKind kind, const Dstring& property, const Dstring& signal,
                                   DataParcel& value, ConditionList& conditions) {
  Property* found = nullptr;
  if (const ExState result = GetSignalProperty(property, signal, found, conditions); result != 0)
    return result;
  ExState result = 0;
  switch (kind) {
    case kCurrentValue: result = found->GetCurrentValue(value, conditions); break;
    case kForcedValue: result = found->GetCurrentValueForced(value, conditions); break;
    case kNewValue: result = found->GetNewValue(value, conditions); break;
    case kHighLimit: result = found->GetHLim(value, conditions); break;
    case kLowLimit: result = found->GetLLim(value, conditions); break;
    case kHighMax: result = found->GetHMax(value, conditions); break;
    case kLowMax: result = found->GetLMax(value, conditions); break;
  }
  // The unlock runs after failed reads as well, because both arguments are evaluated before the
  // larger is taken. A read of 0 with an unlock of 2 returns 2. A failed lookup returns earlier,
  // before any getter has run.
  return std::max(result, system_.GetTransactions().UnlockInstruments(conditions));
}

// Adds no condition, so it suits a plain question. An unknown signal and a missing property both
// give 0.
int SignalPropertyAccess::ExistProperty(const Dstring& property, const Dstring& signal) const {
  const Pin* pin = FindSignal(signal);
  return pin != nullptr && pin->FindPinProperty(property) != nullptr ? 1 : 0;
}

ExState SignalPropertyAccess::ListPropertiesOfSignal(DstringList& names, const Dstring& signal,
                                                     int session,
                                                     ConditionList& conditions) const {
  if (const ExState check = system_.GetTransactions().OwnerCheck(session, conditions); check != 0)
    return check;
  Pin* pin = nullptr;
  if (const ExState result = GetSignal(signal, pin, conditions); result != 0) return result;
  // Emptied only after the checks have passed, so a refused call leaves the caller's list as it
  // was.
  names.length(0);
  RWHashDictionaryIterator next(pin->GetPropertyDictionary());
  // The iterator has to be advanced before key() refers to an entry. The listed names are the
  // dictionary keys.
  while (next() != nullptr)
    names.append(Dstring(static_cast<RWCollectableString*>(next.key())->data()));
  return 0;
}

ExState SignalPropertyAccess::SetScpiText(const Dstring& property, const Dstring& signal,
                                          const Dstring& text, bool append, int session,
                                          ConditionList& conditions) {
  Property* found = nullptr;
  if (const ExState result = GetOwnedSignalProperty(property, signal, session, found, conditions);
      result != 0)
    return result;
  // Appending keeps the text already there; otherwise the new text replaces it.
  if (append)
    found->AppendScpiText(text);
  else
    found->SetScpiText(text);
  return 0;
}

// Collects the texts of the properties in the engine's previous change set. With linked set, the
// properties that their handlers bring in are added before the texts are joined.
ExState SignalPropertyAccess::GetScpiTexts(Dstring& texts, bool linked, int session,
                                           ConditionList& conditions) {
  TransactionEngine& transactions = system_.GetTransactions();
  if (const ExState check = transactions.OwnerCheck(session, conditions); check != 0)
    return check;
  // Cleared after the owner check, and needed because JoinScpiTexts appends and would put a ";"
  // after any old content.
  texts = "";
  RWSet& previous = transactions.PreviousChangeSet();
  if (!linked) {
    JoinScpiTexts(previous, texts);
    return 0;
  }
  // The collecting works on a copy, so the engine's own change set does not grow through a query.
  // As a set it holds a property once even if several others lead to it.
  RWSet withLinked(previous);
  // Walks the original while the copy is filled, because inserting into a set during its own
  // iteration would upset the iterator. The added properties are therefore not expanded again by
  // this loop.
  RWSetIterator next(previous);
  while (RWCollectable* item = next())
    static_cast<Property*>(item)->CollectHandlerProperties(withLinked);
  JoinScpiTexts(withLinked, texts);
  return 0;
}

ExState SignalPropertyAccess::SetAttribute(const Dstring& property, const Dstring& signal,
                                           const Dstring& text, int session,
                                           ConditionList& conditions) {
  Property* found = nullptr;
  if (const ExState result = GetOwnedSignalProperty(property, signal, session, found, conditions);
      result != 0)
    return result;
  // Replaces the attribute. StoreSettings saves it with the value, and RecallSettings sets it
  // again.
  found->SetAttribute(text);
  return 0;
}

// Reading is guarded by OutsideCheck, where SetAttribute uses OwnerCheck. The text is assigned
// only after the property is found, so a failure leaves it unchanged.
ExState SignalPropertyAccess::GetAttribute(const Dstring& property, const Dstring& signal,
                                           Dstring& text, int session,
                                           ConditionList& conditions) const {
  if (const ExState check = system_.GetTransactions().OutsideCheck(session, conditions);
      check != 0)
    return check;
  Property* found = nullptr;
  if (const ExState result = GetSignalProperty(property, signal, found, conditions); result != 0)
    return result;
  text = found->GetAttribute();
  return 0;
}

// Lists each pin that its own system name leads back to. When several pins share a system name,
// only the one in the pin table appears.
ExState SignalPropertyAccess::ListSignals(DstringList& names, int session,
                                          ConditionList& conditions) const {
  if (const ExState check = system_.GetTransactions().OwnerCheck(session, conditions); check != 0)
    return check;
  std::vector<Pin*> pins;
  for (unsigned long i = 0; i < system_.GetPinCount(); ++i) {
    Pin* pin = system_.GetPin(i);
    // The pin table holds the first pin of each system name.
    if (system_.FindPinBySystemName(pin->GetFullName()) == pin) pins.push_back(pin);
  }
  // Sorted by full name although the list shows GetName, so the visible names need not be in
  // alphabetical order.
  std::sort(pins.begin(), pins.end(),
            [](const Pin* a, const Pin* b) { return a->GetFullName() < b->GetFullName(); });
  names.length(0);
  for (const Pin* pin : pins) names.append(pin->GetName());
  return 0;
}

// Checks the signal name, then the pin, and only then touches the signal table. Conflicts with
// existing bindings are decided by SignalTable::Bind, whose state 1 means that the signal was
// moved from another pin.
ExState SignalPropertyAccess::DefineSignal(const Dstring& signal, const Dstring& pinName,
                                           int session, ConditionList& conditions) {
  if (const ExState check = system_.GetTransactions().OwnerCheck(session, conditions); check != 0)
    return check;
  // A signal name with a colon anywhere is refused, so "A:B" fails even when the pin exists.
  if (std::strchr(signal.c_str(), ':') != nullptr) {
    return Report(conditions, 2, "FWFW_BAD_CONSTRUCTED_NAME", signal);
  }
  // Looks only at system names, not through FindSignal, so an existing signal name is not accepted
  // as the pin.
  Pin* pin = system_.FindPinBySystemName(pinName);
  if (pin == nullptr) {
    return Report(conditions, 2, "FWFW_RESOURCE_NOT_FOUND", pinName);
  }
  return system_.GetSignals().Bind(signal, *pin, conditions);
}

ExState SignalPropertyAccess::UndefineSignal(const Dstring& signal, int session,
                                             ConditionList& conditions) {
  if (const ExState check = system_.GetTransactions().OwnerCheck(session, conditions); check != 0)
    return check;
  // An undefined name is reported by the table, so no lookup is needed first.
  return system_.GetSignals().Unbind(signal, conditions);
}
