// dutgridmeasurerow.cpp - a data set's row in the output timing results grid: its unit captions,
// the out-of-sync colour of live data and the set's fail marks
#include <cstdio>
#include <utility>

#include "qzframework/persist/qzCopiedData.h"
#include "qzframework/qzPlugNPlayState.h"
#include "skewgauge/qzDUTDataMgr.h"
#include "skewgauge/qzDUTGridWnd.h"
#include "skewgauge/qzDUTMeasModel.h"
#include "skewgauge/qzDUTMeasModelAttributes.h"

namespace {

using Verdict = CqzDUTDataPassFailAnalysisResults;

// The value columns that carry a verdict and the verdict each carries.
constexpr std::pair<int, Verdict::Verdict> kJudgedColumns[] = {
    {4, Verdict::kSampleDelay},        {5, Verdict::kSkew},           {6, Verdict::kPhaseMargin},
    {7, Verdict::kClockToDataOutMin},  {8, Verdict::kClockToDataOutMax}, {9, Verdict::kTotalJitterRMS},
    {10, Verdict::kTotalJitterPtoP},   {11, Verdict::kJitterMean},    {12, Verdict::kRandomJitter},
    {13, Verdict::kDeterministicJitter}, {14, Verdict::kEstTotalJitter},
};

}  // namespace

CqzGridRowMeasure::CqzGridRowMeasure(CqzDUTGridWnd* window, CqzDUTDataMgr* data, int level, std::string text)
    : CqzMeasGridRowMeasure(window, data, level, std::move(text), "CqzGridRowMeasure") {}

HRESULT CqzGridRowMeasure::Delete(bool) {
  CqzDUTMeasModel* model = Grid() ? Grid()->Model() : nullptr;
  if (!data_ || !data_->IsCopied() || !model) return S_FALSE;
  // The rows are rebuilt when the lists change: this row is gone on return.
  NqzCopiedData::Remove(*model, model->GetCopiedData(), *data_);
  return S_OK;
}

void CqzGridRowMeasure::Follow() {
  CqzDUTMeasModel& model = *GridModel();
  FollowUnits({&model.GetDUTAttributes().GetConversionContext()});
  if (data_) FollowVerdicts({&data_->GetPassFailResultsSubject(), &model.GetPlugNPlayState().Running()});
}

void CqzGridRowMeasure::RefreshSyncColours() {
  const winlite::COLORREF colour = SyncBackColour();
  for (int column = 0; column < CqzDUTGridWnd::kColumns; ++column) {
    SetCellTextColor(column, 0);
    SetCellBackColor(column, colour);
  }
}

void CqzGridRowMeasure::RefreshUnits() {
  CqzDUTMeasModel* model = GridModel();
  if (!model) return;
  const CqzDUTDataFormatter::ConversionContext& context = model->GetDUTAttributes().GetContext();
  char text[64];
  std::snprintf(text, sizeof text, "(%s %s)", context.IsRelative() ? "Rel." : "Abs.", context.timingUnit != 0 ? "Time" : "UI");
  for (int column = 4; column <= 14; ++column) SetCellText(column, text);
  for (int column = 15; column <= 18; ++column) SetCellText(column, "");
}

void CqzGridRowMeasure::RefreshPassFail() {
  if (!data_ || !Grid()) return;
  CqzDUTMeasModel* model = Grid()->Model();
  const bool live = !data_->IsCopied() && model && model->GetPlugNPlayState().IsRunning();
  const Verdict& verdict = data_->GetPassFailResultsSubject().Value();
  SetCellBitmap(0, live || verdict.AllPassed() ? nullptr : Grid()->FailBitmap(), 0);
  for (const auto& [column, flag] : kJudgedColumns)
    SetCellBitmap(column, live || verdict.Get(flag) ? nullptr : Grid()->FailBitmap(), 0);
}
