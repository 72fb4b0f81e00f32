// olevterminalpersist.cpp - an output level terminal's record: points, results block, colour
#include "qzframework/persist/qzStreamFields.h"
#include "swinggauge/qzOLEVDataMgr.h"
#include "swinggauge/qzOLEVMeasModel.h"

HRESULT CqzOLEVDataTerminal::SaveFields(IStream* stream, BOOL, std::int32_t) {
  const std::vector<CqzOLEVDataPoint>& points = analysis_.Points();
  HRESULT result = NqzPersist::Write(stream, std::int32_t(points.size()));
  for (const CqzOLEVDataPoint& point : points)
    if (SUCCEEDED(result)) result = point.PersistSave(stream);
  unsigned char block[LevelAnalysisValues::kBlockSize];
  analysis_.Values().WriteBlock(block);
  if (SUCCEEDED(result)) result = NqzPersist::WriteBytes(stream, block, LevelAnalysisValues::kBlockSize);
  if (SUCCEEDED(result)) result = NqzPersist::Write(stream, colour_.Value());
  return result;
}

HRESULT CqzOLEVDataTerminal::LoadFields(IStream* stream, std::int32_t) {
  std::int32_t count = 0;
  HRESULT result = NqzPersist::Read(stream, count);
  if (FAILED(result)) return result;
  // A count from the file sizes the points only when their bytes are there.
  if (count < 0) return NqzPersist::kDocfileCorrupt;
  result = NqzPersist::CheckCountFits(stream, std::uint64_t(count), CqzOLEVDataPoint::kRecordSize);
  if (FAILED(result)) return result;
  std::vector<CqzOLEVDataPoint>& points = analysis_.Points();
  points.clear();
  points.reserve(std::size_t(count));
  for (std::int32_t k = 0; k < count && SUCCEEDED(result); ++k) {
    CqzOLEVDataPoint point;
    result = point.PersistLoad(stream);
    if (SUCCEEDED(result)) points.push_back(point);
  }
  analysis_.CalculateDerivativeBER(CqzDataTerminalBase_t<IqzOLEVDataAnalysis>::IsCalculable());
  unsigned char block[LevelAnalysisValues::kBlockSize];
  if (SUCCEEDED(result) && SUCCEEDED(result = NqzPersist::ReadBytes(stream, block, LevelAnalysisValues::kBlockSize)))
    analysis_.Values() = LevelAnalysisValues::FromBlock(block);
  std::uint32_t colour = 0;
  if (SUCCEEDED(result) && SUCCEEDED(result = NqzPersist::Read(stream, colour))) colour_.SetValue(colour);
  NotifyDataUpdated();
  return result;
}
