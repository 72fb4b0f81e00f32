// blockdialogscript.h - the block properties dialog answered in tests: label "Cued", length 96, OK
#pragma once

#include "oikit/ndcontrols.h"
#include "oikit/ndwinlist.h"
#include "sequences/seqeditproperties.h"

// For an alarm: the open block properties dialog gets the label "Cued" and the length 96, then OK.
inline void AcceptBlockProperties(void*) {
  for (NDWin* win : NDTopLevelWindows())
    if (auto* dialog = dynamic_cast<SeqeditBlockPropertiesDialog*>(win)) {
      dynamic_cast<NDSTEd*>(dialog->GetNamedWgt("STEdBlockLabel"))->SetText("Cued");
      dynamic_cast<NDSTEd*>(dialog->GetNamedWgt("STEdBlockLength"))->SetText("96");
      dialog->HitPButOk();
      return;
    }
}
