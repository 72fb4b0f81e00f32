// olevportpersist.cpp - an output level port's record: its terminals by id and its values block
#include "qzframework/persist/qzStreamFields.h"
#include "swinggauge/qzOLEVDataMgr.h"

// Stores a port as its terminals followed by a fixed-size block of values, and reads them back in
// the same order. A failed step skips the later ones and its result is returned.
HRESULT CqzOLEVDataPort::SaveFields(IStream* stream, BOOL, std::int32_t) {
  HRESULT result = SaveTerminals(stream);
  unsigned char block[LevelAnalysisValues::kBlockSize];
  values_.WriteBlock(block);
  if (SUCCEEDED(result)) result = NqzPersist::WriteBytes(stream, block, LevelAnalysisValues::kBlockSize);
  return result;
}

HRESULT CqzOLEVDataPort::LoadFields(IStream* stream, std::int32_t) {
  HRESULT result = LoadTerminals(stream, [this](CqzOLEVDataTerminal* terminal) { AddTerminal(terminal); });
  unsigned char block[LevelAnalysisValues::kBlockSize];
  if (SUCCEEDED(result) && SUCCEEDED(result = NqzPersist::ReadBytes(stream, block, LevelAnalysisValues::kBlockSize)))
    values_ = LevelAnalysisValues::FromBlock(block);
  // Needs the terminals in place. With an idle model the port is recalculated from them; without
  // one the values from the block stand as loaded.
  if (SUCCEEDED(result)) OnUpdateCalculations();
  return result;
}
