// eyegridmeasurerow.cpp - a data set's row in the eye results grid: its unit captions, the
// out-of-sync colour of live data and the data set's fail marks
#include <cstdio>

#include "irisgauge/qzEYEDataMgr.h"
#include "irisgauge/qzEYEEnums.h"
#include "irisgauge/qzEYEGridWnd.h"
#include "irisgauge/qzEYEMeasModel.h"
#include "irisgauge/qzEYEMeasModelAttributes.h"
#include "qzframework/qzMeasSetupBase.h"
#include "winlite/controls/tooltip.h"

CqzEYEGridRowMeasure::CqzEYEGridRowMeasure(CqzEYEGridWnd* window, CqzEYEDataMgr* data, int level, std::string text)
    : CqzMeasGridRowMeasure(window, data, level, std::move(text), "CqzEYEGridRowMeasure") {}

HRESULT CqzEYEGridRowMeasure::Delete(bool) { return data_ && data_->ClearCopied() ? S_OK : S_FALSE; }

void CqzEYEGridRowMeasure::Follow() {
  CqzEYEMeasModel& model = *GridModel();
  FollowUnits({&model.GetAttributes().GetConversionContext(), &model.GetAttributes().GetThresholdUnits()});
  if (data_) FollowVerdicts({&data_->GetPassFailResultsSubject(), &model.GetRunState().Running()});
}

void CqzEYEGridRowMeasure::RefreshUnits() {
  CqzEYEMeasModel* model = GridModel();
  if (!model) return;
  const CqzConversionContext& context = model->GetAttributes().GetConversionContext().Value();
  char text[64];
  std::snprintf(text, sizeof text, "(%s %s)", context.IsRelativeDelay() ? "Rel." : "Abs.",
                context.unitType == Seconds ? "Time" : "UI");
  SetCellText(4, text);
  SetCellText(6, text);
  const std::int32_t units = model->GetAttributes().GetThresholdUnits().Value();
  std::snprintf(text, sizeof text, "(%s %s)", "Abs.", units == Volts ? "Volts" : units == Watts ? "Watts" : units == dBm ? "dBm" : "");
  SetCellText(5, text);
  SetCellText(7, text);
}

void CqzEYEGridRowMeasure::RefreshPassFail() {
  if (!data_ || !Grid()) return;
  CqzEYEMeasModel* model = Grid()->Model();
  const bool live = !data_->IsCopied() && model && model->GetRunState().IsRunning();
  const CqzEYEDataPassFailAnalysisResults& verdict = data_->GetPassFailResultsSubject().Value();
  const std::pair<int, bool> marks[] = {{0, verdict.Passed()},         {4, verdict.timeOpening},
                                        {5, verdict.thresholdOpening}, {6, verdict.sampleDelay},
                                        {7, verdict.sampleThreshold}};
  for (const auto& [column, passed] : marks)
    SetCellBitmap(column, live || passed ? nullptr : Grid()->FailBitmap(), 0);
}
