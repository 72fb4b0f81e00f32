// vyrunitlabel.cpp - the unit labels of the parameter fields: attributes read and written, the
// units popup menu, the click that opens the units dialog
#include "panelcore/vyrunitlabel.h"

#include <string>

#include "basetypes/conditionlist.h"
#include "display/canvas.h"
#include "oikit/ndevent.h"
#include "oikit/ndfield.h"
#include "oikit/ndmsw.h"
#include "oikit/ndresources.h"
#include "oikit/ndrlib.h"
#include "panelcore/dte.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/paramtext.h"
#include "panelcore/unitsdialog.h"
#include "panelcore/unitsmenu.h"
#include "panelcore/vyrparamds.h"

namespace {

// A label created by its field has no layout: its width and its menu come from here.
constexpr std::int16_t kLabelWidth = 40;
constexpr int kLockedByOtherClient = -19;  // the instrument is locked by another client

std::string LabelBlock(const NDRes& label, const char* operation) {
  return std::string(label.GetClass() ? label.GetClass()->GetName() : "VyrUnitLabel") + "::" + operation;
}

}  // namespace

VyrUnitLabel::VyrUnitLabel(NDRClas* klass, const NDResConstruct* construct) : VyrTArea(klass, construct) {
  if (!construct) mBox.ext.x = kLabelWidth;
}

Dstring VyrUnitLabel::GetAttrName() const {
  if (!mOwner) return Dstring("");
  return mOwner->OwnerHeader() + ":ATTR";
}

NDPen* VyrUnitLabel::GetPenDown() const { return dynamic_cast<NDPen*>(mPenDown); }

void VyrUnitLabel::NfyInit() {
  VyrTArea::NfyInit();
  if (!mPopupMenu) mPopupMenu = NDRLib::Find("vyrpared", "UnitsMenu");
  if (!mPenDown) mPenDown = NDRLib::Find("vyrpared", "PenDown");
  if (mDoubleClickAction == 0) mDoubleClickAction = unitsmenu::kUnitsDialog;
  if (mOwner) SetLabel(mOwner->OwnerUnits().unit.c_str());
}

void VyrUnitLabel::NfyRedraw(display::Canvas& canvas) {
  VyrTArea::NfyRedraw(canvas);
  if (!mPen) return;
  canvas.SetPen(mPen->Get());
  canvas.FrameRect({0, 0, GetBox().ext.x, GetBox().ext.y});
}

int VyrUnitLabel::Refresh(ConditionList& conditions) {
  if (IsInEditor() || !mOwner || mOwner->OwnerHeader().length() == 0) return 0;
  UnitsData& units = mOwner->OwnerUnits();
  if (VyrParamDs* source = Dte::GetDsByName(GetAttrName())) {
    FWBlocker blocker(LabelBlock(*this, "Refresh").c_str(), conditions);
    if (int result = blocker.Block()) return result;
    Dstring answer;
    if (int result = source->QueryStrValue(answer, conditions)) return result;
    // Attributes never set answer an empty text: the field keeps its default unit.
    if (answer.length() == 0) {
      mOwner->OwnerShowValue();
      return 0;
    }
    if (int result = ReadUnitsAttributes(answer, units, conditions)) return result;
  }
  SetLabel(UnitLabelText(units).c_str());
  mOwner->OwnerShowValue();
  return 0;
}

int VyrUnitLabel::SendUnits(const UnitsData& units, ConditionList& conditions) {
  if (IsInEditor() || !mOwner) return 0;
  VyrParamDs* source = Dte::GetDsByName(GetAttrName());
  if (!source) return 0;
  return source->SetStrValue(UnitsAttributesText(units), conditions);
}

void VyrUnitLabel::ChangeUnits(const UnitsData& changed) {
  if (!(changed != mOwner->OwnerUnits())) return;
  ConditionList conditions;
  const int result = SendUnits(changed, conditions);
  if (result != 0 && result != kLockedByOtherClient) FrontdeskInst::ShowErrorDlg(conditions, result);
}

void VyrUnitLabel::NfyMouseClick(NDEventRec* event) {
  if (!mOwner || mOwner->OwnerHeader().length() == 0) return;
  VyrTArea::NfyMouseClick(event);
  if (mOwner->OwnerIsEnabled()) mOwner->OwnerTakeFocus();
  if (IsMouseHandled() || event->button != 1) return;
  ConditionList conditions;
  FWBlocker blocker(LabelBlock(*this, "NfyMouseClick").c_str(), conditions);
  if (blocker.Block() != 0) return;
  MouseHandled();
  // The label looks pressed while the pointer stays on it; a release on it runs the action.
  const NDPen* before = mPen;
  const NDRect16 inside{{0, 0}, GetBox().ext};
  NDPoint16 at;
  QueryUserEventLoc(&at);
  NDEvent::TrackDownBegin(this);
  do {
    mPen = inside.Contains(at) ? GetPenDown() : before;
    Invalidate();
  } while (NDEvent::TrackDown(&at));
  NDEvent::TrackDownEnd();
  mPen = before;
  Invalidate();
  if (inside.Contains(at)) NfyItemHit(GetDoubleClickAction());
}

unsigned long VyrUnitLabel::NfyGetMenuItemState(unsigned short id) {
  if (id == unitsmenu::kUnitSubmenu || id == unitsmenu::kStepSubmenu || id == unitsmenu::kUnitsDialog)
    return vyr_item_state::kAvailable;
  return 0;
}

void VyrUnitLabel::NfyPopupMenuUpdate() {
  VyrTArea::NfyPopupMenuUpdate();
  NDMnu* menu = GetPopupMenu();
  if (!menu || !mOwner) return;
  const UnitsData& units = mOwner->OwnerUnits();
  NDMnu::Item* unitItem = menu->FindItem(unitsmenu::kUnitSubmenu);
  int position = 0;
  for (NDMnuCursor c(unitItem ? unitItem->submenu : nullptr); c.Valid(); c.Next(), ++position) {
    NDMnu::Item& item = c.Get();
    item.visible = unitsmenu::UnitItemShown(item.id, units);
    if (!item.visible) continue;
    Dstring label;
    label.sprintf("%c%s", unitsmenu::UnitItemPrefix(position), units.unit.c_str());
    item.label = label.c_str();
    item.checked = item.id == unitsmenu::kUnitSubmenu + units.exponent;
  }
  NDMnu::Item* stepItem = menu->FindItem(unitsmenu::kStepSubmenu);
  for (NDMnuCursor c(stepItem ? stepItem->submenu : nullptr); c.Valid(); c.Next())
    c.Get().checked = c.Get().id == unitsmenu::StepItemId(units.step);
}

void VyrUnitLabel::NfyPopupMenuItemSelect() {
  UnitsData changed = mOwner ? mOwner->OwnerUnits() : UnitsData();
  if (!mOwner || !unitsmenu::ApplyChoice(ChosenId(), changed)) {
    VyrTArea::NfyPopupMenuItemSelect();
    return;
  }
  ChangeUnits(changed);
}

unsigned int VyrUnitLabel::NfyItemHit(unsigned short id) {
  if (id != unitsmenu::kUnitsDialog || !mOwner) return VyrTArea::NfyItemHit(id);
  ConditionList conditions;
  FWBlocker blocker(LabelBlock(*this, "NfyItemHit").c_str(), conditions);
  if (blocker.Block() != 0) return 1;
  UnitsData copy = mOwner->OwnerUnits();
  NDMsw::SetWaitCursor(1);
  const unsigned result = RunUnitsDialog(&copy);
  NDMsw::SetWaitCursor(0);
  if (result == 0) ChangeUnits(copy);
  return 1;
}

// UnitEd and LbUnitEd

NDPFld UnitEd::OiFields[] = {{"PenDown", 0, nd_field::kRef, 2, 0, 0}, {nullptr, 0, nd_field::kEnd, 0, 0, 0}};
NDPFld LbUnitEd::OiFields[] = {{"PenDown", 0, nd_field::kRef, 2, 0, 0}, {nullptr, 0, nd_field::kEnd, 0, 0, 0}};

void UnitEd::CppRegister() {
  OiFields[0].offset = ND_FIELD_OFFSET(UnitEd, mPenDown);
  RegisterAs("UnitEd", VyrTArea::Class());
}
UnitEd::UnitEd() : UnitEd(Class(), nullptr) {}
UnitEd::UnitEd(NDRClas* klass, const NDResConstruct* c) : VyrKitClass<UnitEd, VyrUnitLabel>(klass, c) {}
unsigned UnitEd::RunUnitsDialog(UnitsData* record) { return UnitsdlgUnitsDialog::LoadProcess(record); }

void LbUnitEd::CppRegister() {
  OiFields[0].offset = ND_FIELD_OFFSET(LbUnitEd, mPenDown);
  RegisterAs("LbUnitEd", VyrTArea::Class());
}
LbUnitEd::LbUnitEd() : LbUnitEd(Class(), nullptr) {}
LbUnitEd::LbUnitEd(NDRClas* klass, const NDResConstruct* c) : VyrKitClass<LbUnitEd, VyrUnitLabel>(klass, c) {}
unsigned LbUnitEd::RunUnitsDialog(LbUnitsData* record) { return LbUnitsdlgUnitsDialog::LoadProcess(record); }
