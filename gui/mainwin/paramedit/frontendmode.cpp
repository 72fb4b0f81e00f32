// frontendmode.cpp - the parameter editor's front-end mode and input type of an analyzer: the
// modes the front end offers, the widgets each mode uses, and the threshold a balanced
// differential input has no use for
#include "basetypes/conditionlist.h"
#include "mainwin/paramedwin.h"
#include "panelcore/dte.h"
#include "panelcore/vyrdschoice.h"
#include "panelcore/vyrparamds.h"

// Rebuilds the mode box from the capability flags of mRecord, then runs NfyFrontendModeUpdated so
// that the dependent widgets follow the new list. Without the box or the record it returns 0 and
// touches nothing.
int ParameditParamEdWin::InitFrontendMode(ConditionList& conditions) {
  auto* box = dynamic_cast<VyrDsCBox*>(FindWgt("VyrDsCBoxFrontendMode"));
  if (box == nullptr || !mRecord) return 0;
  box->RemoveAllElts();
  const struct {
    unsigned (CFrontendInfo::*supports)() const;
    const char* entry;
  } kModes[] = {{&CFrontendInfo::SupportsSingleEndedComplementMode, "$SCOM=Single-ended Complement"},
                {&CFrontendInfo::SupportsSingleEndedNormalMode, "$SNOR=Single-ended Normal"},
                {&CFrontendInfo::SupportsDifferentialMode, "$DIFF=Differential"}};
  // Ids count the entries really appended, not the table rows: a front end with only normal and
  // differential mode gets SNOR as 0 and DIFF as 1.
  int id = 0;
  for (const auto& mode : kModes)
    if ((mRecord.get()->*mode.supports)() != 0) box->AppendElt(mode.entry, id++);
  box->ReInitList();
  if (int result = box->Refresh(conditions)) return result;
  return NfyFrontendModeUpdated(conditions);
}

// Maps the current mode to widgets. A text that is none of the three modes passes false for each
// mode-specific widget and skips both branches below.
int ParameditParamEdWin::NfyFrontendModeUpdated(ConditionList& conditions) {
  Dstring mode;
  bool known = false;
  if (int result = FrontendMode(mode, known, conditions)) return result;
  const bool differential = mode == "DIFF";
  for (const char* name : {"NBook.Input.DiffZDiagram", "VyrDsCBoxInputType", "TAreaInputType"})
    ShowWgt(name, differential);
  ShowWgt("IAreaSingleEndedNormal", mode == "SNOR");
  ShowWgt("IAreaSingleEndedComplement", mode == "SCOM");
  if (differential) {
    if (int result = NfyTermModelConfigUpdated(conditions)) return result;
  } else if (mode == "SNOR" || mode == "SCOM") {
    const bool highImpedance = mRecord && mRecord->SupportsHiZ() != 0;
    const bool box = FindWgt("VyrDsCBoxIntImp") != nullptr;
    ShowWgt("VyrDsCBoxIntImp", highImpedance);
    if (NDWgt* fixed = FindWgt("TAreaIntImpVal")) {
      // The fixed text stands in when there is no impedance box or the front end has no high
      // impedance to choose.
      if (!box || !highImpedance) fixed->Show();
      fixed->SetLabel("Single-ended (50 Ohm)");
    }
    for (const char* name : {"VyrParEdTermVoltage", "TAreaTermVoltage", "TAreaTermVoltageT"}) ShowWgt(name, true);
    if (int result = InitPredefinedLevels(conditions)) return result;
    if (int result = EvaluateLevels(conditions)) return result;
  }
  // This comes last and runs for single-ended modes too, because NfyInputTypeUpdated is what
  // brings the threshold back after differential mode hid it.
  if (FindWgt("VyrDsCBoxInputType") != nullptr) return NfyInputTypeUpdated(conditions);
  return 0;
}

int ParameditParamEdWin::NfyInputTypeUpdated(ConditionList& conditions) {
  Dstring mode;
  bool known = false;
  if (int result = FrontendMode(mode, known, conditions)) return result;
  const char* const kThreshold[] = {"TAreaThreshold", "VyrParEdThreshold"};
  // A single-ended input needs its threshold whatever the input type says, so the type is not even
  // read.
  if (!(mode == "DIFF")) {
    for (const char* name : kThreshold) ShowWgt(name, true);
    return 0;
  }
  Dstring type;
  if (VyrParamDs* source = Dte::GetDsByName(BoundHeader(FindWgt("VyrDsCBoxInputType")))) {
    if (int result = source->QueryStrValue(type, conditions)) return result;
  }
  if (!mRecord) return 0;
  // Without this capability either a balanced type or a DIFF termination is enough to hide the
  // threshold. With it, only the type counts, and a front end that also supports a threshold with
  // differential input leaves the widgets as they are.
  if (mRecord->SupportsDiffTermWithSingleEnded() == 0) {
    // Without the input termination diagram the termination mode counts as empty.
    Dstring termination;
    if (int result = ReadTermination("NBook.Input.DiffZDiagram", termination, conditions)) return result;
    for (const char* name : kThreshold) ShowWgt(name, !(type == "BAL") && !(termination == "DIFF"));
  } else if (mRecord->SupportsThresholdWithDiffInput() == 0) {
    for (const char* name : kThreshold) ShowWgt(name, !(type == "BAL"));
  }
  return 0;
}

// The client pointer is cast without a check, so the callback must be registered with a
// ParameditParamEdWin.
int ParameditParamEdWin::_NfyFrontendModeUpdated(VyrDs*, void* client, ConditionList& conditions) {
  return static_cast<ParameditParamEdWin*>(client)->NfyFrontendModeUpdated(conditions);
}

int ParameditParamEdWin::_NfyInputTypeUpdated(VyrDs*, void* client, ConditionList& conditions) {
  return static_cast<ParameditParamEdWin*>(client)->NfyInputTypeUpdated(conditions);
}
