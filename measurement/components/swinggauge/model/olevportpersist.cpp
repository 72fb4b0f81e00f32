// olevportpersist.cpp - an output level port's record: its terminals by id and its values block
#include "qzframework/persist/qzStreamFields.h"
#include "swinggauge/qzOLEVDataMgr.h"

HRESULT CqzOLEVDataPort::PersistSave(IStream* stream, BOOL clearDirty, std::int32_t version) {
  try {
    CqzDataPortBase_t<IqzOLEVDataAnalysis>::PersistSave(stream, clearDirty, version);
    HRESULT result = SaveTerminals(stream);
    unsigned char block[LevelAnalysisValues::kBlockSize];
    values_.WriteBlock(block);
    if (SUCCEEDED(result)) result = NqzPersist::WriteBytes(stream, block, LevelAnalysisValues::kBlockSize);
    return result;
  } catch (...) {
    return E_FAIL;
  }
}

HRESULT CqzOLEVDataPort::PersistLoad(IStream* stream, std::int32_t version) {
  try {
    HRESULT result = CqzDataPortBase_t<IqzOLEVDataAnalysis>::PersistLoad(stream, version);
    if (SUCCEEDED(result))
      result = LoadTerminals(stream, [this](CqzOLEVDataTerminal* terminal) { AddTerminal(terminal); });
    unsigned char block[LevelAnalysisValues::kBlockSize];
    if (SUCCEEDED(result) && SUCCEEDED(result = NqzPersist::ReadBytes(stream, block, LevelAnalysisValues::kBlockSize)))
      values_ = LevelAnalysisValues::FromBlock(block);
    if (SUCCEEDED(result)) OnUpdateCalculations();
    return result;
  } catch (...) {
    return E_FAIL;
  }
}
