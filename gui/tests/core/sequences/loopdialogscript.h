// loopdialogscript.h - the loop properties dialog answered in tests: the iterations typed, OK
#pragma once

#include <string>

#include "oikit/ndcontrols.h"
#include "oikit/ndwinlist.h"
#include "sequences/seqeditproperties.h"

// The iterations the next loop dialog gets typed.
inline std::string& IterationsTyped() {
  static std::string typed;
  return typed;
}

// For an alarm: the open loop properties dialog gets the iterations typed and OK.
inline void AcceptLoop(void*) {
  for (NDWin* win : NDTopLevelWindows())
    if (auto* dialog = dynamic_cast<SeqeditLoopProperties*>(win)) {
      dynamic_cast<NDSTEd*>(dialog->GetNamedWgt("STEdIterations"))->SetText(IterationsTyped().c_str());
      dialog->HitPButOK();
      return;
    }
}
