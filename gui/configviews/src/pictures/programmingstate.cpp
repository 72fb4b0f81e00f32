// programmingstate.cpp - the programming state from the GUI's system state source
#include "configviews/programmingstate.h"

#include "panelcore/coresources.h"
#include "panelcore/statesources.h"

bool InstrumentIsProgramming() {
  return CoreSources::mSystemStateDs == nullptr || CoreSources::mSystemStateDs->GetState() == SysProg;
}
