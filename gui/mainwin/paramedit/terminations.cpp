// terminations.cpp - the terminations of an analyzer input, a generator output and its clock
// output: each diagram on the resource's termination mode; by that mode the input's impedance
// text, termination voltage, input type and threshold, and an output's termination voltage and
// impedance boxes
#include "basetypes/conditionlist.h"
#include "configviews/diagrams.h"
#include "mainwin/paramedwin.h"
#include "panelcore/dte.h"
#include "panelcore/fwblocker.h"
#include "panelcore/vyrparamds.h"

namespace {

constexpr const char* kInputDiagram = "NBook.Input.DiffZDiagram";
const char* const kInputType[] = {"TAreaInputType", "VyrDsCBoxInputType"};
const char* const kThreshold[] = {"TAreaThreshold", "VyrParEdThreshold"};

// The impedance text of a termination mode; a clash shows none.
const char* ImpedanceText(const Dstring& mode) {
  if (mode == "VOLT") return "Center Tapped (2x50 Ohms)";
  if (mode == "DIFF") return "Differential (100 Ohms)";
  return "";
}

}  // namespace

// The widgets of one output's termination, the families they offer and the mode they keep.
struct ParameditParamEdWin::OutputTermination {
  const char* diagram;
  const char* command;
  const char* block;
  const char* voltage[3];
  const char* extImp;
  const char* extDImp;
  const char* impedanceTitles[2];
  Dstring ParameditParamEdWin::*mode;
  int (ParameditParamEdWin::*initFamilies)(ConditionList& conditions);
  int (ParameditParamEdWin::*evaluateFamilies)(ConditionList& conditions);
};

const ParameditParamEdWin::OutputTermination ParameditParamEdWin::kOutputTermination = {
    "NBook.Output.DiffZDiagram",
    ":OUTP:TCON",
    "ParameditParamEdWin::NfyTermModelConfig2Updated",
    {"VyrParEdTermVoltage", "TAreaTermVoltage", "TAreaTermVoltageT"},
    "VyrDsCBoxExtImp",
    "VyrDsCBoxExtDImp",
    {"TAreaExtImp", "TAreaExtImpT"},
    &ParameditParamEdWin::mTermMode,
    &ParameditParamEdWin::InitPredefinedLevels,
    &ParameditParamEdWin::EvaluateLevels};
const ParameditParamEdWin::OutputTermination ParameditParamEdWin::kClockTermination = {
    "NBook.Clock.DiffZDiagramClk",
    ":CLOC:OUTP:TCON",
    "ParameditParamEdWin::ClkNfyTermModelConfig2Updated",
    {"VyrParEdTermVoltageClk", "TAreaTermVoltageClk", "TAreaTermVoltageTClk"},
    "VyrDsCBoxExtImpClk",
    "VyrDsCBoxExtDImpClk",
    {"TAreaExtImpClk", "TAreaExtImpTClk"},
    &ParameditParamEdWin::mClkTermMode,
    &ParameditParamEdWin::InitPredefinedClkLevels,
    &ParameditParamEdWin::EvaluateClkLevels};

int ParameditParamEdWin::ReadTermination(const char* diagramName, Dstring& mode, ConditionList& conditions) {
  auto* diagram = dynamic_cast<DiffZDiagram*>(FindWgt(diagramName));
  VyrParamDs* source = diagram != nullptr ? Dte::GetDsByName(diagram->GetCmdPath()) : nullptr;
  if (source == nullptr) return 0;
  if (int result = source->QueryStrValue(mode, conditions)) return result;
  if (source->IsClashing() != 0) mode = "CLAS";
  return 0;
}

void ParameditParamEdWin::ShowTermVoltage(const char* const (&voltage)[3], const Dstring& mode) {
  for (const char* name : voltage) {
    ShowWgt(name, !(mode == "DIFF"));
    EnableWgt(name, !(mode == "CLAS"));
  }
}

void ParameditParamEdWin::ShowInputTermination(const Dstring& mode) {
  // The input's termination voltage widgets have the output's names.
  ShowTermVoltage(kOutputTermination.voltage, mode);
  if (NDWgt* text = FindWgt("TAreaIntImpVal")) text->SetLabel(ImpedanceText(mode));
}

void ParameditParamEdWin::ShowOutputTermination(const OutputTermination& set, const Dstring& mode) {
  const bool clash = mode == "CLAS";
  ShowTermVoltage(set.voltage, mode);
  ShowWgt(set.extImp, !(mode == "DIFF"));
  ShowWgt(set.extDImp, mode == "DIFF");
  for (const char* name : {set.extImp, set.extDImp}) EnableWgt(name, !clash);
  for (const char* name : set.impedanceTitles) EnableWgt(name, !clash);
}

int ParameditParamEdWin::InitOutputTermination(const OutputTermination& set, const Dstring& path,
                                               ConditionList& conditions) {
  auto* diagram = dynamic_cast<DiffZDiagram*>(FindWgt(set.diagram));
  if (diagram == nullptr) return 0;
  if (int result = diagram->SetCmdPath(path + set.command, conditions)) return result;
  if (int result = ReadTermination(set.diagram, this->*set.mode, conditions)) return result;
  if (FindWgt(set.extDImp) != nullptr) ShowOutputTermination(set, this->*set.mode);
  diagram->SetInputMode(0);
  return 0;
}

int ParameditParamEdWin::InitTerminations(const Dstring& path, ConditionList& conditions) {
  if (auto* input = dynamic_cast<DiffZDiagram*>(FindWgt(kInputDiagram))) {
    if (int result = input->SetCmdPath(path + ":INP:TCON", conditions)) return result;
    if (int result = ReadTermination(kInputDiagram, mTermMode, conditions)) return result;
    if (FindWgt("TAreaIntImpVal") != nullptr) ShowInputTermination(mTermMode);
    input->SetInputMode(1);
  } else if (int result = InitOutputTermination(kOutputTermination, path, conditions)) {
    return result;
  }
  return InitOutputTermination(kClockTermination, path, conditions);
}

int ParameditParamEdWin::NfyTermModelConfigUpdated(ConditionList& conditions) {
  if (FindWgt(kInputDiagram) == nullptr || FindWgt("TAreaIntImpVal") == nullptr) return 0;
  FWBlocker blocker("ParameditParamEdWin::NfyTermModelConfigUpdated", conditions);
  if (int result = blocker.Block()) return result;
  Dstring mode;
  if (int result = ReadTermination(kInputDiagram, mode, conditions)) return result;
  // A single-ended input is terminated against the termination voltage whatever the diagram says.
  Dstring frontend;
  bool known = false;
  ConditionList own;
  const bool frontendRead = FrontendMode(frontend, known, own) == 0 && known;
  if (frontendRead && (frontend == "SNOR" || frontend == "SCOM")) mode = "VOLT";
  mTermMode = mode;
  ShowWgt("VyrDsCBoxIntImp", false);
  ShowWgt("TAreaIntImpVal", true);
  ShowInputTermination(mode);
  if (mode == "CLAS") return 0;
  if (mRecord && mRecord->SupportsDiffTermWithSingleEnded() == 0) {
    const bool differential = frontendRead && frontend == "DIFF";
    VyrParamDs* typeSource = Dte::GetDsByName(BoundHeader(FindWgt("VyrDsCBoxInputType")));
    Dstring type;
    const bool typeRead = typeSource != nullptr && typeSource->QueryStrValue(type, own) == 0;
    if (mode == "VOLT") {
      if (frontendRead)
        for (const char* name : kInputType) ShowWgt(name, differential);
      if (typeRead)
        for (const char* name : kThreshold) ShowWgt(name, !(type == "BAL"));
    } else {
      const bool typeFailed = typeSource != nullptr && typeSource->IsFailed() != 0;
      for (const char* name : kInputType) ShowWgt(name, typeFailed && differential);
      for (const char* name : kThreshold) ShowWgt(name, false);
    }
  }
  if (int result = InitPredefinedLevels(conditions)) return result;
  if (int result = EvaluateLevels(conditions)) return result;
  return itsEvaluateDataPortOneLockState(conditions);
}

int ParameditParamEdWin::OutputTerminationUpdated(const OutputTermination& set, ConditionList& conditions) {
  auto* diagram = dynamic_cast<DiffZDiagram*>(FindWgt(set.diagram));
  if (diagram == nullptr || Dte::GetDsByName(diagram->GetCmdPath()) == nullptr || FindWgt(set.extDImp) == nullptr)
    return 0;
  FWBlocker blocker(set.block, conditions);
  if (int result = blocker.Block()) return result;
  Dstring& mode = this->*set.mode;
  if (int result = ReadTermination(set.diagram, mode, conditions)) return result;
  ShowOutputTermination(set, mode);
  if (!(mode == "CLAS"))
    if (int result = (this->*set.initFamilies)(conditions)) return result;
  if (int result = (this->*set.evaluateFamilies)(conditions)) return result;
  return itsEvaluateDataPortOneLockState(conditions);
}

int ParameditParamEdWin::NfyTermModelConfig2Updated(ConditionList& conditions) {
  return OutputTerminationUpdated(kOutputTermination, conditions);
}

int ParameditParamEdWin::ClkNfyTermModelConfig2Updated(ConditionList& conditions) {
  return OutputTerminationUpdated(kClockTermination, conditions);
}

int ParameditParamEdWin::_ClkNfyTermModelConfig2Updated(VyrDs*, void* client, ConditionList& conditions) {
  return static_cast<ParameditParamEdWin*>(client)->ClkNfyTermModelConfig2Updated(conditions);
}

int ParameditParamEdWin::_NfyTermModelConfig2Updated(VyrDs*, void* client, ConditionList& conditions) {
  return static_cast<ParameditParamEdWin*>(client)->NfyTermModelConfig2Updated(conditions);
}

int ParameditParamEdWin::_NfyTermModelConfigUpdated(VyrDs*, void* client, ConditionList& conditions) {
  return static_cast<ParameditParamEdWin*>(client)->NfyTermModelConfigUpdated(conditions);
}
