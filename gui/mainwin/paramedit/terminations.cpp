// terminations.cpp - the terminations of an analyzer input and a generator output: each diagram on
// the resource's termination mode; by that mode the input's impedance text, termination voltage,
// input type and threshold, and the output's termination voltage and impedance boxes
#include "basetypes/conditionlist.h"
#include "configviews/diagrams.h"
#include "mainwin/paramedwin.h"
#include "panelcore/dte.h"
#include "panelcore/fwblocker.h"
#include "panelcore/vyrparamds.h"

namespace {

constexpr const char* kInputDiagram = "NBook.Input.DiffZDiagram";
constexpr const char* kOutputDiagram = "NBook.Output.DiffZDiagram";
const char* const kTermVoltage[] = {"VyrParEdTermVoltage", "TAreaTermVoltage", "TAreaTermVoltageT"};
const char* const kInputType[] = {"TAreaInputType", "VyrDsCBoxInputType"};
const char* const kThreshold[] = {"TAreaThreshold", "VyrParEdThreshold"};
const char* const kImpedanceTitles[] = {"TAreaExtImp", "TAreaExtImpT"};

// The impedance text of a termination mode; a clash shows none.
const char* ImpedanceText(const Dstring& mode) {
  if (mode == "VOLT") return "Center Tapped (2x50 Ohms)";
  if (mode == "DIFF") return "Differential (100 Ohms)";
  return "";
}

}  // namespace

int ParameditParamEdWin::ReadTermination(const char* diagramName, Dstring& mode, ConditionList& conditions) {
  auto* diagram = dynamic_cast<DiffZDiagram*>(FindWgt(diagramName));
  VyrParamDs* source = diagram != nullptr ? Dte::GetDsByName(diagram->GetCmdPath()) : nullptr;
  if (source == nullptr) return 0;
  if (int result = source->QueryStrValue(mode, conditions)) return result;
  if (source->IsClashing() != 0) mode = "CLAS";
  return 0;
}

void ParameditParamEdWin::ShowTermVoltage(const Dstring& mode) {
  for (const char* name : kTermVoltage) {
    ShowWgt(name, !(mode == "DIFF"));
    EnableWgt(name, !(mode == "CLAS"));
  }
}

void ParameditParamEdWin::ShowInputTermination(const Dstring& mode) {
  ShowTermVoltage(mode);
  if (NDWgt* text = FindWgt("TAreaIntImpVal")) text->SetLabel(ImpedanceText(mode));
}

void ParameditParamEdWin::ShowOutputTermination(const Dstring& mode) {
  const bool clash = mode == "CLAS";
  ShowTermVoltage(mode);
  ShowWgt("VyrDsCBoxExtImp", !(mode == "DIFF"));
  ShowWgt("VyrDsCBoxExtDImp", mode == "DIFF");
  for (const char* name : {"VyrDsCBoxExtImp", "VyrDsCBoxExtDImp"}) EnableWgt(name, !clash);
  for (const char* name : kImpedanceTitles) EnableWgt(name, !clash);
}

int ParameditParamEdWin::InitTerminations(const Dstring& path, ConditionList& conditions) {
  if (auto* input = dynamic_cast<DiffZDiagram*>(FindWgt(kInputDiagram))) {
    if (int result = input->SetCmdPath(path + ":INP:TCON", conditions)) return result;
    if (int result = ReadTermination(kInputDiagram, mTermMode, conditions)) return result;
    if (FindWgt("TAreaIntImpVal") != nullptr) ShowInputTermination(mTermMode);
    input->SetInputMode(1);
  } else if (auto* output = dynamic_cast<DiffZDiagram*>(FindWgt(kOutputDiagram))) {
    if (int result = output->SetCmdPath(path + ":OUTP:TCON", conditions)) return result;
    if (int result = ReadTermination(kOutputDiagram, mTermMode, conditions)) return result;
    if (FindWgt("VyrDsCBoxExtDImp") != nullptr) ShowOutputTermination(mTermMode);
    output->SetInputMode(0);
  }
  return 0;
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
  return EvaluateDataPortOneLockState(conditions);
}

int ParameditParamEdWin::NfyTermModelConfig2Updated(ConditionList& conditions) {
  auto* diagram = dynamic_cast<DiffZDiagram*>(FindWgt(kOutputDiagram));
  if (diagram == nullptr || Dte::GetDsByName(diagram->GetCmdPath()) == nullptr || FindWgt("VyrDsCBoxExtDImp") == nullptr)
    return 0;
  FWBlocker blocker("ParameditParamEdWin::NfyTermModelConfig2Updated", conditions);
  if (int result = blocker.Block()) return result;
  if (int result = ReadTermination(kOutputDiagram, mTermMode, conditions)) return result;
  ShowOutputTermination(mTermMode);
  if (!(mTermMode == "CLAS"))
    if (int result = InitPredefinedLevels(conditions)) return result;
  if (int result = EvaluateLevels(conditions)) return result;
  return EvaluateDataPortOneLockState(conditions);
}

int ParameditParamEdWin::_NfyTermModelConfig2Updated(VyrDs*, void* client, ConditionList& conditions) {
  return static_cast<ParameditParamEdWin*>(client)->NfyTermModelConfig2Updated(conditions);
}

int ParameditParamEdWin::_NfyTermModelConfigUpdated(VyrDs*, void* client, ConditionList& conditions) {
  return static_cast<ParameditParamEdWin*>(client)->NfyTermModelConfigUpdated(conditions);
}
