// vyrpopup.cpp - popup menus, accelerator keys, item states, double clicks and focus colours of
// the GUI's base widgets
#include "panelcore/vyrpopup.h"

#include <string>
#include <type_traits>

#include "basetypes/conditionlist.h"
#include "oikit/ndresources.h"
#include "oikit/ndwidgets.h"
#include "oikit/ndwin.h"
#include "panelcore/fwblocker.h"

namespace {

template <class KitBase>
const char* BaseClassName() {
  if constexpr (std::is_same_v<KitBase, NDPanel>) return "VyrPanel";
  else if constexpr (std::is_same_v<KitBase, NDTArea>) return "VyrTArea";
  else return "VyrWgt";
}

template <class KitBase>
std::string BlockLabel(const char* operation) {
  return std::string(BaseClassName<KitBase>()) + "::" + operation;
}

// Applies the state bits of one item; an item without a bit of a pair keeps that property.
void ApplyItemState(NDMnu::Item& item, unsigned long state) {
  namespace s = vyr_item_state;
  if (state == 0) {
    item.enabled = false;
    return;
  }
  if (state & s::kDisable) item.enabled = false;
  else if (state & s::kEnable) item.enabled = true;
  if (state & s::kChecked) item.checked = true;
  else if (state & s::kUnchecked) item.checked = false;
  if (state & s::kVisible) item.visible = true;
  else if (state & s::kInvisible) item.visible = false;
}

}  // namespace

bool FocusWithin(const NDWgt* wgt) {
  const NDWin* win = wgt ? wgt->GetWin() : nullptr;
  for (const NDWgt* w = win ? win->GetWinFocus() : nullptr; w; w = w->GetParent())
    if (w == wgt) return true;
  return false;
}

template <class KitBase>
NDMnu* VyrPopupWgt<KitBase>::GetPopupMenu() const {
  return dynamic_cast<NDMnu*>(mPopupMenu);
}

template <class KitBase>
NDKyLst* VyrPopupWgt<KitBase>::GetPopupAccel() const {
  return dynamic_cast<NDKyLst*>(mKeysPopupMenu);
}

template <class KitBase>
void VyrPopupWgt<KitBase>::SetPopupAccel(NDKyLst* keys) {
  mKeysPopupMenu = keys;
}

template <class KitBase>
void VyrPopupWgt<KitBase>::HoldPopupMenu(NDMnu* menu) {
  mPopupMenu = menu;
}

template <class KitBase>
NDColor* VyrPopupWgt<KitBase>::HeldFocusColor() const {
  return dynamic_cast<NDColor*>(mFocusColor);
}

template <class KitBase>
void VyrPopupWgt<KitBase>::HoldFocusColor(NDColor* color) {
  mFocusColor = color;
}

template <class KitBase>
void VyrPopupWgt<KitBase>::ClonePopupMenu() {
  NDRes* copy = mPopupMenu ? mPopupMenu->Clone() : nullptr;
  if (copy && !dynamic_cast<NDMnu*>(copy)) {
    delete copy;
    copy = nullptr;
  }
  mPopupMenu = copy;
}

template <class KitBase>
int VyrPopupWgt<KitBase>::_NfyPopupSetOrigin(NDRes* source, int nfy, void*) {
  auto* self = static_cast<VyrPopupWgt*>(source->GetNfyHandlerClientData(nfy));
  if (self) self->NfyPopupSetOrigin();
  return 0;
}

template <class KitBase>
NDWgt* VyrPopupWgt<KitBase>::KeyboardReference() {
  if constexpr (std::is_same_v<KitBase, NDPanel>) return this->GetFocusWgt();
  else return this;
}

template <class KitBase>
void VyrPopupWgt<KitBase>::NfyPopupSetOrigin() {
  NDMnu* menu = GetPopupMenu();
  NDWgt* reference = KeyboardReference();
  if (!menu || !reference) return;
  const NDPoint16 extent = menu->GetExtent();
  NDPoint16 corner = reference->GetWinBox().ori;
  if (NDWin* win = reference->GetWin()) {
    corner.x = std::int16_t(corner.x + win->GetBox().ori.x);
    corner.y = std::int16_t(corner.y + win->GetBox().ori.y);
  }
  const NDPoint16 refExtent = reference->GetBox().ext;
  // Halves truncated toward zero, as integer division does.
  menu->SetOrigin({std::int16_t(corner.x - (extent.x - refExtent.x) / 2),
                   std::int16_t(corner.y - (extent.y - refExtent.y) / 2)});
}

template <class KitBase>
void VyrPopupWgt<KitBase>::NfyPopupMenuItemSelect() {
  NfyItemHit(mChosenId);
}

template <class KitBase>
void VyrPopupWgt<KitBase>::NfyPopupMenuUpdate() {
  ConditionList conditions;
  FWBlocker blocker(BlockLabel<KitBase>("NfyPopupMenuUpdate").c_str(), conditions);
  if (blocker.Block() != 0) return;
  for (NDMnuCursor c(GetPopupMenu()); c.Valid(); c.Next())
    if (c.Get().id != 0) ApplyItemState(c.Get(), NfyGetMenuItemState(static_cast<unsigned short>(c.Get().id)));
}

template <class KitBase>
void VyrPopupWgt<KitBase>::RunPopup(int posMode) {
  NDMnu* menu = GetPopupMenu();
  menu->SetPosMode(posMode);
  if (posMode == NDMnu::kPosKeyboard) menu->SetNfyHandler(NDMnu::kNfySetOrigin, _NfyPopupSetOrigin, this);
  NfyPopupMenuUpdate();
  const int chosen = menu->Popup();
  if (posMode == NDMnu::kPosKeyboard) menu->SetNfyHandler(NDMnu::kNfySetOrigin, nullptr, nullptr);
  if (chosen != 0) {
    mChosenId = static_cast<unsigned short>(chosen);
    NfyPopupMenuItemSelect();
  }
}

template <class KitBase>
void VyrPopupWgt<KitBase>::NfyMouseClick(NDEventRec* event) {
  constexpr bool kBlockFirst = std::is_same_v<KitBase, NDTArea>;
  ConditionList conditions;
  FWBlocker blocker(BlockLabel<KitBase>("NfyMouseClick").c_str(), conditions);
  if (!kBlockFirst) KitBase::NfyMouseClick(event);
  if (blocker.Block() != 0) return;
  if (kBlockFirst) KitBase::NfyMouseClick(event);
  if (NDWgt::IsMouseHandled()) return;
  if (event->button == 1 && event->clicks >= 2) {
    const unsigned short action = GetDoubleClickAction();
    if (action == 0) return;
    NDWgt::MouseHandled();
    if (NfyGetMenuItemState(action) & vyr_item_state::kEnable) NfyItemHit(action);
  } else if (event->button == 3 && GetPopupMenu()) {
    NDWgt::MouseHandled();
    // A panel's menu speaks of the child the click focused: that child keeps the focus.
    if (!FocusWithin(this)) this->SetFocus();
    RunPopup(NDMnu::kPosMouse);
  } else if (event->button == 1 && HeldFocusColor()) {
    this->SetFocus();
  }
}

template <class KitBase>
void VyrPopupWgt<KitBase>::NfyKeyAccel(NDEventRec* event) {
  KitBase::NfyKeyAccel(event);
  if (NDWgt::IsKeyHandled() || !GetPopupAccel() || !GetPopupMenu()) return;
  if (GetPopupAccel()->MatchEvent(*event) == 0) return;
  const bool focused = std::is_same_v<KitBase, NDPanel> ? KeyboardReference() != nullptr : this->HasFocus() != 0;
  if (!focused) return;
  NDWgt::KeyHandled();
  ConditionList conditions;
  FWBlocker blocker(BlockLabel<KitBase>("NfyKeyAccel").c_str(), conditions);
  if (blocker.Block() != 0) return;
  RunPopup(NDMnu::kPosKeyboard);
}

template <class KitBase>
void VyrPopupWgt<KitBase>::NfySetCursor(NDEventRec* event) {
  if (!std::is_same_v<KitBase, NDWgt>) KitBase::NfySetCursor(event);
  if (!NDWgt::IsCursorHandled()) this->UseCursor(mCursor);
}

template <class KitBase>
void VyrPopupWgt<KitBase>::GainFocus() {
  if (HeldFocusColor()) NDWgt::FocusHandled();
  KitBase::NfyGainFocus();
}

template <class KitBase>
void VyrPopupWgt<KitBase>::FocusGained() {
  KitBase::NfyFocusGained();
  if (NDColor* color = HeldFocusColor()) {
    mSavedBgColor = this->mBg;
    mHasSavedBg = true;
    this->SetBgColor(color);
  }
}

template <class KitBase>
void VyrPopupWgt<KitBase>::FocusLost() {
  KitBase::NfyFocusLost();
  if (mHasSavedBg) {
    this->mBg = mSavedBgColor;
    this->Invalidate();
  }
}

template class VyrPopupWgt<NDWgt>;
template class VyrPopupWgt<NDPanel>;
template class VyrPopupWgt<NDTArea>;
