// signaltable.h - the signal names by which clients address the pins of one system
#pragma once

#include <map>

#include "basetypes/dstring.h"
#include "basetypes/exstate.h"

class ConditionList;
class Pin;

// Signal name -> pin of one system. A name is bound to one pin at a time and the pin carries
// it as its signal name, so both sides always agree.
//   SignalTable signals;
//   signals.Bind("CLK", *pin, conditions);   // pin->GetName() is now "CLK"
//   Pin* clock = signals.Find("CLK");
class SignalTable {
public:
  SignalTable();
  ~SignalTable();
  SignalTable(const SignalTable&) = delete;
  SignalTable& operator=(const SignalTable&) = delete;

  Pin* Find(const Dstring& signal) const;  // null for an unbound name
  // Binds the name to the pin: 0; a pin bound to another name already gives
  // FWFW_PIN_ALREADY_BOUND, 2; a name taken from another pin gives FWFW_REBINDING_SIGNAL, 1.
  ExState Bind(const Dstring& signal, Pin& pin, ConditionList& conditions);
  // FWFW_SIGNAL_NOT_DEFINED and 2 for an unbound name.
  ExState Unbind(const Dstring& signal, ConditionList& conditions);

private:
  std::map<Dstring, Pin*> pins_;
};
