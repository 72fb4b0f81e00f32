// eyegridmeasurerow.cpp - a data set's row in the eye results grid: its unit captions, the
// out-of-sync colour of live data and the data set's fail marks
#include <cstdio>

#include "irisgauge/qzEYEDataMgr.h"
#include "irisgauge/qzEYEEnums.h"
#include "irisgauge/qzEYEGridWnd.h"
#include "irisgauge/qzEYEMeasModel.h"
#include "irisgauge/qzEYEMeasModelAttributes.h"
#include "qzframework/grid/qzGridRowActions.h"
#include "qzframework/qzMeasSetupBase.h"
#include "winlite/controls/tooltip.h"

namespace {


}  // namespace

CqzEYEGridRowMeasure::CqzEYEGridRowMeasure(CqzEYEGridWnd* window, CqzEYEDataMgr* data, int level, std::string text)
    : CqzMeasGridRowMeasure(window, data, level, std::move(text), "CqzEYEGridRowMeasure"),
      syncObserver_(this, &CqzEYEGridRowMeasure::UpdateSyncColors),
      unitsObserver_(this, &CqzEYEGridRowMeasure::UpdateUnitCaptions),
      passFailObserver_(this, &CqzEYEGridRowMeasure::UpdatePassFailBitmaps) {}

bool CqzEYEGridRowMeasure::IsCopyAvailable() { return Grid() && Grid()->Model() && Grid()->Model()->CanCopyData(); }
HRESULT CqzEYEGridRowMeasure::Copy(bool) { return data_ && data_->CopyAll() ? S_OK : S_FALSE; }
HRESULT CqzEYEGridRowMeasure::Delete(bool) { return data_ && data_->ClearCopied() ? S_OK : S_FALSE; }

bool CqzEYEGridRowMeasure::InsertRow() {
  CqzGridRowBase::InsertRow();
  CqzEYEMeasModel* model = Grid() ? Grid()->Model() : nullptr;
  if (model) {
    syncObserver_.ObserveOnly(&model->GetSyncStateSubject());
    unitsObserver_.ObserveOnly(&model->GetAttributes().GetConversionContext());
    unitsObserver_.Observe(&model->GetAttributes().GetThresholdUnits());
  }
  if (data_) {
    SetCellText(3, data_->IsCopied() ? "X" : "");
    passFailObserver_.ObserveOnly(&data_->GetPassFailResultsSubject());
    if (model) passFailObserver_.Observe(&model->GetRunState().Running());
  }
  return Update();
}

bool CqzEYEGridRowMeasure::Update() {
  UpdateSyncColors();
  UpdateUnitCaptions();
  UpdatePassFailBitmaps();
  return true;
}

void CqzEYEGridRowMeasure::UpdateSyncColors() {
  CqzEYEMeasModel* model = Grid() ? Grid()->Model() : nullptr;
  const bool outOfSync = model && !model->IsSynchronized() && data_ && !data_->IsCopied();
  for (int column = 0; column < 8; ++column) SetCellBackColor(column, outOfSync ? CqzEYEGridWnd::kOutOfSync : CqzEYEGridWnd::kButtonFace);
}

void CqzEYEGridRowMeasure::UpdateUnitCaptions() {
  CqzEYEMeasModel* model = Grid() ? Grid()->Model() : nullptr;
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

void CqzEYEGridRowMeasure::UpdatePassFailBitmaps() {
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

void CqzEYEGridRowMeasure::OnContextMenu(int column, winlite::HWND window) {
  if (column != 0 || !Grid()) return;
  CqzEYEMeasModel* model = Grid()->Model();
  NqzGridRowActions::TrackDataSetMenu(data_ ? data_->PopupMenu() : nullptr, model ? model->PopupMenu() : nullptr,
                                      window);
}
