// olevportpersist.cpp - an output level port's record: its terminals by id and its values block
#include "qzframework/persist/qzStreamFields.h"
#include "swinggauge/qzOLEVDataMgr.h"

HRESULT CqzOLEVDataPort::PersistSave(IStream* stream, BOOL clearDirty, std::int32_t version) {
  try {
    CqzDataPortBase_t<IqzOLEVDataAnalysis>::PersistSave(stream, clearDirty, version);
    HRESULT result = NqzPersist::Write(stream, std::int32_t(terminals_.size()));
    for (const CqzOLEVDataTerminal* terminal : terminals_) {
      if (SUCCEEDED(result)) result = NqzPersist::Write(stream, terminal->GetPortId());
      if (SUCCEEDED(result)) result = NqzPersist::Write(stream, terminal->GetTerminalId());
    }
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
    std::int32_t count = 0;
    if (SUCCEEDED(result)) result = NqzPersist::Read(stream, count);
    if (SUCCEEDED(result) && count < 0) result = NqzPersist::kDocfileCorrupt;
    if (SUCCEEDED(result)) result = NqzPersist::CheckCountFits(stream, std::uint64_t(count), 8);
    for (std::int32_t k = 0; k < count && SUCCEEDED(result); ++k) {
      std::int32_t portId = 0, terminalId = 0;
      result = NqzPersist::Read(stream, portId);
      if (SUCCEEDED(result)) result = NqzPersist::Read(stream, terminalId);
      CqzOLEVDataTerminal* terminal = Model() != nullptr ? Model()->GetTerminal(portId, terminalId) : nullptr;
      if (SUCCEEDED(result) && terminal != nullptr) AddTerminal(terminal);
    }
    unsigned char block[LevelAnalysisValues::kBlockSize];
    if (SUCCEEDED(result) && SUCCEEDED(result = NqzPersist::ReadBytes(stream, block, LevelAnalysisValues::kBlockSize)))
      values_ = LevelAnalysisValues::FromBlock(block);
    if (SUCCEEDED(result)) OnUpdateCalculations();
    return result;
  } catch (...) {
    return E_FAIL;
  }
}
