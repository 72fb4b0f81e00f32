// terminations.cpp - the analyzer input's termination: its diagram on the resource's termination
// mode, the impedance text and the termination voltage by that mode, and the input type and
// threshold a differential input shows with it
#include "basetypes/conditionlist.h"
#include "configviews/diagrams.h"
#include "mainwin/paramedwin.h"
#include "panelcore/dte.h"
#include "panelcore/fwblocker.h"
#include "panelcore/vyrparamds.h"

namespace {

constexpr const char* kInputDiagram = "NBook.Input.DiffZDiagram";
const char* const kTermVoltage[] = {"VyrParEdTermVoltage", "TAreaTermVoltage", "TAreaTermVoltageT"};
const char* const kInputType[] = {"TAreaInputType", "VyrDsCBoxInputType"};
const char* const kThreshold[] = {"TAreaThreshold", "VyrParEdThreshold"};

// The impedance text of a termination mode; a clash shows none.
const char* ImpedanceText(const Dstring& mode) {
  if (mode == "VOLT") return "Center Tapped (2x50 Ohms)";
  if (mode == "DIFF") return "Differential (100 Ohms)";
  return "";
}

}  // namespace

int ParameditParamEdWin::ReadInputTermination(Dstring& mode, ConditionList& conditions) {
  auto* diagram = dynamic_cast<DiffZDiagram*>(FindWgt(kInputDiagram));
  VyrParamDs* source = diagram != nullptr ? Dte::GetDsByName(diagram->GetCmdPath()) : nullptr;
  if (source == nullptr) return 0;
  if (int result = source->QueryStrValue(mode, conditions)) return result;
  if (source->IsClashing() != 0) mode = "CLAS";
  return 0;
}

void ParameditParamEdWin::ShowTermVoltage(const Dstring& mode) {
  for (const char* name : kTermVoltage)
    if (NDWgt* wgt = FindWgt(name)) {
      mode == "DIFF" ? wgt->Hide() : wgt->Show();
      mode == "CLAS" ? wgt->Disable() : wgt->Enable();
    }
  if (NDWgt* text = FindWgt("TAreaIntImpVal")) text->SetLabel(ImpedanceText(mode));
}

int ParameditParamEdWin::InitInputTermination(const Dstring& path, ConditionList& conditions) {
  auto* diagram = dynamic_cast<DiffZDiagram*>(FindWgt(kInputDiagram));
  if (diagram == nullptr) return 0;
  if (int result = diagram->SetCmdPath(path + ":INP:TCON", conditions)) return result;
  if (int result = ReadInputTermination(mTermMode, conditions)) return result;
  if (FindWgt("TAreaIntImpVal") != nullptr) ShowTermVoltage(mTermMode);
  diagram->SetInputMode(1);
  return 0;
}

int ParameditParamEdWin::NfyTermModelConfigUpdated(ConditionList& conditions) {
  if (FindWgt(kInputDiagram) == nullptr || FindWgt("TAreaIntImpVal") == nullptr) return 0;
  FWBlocker blocker("ParameditParamEdWin::NfyTermModelConfigUpdated", conditions);
  if (int result = blocker.Block()) return result;
  Dstring mode;
  if (int result = ReadInputTermination(mode, conditions)) return result;
  // A single-ended input is terminated against the termination voltage whatever the diagram says.
  Dstring frontend;
  bool known = false;
  ConditionList own;
  const bool frontendRead = FrontendMode(frontend, known, own) == 0 && known;
  if (frontendRead && (frontend == "SNOR" || frontend == "SCOM")) mode = "VOLT";
  mTermMode = mode;
  ShowWgt("VyrDsCBoxIntImp", false);
  ShowWgt("TAreaIntImpVal", true);
  ShowTermVoltage(mode);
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

int ParameditParamEdWin::_NfyTermModelConfigUpdated(VyrDs*, void* client, ConditionList& conditions) {
  return static_cast<ParameditParamEdWin*>(client)->NfyTermModelConfigUpdated(conditions);
}
