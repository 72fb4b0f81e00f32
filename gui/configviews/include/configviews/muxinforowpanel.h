// muxinforowpanel.h - a row of the multiplexer details dialog: a panel that tells its handlers of
// mouse clicks (104) and moves (102) over it, with the kit event as the data; a handler marks
// the click handled. Raised, it is framed with the kit's bump pen. Named "MuxinfoRowPanel" in
// window layouts.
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

  // The frame of the row under the mouse.
  void SetRaised(bool raised);
  bool IsRaised() const { return mRaised; }

  void NfyMouseClick(NDEventRec* event) override;
  void NfyMouseMove(NDEventRec* event) override;
  void NfyRedraw(display::Canvas& canvas) override;

protected:
  MuxinfoRowPanel(NDRClas* klass, const NDResConstruct* construct);

private:
  bool mRaised = false;
};
