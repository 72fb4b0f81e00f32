// waveformpanel.h - the panel of the waveform window's signal area: the items of its popup
// menu (zoom, row height, arranging the signals, time or samples) are the window's
#pragma once

#include "panelcore/vyrkitclass.h"
#include "panelcore/vyrwgt.h"

// What the panel asks of the window that holds it: the state of a menu item and its action.
class WaveformMenuOwner {
public:
  virtual ~WaveformMenuOwner() = default;
  virtual int NfyGetMenuItemState(unsigned short item) = 0;
  // Nonzero when the item was handled.
  virtual int NfyItemHit(unsigned short item) = 0;
};

// Named "WaveformPanel" in window layouts; asks the waveform window that holds it for every
// menu item's state and hands it the item chosen.
class WaveformPanel : public VyrKitClass<WaveformPanel, VyrPanel> {
  friend class VyrKitClass<WaveformPanel, VyrPanel>;

public:
  WaveformPanel();
  static void CppRegister();
  static void Register() { CppRegister(); }
  static NDPFld OiFields[];

  // 0 (not handled) outside a waveform window.
  unsigned long NfyGetMenuItemState(unsigned short item) override;
  unsigned int NfyItemHit(unsigned short item) override;

protected:
  WaveformPanel(NDRClas* klass, const NDResConstruct* construct);
};
