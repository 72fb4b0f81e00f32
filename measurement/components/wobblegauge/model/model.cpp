// model.cpp - the spectral-jitter model's parts, their wiring behind the gatekeeper and the
// progress reports of its terminals
#include "wobblegauge/qzSPECJITMeasModel.h"

#include "wobblegauge/qzSPECJITControlIds.h"
#include "wobblegauge/qzSPECJITErrors.h"

CqzSPECJITMeasModel::Parts::Parts(CqzSPECJITMeasModel& model, const QzPlatformCalls& calls, const QzSJCalls& sj)
    : plug(&model, calls, sj), measMgr(model, plug), setup(model) {}

CqzSPECJITMeasModel::CqzSPECJITMeasModel(const QzPlatformCalls& calls, const QzSJCalls& sj)
    : CqzMeasModelBase("CqzSPECJITMeasModel"), parts_(*this, calls, sj) {
  SetDefaultHelpId(kSpecJitHelpId);
  parts_.dataMgr.SetModel(this);
}

void CqzSPECJITMeasModel::SetLastError(std::int32_t code, const std::string& detail) {
  SetLastMeasError(code, NqzSPECJIT::MessageText(code) + detail);
}

CLSID CqzSPECJITMeasModel::GetClassId() { return kMeasureSpectralJitterClsid; }

CqzSPECJITMeasModel::~CqzSPECJITMeasModel() {
  // Ports and terminals first, while the attributes they observe still exist.
  parts_.copied.clear();
  parts_.dataMgr.RemoveAll();
}

HRESULT CqzSPECJITMeasModel::Initalize() {
  GateModelSubjects();
  parts_.dataMgr.Initalize();
  LockUpdates(false);
  return S_OK;
}

void CqzSPECJITMeasModel::Finalize() {
  parts_.dataMgr.Finalize();
  for (CqzSPECJITDataMgr& copied : parts_.copied) copied.Finalize();
}

double CqzSPECJITMeasModel::GetTotalPointCount() {
  double count = 0;
  for (const CqzSPECJITDataTerminal& terminal : parts_.dataMgr.GetTerminalList())
    count += static_cast<double>(terminal.GetSpectrum().points.size());
  return count;
}

void CqzSPECJITMeasModel::ReportProgress(const std::string& text, std::int32_t type, double value) {
  progressText_ = text;
  progressType_ = type;
  progressValue_ = value;
  progressCount_.SetValue(progressCount_.Value() + 1);
}
