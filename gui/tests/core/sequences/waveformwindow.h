// waveformwindow.h - the waveform window that a block menu opened in tests: the block it shows,
// the window closed again
#pragma once

#include "oikit/ndwinlist.h"
#include "panelcore/instanceinfo.h"
#include "resultwin/wavewin.h"

// The block of the open waveform window, 0 when none is open or it shows no sequence block;
// the window is closed and deleted.
inline unsigned long CloseOpenedWaveformBlock() {
  WavewinWaveWin* waveform = nullptr;
  for (NDWin* opened : NDTopLevelWindows())
    if (auto* candidate = dynamic_cast<WavewinWaveWin*>(opened)) waveform = candidate;
  if (waveform == nullptr) return 0;
  auto* key = dynamic_cast<SequenceBlockInstanceInfo*>(waveform->GetInstanceInfo());
  const unsigned long block = key != nullptr ? key->GetBlockNum() : 0;
  waveform->Terminate();
  delete waveform;
  return block;
}
