// sequencemodelinstall.h - tests that need the GUI's sequence model: the port information made
// again with the model's entries, its loop levels read, and everything put back after the test
#pragma once

#include "basetypes/conditionlist.h"
#include "panelcore/portinfo.h"
#include "sequences/csequence.h"

// The model, installed with its loop levels; null when the port information has none or the
// loop levels cannot be read (the conditions tell why).
//   CSequence* sequence = InstallSequenceModel(conditions);
//   ...
//   RemoveSequenceModel();
inline CSequence* InstallSequenceModel(ConditionList& conditions) {
  CPortInfo::End();
  CSequence::RegisterNeighbours();
  CPortInfo::Init();
  CSequence* sequence = CPortInfo::GetSequence();
  if (sequence == nullptr || CSequence::InitNumLoopLevels(conditions) != 0) return nullptr;
  return sequence;
}

// The port information back without the model, the loop levels and the block clipboard gone.
inline void RemoveSequenceModel() {
  CSequence::EndNumLoopLevels();
  CSequence::ClearClipboard();
  CPortInfo::End();
  CPortInfo::SetSequenceEntryPoints({});
  CPortInfo::Init();
}
