// muxinforowpanel.h - a row of the multiplexer details dialog: a panel that tells its handlers of
// mouse clicks (104) and moves (102) over it, with the kit event as the data; a handler marks
// the click handled. Named "MuxinfoRowPanel" in window layouts.
#pragma once

#include "oikit/ndwgt.h"
#include "panelcore/vyrkitclass.h"

class MuxinfoRowPanel : public VyrKitClass<MuxinfoRowPanel, NDPanel> {
  friend class VyrKitClass<MuxinfoRowPanel, NDPanel>;

public:
  static constexpr int kNfyMouseMove = 102;
  static constexpr int kNfyMouseClick = 104;
  MuxinfoRowPanel();
  static void CppRegister();
  static NDPFld OiFields[];

  void NfyMouseClick(NDEventRec* event) override;
  void NfyMouseMove(NDEventRec* event) override;

protected:
  MuxinfoRowPanel(NDRClas* klass, const NDResConstruct* construct);
};
