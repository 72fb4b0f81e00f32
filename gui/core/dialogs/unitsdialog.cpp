// unitsdialog.cpp - the units dialog: unit buttons within the record's exponent range, the step
// nearest the record's on a decade scale, OK and Cancel
#include "panelcore/unitsdialog.h"

#include <string>

#include "oikit/ndcontrols.h"
#include "oikit/ndwidgets.h"
#include "guidebook/ndhelp.h"
#include "panelcore/callmember.h"
#include "panelcore/paramtext.h"

struct UnitsdlgUnitsDialog::UnitButton {
  const char* name;
  int exponent;
  NDNfyProc hit;
};

struct UnitsdlgUnitsDialog::StepButton {
  const char* name;
  double step;
  NDNfyProc hit;
};

const UnitsdlgUnitsDialog::UnitButton UnitsdlgUnitsDialog::kUnitButtons[] = {
    {"PanelUnits.RButUnitPico", -12, CallMember<Self, &Self::HitRButUnitPico>},
    {"PanelUnits.RButUnitNano", -9, CallMember<Self, &Self::HitRButUnitNano>},
    {"PanelUnits.RButUnitMicro", -6, CallMember<Self, &Self::HitRButUnitMicro>},
    {"PanelUnits.RButUnitMilli", -3, CallMember<Self, &Self::HitRButUnitMilli>},
    {"PanelUnits.RBut1Unit", 0, CallMember<Self, &Self::HitRBut1Unit>},
    {"PanelUnits.RButUnitKilo", 3, CallMember<Self, &Self::HitRButUnitKilo>},
    {"PanelUnits.RButUnitMega", 6, CallMember<Self, &Self::HitRButUnitMega>},
    {"PanelUnits.RButUnitGiga", 9, CallMember<Self, &Self::HitRButUnitGiga>},
    {nullptr, 0, nullptr},
};

// From the largest: a step at or above half a button's value selects it.
const UnitsdlgUnitsDialog::StepButton UnitsdlgUnitsDialog::kStepButtons[] = {
    {"PanelStepsize.RButStep1000", 1000, CallMember<Self, &Self::HitRButStep1000>},
    {"PanelStepsize.RButStep100", 100, CallMember<Self, &Self::HitRButStep100>},
    {"PanelStepsize.RButStep10", 10, CallMember<Self, &Self::HitRButStep10>},
    {"PanelStepsize.RButStep1", 1, CallMember<Self, &Self::HitRButStep1>},
    {"PanelStepsize.RButStep_1", 0.1, CallMember<Self, &Self::HitRButStep_1>},
    {"PanelStepsize.RButStep_01", 0.01, CallMember<Self, &Self::HitRButStep_01>},
    {"PanelStepsize.RButStep_001", 0.001, CallMember<Self, &Self::HitRButStep_001>},
    {nullptr, 0, nullptr},
};

UnitsdlgUnitsDialog::UnitsdlgUnitsDialog(const char* module, UnitsData* record)
    : NDWin(module, "UnitsDialog"), mRecord(record) {
  for (const UnitButton* b = kUnitButtons; b->name; ++b) SetWgtNfyHandler(b->name, NDCBut::kNfyHit, b->hit, this);
  for (const StepButton* b = kStepButtons; b->name; ++b) SetWgtNfyHandler(b->name, NDCBut::kNfyHit, b->hit, this);
  SetWgtNfyHandler("PButOK", NDPBut::kNfyHit, CallMember<Self, &Self::HitPButOK>, this);
  SetWgtNfyHandler("PButHelp", NDPBut::kNfyHit, CallMember<Self, &Self::HitPButHelp>, this);
  SetWgtNfyHandler("PButCancel", NDPBut::kNfyHit, CallMember<Self, &Self::HitPButCancel>, this);
}

unsigned UnitsdlgUnitsDialog::Run(const char* module, UnitsData* record) {
  if (!record) return 1;
  UnitsdlgUnitsDialog dialog(module, record);
  dialog.Init();
  dialog.Show();
  void* result = dialog.Process();
  dialog.Terminate();
  return result ? 0 : 1;
}

unsigned UnitsdlgUnitsDialog::LoadProcess(UnitsData* record) { return Run("unitsdlg", record); }
unsigned LbUnitsdlgUnitsDialog::LoadProcess(LbUnitsData* record) { return Run("lbundlg", record); }

void UnitsdlgUnitsDialog::NfyInit() {
  NDWin::NfyInit();
  for (const StepButton* b = kStepButtons; b->name; ++b)
    if (mRecord->step >= b->step / 2 || !b[1].name) {
      if (auto* button = dynamic_cast<NDRBut*>(GetNamedWgt(b->name))) button->SetState(1);
      break;
    }
  for (const UnitButton* b = kUnitButtons; b->name; ++b) {
    auto* button = dynamic_cast<NDRBut*>(GetNamedWgt(b->name));
    if (!button) continue;
    if (b->exponent < mRecord->minExponent || b->exponent > mRecord->maxExponent) {
      button->Hide();
      continue;
    }
    button->Show();
    button->SetLabel((std::string(UnitPrefix(b->exponent)) + mRecord->unit.c_str()).c_str());
    if (b->exponent == mRecord->exponent) button->SetState(1);
  }
}

// A unit button writes its exponent, a step button its step, at once.
void UnitsdlgUnitsDialog::HitRButUnitKilo() { mRecord->exponent = 3; }
void UnitsdlgUnitsDialog::HitRButUnitMega() { mRecord->exponent = 6; }
void UnitsdlgUnitsDialog::HitRButUnitGiga() { mRecord->exponent = 9; }
void UnitsdlgUnitsDialog::HitRBut1Unit() { mRecord->exponent = 0; }
void UnitsdlgUnitsDialog::HitRButUnitMilli() { mRecord->exponent = -3; }
void UnitsdlgUnitsDialog::HitRButUnitMicro() { mRecord->exponent = -6; }
void UnitsdlgUnitsDialog::HitRButUnitNano() { mRecord->exponent = -9; }
void UnitsdlgUnitsDialog::HitRButUnitPico() { mRecord->exponent = -12; }
void UnitsdlgUnitsDialog::HitRButStep10() { mRecord->step = 10; }
void UnitsdlgUnitsDialog::HitRButStep100() { mRecord->step = 100; }
void UnitsdlgUnitsDialog::HitRButStep1000() { mRecord->step = 1000; }
void UnitsdlgUnitsDialog::HitRButStep1() { mRecord->step = 1; }
void UnitsdlgUnitsDialog::HitRButStep_1() { mRecord->step = 0.1; }
void UnitsdlgUnitsDialog::HitRButStep_01() { mRecord->step = 0.01; }
void UnitsdlgUnitsDialog::HitRButStep_001() { mRecord->step = 0.001; }

// Any non-null result: OK.
void UnitsdlgUnitsDialog::HitPButOK() { EndModal(this); }
void UnitsdlgUnitsDialog::HitPButHelp() { NDHelp::HelpOnWindow(this); }
void UnitsdlgUnitsDialog::HitPButCancel() { EndModal(nullptr); }
