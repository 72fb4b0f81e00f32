// olevgridanalysisrow.cpp - a port's or terminal's row in the output level results grid: the level
// values in the display units with their verdicts, or why there are none; and the port row
#include <algorithm>
#include <cmath>
#include <vector>

#include "olevgridcells.h"
#include "qzframework/grid/qzGridRowActions.h"
#include "qzframework/grid/qzGridRowTips.h"
#include "qzframework/qzPlugNPlayState.h"
#include "qzframework/qzUnits.h"
#include "swinggauge/qzOLEVDataPort.h"
#include "swinggauge/qzOLEVGridWnd.h"
#include "swinggauge/qzOLEVMeasModel.h"

namespace {

using namespace NqzOLEVGridCells;

constexpr int kFirstValue = CqzOLEVGridWnd::kFirstValue, kEnd = CqzOLEVGridWnd::kColumns;
// What stands for the decibels of nothing.
constexpr double kNoDecibels = -90;

// A point between the two levels (the mean level, the optimum threshold) is known only to the
// levels' own significant digits: what rounds to zero there is zero, not a few nanovolts.
double AtPrecisionOfLevels(double value, double one, double zero, int digits) {
  const double scale = std::max(std::fabs(one), std::fabs(zero));
  if (!(scale > 0) || !std::isfinite(scale)) return value;
  const double unit = std::pow(10.0, std::floor(std::log10(scale)) - (std::max(digits, 1) - 1));
  return std::fabs(value) < unit / 2 ? 0.0 : value;
}

bool IsMidpoint(const Cell& cell) { return cell.flag == Verdict::kMeanLevel || cell.flag == Verdict::kQOptimumThreshold; }

}  // namespace

void CqzGridRowDataAnalysis::ObserveWithSettings(std::initializer_list<NqzTools::CqzSubjectBase*> subjects) {
  CqzOLEVMeasModel* model = GridModel();
  if (!model) return;
  CqzOLEVMeasModelAttributes& attributes = model->GetAttributes();
  std::vector<NqzTools::CqzSubjectBase*> all = {&attributes.GetThresholdUnits(), &attributes.GetRatioUnits(),
                                                &attributes.GetGridPrecisionSubject(), &model->GetPlugNPlayState().Running()};
  all.insert(all.end(), subjects.begin(), subjects.end());
  ObserveAll(all);
}

bool CqzGridRowDataAnalysis::IsCopyAvailable() { return GridModel() && GridModel()->IsIdle(); }

int CqzGridRowDataAnalysis::Precision() const {
  return GridModel() ? int(GridModel()->GetAttributes().GetGridPrecisionSubject().Value()) : 3;
}

void CqzGridRowDataAnalysis::SetLevelCell(int column, double value) {
  const auto units = ThresholdUnitEnums(GridModel() ? GridModel()->GetAttributes().GetThresholdUnits().Value() : Volts);
  CqzOLEVDataFormatter text;
  text.SetValue(units == dBm ? WattsToDbm(value, kNoDecibels) : value, units);
  SetCellText(column, text.SignificantText(Precision(), true));
}

void CqzGridRowDataAnalysis::SetRatioCell(int column, double value) {
  const auto units = RatioUnitsEnums(GridModel() ? GridModel()->GetAttributes().GetRatioUnits().Value() : RatioLinear);
  CqzOLEVDataFormatter text;
  text.SetValue(units == RatioDB ? RatioToDb(value, kNoDecibels) : value, units);
  SetCellText(column, text.SignificantText(Precision(), true));
}

void CqzGridRowDataAnalysis::SetPlainCell(int column, double value) {
  SetCellText(column, CqzOLEVDataFormatter(value).SignificantText(Precision(), false));
}

bool CqzGridRowDataAnalysis::Update() {
  IqzOLEVDataAnalysis* analysis = GetAnalysis();
  CqzOLEVMeasModel* model = GridModel();
  if (!analysis || !model) return true;
  GetLogger().LogFormat(0, "CqzGridRowDataAnalysis::Update() -- %s", analysis->GetDisplayName().c_str());
  if (!ShowsValues(*analysis, model->GetPlugNPlayState().IsRunning(), kEnd)) return true;
  const Verdict verdict = analysis->GetPassFailResultsSubject().Value();
  const auto write = [&](const Cell& cell) {
    double value = analysis->GetValue(cell.column - kFirstValue);
    if (IsMidpoint(cell))
      value = AtPrecisionOfLevels(value, analysis->GetValue(AT_OneLevel), analysis->GetValue(AT_ZeroLevel), Precision());
    if (cell.kind == Kind::kLevel) SetLevelCell(cell.column, value);
    else if (cell.kind == Kind::kRatio) SetRatioCell(cell.column, value);
    else SetPlainCell(cell.column, value);
    if (cell.flag != kUnjudged)
      SetCellVerdict(cell.column, GetCellText(cell.column), verdict.Get(cell.flag), Grid()->FailBitmap());
  };
  if (analysis->IsCalculable()) {
    FillCells(kFirstValue, kEnd, "");
    SetCellBitmap(0, verdict.AllPassed() ? nullptr : Grid()->FailBitmap(), 0);
    for (const Cell& cell : kCells)
      if (cell.column < kFirstQ) write(cell);
  } else {
    FillCells(kFirstValue, kEnd, NqzGridTips::kInvalid);
  }
  if (analysis->IsQFactorValid()) {
    for (const Cell& cell : kCells)
      if (cell.column >= kFirstQ && !IsFitCell(cell.column)) write(cell);
  } else {
    FillCells(kFirstQ, kEnd, CqzOLEVGridWnd::kNotApplicable);
  }
  // The counts and R-squared that decide whether the Q values are valid show either way.
  const double oneCount = analysis->GetValue(AT_QOneLevelNrPts), zeroCount = analysis->GetValue(AT_QZeroLevelNrPts);
  SetPlainCell(kOneCount, oneCount);
  SetPlainCell(kZeroCount, zeroCount);
  if (oneCount > 1) SetPlainCell(kOneRSquared, analysis->GetValue(AT_QOneLevelRSquared));
  if (zeroCount > 1) SetPlainCell(kZeroRSquared, analysis->GetValue(AT_QZeroLevelRSquared));
  return true;
}

// Levels that are valid beside Q values that are not: the Q fits are what failed.
std::string CqzGridRowDataAnalysis::OwnTip(int, const std::string& text, const IqzOLEVDataAnalysis& analysis) const {
  if (text != NqzGridTips::kInvalid || !analysis.IsCalculable() || analysis.IsQFactorValid()) return {};
  return "Q-Factor Data is invalid, check measurement \nproperties or see Help for more details";
}

CqzGridRowPort::CqzGridRowPort(CqzOLEVGridWnd* window, CqzOLEVDataPort* port, int level, std::string text)
    : CqzMeasGridRowPort(window, port, level, std::move(text), "CqzGridRowPort") {}

bool CqzGridRowPort::InsertRow() {
  CqzGridRowBase::InsertRow();
  if (object_)
    ObserveWithSettings({&object_->GetCalculationsSubject(), &object_->GetPartOfCalculationSubject(),
                         &object_->GetPassFailResultsSubject()});
  ResetCellColors(0, CqzOLEVGridWnd::kColumns);
  return true;
}

bool CqzGridRowPort::Update() {
  const bool result = CqzGridRowDataAnalysis::Update();
  for (int column = CqzOLEVGridWnd::kExtinctionRatioColumn; column < CqzOLEVGridWnd::kColumns; ++column)
    SetCellText(column, "");
  return result;
}

bool CqzGridRowPort::IsBlankColumn(int column) const { return column >= CqzOLEVGridWnd::kExtinctionRatioColumn; }
