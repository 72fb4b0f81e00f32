// toolarea.h - an image area that acts as a tool button of the main window: a click sends the
// hit notification, gaining the focus its own notification
#pragma once

#include "oikit/ndwidgets.h"
#include "panelcore/vyrkitclass.h"

class MainWinToolArea : public VyrKitClass<MainWinToolArea, NDIArea> {
  friend class VyrKitClass<MainWinToolArea, NDIArea>;

public:
  static constexpr int kNfyHit = 150;
  static constexpr int kNfyGainFocus = 160;
  static void CppRegister();
  static NDPFld OiFields[];

  int AcceptsFocus() const override { return 1; }
  void NfyMouseClick(NDEventRec* event) override;
  void NfyGainFocus() override;

protected:
  using VyrKitClass<MainWinToolArea, NDIArea>::VyrKitClass;
};
