// gridanalysisrow.cpp - a port's or terminal's row in the bit-error-ratio results grid: the
// values of the newest interval and of the accumulation with their verdicts, or why there are
// none; the reset button, menus and tips they share
#include <cstdio>

#include "errgauge/qzBERDataAnalysis.h"
#include "errgauge/qzBERGridWnd.h"
#include "errgauge/qzBERMeasModel.h"
#include "gridcolumns.h"
#include "winlite/controls/tooltip.h"

static_assert(CqzBERGridRowDataAnalysis::kColourColumn == CqzBERGridWnd::kColourColumn &&
              CqzBERGridRowDataAnalysis::kFirstValue == CqzBERGridWnd::kFirstValue);

bool CqzBERGridRowDataAnalysis::IsLive() const { return GetAnalysis() && !GetAnalysis()->IsCopied(); }

winlite::HBITMAP CqzBERGridRowDataAnalysis::GetCellImage(int column) const {
  return button_.Image(column, IsLive(), Grid());
}

bool CqzBERGridRowDataAnalysis::Update() {
  // The cells the values leave alone: tree, reset, show, resyncs, copy mark and colour.
  ResetCellColors(0, CqzBERGridWnd::kFirstValue);
  IqzBERDataAnalysis* analysis = GetAnalysis();
  CqzBERMeasModel* model = GridModel();
  if (!analysis || !model) return true;
  GetLogger().LogFormat(0, "CqzBERGridRowDataAnalysis::Update() -- %s", analysis->GetDisplayName().c_str());
  SetCellText(CqzBERGridWnd::kCopiedColumn, analysis->IsCopied() ? "X" : "");
  SetCellBitmap(CqzBERGridWnd::kResetColumn, GetCellImage(CqzBERGridWnd::kResetColumn), 0);
  SetCellBitmap(0, GetCellImage(0), 0);
  const int precision = model->GetAttributes().GetPrecision();
  constexpr int kFirst = CqzBERGridWnd::kFirstValue, kEnd = CqzBERGridWnd::kColumns;
  constexpr int kResync = CqzBERGridWnd::kResyncColumn;
  if (!analysis->IsPartOfCalculation() || !analysis->IsCalculable()) {
    const char* why = !analysis->IsPartOfCalculation() ? (analysis->IsEmpty() ? CqzBERGridWnd::kNoData : "")
                                                       : CqzBERGridWnd::kInvalid;
    FillCells(kFirst, kEnd, why);
    FillCells(kResync, kResync + 1, "0");
    return true;
  }
  FillCells(kFirst, kEnd, "");
  const CqzBERDataPassFailAnalysisResults verdict = analysis->GetPassFailSubject().Value();
  SetCellBitmap(0, verdict.AllPassed() ? nullptr : Grid()->FailBitmap(), 0);
  char text[64];
  std::snprintf(text, sizeof text, "%lu", static_cast<unsigned long>(analysis->GetNbrResyncs()));
  SetCellVerdict(kResync, text, verdict.ForField(NbrResyncs), Grid()->FailBitmap());
  for (const NqzBERGridColumns::Judged& judged : NqzBERGridColumns::kJudged) {
    if (judged.column == kResync) continue;
    std::snprintf(text, sizeof text, "%.*g", precision, analysis->GetFieldValue(judged.field));
    SetCellVerdict(judged.column, text, verdict.ForField(judged.field), Grid()->FailBitmap());
  }
  return true;
}

void CqzBERGridRowDataAnalysis::ChooseColour() {
  if (IqzBERDataAnalysis* analysis = GetAnalysis(); analysis && Grid()) analysis->OnPopupColor(Grid()->m_hWnd);
}

void CqzBERGridRowDataAnalysis::OnLButtonDown(int column, winlite::HWND) {
  button_.Press(*this, column, IsLive(), Grid(), true);
}

void CqzBERGridRowDataAnalysis::OnLButtonUp(int column, winlite::HWND) {
  if (button_.Press(*this, column, IsLive(), Grid(), false)) ResetCalculations();
}

void CqzBERGridRowDataAnalysis::ResetCalculations() {
  try {
    GetAnalysis()->ResetCalculations(false);
  } catch (...) {
    GetLogger().Log(9, "ResetCalculations - failed");
  }
}

std::string CqzBERGridRowDataAnalysis::GetToolTipText(int column) {
  const std::string text = GetCellText(column);
  if (std::string why = NqzGridTips::ForCellText(text); !why.empty()) return why;
  IqzBERDataAnalysis* analysis = GetAnalysis();
  if (analysis && (column == 0 || column == CqzBERGridWnd::kCopiedColumn)) {
    const std::string system = GridModel() ? GridModel()->GetPlugNPlay().GetAnalyzerSystem() : std::string();
    return NqzGridTips::ForObject(system, int(analysis->GetPortId()), int(analysis->GetTerminalId()),
                                  analysis->IsTerminal(), analysis->IsCopied());
  }
  if (column == CqzBERGridWnd::kColourColumn) return "Selects color of terminal on graph";
  return std::string();
}
