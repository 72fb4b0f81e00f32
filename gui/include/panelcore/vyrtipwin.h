// vyrtipwin.h - the tip window of a shortened text label: it shows the whole text and holds the
// mouse until the mouse leaves it
#pragma once
#include "oikit/ndwin.h"

class CTipBuffer;
class TipArea;

class VyrtxtlbTipWin : public NDWin {
public:
  // Builds the window from "vyrtxtlb"."TipWin", attaches the buffer, initialises and opens it;
  // the caller owns the window.
  static VyrtxtlbTipWin* LoadShow(CTipBuffer* buffer);
  void DetachBuffer() { mBuffer = nullptr; }
  TipArea* GetTipArea() const { return mArea; }

  void NfyInit() override;
  void NfyEnd() override;
  void NfyMouseClick(NDEventRec* event) override;
  void NfyMouseMove(NDEventRec* event) override;
  void NfySetCursor(NDEventRec* event) override;

private:
  VyrtxtlbTipWin() : NDWin("vyrtxtlb", "TipWin") {}
  CTipBuffer* mBuffer = nullptr;
  TipArea* mArea = nullptr;
};
