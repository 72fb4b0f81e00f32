// portqueries.cpp - the port and terminal configuration read with queries
#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "panelcore/commandtext.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/portinfo.h"
#include "parser/chanlist.h"
#include "portcommand.h"

namespace {

// The answer read as a channel-list expression into conns; a list that does not parse leaves
// conns as it was and gives the parse result.
int QueryConns(const Dstring& command, ChanList& conns, ConditionList& conditions) {
  Dstring answer;
  if (int result = FrontdeskInst::Call(command, answer, conditions)) return result;
  ChanList parsed;
  if (ExState state = parsed.Expression(answer, conditions); state >= 2) return state;
  return conns.Expression(answer, conditions) >= 2 ? 2 : 0;
}

}  // namespace

int CPortInfo::GetNumPorts(const char* kind, unsigned long& n, ConditionList& conditions) {
  DataParcel ports;
  if (int result = GetPorts(kind, ports, conditions)) return result;
  n = ports.length();
  return 0;
}

int CPortInfo::GetPorts(const char* kind, DataParcel& ports, ConditionList& conditions) {
  return QueryItems(HandleCommand(":SGEN:%s:LIST?", kind), ports, conditions);
}

int CPortInfo::GetPortTypes(const char* kind, DataParcel& types, ConditionList& conditions) {
  return QueryItems(HandleCommand(":SGEN:%s:ATYP?", kind), types, conditions);
}

int CPortInfo::GetPortType(const char* kind, unsigned long port, Dstring& type, ConditionList& conditions) {
  return QueryFirstText(HandleCommand(":SGEN:%s%lu:TYPE?", kind, port), type, conditions);
}

int CPortInfo::GetPortSpecies(const char* kind, unsigned long port, CONNSPECIES& species, ConditionList& conditions) {
  Dstring answer;
  if (int result = FrontdeskInst::Call(HandleCommand(":SGEN:%s%lu:SPEC?", kind, port), answer, conditions))
    return result;
  species = answer == "ELEC" ? CONN_ELECTRICAL : CONN_OPTICAL;
  return 0;
}

int CPortInfo::GetPortName(const char* kind, unsigned long port, Dstring& name, ConditionList& conditions) {
  return QueryFirstText(HandleCommand(":SGEN:%s%lu:NAME?", kind, port), name, conditions);
}

int CPortInfo::GetNumTerms(const char* kind, unsigned long port, unsigned long& n, ConditionList& conditions) {
  DataParcel terms;
  if (int result = GetTerms(kind, port, terms, conditions)) return result;
  n = terms.length();
  return 0;
}

int CPortInfo::GetTerms(const char* kind, unsigned long port, DataParcel& terms, ConditionList& conditions) {
  return QueryItems(HandleCommand(":SGEN:%s%lu:TERM:LIST?", kind, port), terms, conditions);
}

int CPortInfo::GetTermName(const char* kind, unsigned long port, unsigned long term, Dstring& name,
                           ConditionList& conditions) {
  return QueryFirstText(HandleCommand(":SGEN:%s%lu:TERM%lu:NAME?", kind, port, term), name, conditions);
}

int CPortInfo::GetAllConnectedConns(const char* kind, unsigned long port, unsigned long term, ChanList& conns,
                                    ConditionList& conditions) {
  return QueryConns(HandleCommand(":SGEN:CONN:%s%lu:TERM%lu? ALL", kind, port, term), conns, conditions);
}

int CPortInfo::GetConnectedConns(const char* kind, unsigned long port, unsigned long term, ChanList& conns,
                                 ConditionList& conditions) {
  return QueryConns(HandleCommand(":SGEN:CONN:%s%lu:TERM%lu?", kind, port, term), conns, conditions);
}

int CPortInfo::GetCACMode(const char* kind, unsigned long port, unsigned long term, CACEnum& mode,
                          ConditionList& conditions) {
  Dstring answer;
  if (int result = FrontdeskInst::Call(HandleCommand(":SGEN:%s%lu:TERM%lu:OUTP:CAC?", kind, port, term), answer,
                                       conditions))
    return result;
  mode = answer == "D2" ? CACD2 : answer == "D4" ? CACD4 : answer == "A2" ? CACA2 : CACOther;
  return 0;
}

int CPortInfo::IsConnected(const char* kind, unsigned long port, unsigned long term, unsigned long& yes,
                           ConditionList& conditions) {
  ChanList conns;
  if (int result = GetConnectedConns(kind, port, term, conns, conditions)) return result;
  yes = conns.Length() != 0 ? 1 : 0;
  return 0;
}

int CPortInfo::IsConnected(const char* kind, unsigned long port, unsigned long& yes, ConditionList& conditions) {
  FWBlocker blocker("CPortInfo::IsConnected", conditions);
  if (int result = blocker.Block()) return result;
  yes = 0;
  unsigned long terms = 0;
  if (int result = GetNumTerms(kind, port, terms, conditions)) return result;
  for (unsigned long term = 1; term <= terms && yes == 0; ++term)
    if (int result = IsConnected(kind, port, term, yes, conditions)) return result;
  return 0;
}
