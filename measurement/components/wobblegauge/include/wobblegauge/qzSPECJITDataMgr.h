// qzSPECJITDataMgr.h - the spectral-jitter data of one measurement: its ports and terminals and
// the measurement's combined verdicts
#pragma once

#include <cstdint>
#include <string>

#include "qzframework/qzDataMgrBase.h"
#include "wobblegauge/qzSPECJITDataPort.h"
#include "wobblegauge/qzSPECJITDataTerminal.h"

class CqzSPECJITMeasModel;

class CqzSPECJITDataMgr
    : public CqzDataMgrBase_t<CqzSPECJITDataMgr, CqzSPECJITMeasModel, CqzSPECJITDataPort, CqzSPECJITDataTerminal> {
 public:
  static constexpr const char* kClassName = "CqzSPECJITDataMgr";
  using PassFailSubject = NqzTools::CqzClassSubject<CqzSPECJITDataPassFailAnalysisResults>;

  CqzSPECJITDataMgr();
  ~CqzSPECJITDataMgr() override;

  HRESULT PersistLoad(IStream* stream, std::int32_t version) override;
  HRESULT PersistSave(IStream* stream, BOOL clearDirty, std::int32_t version) override;
  // Follows every port's and terminal's verdicts into the measurement's.
  void Initalize() override;
  void Finalize() override;
  void OnPortAdded(CqzSPECJITDataPort& port) override;
  void OnTerminalAdded(CqzSPECJITDataTerminal& terminal) override;

  // The AND of the verdicts of every terminal and port that takes part in the calculation.
  void RecomputePassFail();
  PassFailSubject& GetPassFailResults() { return passFail_; }

 private:
  CqzLogger logger_{"CqzSPECJITDataMgr"};
  NqzTools::CqzObserverImpl<CqzSPECJITDataMgr> observer_;
  PassFailSubject passFail_;
};
