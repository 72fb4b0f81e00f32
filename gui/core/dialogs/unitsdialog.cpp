// unitsdialog.cpp - the units dialog: unit buttons within the record's exponent range, the step
// nearest the record's on a decade scale, OK and Cancel
#include "panelcore/unitsdialog.h"

#include <cstring>
#include <string>

#include "oikit/ndcontrols.h"
#include "oikit/ndwidgets.h"
#include "guidebook/ndhelp.h"
#include "panelcore/paramtext.h"

namespace {

struct UnitButton {
  const char* name;
  int exponent;
};
constexpr UnitButton kUnitButtons[] = {
    {"PanelUnits.RButUnitPico", -12}, {"PanelUnits.RButUnitNano", -9}, {"PanelUnits.RButUnitMicro", -6},
    {"PanelUnits.RButUnitMilli", -3}, {"PanelUnits.RBut1Unit", 0},     {"PanelUnits.RButUnitKilo", 3},
    {"PanelUnits.RButUnitMega", 6},   {"PanelUnits.RButUnitGiga", 9},
};

struct StepButton {
  const char* name;
  double step;
};
// From the largest: a step at or above half a button's value selects it.
constexpr StepButton kStepButtons[] = {
    {"PanelStepsize.RButStep1000", 1000}, {"PanelStepsize.RButStep100", 100},  {"PanelStepsize.RButStep10", 10},
    {"PanelStepsize.RButStep1", 1},       {"PanelStepsize.RButStep_1", 0.1},   {"PanelStepsize.RButStep_01", 0.01},
    {"PanelStepsize.RButStep_001", 0.001},
};

UnitsdlgUnitsDialog* DialogOf(NDRes* source, int nfy) {
  return static_cast<UnitsdlgUnitsDialog*>(source->GetNfyHandlerClientData(nfy));
}

// The button of a table whose path ends with the source's name.
template <class Button, size_t N>
const Button* ButtonOf(const Button (&table)[N], const NDRes* source) {
  for (const Button& b : table) {
    const char* dot = std::strrchr(b.name, '.');
    if (std::strcmp(dot ? dot + 1 : b.name, source->GetName()) == 0) return &b;
  }
  return nullptr;
}

}  // namespace

UnitsdlgUnitsDialog::UnitsdlgUnitsDialog(const char* module, UnitsData* record)
    : NDWin(module, "UnitsDialog"), mRecord(record) {
  for (const UnitButton& b : kUnitButtons) SetWgtNfyHandler(b.name, NDCBut::kNfyHit, HitRButUnit, this);
  for (const StepButton& b : kStepButtons) SetWgtNfyHandler(b.name, NDCBut::kNfyHit, HitRButStep, this);
  SetWgtNfyHandler("PButOK", NDPBut::kNfyHit, HitPButOK, this);
  SetWgtNfyHandler("PButCancel", NDPBut::kNfyHit, HitPButCancel, this);
  SetWgtNfyHandler("PButHelp", NDPBut::kNfyHit, HitPButHelp, this);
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
  for (const StepButton& b : kStepButtons)
    if (mRecord->step >= b.step / 2 || &b == &kStepButtons[std::size(kStepButtons) - 1]) {
      if (auto* button = dynamic_cast<NDRBut*>(GetNamedWgt(b.name))) button->SetState(1);
      break;
    }
  for (const UnitButton& b : kUnitButtons) {
    auto* button = dynamic_cast<NDRBut*>(GetNamedWgt(b.name));
    if (!button) continue;
    if (b.exponent < mRecord->minExponent || b.exponent > mRecord->maxExponent) {
      button->Hide();
      continue;
    }
    button->Show();
    button->SetLabel((std::string(UnitPrefix(b.exponent)) + mRecord->unit.c_str()).c_str());
    if (b.exponent == mRecord->exponent) button->SetState(1);
  }
}

int UnitsdlgUnitsDialog::HitRButUnit(NDRes* source, int nfy, void*) {
  if (const UnitButton* b = ButtonOf(kUnitButtons, source)) DialogOf(source, nfy)->mRecord->exponent = b->exponent;
  return 0;
}

int UnitsdlgUnitsDialog::HitRButStep(NDRes* source, int nfy, void*) {
  if (const StepButton* b = ButtonOf(kStepButtons, source)) DialogOf(source, nfy)->mRecord->step = b->step;
  return 0;
}

int UnitsdlgUnitsDialog::HitPButOK(NDRes* source, int nfy, void*) {
  // Any non-null result: OK.
  UnitsdlgUnitsDialog* dialog = DialogOf(source, nfy);
  dialog->EndModal(dialog);
  return 0;
}

int UnitsdlgUnitsDialog::HitPButCancel(NDRes* source, int nfy, void*) {
  DialogOf(source, nfy)->EndModal(nullptr);
  return 0;
}

int UnitsdlgUnitsDialog::HitPButHelp(NDRes* source, int nfy, void*) {
  NDHelp::HelpOnWindow(DialogOf(source, nfy));
  return 0;
}
