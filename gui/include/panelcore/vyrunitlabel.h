// vyrunitlabel.h - the unit label beside a numeric parameter field: it shows prefix and unit,
// keeps the field's unit attributes in step with the header's ":ATTR" source, and changes unit
// and step through its popup menu and the units dialog
#pragma once
#include "basetypes/dstring.h"
#include "panelcore/vyrds.h"
#include "panelcore/vyrkitclass.h"
#include "panelcore/vyrwgt.h"

class ConditionList;
class NDPen;
struct UnitsData;

// The parameter field as its unit label sees it.
class VyrUnitsOwner {
public:
  virtual ~VyrUnitsOwner() = default;
  // The program header; empty while the field is unbound.
  virtual Dstring OwnerHeader() const = 0;
  virtual UnitsData& OwnerUnits() = 0;
  // Shows the last value read in the current unit.
  virtual void OwnerShowValue() = 0;
  virtual short OwnerIsEnabled() const = 0;
  virtual void OwnerTakeFocus() = 0;
};

// What UnitEd and LbUnitEd share; they differ only in their units dialog. A single click runs
// the double-click action (the units dialog, item 300) on release inside the label.
class VyrUnitLabel : public VyrTArea, public VyrDsView {
public:
  void SetParEd(VyrUnitsOwner* owner) { mOwner = owner; }
  // The owner's program header followed by ":ATTR".
  Dstring GetAttrName() const;
  NDPen* GetPenDown() const;
  // Writes the attributes as ("V",-3,0,-3,0.100000d) to the attribute source; 0 without one.
  int SendUnits(const UnitsData& units, ConditionList& conditions);
  // Reads the attributes into the owner's (a bad item: its default, 1, and nothing shown
  // anew), then shows prefix and unit and has the owner show its value.
  int Refresh(ConditionList& conditions);

  void NfyInit() override;
  void NfyRedraw(display::Canvas& canvas) override;
  void NfyMouseClick(NDEventRec* event) override;
  void NfyPopupMenuItemSelect() override;
  void NfyPopupMenuUpdate() override;
  unsigned long NfyGetMenuItemState(unsigned short id) override;
  unsigned int NfyItemHit(unsigned short id) override;

  int NfyViewRegistered(VyrDs*, ConditionList& conditions) override { return Refresh(conditions); }
  int NfyViewUnregistered(VyrDs*, ConditionList&) override { return 0; }
  int NfyViewDataUpdated(VyrDs*, ConditionList& conditions) override { return Refresh(conditions); }
  int Match(const Dstring&) override { return 0; }

protected:
  VyrUnitLabel(NDRClas* klass, const NDResConstruct* construct);
  // The family's units dialog on record: 0 after OK.
  virtual unsigned RunUnitsDialog(UnitsData* record) = 0;

  NDRes* mPenDown = nullptr;

private:
  // Sends changed attributes; a failure other than a lock by another client is shown.
  void ChangeUnits(const UnitsData& changed);
  VyrUnitsOwner* mOwner = nullptr;
  const NDPen* mPen = nullptr;  // the frame's pen while the button is held; null: none
};

// The unit label of VyrParEd.
class UnitEd : public VyrKitClass<UnitEd, VyrUnitLabel> {
  friend class VyrKitClass<UnitEd, VyrUnitLabel>;

public:
  UnitEd();
  static void CppRegister();
  static NDPFld OiFields[];

protected:
  UnitEd(NDRClas* klass, const NDResConstruct* construct);
  unsigned RunUnitsDialog(UnitsData* record) override;
};

// The unit label of VyrParLb.
class LbUnitEd : public VyrKitClass<LbUnitEd, VyrUnitLabel> {
  friend class VyrKitClass<LbUnitEd, VyrUnitLabel>;

public:
  LbUnitEd();
  static void CppRegister();
  static NDPFld OiFields[];

protected:
  LbUnitEd(NDRClas* klass, const NDResConstruct* construct);
  unsigned RunUnitsDialog(UnitsData* record) override;
};
