// ndwidgets.h - the kit's text area, image area and push button
#pragma once
#include "oikit/ndwgt.h"

class NDIcon;

// Shows its label with the string drawing flags (0x211 by default: wrapped, top left).
class NDTArea : public NDWgt {
public:
  NDTArea();
  NDTArea(const char* module, const char* name);
  static NDRClas* Class();
  static NDRes* OiNew(const NDResConstruct* construct);
  static NDPFld OiFields[];
  int GetTextFlags() const { return mTextFlags; }
  void SetTextFlags(int flags) { mTextFlags = short(flags); }
  void NfyRedraw(display::Canvas& canvas) override;

protected:
  NDTArea(NDRClas* klass, const NDResConstruct* construct);
  short mTextFlags = 0x211;
};

// Shows an icon centred in its box.
class NDIArea : public NDWgt {
public:
  NDIArea();
  NDIArea(const char* module, const char* name);
  static NDRClas* Class();
  static NDRes* OiNew(const NDResConstruct* construct);
  static NDPFld OiFields[];
  NDIcon* GetIcon() const;
  void SetIcon(NDIcon* icon);
  void NfyRedraw(display::Canvas& canvas) override;

protected:
  NDIArea(NDRClas* klass, const NDResConstruct* construct);
  NDIArea(NDRClas* klass, const char* module, const char* name);
  NDRes* mIcon = nullptr;
};

// A push button: pressed while the button is held inside it; a release inside sends the
// hit notification 150 to its handler.
class NDPBut : public NDWgt {
public:
  static constexpr int kNfyHit = 150;
  NDPBut();
  NDPBut(const char* module, const char* name);
  static NDRClas* Class();
  static NDRes* OiNew(const NDResConstruct* construct);
  int IsPressed() const { return mPressed; }
  int AcceptsFocus() const override { return 1; }
  void NfyRedraw(display::Canvas& canvas) override;
  void NfyMouseClick(NDEventRec* event) override;
  void NfyKeyCirc(NDEventRec* event) override;
  // Presses the visible, enabled button of the panel whose label's mnemonic is ch ("&Edit":
  // ALT+E); false when none has it.
  static bool PressByMnemonic(NDPanel* panel, char32_t ch);

protected:
  NDPBut(NDRClas* klass, const NDResConstruct* construct);

private:
  int mPressed = 0;
};
