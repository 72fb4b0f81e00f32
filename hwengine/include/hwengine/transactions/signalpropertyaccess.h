// signalpropertyaccess.h - a system's properties addressed by property name and signal name
#pragma once

#include "basetypes/exstate.h"

class ConditionList;
class DataParcel;
class Dstring;
class DstringList;
class Pin;
class Property;
class System;

// The property operations of the firmware interface on one system. A signal name is a name
// bound with DefineSignal or the system name of a pin ("DG1:GENERATOR1 Q"); bound names win.
// Sets and most other operations need the calling session's open transaction; reads of
// values and limits need none and unlock the system's modules afterwards.
//   SignalPropertyAccess access(system);
//   access.Set("PERIOD", "CLK", parcel, TransactionEngine::kSetNewValue, false, session, c);
//   access.Read(SignalPropertyAccess::kCurrentValue, "PERIOD", "CLK", answer, c);
class SignalPropertyAccess {
public:
  // Which value Read appends.
  enum ReadKind : int {
    kCurrentValue,
    kForcedValue,  // read back from the module
    kNewValue,
    kHighLimit,
    kLowLimit,
    kHighMax,
    kLowMax
  };

  explicit SignalPropertyAccess(System& system) : system_(system) {}

  // The bound signal first, then the pin of that system name; null when neither exists.
  Pin* FindSignal(const Dstring& name) const;
  // As FindSignal; FWFW_SIGNAL_NOT_FOUND and 2 when there is none.
  ExState GetSignal(const Dstring& name, Pin*& pin, ConditionList& conditions) const;
  // The property at the signal's pin; FWFW_SIGNAL_NOT_FOUND or
  // FWFW_SIGNAL_PROPERTY_NOT_FOUND and 2.
  ExState GetSignalProperty(const Dstring& property, const Dstring& signal, Property*& found,
                            ConditionList& conditions) const;
  // As GetSignalProperty for the session that owns the open transaction; its refusal first.
  ExState GetOwnedSignalProperty(const Dstring& property, const Dstring& signal, int session,
                                 Property*& found, ConditionList& conditions) const;

  // A set of the session's transaction (TransactionEngine::SetMode); a missing property
  // also makes the transaction's worst set state 2.
  ExState Set(const Dstring& property, const Dstring& signal, const DataParcel& value, int mode,
              bool overwrite, int session, ConditionList& conditions);
  // Sets, checks and writes at once, without a transaction.
  ExState SetBypassingTransaction(const Dstring& property, const Dstring& signal,
                                  const DataParcel& value, ConditionList& conditions);
  // Appends the value, then unlocks the system's modules; the worst of both.
  ExState Read(ReadKind kind, const Dstring& property, const Dstring& signal, DataParcel& value,
               ConditionList& conditions);
  // 1 when the signal exists and has the property, else 0; never a condition.
  int ExistProperty(const Dstring& property, const Dstring& signal) const;
  ExState ListPropertiesOfSignal(DstringList& names, const Dstring& signal, int session,
                                 ConditionList& conditions) const;

  // Replaces the property's SCPI text, or appends to it (";" between old and new text).
  ExState SetScpiText(const Dstring& property, const Dstring& signal, const Dstring& text,
                      bool append, int session, ConditionList& conditions);
  // The non-empty SCPI texts of the last transaction's changed properties, joined by ";";
  // with `linked` also those of the properties that share a handler with them.
  ExState GetScpiTexts(Dstring& texts, bool linked, int session, ConditionList& conditions);
  ExState SetAttribute(const Dstring& property, const Dstring& signal, const Dstring& text,
                       int session, ConditionList& conditions);
  // Outside the session's own transaction only (3 while another session's is open).
  ExState GetAttribute(const Dstring& property, const Dstring& signal, Dstring& text,
                       int session, ConditionList& conditions) const;

  // Every pin's displayed name (signal name, else system name) in the order of the system
  // names.
  ExState ListSignals(DstringList& names, int session, ConditionList& conditions) const;
  // Binds a signal name (no ":") to the pin of that system name.
  ExState DefineSignal(const Dstring& signal, const Dstring& pinName, int session,
                       ConditionList& conditions);
  ExState UndefineSignal(const Dstring& signal, int session, ConditionList& conditions);

private:
  System& system_;
};
