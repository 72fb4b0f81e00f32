// resourcelist.cpp - the parameter editor's list of every resource of the instrument: data and
// pulse ports with their connected terminals, then per clock group and module its connectors or
// the module itself, the modules' queries sent in rounds
#include <cstdlib>
#include <cstring>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "mainwin/paramedwin.h"
#include "mainwin/queryrounds.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/portinfo.h"
#include "parser/parseroutput.h"

namespace {

const char* const kFrontendModules[] = {"\"R2396A\"", "\"R2318A\"", "\"R2318B\"", "\"R2311A\"", "\"R2314A\"",
                                        "\"S2346A\"", "\"S2349A\"", "\"S2342A\"", "\"S2340A\"", "\"S2313A\"",
                                        "\"R2385A\"", "\"R2388A\"", "\"R2338A\"", "\"R2336A\""};
const char* const kClockModules[] = {"\"R2350B\"", "\"R2353A\"", "\"R2357A\""};
const char* const kMuxModules[] = {"\"R2313A\"", "\"R2313B\""};
const char* const kDemuxModules[] = {"\"R2317A\"", "\"R2317B\""};
constexpr const char* kEmptyQuoted = "\"\"";

template <std::size_t N>
bool OneOf(const Dstring& text, const char* const (&names)[N]) {
  for (const char* name : names)
    if (text == name) return true;
  return false;
}

unsigned long Decimal(const Dstring& answer) { return std::strtoul(answer.c_str(), nullptr, 10); }

void Add(RWOrdered& list, ParameditResType type, const Dstring& path, const Dstring& label, const Dstring& shortLabel,
         unsigned portFlag) {
  auto* entry = new AvailableResListEntry;
  entry->mType = type;
  entry->mCmdPath = path;
  entry->mLabel = label;
  entry->mShortLabel = shortLabel;
  entry->mPortFlag = portFlag;
  list.append(entry);
}

// The ports of a kind ("PDAT", "PPUL") that have a connected terminal, each followed by those
// terminals.
int AddPorts(RWOrdered& list, const char* kind, ConditionList& conditions) {
  const bool data = std::strcmp(kind, "PDAT") == 0;
  const Dstring handle = FrontdeskInst::GetAppHandle();
  DataParcel ports;
  if (int result = CPortInfo::GetPorts(kind, ports, conditions)) return result;
  for (unsigned long p = 1; p <= ports.length(); ++p) {
    const Dstring portName = ports[p - 1].s();
    DataParcel terms;
    if (int result = CPortInfo::GetTerms(kind, p, terms, conditions)) return result;
    std::vector<unsigned long> connected(terms.length(), 0);
    unsigned long anyConnected = 0;
    for (unsigned long t = 1; t <= terms.length(); ++t) {
      if (int result = CPortInfo::IsConnected(kind, p, t, connected[t - 1], conditions)) return result;
      anyConnected |= connected[t - 1];
    }
    if (anyConnected == 0) continue;
    Dstring type;
    if (int result = CPortInfo::GetPortType(kind, p, type, conditions)) return result;
    if (type == "OUTPUT_PORT") type = "Output";
    if (type == "INPUT_PORT") type = "Input";
    CONNSPECIES species = CONN_ELECTRICAL;
    if (int result = CPortInfo::GetPortSpecies(kind, p, species, conditions)) return result;
    const char* speciesText = species == CONN_OPTICAL ? "Opt." : "Elec.";
    Dstring path, label, shortLabel;
    path.sprintf(":%s:SGEN:%s%lu", handle.c_str(), kind, p);
    if (data)
      label.sprintf("%s (%s Data %s Port)", portName.c_str(), speciesText, type.c_str());
    else
      label.sprintf("%s (%s Pulse Port)", portName.c_str(), speciesText);
    shortLabel.sprintf("%lu: %s", p, portName.c_str());
    Add(list, data ? PARAMEDIT_DATA_PORT : PARAMEDIT_PULSE_PORT, path, label, shortLabel, 1);
    for (unsigned long t = 1; t <= terms.length(); ++t) {
      if (connected[t - 1] == 0) continue;
      const Dstring termName = terms[t - 1].s();
      path.sprintf(":%s:SGEN:%s%lu:TERM%lu", handle.c_str(), kind, p, t);
      label.sprintf("  %s on Port %s (%s Terminal)", termName.c_str(), portName.c_str(), data ? "Data" : "Pulse");
      shortLabel.sprintf("  %lu: %s", t, termName.c_str());
      Add(list, data ? PARAMEDIT_DATA_TERM : PARAMEDIT_PULSE_TERM, path, label, shortLabel, 1);
    }
  }
  return 0;
}

constexpr int kPending = QueryRounds::kPending;

// The connectors of a front-end module from the first one with a front end on.
int AddConnectors(RWOrdered& list, unsigned long group, unsigned long module, const Dstring& modulePath,
                  const Dstring& where, QueryRounds& rounds, ConditionList& conditions) {
  Dstring answer;
  if (int result = rounds.Ask(modulePath + ":CNAM?", answer, conditions)) return result;
  DataParcel names;
  ParserOutput reader(answer, conditions);
  if (reader.Parse(names) < 0) names.length(0);
  bool listing = false;
  for (unsigned long c = 1; c <= names.length(); ++c) {
    Dstring path;
    path.sprintf("%s:CONN%lu", modulePath.c_str(), c);
    if (!listing) {
      if (int result = rounds.Ask(path + ":TYPE?", answer, conditions)) return result;
      listing = !(answer == kEmptyQuoted);
      if (!listing) continue;
    }
    const int named = rounds.Ask(path + ":TNAM?", answer, conditions);
    if (named == kPending) continue;  // the other connectors' names come in the same round
    if (named != 0) return named;
    Dstring label, shortLabel;
    label.sprintf("C%lu M%lu C%lu %s", group, module, c, where.c_str());
    shortLabel.sprintf("C%lu M%lu C%lu", group, module, c);
    // A connector outside every port answers the empty quoted text, or (this server) nothing.
    const bool inPort = !(answer == kEmptyQuoted) && answer.length() != 0;
    Add(list, PARAMEDIT_CONNECTOR, path, label, shortLabel, inPort ? 1 : 0);
  }
  return 0;
}

// Every clock group's modules in turn; what a pending answer holds back is skipped, the other
// groups and modules go on, so that one round asks the queries of all of them.
int AddModules(RWOrdered& list, QueryRounds& rounds, ConditionList& conditions) {
  const Dstring handle = FrontdeskInst::GetAppHandle();
  Dstring answer;
  if (int result = rounds.Ask(":SR:" + handle + ":CGR@:MOD1:CONN1:PULS:DEL", answer, conditions)) return result;
  const unsigned long groups = Decimal(answer);
  for (unsigned long g = 1; g <= groups; ++g) {
    Dstring command;
    command.sprintf(":SR:%s:CGR%lu:MOD@:CONN1:PULS:DEL", handle.c_str(), g);
    const int counted = rounds.Ask(command, answer, conditions);
    if (counted == kPending) continue;
    if (counted != 0) return counted;
    const unsigned long modules = Decimal(answer);
    for (unsigned long m = 1; m <= modules; ++m) {
      Dstring modulePath;
      modulePath.sprintf(":%s:CGR%lu:MOD%lu", handle.c_str(), g, m);
      std::vector<Dstring> facts;
      const int asked = rounds.AskEach({modulePath + ":TYPE?", modulePath + ":FRAM?", modulePath + ":SLOT?"},
                                       facts, conditions);
      if (asked == kPending) continue;
      if (asked != 0) return asked;
      const Dstring& type = facts[0];
      Dstring where;
      where.sprintf("(%s F%s S%s)", type.c_str(), facts[1].c_str(), facts[2].c_str());
      if (OneOf(type, kFrontendModules)) {
        const int listed = AddConnectors(list, g, m, modulePath, where, rounds, conditions);
        if (listed != 0 && listed != kPending) return listed;
        continue;
      }
      const char* kind = OneOf(type, kClockModules) ? "Clk" : OneOf(type, kMuxModules) ? "Mux"
                         : OneOf(type, kDemuxModules)                                  ? "DeMux"
                                                                                        : nullptr;
      if (kind == nullptr) continue;
      const ParameditResType resType = kind[0] == 'C' ? PARAMEDIT_CLOCK : kind[0] == 'M' ? PARAMEDIT_MUX
                                                                                         : PARAMEDIT_DEMUX;
      Dstring path, label, shortLabel;
      if (resType == PARAMEDIT_CLOCK)
        path.sprintf(":%s:CGR%lu", handle.c_str(), g);
      else
        path = modulePath + ":CONN1";
      label.sprintf("C%lu M%lu %s %s", g, m, kind, where.c_str());
      shortLabel.sprintf("C%lu M%lu %s", g, m, kind);
      Add(list, resType, path, label, shortLabel, 0);
    }
  }
  return 0;
}

}  // namespace

int ParameditParamEdWin::GetResList(RWOrdered& list, ConditionList& conditions) {
  list.clearAndDestroy();
  if (int result = AddPorts(list, "PDAT", conditions)) return result;
  if (int result = AddPorts(list, "PPUL", conditions)) return result;
  // The modules' queries go in rounds; a walk that met a pending answer is built again.
  RWOrdered modules;
  QueryRounds rounds;
  const int result = rounds.Run(conditions, [&](QueryRounds& walk, ConditionList& walked) {
    modules.clearAndDestroy();
    return AddModules(modules, walk, walked);
  });
  for (std::size_t i = 0; i < modules.entries(); ++i) list.append(modules[i]);
  modules.clear();
  return result;
}
