// segmentdialogscript.h - the segment properties dialog answered in tests: OK as it proposes
#pragma once

#include "oikit/ndwinlist.h"
#include "segments/editor/segmentpropertiesdialog.h"

// For an alarm: the open segment properties dialog gets OK.
inline void AcceptSegmentProperties(void*) {
  for (NDWin* win : NDTopLevelWindows())
    if (auto* dialog = dynamic_cast<DataeditSegmentPropertiesDialog*>(win)) {
      dialog->HitPButOK();
      return;
    }
}
