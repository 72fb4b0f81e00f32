// vyrwgt.h - the GUI's base widget classes: VyrWgt on the kit's widget, VyrPanel on its panel
// and VyrTArea on its text area, each with a popup menu, accelerator keys and a double-click
// action; the panel and the text area also take a focus colour
#pragma once
#include "oikit/ndwidgets.h"
#include "panelcore/vyrpopup.h"
#include "panelcore/vyrkitclass.h"

// Built once, in the library.
extern template class VyrPopupWgt<NDWgt>;
extern template class VyrPopupWgt<NDPanel>;
extern template class VyrPopupWgt<NDTArea>;

// Each class is registered with the kit under its own name (CppRegister) so that window
// layouts can name it and set its resource fields.
class VyrWgt : public VyrKitClass<VyrWgt, VyrPopupWgt<NDWgt>> {
  friend class VyrKitClass<VyrWgt, VyrPopupWgt<NDWgt>>;

public:
  VyrWgt();
  VyrWgt(const char* module, const char* name);
  static void CppRegister();
  static NDPFld OiFields[];

  // Destroys the menu held so far, then holds menu (null detaches); never pass the held menu.
  void SetPopupMenu(NDMnu* menu);

protected:
  VyrWgt(NDRClas* klass, const NDResConstruct* construct);
};

class VyrPanel : public VyrKitClass<VyrPanel, VyrPopupWgt<NDPanel>> {
  friend class VyrKitClass<VyrPanel, VyrPopupWgt<NDPanel>>;

public:
  VyrPanel();
  VyrPanel(const char* module, const char* name);
  static void CppRegister();
  static NDPFld OiFields[];

  // Holds menu in place of the old reference, which is left alone.
  void SetPopupMenu(NDMnu* menu) { HoldPopupMenu(menu); }
  NDColor* GetFocusColor() const { return HeldFocusColor(); }
  void SetFocusColor(NDColor* color) { HoldFocusColor(color); }
  virtual void EndTip() {}
  // The component under loc (panel coordinates), the last in component order winning;
  // with deep non-zero, descends into VyrPanel components. Null when none.
  NDWgt* GetCompoWgtOnLoc(NDPoint16* loc, unsigned int deep);
  void DumpWgtList(unsigned int, int) {}

  void NfyGainFocus() override { GainFocus(); }
  void NfyFocusGained() override { FocusGained(); }
  void NfyFocusLost() override { FocusLost(); }

protected:
  VyrPanel(NDRClas* klass, const NDResConstruct* construct);
};

class VyrTArea : public VyrKitClass<VyrTArea, VyrPopupWgt<NDTArea>> {
  friend class VyrKitClass<VyrTArea, VyrPopupWgt<NDTArea>>;

public:
  VyrTArea();
  VyrTArea(const char* module, const char* name);
  static void CppRegister();
  static NDPFld OiFields[];

  void SetPopupMenu(NDMnu* menu) { HoldPopupMenu(menu); }
  NDColor* GetFocusColor() const { return HeldFocusColor(); }
  void SetFocusColor(NDColor* color) { HoldFocusColor(color); }
  int AcceptsFocus() const override { return HeldFocusColor() != nullptr; }

  void NfyGainFocus() override { GainFocus(); }
  void NfyFocusGained() override { FocusGained(); }
  void NfyFocusLost() override { FocusLost(); }

protected:
  VyrTArea(NDRClas* klass, const NDResConstruct* construct);
};
