// portscans.cpp - channel numbers, terminal trace lists and the module scans
#include <cstdio>
#include <cstdlib>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "containers/rwordered.h"
#include "panelcore/commandtext.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/portinfo.h"
#include "panelcore/smallrecords.h"
#include "parser/chanlist.h"
#include "parser/parserexpression.h"
#include "portcommand.h"

namespace {

// Walks the clock groups and their modules and hands each module's type answer to visit; a
// failed count skips the group, a failed type read the module. The last query's result.
template <class Visit>
int ForEachModuleType(ConditionList& conditions, Visit visit) {
  const Dstring handle = FrontdeskInst::GetAppHandle();
  Dstring answer;
  int result = FrontdeskInst::Call(":SR:" + handle + ":CGR@:MOD:CONN:SOUR:PULS:DEL", answer, conditions);
  if (result != 0) return result;
  const unsigned long groups = std::strtoul(answer.c_str(), nullptr, 10);
  for (unsigned long group = 1; group <= groups; ++group) {
    Dstring command;
    command.sprintf(":SR:%s:CGR%lu:MOD@:CONN:SOUR:PULS:DEL", handle.c_str(), group);
    result = FrontdeskInst::Call(command, answer, conditions);
    if (result != 0) continue;
    const unsigned long modules = std::strtoul(answer.c_str(), nullptr, 10);
    for (unsigned long module = 1; module <= modules; ++module) {
      command.sprintf("%s:CGR%lu:MOD%lu:TYPE?", handle.c_str(), group, module);
      Dstring type;
      result = FrontdeskInst::Call(command, type, conditions);
      if (result == 0) visit(type);
    }
  }
  return result;
}

}  // namespace

int CPortInfo::GetChannel(unsigned long group, unsigned long module, unsigned long connector,
                          unsigned long& channel, ConditionList& conditions) {
  FWBlocker blocker("CPortInfo::GetChannel", conditions);
  if (int result = blocker.Block()) return result;
  channel = 0;
  int result = 0;
  for (unsigned long c = 1; c <= connector;) {
    Dstring answer;
    result = FrontdeskInst::Call(HandleCommand(":CGR%lu:MOD%lu:CONN%lu:CINF? DET", group, module, c), answer, conditions);
    Dstring kind;
    if (result == 0) {
      ParserExpression reader(answer, conditions);
      DataParcel items;
      if (reader.Parse(items) != 0) return -1;
      if (items.length() > 5 && items[5].ValueType() == DIstringT) kind = items[5].s();
    }
    c += kind == "S2" ? 2 : 1;
    ++channel;
  }
  return result;
}

int CPortInfo::GetChannel(const char* kind, unsigned long port, unsigned long term, unsigned long& channel,
                          ConditionList& conditions) {
  FWBlocker blocker("CPortInfo::GetChannel", conditions);
  if (int result = blocker.Block()) return result;
  ChanList conns;
  if (int result = GetConnectedConns(kind, port, term, conns, conditions)) return result;
  channel = 0;
  if (conns.Length() != 1) return 0;
  conns.Reset();
  unsigned long group = 0, module = 0, connector = 0;
  if (std::sscanf(conns.CurrentItem().c_str(), "%02lu%02lu%03lu", &group, &module, &connector) != 3) return 0;
  return GetChannel(group, module, connector, channel, conditions);
}

int CPortInfo::GetTermTraceInfo(unsigned long port, RWOrdered& rows, ConditionList& conditions) {
  rows.clearAndDestroy();
  FWBlocker blocker("CPortInfo::GetTermTraceInfo", conditions);
  if (int result = blocker.Block()) return result;
  DataParcel terms;
  if (int result = GetTerms("PDAT", port, terms, conditions)) return result;
  for (unsigned long i = 0; i < terms.length(); ++i) {
    ChanList conns;
    if (int result = GetAllConnectedConns("PDAT", port, i + 1, conns, conditions)) {
      rows.clearAndDestroy();
      return result;
    }
    Dstring name;
    terms[i].GetValue(name);
    const unsigned long count = conns.Length();
    conns.Reset();
    for (unsigned long k = 0; k < (count == 0 ? 1 : count); ++k) {
      auto* row = new TermTraceInfo;
      row->mTermName = name;
      row->mTermNum = i + 1;
      if (count != 0) {
        conns.CurrentItem(row->mClockGroup, row->mModule, row->mConnector);
        conns.Next();
      }
      row->mTraceIndex = count > 1 ? k + 1 : 0;
      rows.append(row);
    }
  }
  return 0;
}

int CPortInfo::HasCentral(unsigned& yes, ConditionList& conditions) {
  FWBlocker blocker("CPortInfo::HasCentral", conditions);
  if (int result = blocker.Block()) return result;
  yes = 0;
  return ForEachModuleType(conditions, [&yes](const Dstring& type) {
    if (type == "\"R2350B\"" || type == "\"R2353A\"" || type == "\"R2357A\"") yes = 1;
  });
}

int CPortInfo::HasCombo(unsigned& yes, ConditionList& conditions) {
  yes = 0;
  FWBlocker blocker("CPortInfo::HasCombo", conditions);
  if (int result = blocker.Block()) return result;
  return ForEachModuleType(conditions, [](const Dstring&) {});
}
