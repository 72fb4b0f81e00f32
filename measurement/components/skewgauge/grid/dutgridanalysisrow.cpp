// dutgridanalysisrow.cpp - a port's or terminal's row in the output timing results grid: the
// timing and jitter values in the display unit with their verdicts, or why there are none;
// and the port row
#include <cstdio>

#include "qzframework/grid/qzGridCellWriters.h"
#include "qzframework/grid/qzGridRowActions.h"
#include "qzframework/qzPlugNPlayState.h"
#include "skewgauge/qzDUTDataPort.h"
#include "skewgauge/qzDUTGridWnd.h"
#include "skewgauge/qzDUTMeasModel.h"
#include "skewgauge/qzDUTMeasModelAttributes.h"

namespace {

using Verdict = CqzDUTDataPassFailAnalysisResults;

constexpr int kFirstValue = 4, kEnd = CqzDUTGridWnd::kColumns;

}  // namespace

bool CqzGridRowDataAnalysis::Update() {
  IqzDUTDataAnalysis* analysis = GetAnalysis();
  CqzDUTMeasModel* model = GridModel();
  if (!analysis || !model) return true;
  GetLogger().LogFormat(0, "CqzGridRowDataAnalysis::Update() -- %s", analysis->GetDisplayName().c_str());
  const CqzDUTDataFormatter::ConversionContext& context = model->GetDUTAttributes().GetContext();
  const CqzDUTDataFormatter formatter = analysis->GetDelayFormatter();
  const Verdict verdict = analysis->GetPassFailResults().Value();
  if (!ShowsValues(*analysis, model->GetPlugNPlayState().IsRunning(), kEnd)) return true;
  const auto time = [&](double seconds) {
    CqzDUTDataFormatter value(formatter);
    value.SetValueSeconds(seconds, context);
    return value.GetText(context, true);
  };
  // Values relative to the object's reference where the display is relative; the others as
  // spans, whatever the display.
  const auto span = [&](double seconds) { return CqzDUTDataFormatter(seconds, 0).GetText(context, true); };
  const auto judged = [&](int column, const std::string& text, Verdict::Verdict flag) {
    SetCellVerdict(column, text, verdict.Get(flag), Grid()->FailBitmap());
  };
  const auto failMark = [&] { SetCellBitmap(0, verdict.AllPassed() ? nullptr : Grid()->FailBitmap(), 0); };
  const bool clocked = analysis->IsClockReferenceValid();
  if (!analysis->IsCalculable()) {
    FillCells(kFirstValue, kEnd, CqzDUTGridWnd::kInvalid);
  } else {
    FillCells(kFirstValue, kEnd, "");
    failMark();
    judged(4, time(analysis->GetSampleDelay(false)), Verdict::kSampleDelay);
    judged(5, span(analysis->GetSkew()), Verdict::kSkew);
    const double margin = analysis->GetPhaseMargin();
    judged(6, margin >= 0 ? span(margin) : CqzDUTGridWnd::kNotApplicable, Verdict::kPhaseMargin);
    if (clocked) {
      judged(7, span(analysis->GetClockToDataOutMin()), Verdict::kClockToDataOutMin);
      judged(8, span(analysis->GetClockToDataOutMax()), Verdict::kClockToDataOutMax);
    }
    judged(10, span(analysis->GetJitterPtoP()), Verdict::kTotalJitterPtoP);
    judged(9, span(analysis->GetJitterRMS()), Verdict::kTotalJitterRMS);
    judged(11, time(analysis->GetJitterMean(false)), Verdict::kJitterMean);
  }
  if (!analysis->IsClock() && !clocked) FillCells(7, 9, CqzDUTGridWnd::kNoClock);
  if (analysis->IsQFactorValid()) {
    FillCells(12, kEnd, "");
    failMark();
    judged(12, span(analysis->GetRandomJitter()), Verdict::kRandomJitter);
    judged(13, span(analysis->GetDeterministicJitter()), Verdict::kDeterministicJitter);
    judged(14, span(analysis->GetEstTotalJitter()), Verdict::kEstTotalJitter);
  } else {
    FillCells(12, kEnd, CqzDUTGridWnd::kNotApplicable);
  }
  const std::int32_t left = analysis->GetLeftNrPts(), right = analysis->GetRightNrPts();
  SetCellText(15, NqzGridCells::FormatCount(left));
  SetCellText(17, NqzGridCells::FormatCount(right));
  char text[64];
  if (left > 1) {
    std::snprintf(text, sizeof text, "%.*G", int(context.precision), analysis->GetLeftRSquared());
    SetCellText(16, text);
  }
  if (right > 1) {
    std::snprintf(text, sizeof text, "%.*G", int(context.precision), analysis->GetRightRSquared());
    SetCellText(18, text);
  }
  return true;
}

CqzGridRowPort::CqzGridRowPort(CqzDUTGridWnd* window, CqzDUTDataPort* port, int level, std::string text)
    : CqzMeasGridRowPort(window, port, level, std::move(text), "CqzGridRowPort") {}

bool CqzGridRowPort::InsertRow() {
  CqzGridRowBase::InsertRow();
  if (CqzDUTMeasModel* model = GridModel(); object_ && model)
    Observe({&object_->GetCalculationsSubject(), &object_->GetPartOfCalculationSubject(), &object_->GetPassFailResults(),
             &model->GetDUTAttributes().GetConversionContext(), &model->GetPlugNPlayState().Running()});
  ResetCellColors(0, CqzDUTGridWnd::kColumns);
  return true;
}

bool CqzGridRowPort::Update() {
  const bool result = CqzGridRowDataAnalysis::Update();
  SetCellText(9, "");
  for (int column = 11; column < CqzDUTGridWnd::kColumns; ++column) SetCellText(column, "");
  return result;
}
