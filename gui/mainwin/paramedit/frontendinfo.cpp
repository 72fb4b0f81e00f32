// frontendinfo.cpp - filling the front-end capability record from the instrument
#include "mainwin/frontendinfo.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "parser/parseroutput.h"

namespace {

// 80/81: the minimum period with the global OPR setting on.
constexpr double kRelaxFactor = 0.9876543209876544;

const char* const kBigMemModules[] = {"\"R2318A\"", "\"R2318B\"", "\"R2311A\"", "\"R2314A\"", "\"S2346A\"",
                                      "\"S2349A\"", "\"S2342A\"", "\"S2340A\"", "\"R2313A\"", "\"R2313B\"",
                                      "\"R2317A\"", "\"R2317B\"", "\"R2385A\"", "\"R2388A\"", "\"S2313A\"",
                                      "\"R2338A\"", "\"R2336A\"", "\"R2396A\""};

// Sends path + tail and parses the answer into items.
int QueryItems(const Dstring& path, const char* tail, DataParcel& items, ConditionList& list) {
  Dstring answer;
  if (int result = FrontdeskInst::Call(path + tail, answer, list)) return result;
  ParserOutput reader(answer, list);
  if (reader.Parse(items) < 0) items.length(0);
  return 0;
}

// The first item of the answer to path + ":TYPE?", empty when there is none. The parser gives a
// word in upper case and cut to 12 characters, so a word is taken as the instrument wrote it:
// the front-end table holds "R23IO_stim" and "FE_S2346A_LUMI".
int QueryType(const Dstring& path, Dstring& type, ConditionList& list) {
  Dstring answer;
  if (int result = FrontdeskInst::Call(path + ":TYPE?", answer, list)) return result;
  DataParcel items;
  ParserOutput reader(answer, list);
  if (reader.Parse(items) < 0) items.length(0);
  type = items.length() > 0 ? items[0].s() : Dstring();
  const char* text = answer.c_str();
  while (*text == ' ') ++text;
  const std::size_t word = std::strcspn(text, ", ");
  if (type.length() != 0 && *text != '"' && word != 0) type = Dstring(text, static_cast<unsigned long>(word));
  return 0;
}

}  // namespace

void CFrontendInfo::Reset() {
  // Everything goes back to its construction value but the page label; the record is no longer
  // empty. The three flags that no row clears are reset too, so nothing carries over from the
  // previous resource.
  const Dstring label = mPageLabel;
  *this = CFrontendInfo();
  mPageLabel = label;
  mIsEmpty = 0;
}

int CFrontendInfo::Init(ParameditResType type, const Dstring& path, unsigned relaxPeriod, ConditionList& list) {
  FWBlocker blocker("CFrontendInfo::Init", list);
  if (int result = blocker.Block()) return result;
  Reset();
  if (int result = InitResource(type, path, list)) return result;
  if (int result = ReadSpecies(type, path, list)) return result;
  if (relaxPeriod != 0) mMinPeriod *= kRelaxFactor;
  return 0;
}

int CFrontendInfo::InitResource(ParameditResType type, const Dstring& path, ConditionList& list) {
  switch (type) {
    case PARAMEDIT_CONNECTOR:
    case PARAMEDIT_MUX:
    case PARAMEDIT_DEMUX:
    case PARAMEDIT_DATA_TERM:
    case PARAMEDIT_PULSE_TERM: {
      mPageLabel = type == PARAMEDIT_DATA_TERM ? "Data Teminal " : type == PARAMEDIT_PULSE_TERM ? "Pulse Teminal " : "";
      Dstring feType;
      if (int result = QueryType(path, feType, list)) return result;
      mPageLabel += feType.length() == 0 ? Dstring("EMPTY") : feType;
      if (type == PARAMEDIT_DATA_TERM || type == PARAMEDIT_PULSE_TERM) return InitTerminal(path, list);
      Dstring pattern;
      pattern.sprintf(":%s:CGR%%lu:MOD%%lu:CONN%%lu", FrontdeskInst::GetAppHandle().c_str());
      unsigned long clockGroup = 0, module = 0, connector = 0;
      std::sscanf(path.c_str(), pattern.c_str(), &clockGroup, &module, &connector);
      if (int result = SetBasedOnModule(clockGroup, module, list)) return result;
      SetBasedOnFrontendType(clockGroup, module, feType, 0);
      return 0;
    }
    case PARAMEDIT_DATA_PORT:
    case PARAMEDIT_PULSE_PORT:
      mPageLabel = type == PARAMEDIT_DATA_PORT ? "Data Port" : "Pulse Port";
      InitPort(path, list);
      return 0;
    default:
      return 0;
  }
}

int CFrontendInfo::InitTerminal(const Dstring& path, ConditionList& list) {
  // An unconnected terminal keeps clock group 0 and its empty type: no module, no front end.
  Dstring feType;
  unsigned onChannel2or4 = 0;
  unsigned long clockGroup = 0, module = 0;
  if (int result = GetTerminalInfo(path, feType, onChannel2or4, clockGroup, module, list)) return result;
  if (clockGroup == 0) return 0;
  if (int result = SetBasedOnModule(clockGroup, module, list)) return result;
  SetBasedOnFrontendType(clockGroup, module, feType, onChannel2or4);
  return 0;
}

void CFrontendInfo::InitPort(const Dstring& path, ConditionList& list) {
  DataParcel terminals;
  if (QueryItems(path, ":TERM:LIST?", terminals, list) != 0) terminals.length(0);
  double period = 0.0;
  LevelType levels = ~LevelType{0};
  for (unsigned long i = 1; i <= terminals.length(); ++i) {
    Dstring terminal;
    terminal.sprintf("%s:TERM%lu", path.c_str(), i);
    Dstring feType;
    unsigned onChannel2or4 = 0;
    unsigned long clockGroup = 0, module = 0;
    if (GetTerminalInfo(terminal, feType, onChannel2or4, clockGroup, module, list) != 0) continue;
    if (clockGroup == 0) continue;  // unconnected: adds nothing to period and levels
    if (SetBasedOnModule(clockGroup, module, list) != 0) continue;
    SetBasedOnFrontendType(clockGroup, module, feType, onChannel2or4);
    if (feType.length() == 0) continue;
    period = std::max(period, mMinPeriod);
    levels &= mLevels;
  }
  mMinPeriod = period;
  mLevels = levels;
}

int CFrontendInfo::ReadSpecies(ParameditResType type, const Dstring& path, ConditionList& list) {
  if (type == PARAMEDIT_CLOCK || type == PARAMEDIT_MUX || type == PARAMEDIT_DEMUX || type == PARAMEDIT_NONE)
    return 0;
  Dstring target = path;
  if (type == PARAMEDIT_DATA_TERM || type == PARAMEDIT_PULSE_TERM) {
    if (const char* term = std::strstr(path.c_str(), ":TERM")) target = path.Left(term - path.c_str());
  }
  DataParcel items;
  if (int result = QueryItems(target, ":SPEC?", items, list)) return result;
  const Dstring species = items.length() > 0 ? items[0].s() : Dstring();
  mSpecies = species == "ELEC" ? CONN_ELECTRICAL : species == "OPT" ? CONN_OPTICAL : kSpeciesNeither;
  return 0;
}

int CFrontendInfo::GetTerminalInfo(Dstring terminal, Dstring& feType, unsigned& onChannel2or4,
                                   unsigned long& clockGroup, unsigned long& module, ConditionList& list) {
  Dstring query = terminal;
  if (const char* sgen = std::strstr(terminal.c_str(), ":SGEN:")) {
    const unsigned long at = static_cast<unsigned long>(sgen - terminal.c_str()) + 6;
    query = terminal.Left(at) + "CONN:" + terminal.Mid(at, terminal.length() - at);
  }
  query += "?";
  Dstring connection;
  if (int result = FrontdeskInst::Call(query, connection, list)) return result;
  if (connection == "(@)") return 0;
  int group = 0, mod = 0, connector = 0;
  std::sscanf(connection.c_str(), "(@%2d%2d%3d)", &group, &mod, &connector);
  // The terminal's own type query names its port's type, so the front end is read from the
  // connector the terminal is connected to.
  Dstring connectorPath;
  connectorPath.sprintf(":%s:CGR%d:MOD%d:CONN%d", FrontdeskInst::GetAppHandle().c_str(), group, mod, connector);
  if (int result = QueryType(connectorPath, feType, list)) return result;
  clockGroup = static_cast<unsigned long>(group);
  module = static_cast<unsigned long>(mod);
  unsigned long channel = 0;
  if (int result = CPortInfo::GetChannel(clockGroup, module, static_cast<unsigned long>(connector), channel, list))
    return result;
  onChannel2or4 = channel == 2 || channel == 4 ? 1 : 0;
  return 0;
}

int CFrontendInfo::SetBasedOnModule(unsigned long& clockGroup, unsigned long& module, ConditionList& list) {
  Dstring command, answer;
  command.sprintf(":%s:CGR%lu:MOD%lu:TYPE?", FrontdeskInst::GetAppHandle().c_str(), clockGroup, module);
  if (int result = FrontdeskInst::Call(command, answer, list)) return result;
  mIsBigMem = 0;
  for (const char* type : kBigMemModules)
    if (answer == type) mIsBigMem = 1;
  return 0;
}
