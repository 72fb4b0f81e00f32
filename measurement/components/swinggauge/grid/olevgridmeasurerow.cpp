// olevgridmeasurerow.cpp - a data set's row in the output level results grid: the unit captions of
// the value columns, the out-of-sync colour of live data and the set's fail marks
#include <utility>

#include "olevgridcells.h"
#include "qzframework/grid/qzGridRowActions.h"
#include "qzframework/qzPlugNPlayState.h"
#include "swinggauge/qzOLEVGridWnd.h"
#include "swinggauge/qzOLEVMeasModel.h"

namespace {

using namespace NqzOLEVGridCells;

// "(Volts)", "(Watts)" or "(dBm)"; "()" for units there are none of.
std::string LevelCaption(std::int32_t units) {
  constexpr const char* kCaptions[] = {"(Volts)", "(Watts)", "(dBm)"};
  return units >= 0 && units < 3 ? kCaptions[units] : "()";
}

}  // namespace

CqzGridRowMeasure::CqzGridRowMeasure(CqzOLEVGridWnd* window, CqzOLEVDataMgr* data, int level, std::string text)
    : CqzMeasGridRowMeasure(window, data, level, std::move(text), "CqzGridRowMeasure"),
      syncObserver_(this, &CqzGridRowMeasure::UpdateSyncColours),
      unitsObserver_(this, &CqzGridRowMeasure::UpdateUnitCaptions),
      passFailObserver_(this, &CqzGridRowMeasure::UpdatePassFailMarks) {}

CqzOLEVMeasModel* CqzGridRowMeasure::OlevModel() const { return Grid() ? Grid()->Model() : nullptr; }

bool CqzGridRowMeasure::IsCopyAvailable() { return OlevModel() && OlevModel()->IsIdle(); }

HRESULT CqzGridRowMeasure::Copy(bool) {
  if (!data_) return S_FALSE;
  data_->CopyAll();
  return S_OK;
}

HRESULT CqzGridRowMeasure::Delete(bool) {
  // The rows are rebuilt when the lists change: this row is gone on return.
  return data_ && data_->ClearCopy() ? S_OK : S_FALSE;
}

bool CqzGridRowMeasure::InsertRow() {
  CqzGridRowBase::InsertRow();
  if (CqzOLEVMeasModel* model = OlevModel()) {
    syncObserver_.Observe(&model->GetSyncStateSubject());
    unitsObserver_.Observe(&model->GetAttributes().GetThresholdUnits());
    unitsObserver_.Observe(&model->GetAttributes().GetRatioUnits());
    if (data_) passFailObserver_.Observe(&model->GetPlugNPlayState().Running());
  }
  if (data_) {
    SetCellText(3, data_->IsCopied() ? "X" : "");
    passFailObserver_.Observe(&data_->GetPassFailResultsSubject());
  }
  return Update();
}

bool CqzGridRowMeasure::Update() {
  UpdateSyncColours();
  UpdatePassFailMarks();
  UpdateUnitCaptions();
  return true;
}

void CqzGridRowMeasure::UpdateSyncColours() {
  CqzOLEVMeasModel* model = OlevModel();
  const bool outOfSync = model && !model->IsSynchronized() && data_ && !data_->IsCopied();
  for (int column = 0; column < CqzOLEVGridWnd::kColumns; ++column)
    SetCellBackColor(column, outOfSync ? CqzOLEVGridWnd::kOutOfSync : CqzOLEVGridWnd::kButtonFace);
}

void CqzGridRowMeasure::UpdateUnitCaptions() {
  CqzOLEVMeasModel* model = OlevModel();
  if (!model) return;
  const std::string level = LevelCaption(model->GetAttributes().GetThresholdUnits().Value());
  const std::string ratio = model->GetAttributes().GetRatioUnits().Value() == RatioDB ? "(dB)" : "";
  for (const Cell& cell : kCells) {
    if (cell.kind == Kind::kLevel) SetCellText(cell.column, level);
    if (cell.kind == Kind::kRatio) SetCellText(cell.column, ratio);
  }
}

void CqzGridRowMeasure::UpdatePassFailMarks() {
  if (!data_ || !Grid()) return;
  CqzOLEVMeasModel* model = OlevModel();
  const bool suppressed = !data_->IsCopied() && model && model->GetPlugNPlayState().IsRunning();
  const Verdict& verdict = data_->GetPassFailResultsSubject().Value();
  SetCellBitmap(0, suppressed || verdict.AllPassed() ? nullptr : Grid()->FailBitmap(), 0);
  for (const Cell& cell : kCells)
    if (cell.flag != kUnjudged)
      SetCellBitmap(cell.column, suppressed || verdict.Get(cell.flag) ? nullptr : Grid()->FailBitmap(), 0);
}

void CqzGridRowMeasure::OnContextMenu(int column, winlite::HWND window) {
  CqzOLEVMeasModel* model = OlevModel();
  if (column != 0) return;
  NqzGridRowActions::TrackDataSetMenu(data_ ? data_->PopupMenu() : nullptr, model ? model->PopupMenu() : nullptr,
                                      window);
}
