// wavelengths.cpp - the wavelength list of the optical analyzer front end and the option label of
// the optical transmitter, from the options of the modules behind the resource
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "basetypes/conditionlist.h"
#include "mainwin/paramedwin.h"
#include "oikit/ndresources.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/vyrdschoice.h"

namespace {

const char* const kWavelengths[] = {"#850e-9=850 nm", "#1310e-9=1310 nm", "#1550e-9=1550 nm"};
const char* const kOptions[] = {"001", "002", "003", "004"};

// What the modules behind a resource have: no options, and each of the four options.
struct OptionFacts {
  bool none = false;
  bool options[4] = {};
};

// Adds what one connector details answer says of a module of the model.
void Learn(const char* model, const Dstring& answer, OptionFacts& facts) {
  facts.none = facts.none || ParameditParamEdWin::ModuleHasOption(model, "", answer.c_str()) != 0;
  for (int i = 0; i < 4; ++i)
    facts.options[i] = facts.options[i] || ParameditParamEdWin::ModuleHasOption(model, kOptions[i], answer.c_str()) != 0;
}

// The details of the module a terminal is connected to; an unconnected terminal adds nothing.
int LearnTerminal(const char* model, const Dstring& connectionQuery, OptionFacts& facts, ConditionList& conditions) {
  Dstring connection;
  if (int result = FrontdeskInst::Call(connectionQuery, connection, conditions)) return result;
  int group = 0, module = 0, connector = 0;
  if (std::sscanf(connection.c_str(), "(@%2d%2d%3d)", &group, &module, &connector) < 2) return 0;
  Dstring command, answer;
  command.sprintf(":%s:CGR%d:MOD%d:CINF? SHOR", FrontdeskInst::GetAppHandle().c_str(), group, module);
  if (int result = FrontdeskInst::Call(command, answer, conditions)) return result;
  Learn(model, answer, facts);
  return 0;
}

// The connection query of a terminal path: "CONN:" after ":SGEN:", and "?".
Dstring ConnectionQuery(const Dstring& terminal) {
  const char* sgen = std::strstr(terminal.c_str(), ":SGEN:");
  if (sgen == nullptr) return terminal + "?";
  const unsigned long at = static_cast<unsigned long>(sgen - terminal.c_str()) + 6;
  return terminal.Left(at) + "CONN:" + terminal.Mid(at, terminal.length() - at) + "?";
}

// The options of the modules of the model behind a resource; a port's are those of any terminal.
int GatherFacts(const char* model, ParameditResType type, const Dstring& path, OptionFacts& facts,
                ConditionList& conditions) {
  switch (type) {
    case PARAMEDIT_NONE: facts.none = true; return 0;
    case PARAMEDIT_DATA_TERM: return LearnTerminal(model, ConnectionQuery(path), facts, conditions);
    case PARAMEDIT_DATA_PORT: {
      Dstring answer;
      if (int result = FrontdeskInst::Call(path + ":TERM:NUMB?", answer, conditions)) return result;
      for (long t = std::strtol(answer.c_str(), nullptr, 10); t >= 1; --t) {
        Dstring terminal;
        terminal.sprintf("%s:TERM%ld", path.c_str(), t);
        if (int result = LearnTerminal(model, ConnectionQuery(terminal), facts, conditions)) return result;
      }
      return 0;
    }
    default: {
      const char* conn = std::strstr(path.c_str(), ":CONN");
      const Dstring module = conn != nullptr ? path.Left(static_cast<unsigned long>(conn - path.c_str())) : path;
      Dstring answer;
      if (int result = FrontdeskInst::Call(module + ":CINF? SHOR", answer, conditions)) return result;
      Learn(model, answer, facts);
      return 0;
    }
  }
}

}  // namespace

unsigned ParameditParamEdWin::WavelengthMask(bool noOptions, bool option001, bool option002, bool option003,
                                             bool option004) {
  unsigned mask = 1;
  if (option002) mask |= 3;
  if (option003) mask |= 5;
  if (option004) mask |= 7;
  if (mask == 1) return 0;
  // Only the wavelengths every module can measure.
  if (noOptions || option001) mask &= 1;
  if (option002) mask &= 3;
  if (option003) mask &= 5;
  if (option004) mask &= 7;
  return mask;
}

int ParameditParamEdWin::SetupDependingOnOptionsR2388A(ParameditResType type, const Dstring& path,
                                                       ConditionList& conditions) {
  auto* box = dynamic_cast<VyrDsCBox*>(FindWgt("VyrDsCBoxOpticWavelength"));
  NDWgt* fixed = FindWgt("TAreaOpticWavelength");
  OptionFacts facts;
  if (int result = GatherFacts("R2388A", type, path, facts, conditions)) return result;
  const unsigned mask = WavelengthMask(facts.none, facts.options[0], facts.options[1], facts.options[2], facts.options[3]);
  if (mask == 0) {
    if (box != nullptr) box->Hide();
    if (fixed != nullptr) fixed->Show();
    return 0;
  }
  if (fixed != nullptr) fixed->Hide();
  if (box == nullptr) return 0;
  box->Show();
  box->RemoveAllElts();
  int id = 0;
  for (int k = 0; k < 3; ++k)
    if ((mask & (1u << k)) != 0) box->AppendElt(kWavelengths[k], id++);
  box->ReInitList();
  return box->Refresh(conditions);
}

int ParameditParamEdWin::InitOpticOptionLabels(ParameditResType type, const Dstring& path, ConditionList& conditions) {
  NDWgt* option = FindWgt("TAreaOpticOption1");
  NDWgt* description = FindWgt("TAreaOpticOption1Descr");
  if (option == nullptr || description == nullptr) return 0;
  OptionFacts facts;
  if (int result = GatherFacts("R2385A", type, path, facts, conditions)) return result;
  option->SetLabel(facts.options[0] ? "#001" : "");
  description->SetLabel(facts.options[0] ? NDStrR::Load("paramedit", "StrRWavelength850").c_str() : "");
  return 0;
}
