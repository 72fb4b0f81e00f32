// portedits.cpp - port and terminal edits, each under a block and told to the interested owners
#include "basetypes/conditionlist.h"
#include "oikit/ndwaitcursor.h"
#include "panelcore/commandtext.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/portinfo.h"
#include "panelcore/scpiquote.h"
#include "parser/chanlist.h"
#include "portcommand.h"

namespace {

Dstring Quoted(const char* text) { return ScpiQuoted(Dstring(text == nullptr ? "" : text)); }

int Send(const Dstring& command, ConditionList& conditions) {
  Dstring answer;
  return FrontdeskInst::Call(command, answer, conditions);
}

// A series under one block: reads how many there are, sends command(i) for i from 1 to that
// count, stops at the first failure; when all went out and there was at least one, runs done.
template <class Count, class Command, class Done>
int Series(const char* guard, Count count, Command command, Done done, ConditionList& conditions) {
  NDWaitCursor wait;
  FWBlocker blocker(guard, conditions);
  if (int result = blocker.Block()) return result;
  unsigned long n = 0;
  if (int result = count(n)) return result;
  for (unsigned long i = 1; i <= n; ++i)
    if (int result = Send(command(i), conditions)) return result;
  return n == 0 ? 0 : done();
}

}  // namespace

int CPortInfo::Notify(const char* kind, unsigned long port, unsigned long term, unsigned long event,
                      ConditionList& conditions) {
  if (mNfyEnabled == 0) return 0;
  PortChangeRecord record{kind, port, term};
  mDsNfyData = &record;
  const int result = SendNotifications(kind, event, conditions);
  mDsNfyData = nullptr;
  return result;
}

int CPortInfo::Edit(const char* guard, const Dstring& command, const char* kind, unsigned long port,
                    unsigned long term, unsigned long event, ConditionList& conditions) {
  NDWaitCursor wait;
  FWBlocker blocker(guard, conditions);
  if (int result = blocker.Block()) return result;
  if (int result = Send(command, conditions)) return result;
  return Notify(kind, port, term, event, conditions);
}

int CPortInfo::AppendPort(const char* kind, const char* type, CONNSPECIES species, unsigned long terms,
                          const char* prefix, ConditionList& conditions) {
  NDWaitCursor wait;
  FWBlocker blocker("CPortInfo::AppendPort", conditions);
  if (int result = blocker.Block()) return result;
  const Dstring command = HandleCommand(":SGEN:%s:APP %s,%lu,%s, %s", kind, Quoted(type).c_str(), terms,
                                      Quoted(prefix).c_str(), species == CONN_OPTICAL ? "OPT" : "ELEC");
  if (int result = Send(command, conditions)) return result;
  unsigned long port = 0;
  if (int result = GetNumPorts(kind, port, conditions)) return result;
  const Dstring stem = prefix == nullptr ? "" : prefix;
  for (unsigned long term = 1; term <= terms; ++term) {
    Dstring name;
    name.sprintf("%s%lu", stem.c_str(), term - 1);
    if (int result = Send(HandleCommand(":SGEN:%s%lu:TERM%lu:REN %s", kind, port, term, ScpiQuoted(name).c_str()),
                          conditions))
      return result;
  }
  return Notify(kind, port, 0, port_event::kPortAppended, conditions);
}

int CPortInfo::DeletePort(const char* kind, unsigned long port, ConditionList& conditions) {
  return Edit("CPortInfo::DeletePort", HandleCommand(":SGEN:%s%lu:DEL", kind, port), kind, port, 0,
              port_event::kPortsDeleted, conditions);
}

int CPortInfo::DeletePorts(const char* kind, ConditionList& conditions) {
  return Series(
      "CPortInfo::DeletePorts", [&](unsigned long& n) { return GetNumPorts(kind, n, conditions); },
      [&](unsigned long) { return HandleCommand(":SGEN:%s:DEL", kind); },
      [&] { return Notify(kind, 0, 0, port_event::kPortsDeleted, conditions); }, conditions);
}

int CPortInfo::RenamePort(const char* kind, unsigned long port, const char* name, ConditionList& conditions) {
  return Edit("CPortInfo::RenamePort", HandleCommand(":SGEN:%s%lu:REN %s", kind, port, Quoted(name).c_str()), kind,
              port, 0, port_event::kPortRenamed, conditions);
}

int CPortInfo::AppendTerm(const char* kind, unsigned long port, const char* name, unsigned long position,
                          ConditionList& conditions) {
  return Edit("CPortInfo::AppendTerm",
              HandleCommand(":SGEN:%s%lu:TERM:APP %s, %lu", kind, port, Quoted(name).c_str(), position), kind, port,
              position == 0 ? 1 : position, port_event::kTermAppended, conditions);
}

int CPortInfo::DeleteTerm(const char* kind, unsigned long port, unsigned long term, ConditionList& conditions) {
  return Edit("CPortInfo::DeleteTerm", HandleCommand(":SGEN:%s%lu:TERM%lu:DEL", kind, port, term), kind, port, term,
              port_event::kTermsDeleted, conditions);
}

int CPortInfo::DeleteTerms(const char* kind, unsigned long port, ConditionList& conditions) {
  return Series(
      "CPortInfo::DeleteTerms", [&](unsigned long& n) { return GetNumTerms(kind, port, n, conditions); },
      [&](unsigned long) { return HandleCommand(":SGEN:%s%lu:TERM:DEL", kind, port); },
      [&] { return Notify(kind, port, 0, port_event::kTermsDeleted, conditions); }, conditions);
}

int CPortInfo::RenameTerm(const char* kind, unsigned long port, unsigned long term, const char* name,
                          ConditionList& conditions) {
  return Edit("CPortInfo::RenameTerm",
              HandleCommand(":SGEN:%s%lu:TERM%lu:REN %s", kind, port, term, Quoted(name).c_str()), kind, port, term,
              port_event::kTermRenamed, conditions);
}

int CPortInfo::MoveTerm(const char* kind, unsigned long port, unsigned long term, long position,
                        ConditionList& conditions) {
  return Edit("CPortInfo::MoveTerm", HandleCommand(":SGEN:%s%lu:TERM%lu:MOVE %ld", kind, port, term, position), kind,
              port, 0, port_event::kTermMoved, conditions);
}

int CPortInfo::ConnectConns(const char* kind, unsigned long port, unsigned long term, const ChanList& conns,
                            ConditionList& conditions) {
  return Edit("CPortInfo::ConnectConns",
              HandleCommand(":SGEN:CONN:%s%lu:TERM%lu %s", kind, port, term, conns.asExpression().c_str()), kind, port,
              term, port_event::kConnected, conditions);
}

int CPortInfo::DisconnectConns(const char* kind, unsigned long port, unsigned long term, ConditionList& conditions) {
  return Edit("CPortInfo::DisconnectConns", HandleCommand(":SGEN:CONN:%s%lu:TERM%lu:REM", kind, port, term), kind,
              port, term, port_event::kDisconnected, conditions);
}

int CPortInfo::DisconnectConns(const char* kind, unsigned long port, ConditionList& conditions) {
  return Series(
      "CPortInfo::DisconnectConns", [&](unsigned long& n) { return GetNumTerms(kind, port, n, conditions); },
      [&](unsigned long term) { return HandleCommand(":SGEN:CONN:%s%lu:TERM%lu:REM", kind, port, term); },
      [&] { return Notify(kind, port, 0, port_event::kDisconnected, conditions); }, conditions);
}
