// olevgridmeasurerow.cpp - a data set's row in the output level results grid: the unit captions of
// the value columns, the out-of-sync colour of live data and the set's fail marks
#include <utility>

#include "olevgridcells.h"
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
    : CqzMeasGridRowMeasure(window, data, level, std::move(text), "CqzGridRowMeasure") {}

bool CqzGridRowMeasure::IsCopyAvailable() { return GridModel() && GridModel()->IsIdle(); }

HRESULT CqzGridRowMeasure::Delete(bool) {
  // The rows are rebuilt when the lists change: this row is gone on return.
  return data_ && data_->ClearCopy() ? S_OK : S_FALSE;
}

void CqzGridRowMeasure::Follow() {
  CqzOLEVMeasModel& model = *GridModel();
  FollowUnits({&model.GetAttributes().GetThresholdUnits(), &model.GetAttributes().GetRatioUnits()});
  if (data_) FollowVerdicts({&model.GetPlugNPlayState().Running(), &data_->GetPassFailResultsSubject()});
}

void CqzGridRowMeasure::RefreshUnits() {
  CqzOLEVMeasModel* model = GridModel();
  if (!model) return;
  const std::string level = LevelCaption(model->GetAttributes().GetThresholdUnits().Value());
  const std::string ratio = model->GetAttributes().GetRatioUnits().Value() == RatioDB ? "(dB)" : "";
  for (const Cell& cell : kCells) {
    if (cell.kind == Kind::kLevel) SetCellText(cell.column, level);
    if (cell.kind == Kind::kRatio) SetCellText(cell.column, ratio);
  }
}

void CqzGridRowMeasure::RefreshPassFail() {
  if (!data_ || !Grid()) return;
  CqzOLEVMeasModel* model = GridModel();
  const bool suppressed = !data_->IsCopied() && model && model->GetPlugNPlayState().IsRunning();
  const Verdict& verdict = data_->GetPassFailResultsSubject().Value();
  SetCellBitmap(0, suppressed || verdict.AllPassed() ? nullptr : Grid()->FailBitmap(), 0);
  for (const Cell& cell : kCells)
    if (cell.flag != kUnjudged)
      SetCellBitmap(cell.column, suppressed || verdict.Get(cell.flag) ? nullptr : Grid()->FailBitmap(), 0);
}
