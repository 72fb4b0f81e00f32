// speciesedit.h - the dialog that switches a connector between electrical and optical
#pragma once

#include "oikit/ndwin.h"
#include "panelcore/portinfo.h"

class SpeciesSpeciesEdit : public NDWin {
public:
  SpeciesSpeciesEdit(int clockGroup, int module, int connector, CONNSPECIES state);

  // Runs the dialog modally: 0 after OK, 1 after Cancel.
  static unsigned LoadProcess(int clockGroup, int module, int connector, CONNSPECIES state);

  void NfyInit() override;

private:
  static int HitPButOK(NDRes* source, int nfy, void* data);

  int mClockGroup;
  int mModule;
  int mConnector;
  CONNSPECIES mState;
};
