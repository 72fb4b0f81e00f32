// olevterminalpersist.cpp - an output level terminal's record: points, results block, colour
#include "qzframework/persist/qzStoredLists.h"
#include "qzframework/persist/qzStreamFields.h"
#include "swinggauge/qzOLEVDataMgr.h"
#include "swinggauge/qzOLEVMeasModel.h"

// Stores a terminal as its points, its results block and its colour, and reads them back in that
// order, stopping at the first failure. The derivative is not part of the record.
HRESULT CqzOLEVDataTerminal::SaveFields(IStream* stream, BOOL, std::int32_t) {
  HRESULT result = NqzPersist::SavePoints(stream, analysis_.Points());
  unsigned char block[LevelAnalysisValues::kBlockSize];
  analysis_.Values().WriteBlock(block);
  if (SUCCEEDED(result)) result = NqzPersist::WriteBytes(stream, block, LevelAnalysisValues::kBlockSize);
  if (SUCCEEDED(result)) result = NqzPersist::Write(stream, colour_.Value());
  return result;
}

HRESULT CqzOLEVDataTerminal::LoadFields(IStream* stream, std::int32_t) {
  HRESULT result = NqzPersist::LoadPoints(stream, analysis_.Points(), CqzOLEVDataPoint::kRecordSize);
  // Rebuilt from the points, since it is not stored. This happens even after a failed read, so
  // that the derivative matches the points now held.
  analysis_.CalculateDerivativeBER(CqzDataTerminalBase_t<IqzOLEVDataAnalysis>::IsCalculable());
  unsigned char block[LevelAnalysisValues::kBlockSize];
  if (SUCCEEDED(result) && SUCCEEDED(result = NqzPersist::ReadBytes(stream, block, LevelAnalysisValues::kBlockSize)))
    analysis_.Values() = LevelAnalysisValues::FromBlock(block);
  if (SUCCEEDED(result)) result = NqzPersist::ReadInto(stream, colour_);
  // Sent on failure too, because the points may already have been replaced when a later field
  // fails.
  NotifyDataUpdated();
  return result;
}
