// gridmeasurerow.cpp - a measurement's row in the spectral-jitter results grid: the unit line of
// the table, the out-of-sync colour of live data and the measurement's fail marks
#include "qzframework/persist/qzCopiedData.h"
#include "wobblegauge/qzSPECJITDataMgr.h"
#include "wobblegauge/qzSPECJITGridWnd.h"
#include "wobblegauge/qzSPECJITMeasModel.h"
#include "wobblegauge/qzSPECJITMeasModelAttributes.h"
#include "winlite/controls/tooltip.h"

namespace {

const char* UnitText(CqzSPECJITMeasModelAttributes& a) {
  return a.GetDisplayPowerUnits().Value() == PowerDB ? "(dB)" : "(lin)";
}

}  // namespace

CqzSPECJITGridRowMeasure::CqzSPECJITGridRowMeasure(CqzSPECJITGridWnd* window, CqzSPECJITDataMgr* data, int level,
                                                   std::string text)
    : CqzMeasGridRowMeasure(window, data, level, std::move(text), "CqzGridRowMeasure"),
      rangesObserver_(this, &CqzSPECJITGridRowMeasure::ApplyRangeUnitTexts) {}

HRESULT CqzSPECJITGridRowMeasure::Delete(bool) {
  CqzSPECJITMeasModel* model = GridModel();
  // Nothing is removed if deletion is not available or the model is gone, and the caller learns it
  // from S_FALSE, which is still a success code to SUCCEEDED().
  if (!IsDeleteAvailable() || !model) return S_FALSE;
  // The grid rebuilds its rows on the way out: nothing of this row is touched after.
  return NqzCopiedData::Remove(*model, model->GetCopiedData(), *data_) ? S_OK : S_FALSE;
}

// The model is dereferenced unchecked, so this may run only once the grid has one. The ranges have
// an observer of their own because they affect just the eight range cells, not the whole unit
// line.
void CqzSPECJITGridRowMeasure::Follow() {
  CqzSPECJITMeasModel& model = *GridModel();
  FollowUnits({&model.GetAttributes().GetDisplayPowerUnits()});
  rangesObserver_.ObserveOnly(&model.GetAttributes().GetFreqRanges());
  // The run state is followed together with the verdicts because RefreshPassFail() withholds marks
  // while a run is on.
  if (data_) FollowVerdicts({&data_->GetPassFailResults(), &model.GetRunState().Running()});
}

void CqzSPECJITGridRowMeasure::RefreshSyncColours() {
  const winlite::COLORREF colour = SyncBackColour();
  for (int column = 0; column < CqzSPECJITGridWnd::kColumns; ++column) {
    // The text colour is reset along with the background, so the whole row, hidden columns
    // included, has one uniform look in either state.
    SetCellTextColor(column, CqzSPECJITGridWnd::kPassText);
    SetCellBackColor(column, colour);
  }
}

void CqzSPECJITGridRowMeasure::RefreshUnits() {
  CqzSPECJITMeasModel* model = GridModel();
  if (!model) return;
  const std::string unit = UnitText(model->GetAttributes());
  // The bit error rate has no unit, so its cell in the unit line holds just a space.
  SetCellText(4, " ");
  SetCellText(5, unit);
  SetCellText(6, unit);
  ApplyRangeUnitTexts();
  // All 16 pairs are filled, however many are on display. The grid hides the surplus by giving the
  // columns zero width, so raising the count needs no new unit texts.
  for (int k = 0; k < 16; ++k) {
    SetCellText(CqzSPECJITGridWnd::kFirstTopColumn + 2 * k, "(Hz)");
    SetCellText(CqzSPECJITGridWnd::kFirstTopColumn + 2 * k + 1, unit);
  }
}

// Called both for a change of units and for a change of ranges, as each text joins the two: a
// range measured by its peak reads "peak (dB)". The limit of 8 keeps a longer list of ranges out
// of the dominant-frequency columns.
void CqzSPECJITGridRowMeasure::ApplyRangeUnitTexts() {
  CqzSPECJITMeasModel* model = GridModel();
  if (!model) return;
  CqzSPECJITMeasModelAttributes& a = model->GetAttributes();
  const CqzSPECJITFreqRangeAttributes& ranges = a.GetFreqRanges().Value();
  for (int i = 0; i < ranges.GetCount() && i < 8; ++i)
    SetCellText(CqzSPECJITGridWnd::kFirstRangeColumn + i,
                std::string(ranges.GetRangePowerType(i) == FRP_PeakPower ? "peak " : "total ") + UnitText(a));
}

void CqzSPECJITGridRowMeasure::RefreshPassFail() {
  CqzSPECJITMeasModel* model = GridModel();
  if (!data_ || !model) return;
  // While a run is on, the verdict of live data belongs to the previous result, so it is held
  // back. Copied data keep theirs.
  const bool held = model->GetRunState().IsRunning() && !data_->IsCopied();
  const CqzSPECJITDataPassFailAnalysisResults& verdict = data_->GetPassFailResults().Value();
  const auto mark = [this](int column, bool pass) {
    // A null bitmap removes a mark, so a column that passes again loses its old one.
    SetCellBitmap(column, pass ? nullptr : Grid()->FailBitmap(), 0);
  };
  mark(0, held || verdict.AllPass());
  mark(4, held || verdict.berPass);
  mark(5, held || verdict.totalPowerPass);
  mark(6, held || verdict.noisePowerPass);
  for (int i = 0; i < 8; ++i) mark(CqzSPECJITGridWnd::kFirstRangeColumn + i, verdict.freqRangePass[i]);
}

std::string CqzSPECJITGridRowMeasure::GetToolTipText(int column) {
  // The state is read back from the background that RefreshSyncColours() gave the cell. The tip
  // therefore depends on that colour being used for nothing else in this row.
  if (GetCellBackColor(column) == CqzSPECJITGridWnd::kOutOfSync)
    return "Measurement data is out of sync with measurement properties, \n please re-run the measurement";
  return GetCellText(column);
}
