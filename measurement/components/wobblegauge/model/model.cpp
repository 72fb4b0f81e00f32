// model.cpp - the spectral-jitter model's parts, its errors and the progress reports of its
// terminals
#include "wobblegauge/qzSPECJITMeasModel.h"

#include "wobblegauge/qzMeasureSpectralJitter.h"
#include "wobblegauge/qzSPECJITErrors.h"

CqzSPECJITMeasModel::CqzSPECJITMeasModel(const QzPlatformCalls& calls, const QzSJCalls& sj)
    : CqzComponentModel_t("CqzSPECJITMeasModel", kSpecJitHelpId) {
  MakeParts(calls, sj);
}

void CqzSPECJITMeasModel::SetLastError(std::int32_t code, const std::string& detail) {
  SetLastMeasError(code, NqzSPECJIT::MessageText(code) + detail);
}

CLSID CqzSPECJITMeasModel::GetClassId() { return kMeasureSpectralJitterClsid; }

// The parts go while this class's own members still exist; the base destructors run only after
// this body.
CqzSPECJITMeasModel::~CqzSPECJITMeasModel() { ReleaseParts(); }

double CqzSPECJITMeasModel::GetTotalPointCount() {
  double count = 0;
  for (const CqzSPECJITDataTerminal& terminal : GetDataMgr().GetTerminalList())
    count += static_cast<double>(terminal.GetSpectrum().points.size());
  return count;
}

void CqzSPECJITMeasModel::ReportProgress(const std::string& text, std::int32_t type, double value) {
  progressText_ = text;
  progressType_ = type;
  progressValue_ = value;
  // Raised last, so whoever reacts to the count finds the text, type and value of the same report;
  // it also changes when a report equals the one before, which the three fields alone would not
  // show.
  progressCount_.SetValue(progressCount_.Value() + 1);
}
