// deskewwalk.cpp - the deskew window's walk over the system: clock groups, modules and their
// connectors with their front ends, kinds and terminals
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "configviews/deskewwin.h"
#include "panelcore/coresources.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/statesources.h"
#include "parser/parserexpression.h"
#include "parser/parseroutput.h"

namespace {

// Central clock modules: the cable dialog offers probes only with one of them.
const char* const kCentralClocks[] = {"\"R2350B\"", "\"R2353A\"", "\"R2357A\""};
// Modules whose connectors have no delays to calibrate.
const char* const kLeftOut[] = {"\"R2313A\"", "\"R2313B\"", "\"R2317A\"", "\"R2317B\"", "\"S2313A\""};

template <std::size_t N>
bool OneOf(const Dstring& type, const char* const (&types)[N]) {
  for (const char* t : types)
    if (type == t) return true;
  return false;
}

int Ask(const Dstring& command, Dstring& answer, ConditionList& conditions) {
  return FrontdeskInst::Call(command, answer, conditions);
}

int AskNumber(const Dstring& command, unsigned long& number, ConditionList& conditions) {
  Dstring answer;
  if (int result = Ask(command, answer, conditions)) return result;
  number = std::strtoul(answer.c_str(), nullptr, 10);
  return 0;
}

// Item i of a parcel as text; empty when there is none or it is no text.
Dstring ItemText(const DataParcel& items, unsigned long i) {
  Dstring text;
  if (i >= items.length() || items[i].GetValue(text) != 0) return Dstring("");
  return text;
}

// The terminal of a connector: our server answers an empty text, not "", for none, so the first
// item the answer holds decides.
int TerminalConnected(const Dstring& answer, ConditionList& conditions) {
  ParserOutput reader(answer, conditions);
  DataParcel items;
  if (reader.Parse(items) != 0) return 0;
  return ItemText(items, 0).length() != 0 ? 1 : 0;
}

}  // namespace

int DeskewDeskewWin::GetConnInfo(ConditionList& conditions) {
  FWBlocker blocker("DeskewDeskewWin::GetConnInfo", conditions);
  if (int result = blocker.Block()) return result;
  mNumGenerators = 0;
  mNumAnalysers = 0;
  mCentralClock = 0;
  mConns.clear();
  mAllGenerators.clear();
  const Dstring handle = FrontdeskInst::GetAppHandle();
  unsigned long groups = 0;
  if (int result = AskNumber(":SR:" + handle + ":CGR@:MOD:CONN:SOUR:PULS:DEL", groups, conditions)) return result;
  for (unsigned long g = 1; g <= groups; ++g) {
    Dstring command;
    command.sprintf(":SR:%s:CGR%lu:MOD@:CONN:SOUR:PULS:DEL", handle.c_str(), g);
    unsigned long modules = 0;
    if (int result = AskNumber(command, modules, conditions)) return result;
    for (unsigned long m = 1; m <= modules; ++m)
      if (int result = WalkModule(unsigned(g), unsigned(m), conditions)) return result;
  }
  return 0;
}

int DeskewDeskewWin::WalkModule(unsigned group, unsigned module, ConditionList& conditions) {
  const Dstring handle = FrontdeskInst::GetAppHandle();
  Dstring command;
  unsigned long frame = 0;
  unsigned long slot = 0;
  Dstring type;
  command.sprintf("%s:CGR%u:MOD%u:FRAM?", handle.c_str(), group, module);
  if (int result = AskNumber(command, frame, conditions)) return result;
  command.sprintf("%s:CGR%u:MOD%u:SLOT?", handle.c_str(), group, module);
  if (int result = AskNumber(command, slot, conditions)) return result;
  command.sprintf("%s:CGR%u:MOD%u:TYPE?", handle.c_str(), group, module);
  if (int result = Ask(command, type, conditions)) return result;
  if (OneOf(type, kCentralClocks)) mCentralClock = 1;
  if (OneOf(type, kLeftOut)) return 0;

  Dstring answer;
  command.sprintf("%s:CGR%u:MOD%u:CNAM?", handle.c_str(), group, module);
  if (int result = Ask(command, answer, conditions)) return result;
  DataParcel pins;
  {
    ParserOutput reader(answer, conditions);
    if (int result = reader.Parse(pins); result < 0) return result;
  }
  for (unsigned long item = 0; item < pins.length(); ++item) {
    const Dstring pin = ItemText(pins, item);
    if (pin.length() == 0) continue;
    const auto connector = unsigned(item + 1);
    bool locked = false;
    if (int result = IsLockedTerminal(pin, locked, conditions)) return result;
    if (locked) continue;

    command.sprintf(":%s:CGR%u:MOD%u:CONN%u:CINF? DET", handle.c_str(), group, module, connector);
    if (int result = Ask(command, answer, conditions)) return result;
    DataParcel info;
    {
      ParserExpression reader(answer, conditions);
      if (int result = reader.Parse(info)) return result;
    }
    Dstring frontend = ItemText(info, 0);
    if (frontend.length() == 0) frontend = CConnData::kNoFrontend;
    const Dstring kind = ItemText(info, 2);
    const bool generator = kind == "GENERATOR";
    if (!generator && kind != "ANALYZER") continue;

    command.sprintf("%s:CGR%u:MOD%u:CONN%u:TNAM?", handle.c_str(), group, module, connector);
    if (int result = Ask(command, answer, conditions)) return result;
    const int connected = TerminalConnected(answer, conditions);
    auto entry = [&] {
      return std::make_shared<CConnData>(std::uint16_t(group), std::uint16_t(module), std::uint16_t(connector), pin,
                                         frontend, std::uint16_t(frame), std::uint16_t(slot), connected,
                                         generator ? 1 : 0);
    };
    if (generator) {
      mAllGenerators.push_back(entry());
      if (RButGeneratorIsSelected()) {
        mConns.push_back(entry());
        mMode = 1;
      }
      ++mNumGenerators;
    } else {
      if (RButAnalyserIsSelected()) {
        mConns.push_back(entry());
        mMode = 2;
      }
      ++mNumAnalysers;
    }
  }
  return 0;
}

int DeskewDeskewWin::IsLockedTerminal(const Dstring& pin, bool& locked, ConditionList& conditions) {
  locked = false;
  if (CoreSources::mDataPortOneLockDs == nullptr || CoreSources::mDataPortOneLockDs->GetState() == 0) return 0;
  const Dstring handle = FrontdeskInst::GetAppHandle();
  unsigned long terminals = 0;
  if (int result = AskNumber(":" + handle + ":SGEN:PDAT1:TERM1:NUMB?", terminals, conditions)) return result;
  for (unsigned long t = 1; t <= terminals && !locked; ++t) {
    Dstring command;
    Dstring answer;
    command.sprintf(":%s:SGEN:CONN:PDAT1:TERM%lu?", handle.c_str(), t);
    if (int result = Ask(command, answer, conditions)) return result;
    char open[3] = "";
    char name[8] = "";
    char close[2] = "";
    if (std::sscanf(answer.c_str(), "%2s%7s%1s", open, name, close) >= 2) locked = pin == name;
  }
  return 0;
}
