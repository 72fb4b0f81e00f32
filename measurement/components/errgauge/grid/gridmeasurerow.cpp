// gridmeasurerow.cpp - a data set's row in the bit-error-ratio results grid: the out-of-sync
// colour of live data, the set's fail marks and its reset button
#include "errgauge/qzBERDataMgr.h"
#include "gridcolumns.h"
#include "errgauge/qzBERGridWnd.h"
#include "errgauge/qzBERMeasModel.h"
#include "qzframework/grid/qzGridRowActions.h"
#include "winlite/controls/tooltip.h"

CqzBERGridRowMeasure::CqzBERGridRowMeasure(CqzBERGridWnd* window, CqzBERDataMgr* data, int level, std::string text)
    : CqzGridRowBase(window, level, std::move(text)),
      syncObserver_(this, &CqzBERGridRowMeasure::RefreshColours),
      resultsObserver_(this, &CqzBERGridRowMeasure::RefreshPassFail),
      data_(data) {}

CqzBERGridWnd* CqzBERGridRowMeasure::Grid() const { return static_cast<CqzBERGridWnd*>(Model()); }

bool CqzBERGridRowMeasure::IsLive() const { return data_ && !data_->IsCopied(); }

bool CqzBERGridRowMeasure::IsOutOfSync() const {
  CqzBERMeasModel* model = Grid() ? Grid()->Model() : nullptr;
  return model && !model->IsSynchronized() && IsLive();
}

bool CqzBERGridRowMeasure::IsRememberedExpanded() const { return !data_ || data_->IsExpanded(); }

void CqzBERGridRowMeasure::RememberExpanded(bool expanded) {
  if (data_) data_->SetExpanded(expanded);
}

bool CqzBERGridRowMeasure::InsertRow() {
  CqzGridRowBase::InsertRow();
  CqzBERMeasModel* model = Grid() ? Grid()->Model() : nullptr;
  if (model) syncObserver_.Observe(&model->GetSyncStateSubject());
  if (data_) {
    resultsObserver_.Observe(&data_->GetPassFailSubject());
    if (model) resultsObserver_.Observe(&model->GetPlugNPlayState().Running());
    SetCellText(CqzBERGridWnd::kCopiedColumn, data_->IsCopied() ? "X" : "");
  }
  return Update();
}

bool CqzBERGridRowMeasure::Update() {
  RefreshColours();
  RefreshPassFail();
  return true;
}

void CqzBERGridRowMeasure::RefreshColours() {
  const winlite::COLORREF back = IsOutOfSync() ? CqzBERGridWnd::kOutOfSync : CqzBERGridWnd::kButtonFace;
  for (int column = 0; column < CqzBERGridWnd::kColumns; ++column) SetCellBackColor(column, back);
}

void CqzBERGridRowMeasure::RefreshPassFail() {
  if (!data_ || !Grid()) return;
  const CqzBERDataPassFailAnalysisResults& verdict = data_->GetPassFailSubject().Value();
  SetCellBitmap(0, verdict.AllPassed() ? nullptr : Grid()->FailBitmap(), 0);
  for (const NqzBERGridColumns::Judged& judged : NqzBERGridColumns::kJudged)
    SetCellBitmap(judged.column, verdict.ForField(judged.field) ? nullptr : Grid()->FailBitmap(), 0);
  SetCellBitmap(CqzBERGridWnd::kResetColumn, GetCellImage(CqzBERGridWnd::kResetColumn), 0);
}

winlite::HBITMAP CqzBERGridRowMeasure::GetCellImage(int column) const { return button_.Image(column, IsLive(), Grid()); }

void CqzBERGridRowMeasure::OnContextMenu(int column, winlite::HWND window) {
  CqzBERMeasModel* model = Grid() ? Grid()->Model() : nullptr;
  if (column != 0 || !model) return;
  NqzGridRowActions::TrackDataSetMenu(data_ ? data_->PopupMenu() : nullptr, model->PopupMenu(), window);
}

void CqzBERGridRowMeasure::OnLButtonDown(int column, winlite::HWND) { button_.Press(*this, column, IsLive(), Grid(), true); }

void CqzBERGridRowMeasure::OnLButtonUp(int column, winlite::HWND) {
  if (!button_.Press(*this, column, IsLive(), Grid(), false)) return;
  try {
    data_->ResetMeasCalculations(false);
  } catch (...) {
    logger_.Log(9, "ResetMeasCalculations - failed");
  }
}

std::string CqzBERGridRowMeasure::GetToolTipText(int column) {
  if (IsOutOfSync())
    return "Measurement data is out of sync with measurement properties, \n please re-run the measurement";
  if (column == CqzBERGridWnd::kResetColumn) return "Reset Measurement";
  return GetCellText(column);
}
