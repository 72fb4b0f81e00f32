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

// Edits the record in place: a unit button writes its exponent, a step button its step.
//   UnitsData copy = owned;
//   if (UnitsdlgUnitsDialog::LoadProcess(&copy) == 0 && copy != owned) Send(copy);
class UnitsdlgUnitsDialog : public NDWin {
public:
  // 0 after OK, 1 after Cancel (or a closed window).
  static unsigned LoadProcess(UnitsData* record);

protected:
  UnitsdlgUnitsDialog(const char* module, UnitsData* record);
  static unsigned Run(const char* module, UnitsData* record);
  void NfyInit() override;

private:
  static int HitRButUnit(NDRes* source, int nfy, void* data);
  static int HitRButStep(NDRes* source, int nfy, void* data);
  static int HitPButOK(NDRes* source, int nfy, void* data);
  static int HitPButCancel(NDRes* source, int nfy, void* data);
  static int HitPButHelp(NDRes* source, int nfy, void* data);
  UnitsData* mRecord;
};

// The same dialog for the display-only field, from its own resource.
class LbUnitsdlgUnitsDialog : public UnitsdlgUnitsDialog {
public:
  static unsigned LoadProcess(LbUnitsData* record);
};
