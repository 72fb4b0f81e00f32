// unitsdialog.h - the unit attributes of a numeric parameter and the modal dialog that chooses
// its engineering unit (power of ten) and step
#pragma once
#include "basetypes/dstring.h"
#include "oikit/ndwin.h"

struct UnitsData {
  Dstring unit{""};     // without prefix, for example V
  int minExponent = 0;  // the smallest power of ten the value may be shown in
  int maxExponent = 0;
  int exponent = 0;     // the power of ten used for display and entry
  double step = 0;      // in the current unit
  friend bool operator!=(const UnitsData& a, const UnitsData& b) {
    return a.unit != b.unit || a.minExponent != b.minExponent || a.maxExponent != b.maxExponent ||
           a.exponent != b.exponent || a.step != b.step;
  }
};
// The display-only field's record is the same.
using LbUnitsData = UnitsData;

// Edits the record in place: a unit button writes its exponent, a step button its step. Each
// button's hit is a virtual operation of its own, which the window's handler calls.
//   UnitsData copy = owned;
//   if (UnitsdlgUnitsDialog::LoadProcess(&copy) == 0 && copy != owned) Send(copy);
class UnitsdlgUnitsDialog : public NDWin {
public:
  // 0 after OK, 1 after Cancel (or a closed window).
  static unsigned LoadProcess(UnitsData* record);

  virtual void HitRButUnitKilo();
  virtual void HitRButUnitMega();
  virtual void HitRButUnitGiga();
  virtual void HitRBut1Unit();
  virtual void HitRButUnitMilli();
  virtual void HitRButUnitMicro();
  virtual void HitRButUnitNano();
  virtual void HitRButUnitPico();
  virtual void HitRButStep10();
  virtual void HitRButStep100();
  virtual void HitRButStep1000();
  virtual void HitRButStep1();
  virtual void HitRButStep_1();
  virtual void HitRButStep_01();
  virtual void HitRButStep_001();
  virtual void HitPButOK();
  virtual void HitPButHelp();
  virtual void HitPButCancel();

protected:
  UnitsdlgUnitsDialog(const char* module, UnitsData* record);
  static unsigned Run(const char* module, UnitsData* record);
  void NfyInit() override;

private:
  using Self = UnitsdlgUnitsDialog;
  // The buttons by their paths in the window, with what each stands for and its handler.
  struct UnitButton;
  struct StepButton;
  static const UnitButton kUnitButtons[];
  static const StepButton kStepButtons[];
  UnitsData* mRecord;
};

// The same dialog for the display-only field, from its own resource.
class LbUnitsdlgUnitsDialog : public UnitsdlgUnitsDialog {
public:
  static unsigned LoadProcess(LbUnitsData* record);
};
