// vyrpopup.h - what the GUI's base widgets add to a kit widget class: a popup menu opened by
// the right button or an accelerator key, the menu-item state protocol, a double-click action
// and a focus colour
#pragma once
#include <cstdint>

#include "oikit/ndwgt.h"

class NDColor;
class NDKyLst;
class NDMnu;

// Menu-item state bits answered by NfyGetMenuItemState; a disabling bit wins over its pair,
// and 0 disables the item.
namespace vyr_item_state {
constexpr unsigned long kDisable = 0x01;
constexpr unsigned long kEnable = 0x02;
constexpr unsigned long kChecked = 0x04;
constexpr unsigned long kUnchecked = 0x08;
constexpr unsigned long kVisible = 0x10;
constexpr unsigned long kInvisible = 0x20;
constexpr unsigned long kAvailable = kEnable | kVisible;
}  // namespace vyr_item_state

// Whether its window's focus is on the widget or on one of its children.
bool FocusWithin(const NDWgt* wgt);

// The behaviour shared by VyrWgt (on NDWgt), VyrPanel (on NDPanel) and VyrTArea (on NDTArea).
// A derived class answers NfyGetMenuItemState and runs NfyItemHit; every click, key and menu
// update runs under the firmware block. The focus colour is used only by the classes that
// declare its resource field.
template <class KitBase>
class VyrPopupWgt : public KitBase {
public:
  virtual void NfyPopupSetOrigin();
  virtual void NfyPopupMenuItemSelect();
  virtual void NfyPopupMenuUpdate();
  virtual unsigned long NfyGetMenuItemState(unsigned short) { return 0; }
  virtual unsigned int NfyItemHit(unsigned short) { return 0; }

  // The held resource when it is of the right kit class, else null.
  NDMnu* GetPopupMenu() const;
  NDKyLst* GetPopupAccel() const;
  void SetPopupAccel(NDKyLst* keys);
  // Replaces the held menu by the kit's deep copy of it; no menu when the copy is none.
  void ClonePopupMenu();
  unsigned short GetDoubleClickAction() const { return static_cast<unsigned short>(mDoubleClickAction); }
  void SetDoubleClickAction(unsigned short id) { mDoubleClickAction = id; }
  // The cursor shown while the mouse is over the widget and no child shows its own; null: the arrow.
  const NDCursor* GetCursor() const { return mCursor; }
  void SetCursor(const NDCursor* cursor) { mCursor = cursor; }

  // The menu's set-origin notification, with the widget as client data.
  static int _NfyPopupSetOrigin(NDRes* source, int nfy, void* data);

  void NfyMouseClick(NDEventRec* event) override;
  void NfyKeyAccel(NDEventRec* event) override;
  void NfySetCursor(NDEventRec* event) override;

protected:
  using KitBase::KitBase;
  // Holds menu in place of the old reference, which is left alone.
  void HoldPopupMenu(NDMnu* menu);
  NDColor* HeldFocusColor() const;
  void HoldFocusColor(NDColor* color);
  void GainFocus();
  void FocusGained();
  void FocusLost();
  // The widget over whose top-left corner a menu opened by key is centred; null: none.
  NDWgt* KeyboardReference();
  // The id of the menu item chosen last (for NfyPopupMenuItemSelect).
  unsigned short ChosenId() const { return mChosenId; }

  NDRes* mPopupMenu = nullptr;
  NDRes* mKeysPopupMenu = nullptr;
  NDRes* mFocusColor = nullptr;
  // A 32-bit resource field, as the class tables declare it; the action is its low 16 bits.
  std::int32_t mDoubleClickAction = 0;
  NDRes* mSavedBgColor = nullptr;
  bool mHasSavedBg = false;

private:
  const NDCursor* mCursor = nullptr;
  // Opens the held menu in a position mode and runs the chosen item.
  void RunPopup(int posMode);
  unsigned short mChosenId = 0;
};

