// mnuwin.h - the window of an open menu
#pragma once
#include "oikit/ndresources.h"
#include "oikit/ndwin.h"

// A popup that shows a menu's visible items and runs modally: a click on an enabled item (or
// Return on the cursor's item, or the item's mnemonic letter) ends it with the item's id, a
// click elsewhere or Escape with 0. An item with a sub-menu opens it at its right; Left closes a
// sub-menu, and Left or Right leave a menu bar's title menu for the neighbouring one.
class NDMnuWin : public NDWin {
public:
  static constexpr int kItemHeight = 20;
  static constexpr int kSeparatorHeight = 7;
  explicit NDMnuWin(NDMnu* menu);
  // The item index at a y in the window, ND_NOT_FOUND for none.
  int ItemAt(int y) const;
  void NfyRedraw(display::Canvas& canvas) override;
  void NfyMouseClick(NDEventRec* event) override;
  void NfyKeyCirc(NDEventRec* event) override;

private:
  // Chooses item index: opens its sub-menu, or ends the run with its id.
  void Choose(int index);
  void MoveCursor(int step);
  // Ends the run with nothing chosen, telling a bar's title menu the side it was left by.
  void LeaveAside(int side);
  void ChooseByMnemonic(char32_t ch);
  NDMnu* mMenu;
};
