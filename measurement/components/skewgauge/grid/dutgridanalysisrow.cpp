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

CqzGridRowDataAnalysis::CqzGridRowDataAnalysis(CqzDUTGridWnd* window, int level, std::string text)
    : CqzGridRowBase(window, level, std::move(text)) {}

CqzDUTGridWnd* CqzGridRowDataAnalysis::Grid() const { return static_cast<CqzDUTGridWnd*>(Model()); }
CqzDUTMeasModel* CqzGridRowDataAnalysis::DutModel() const { return Grid() ? Grid()->Model() : nullptr; }

bool CqzGridRowDataAnalysis::IsCopyAvailable() { return DutModel() && DutModel()->CanCopyData(); }

bool CqzGridRowDataAnalysis::IsRememberedExpanded() const {
  const IqzDUTDataAnalysis* analysis = GetAnalysis();
  return !analysis || analysis->IsExpanded();
}

void CqzGridRowDataAnalysis::RememberExpanded(bool expanded) {
  if (IqzDUTDataAnalysis* analysis = GetAnalysis()) analysis->SetExpanded(expanded);
}

bool CqzGridRowDataAnalysis::Update() {
  IqzDUTDataAnalysis* analysis = GetAnalysis();
  CqzDUTMeasModel* model = DutModel();
  if (!analysis || !model) return true;
  logger_.LogFormat(0, "CqzGridRowDataAnalysis::Update() -- %s", analysis->GetDisplayName().c_str());
  const CqzDUTDataFormatter::ConversionContext& context = model->GetDUTAttributes().GetContext();
  const CqzDUTDataFormatter formatter = analysis->GetDelayFormatter();
  const Verdict verdict = analysis->GetPassFailResults().Value();
  SetCellText(3, analysis->IsCopied() ? "X" : "");
  SetCellBitmap(0, GetDefaultBitmap(0), 0);
  const bool live = model->GetPlugNPlayState().IsRunning() && !analysis->IsCopied();
  if (live || !analysis->IsPartOfCalculation()) {
    FillCells(kFirstValue, kEnd, analysis->IsEmpty() ? CqzDUTGridWnd::kNoData : "");
    return true;
  }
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

void CqzGridRowDataAnalysis::OnContextMenu(int column, winlite::HWND window) {
  IqzDUTDataAnalysis* analysis = GetAnalysis();
  if (!analysis) return;
  if (column == 2) return ChooseColour();
  if (column == 0) NqzGridRowActions::TrackAtCursor(analysis->PopupMenu(), window);
}

void CqzGridRowDataAnalysis::ChooseColour() {
  IqzDUTDataAnalysis* analysis = GetAnalysis();
  if (!analysis || !Grid()) return;
  std::uint32_t colour = analysis->GetColor();
  if (NqzGridRowActions::PickColour(Grid()->m_hWnd, colour)) analysis->SetColor(colour);
}

std::string CqzGridRowDataAnalysis::GetToolTipText(int column) {
  const std::string text = GetCellText(column);
  if (text == CqzDUTGridWnd::kNoClock)
    return "Values can not be calcuated because \nthere is no Clock for this port\nor the clock intersection is invalid";
  const IqzDUTDataAnalysis* analysis = GetAnalysis();
  if (!analysis) return text;
  const std::string system = DutModel() ? DutModel()->GetPlugNPlay().GetAnalyzerSystem() : std::string();
  return NqzGridRowActions::CellTip(text, column, system, *analysis);
}

CqzGridRowPort::CqzGridRowPort(CqzDUTGridWnd* window, CqzDUTDataPort* port, int level, std::string text)
    : CqzGridRowDataAnalysis(window, level, std::move(text)), port_(port) {}

IqzDUTDataAnalysis* CqzGridRowPort::GetAnalysis() const { return port_; }

HRESULT CqzGridRowPort::Copy(bool) {
  if (!port_ || !DutModel()) return S_FALSE;
  port_->SetMarkedForCopy(true, true);
  DutModel()->CopyDataToClipboard();
  return S_OK;
}

bool CqzGridRowPort::InsertRow() {
  CqzGridRowBase::InsertRow();
  CqzDUTMeasModel* model = DutModel();
  observer_.SetCallback(this, &CqzGridRowPort::OnChanged);
  if (port_ && model) {
    observer_.Observe(&port_->GetCalculationsSubject());
    observer_.Observe(&port_->GetPartOfCalculationSubject());
    observer_.Observe(&port_->GetPassFailResults());
    observer_.Observe(&model->GetDUTAttributes().GetConversionContext());
    observer_.Observe(&model->GetPlugNPlayState().Running());
  }
  ResetCellColors(0, CqzDUTGridWnd::kColumns);
  return true;
}

bool CqzGridRowPort::Update() {
  const bool result = CqzGridRowDataAnalysis::Update();
  SetCellText(9, "");
  for (int column = 11; column < CqzDUTGridWnd::kColumns; ++column) SetCellText(column, "");
  return result;
}

void CqzGridRowPort::OnLButtonDown(int column, winlite::HWND) {
  if (column == 2) ChooseColour();
}

winlite::COLORREF CqzGridRowPort::GetDefaultBackColor(int column) {
  if (column == 2 || column == 9 || column >= 11) return CqzDUTGridWnd::kButtonFace;
  if (column <= 3) return CqzDUTGridWnd::kPortBackground;
  return port_ && port_->IsPartOfCalculation() ? CqzDUTGridWnd::kPortBackground : CqzDUTGridWnd::kButtonFace;
}
