// waveformpanel.cpp - the waveform window's signal panel hands its menu to the window
#include "resultviews/waveformpanel.h"

#include "oikit/ndfield.h"
#include "oikit/ndownwin.h"
#include "oikit/ndwin.h"

namespace {

WaveformMenuOwner* WindowOf(const NDWgt* panel) { return dynamic_cast<WaveformMenuOwner*>(NDOwnWin(panel)); }

}  // namespace

// Its popup menu and the other fields are those of VyrPanel.
NDPFld WaveformPanel::OiFields[] = {{nullptr, 0, nd_field::kEnd, 0, 0, 0}};

void WaveformPanel::CppRegister() { RegisterAs("WaveformPanel", VyrPanel::Class()); }
WaveformPanel::WaveformPanel() : WaveformPanel(Class(), nullptr) {}
WaveformPanel::WaveformPanel(NDRClas* klass, const NDResConstruct* construct)
    : VyrKitClass<WaveformPanel, VyrPanel>(klass, construct) {}

unsigned long WaveformPanel::NfyGetMenuItemState(unsigned short item) {
  WaveformMenuOwner* window = WindowOf(this);
  return window != nullptr ? static_cast<unsigned long>(window->NfyGetMenuItemState(item)) : 0;
}

unsigned int WaveformPanel::NfyItemHit(unsigned short item) {
  WaveformMenuOwner* window = WindowOf(this);
  return window != nullptr ? static_cast<unsigned>(window->NfyItemHit(item)) : 0;
}
