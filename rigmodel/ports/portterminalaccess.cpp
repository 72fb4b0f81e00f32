// portterminalaccess.cpp - a port's reads and writes of one terminal, named by its suffix
#include "basetypes/conditionlist.h"
#include "kessport.h"
#include "kessterminal.h"
#include "sessions/instrument/propertyvalues.h"

namespace {

// Runs use on the terminal of the suffix; KESS_INVALID_TERM_SUFFIX for 0 or above the count.
template <class Use>
ExState WithTerminal(const KessPort& port, unsigned long suffix, ConditionList& conditions,
                     Use use) {
  KessTerminal* terminal = port.TerminalAt(suffix);
  if (terminal == nullptr) return Refuse(conditions, "KESS_INVALID_TERM_SUFFIX");
  return use(*terminal);
}

}  // namespace

ExState KessPort::GetTerminalName(unsigned long suffix, Dstring& name,
                                  ConditionList& conditions) const {
  return WithTerminal(*this, suffix, conditions, [&](KessTerminal& terminal) {
    name = terminal.GetName();
    return 0;
  });
}

ExState KessPort::SetTerminalName(unsigned long suffix, const Dstring& name,
                                  ConditionList& conditions) {
  return WithTerminal(*this, suffix, conditions, [&](KessTerminal& terminal) {
    terminal.SetName(name);
    return 0;
  });
}

ExState KessPort::GetTerminalUid(unsigned long suffix, DataItem& uid,
                                 ConditionList& conditions) const {
  return WithTerminal(*this, suffix, conditions, [&](KessTerminal& terminal) {
    uid = DataItem(terminal.GetUid());
    return 0;
  });
}

ExState KessPort::SetTerminalUid(unsigned long suffix, unsigned long uid,
                                 ConditionList& conditions) {
  return WithTerminal(*this, suffix, conditions, [&](KessTerminal& terminal) {
    terminal.SetUid(uid);
    return 0;
  });
}

unsigned long KessPort::GetTerminalInvolved(unsigned long suffix) const {
  return TerminalAt(suffix)->GetInvolved();
}

ExState KessPort::GetTerminalModuleId(unsigned long suffix, Dstring& product,
                                      ConditionList& conditions) const {
  return WithTerminal(*this, suffix, conditions, [&](KessTerminal& terminal) {
    return terminal.ReadModuleId(product, conditions);
  });
}

ExState KessPort::GetTerminalMeasType(unsigned long suffix, DataItem& type,
                                      ConditionList& conditions) const {
  return WithTerminal(*this, suffix, conditions, [&](KessTerminal& terminal) {
    return terminal.ReadMeasType(type, conditions);
  });
}

ExState KessPort::PinAcceptsTerminal(unsigned long suffix, const Dstring& pin, int& accepts,
                                     ConditionList& conditions) const {
  accepts = 0;
  return WithTerminal(*this, suffix, conditions, [&](KessTerminal&) {
    return KessTerminal::PinHasTerminalProperty(pin, accepts, conditions);
  });
}

ExState KessPort::AssignTerminalPin(const Dstring& handle, const Dstring& pin, int listIndex,
                                    int port, unsigned long suffix, ConditionList& conditions) {
  return WithTerminal(*this, suffix, conditions, [&](KessTerminal& terminal) {
    ExState state = terminal.AssignPin(handle, pin, listIndex, port, static_cast<int>(suffix),
                                       conditions);
    if (state < 2 && listIndex == 0) Raise(state, SyncPortMux(pin, conditions));
    return state;
  });
}

ExState KessPort::DisconnectTerminalPin(unsigned long suffix, const Dstring& handle,
                                        const Dstring& pin, ConditionList& conditions) {
  return WithTerminal(*this, suffix, conditions, [&](KessTerminal&) {
    return KessTerminal::DisconnectPin(handle, pin, conditions);
  });
}

ExState KessPort::UnassignTerminalPin(unsigned long suffix, const Dstring& handle,
                                      const Dstring& pin, ConditionList& conditions) {
  return WithTerminal(*this, suffix, conditions, [&](KessTerminal&) {
    return KessTerminal::UnassignPin(handle, pin, conditions);
  });
}
