// ndmnubar.h - the kit's menu bar and its key list
#pragma once
#include "display/geometry.h"
#include "oikit/ndwgt.h"

class NDMnu;
class NDKyLst;

// A menu bar: the items of its menu are titles whose sub-menus open below them on a click, or
// on ALT with a title's mnemonic letter ("&File": ALT+F). The chosen item is the kit's
// menu-bar selection: the bar sends 150 with an NDMnuSelectInfo. A key that matches an entry
// of its key list selects that entry's id the same way, from anywhere in the window.
class NDMnuBar : public NDWgt {
public:
  static constexpr int kNfySelect = 150;
  static constexpr int kHeight = 22;
  NDMnuBar();
  NDMnuBar(const char* module, const char* name);
  static NDRClas* Class();
  static NDRes* OiNew(const NDResConstruct* construct);
  static NDPFld OiFields[];

  NDMnu* GetMenu() const;
  void SetMenu(NDMnu* menu);
  NDKyLst* GetKeyList() const;
  void SetKeyList(NDKyLst* keys);
  // Opens the sub-menu of title index (as a click does); the chosen id or 0. Left and Right in
  // it open the neighbouring title's instead.
  int OpenTitle(int index);
  // The title's box in the bar; empty out of range.
  display::Rect TitleBox(int index) const;
  // Opens the title of a window's menu bar whose mnemonic is ch (the desktop's ALT+letter,
  // before the window's own dispatch sees the key); false when no bar has such a title.
  static bool OpenByMnemonic(NDWin* win, char32_t ch);

  void NfyRedraw(display::Canvas& canvas) override;
  void NfyMouseClick(NDEventRec* event) override;
  void NfyKeyAccel(NDEventRec* event) override;

protected:
  NDMnuBar(NDRClas* klass, const NDResConstruct* construct);

private:
  void Select(int id);
  void Select(int id, void* clientData);
  // The next title with a menu to the side (-1, 1) of index, round the bar's ends.
  int NeighbourTitle(int index, int side) const;
  NDRes* mMenu = nullptr;
  NDRes* mKeys = nullptr;
  int mOpen = ND_NOT_FOUND;
};
