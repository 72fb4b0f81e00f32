// olevgridanalysisrow.cpp - a port's or terminal's row in the output level results grid: the level
// values in the display units with their verdicts, or why there are none; and the port row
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

}  // namespace

CqzGridRowDataAnalysis::CqzGridRowDataAnalysis(CqzOLEVGridWnd* window, int level, std::string text)
    : CqzGridRowBase(window, level, std::move(text)) {}

CqzOLEVGridWnd* CqzGridRowDataAnalysis::Grid() const { return static_cast<CqzOLEVGridWnd*>(Model()); }
CqzOLEVMeasModel* CqzGridRowDataAnalysis::OlevModel() const { return Grid() ? Grid()->Model() : nullptr; }

std::vector<NqzTools::CqzSubjectBase*> CqzGridRowDataAnalysis::SettingsSubjects() const {
  CqzOLEVMeasModel* model = OlevModel();
  if (!model) return {};
  CqzOLEVMeasModelAttributes& attributes = model->GetAttributes();
  return {&attributes.GetThresholdUnits(), &attributes.GetRatioUnits(), &attributes.GetGridPrecisionSubject(),
          &model->GetPlugNPlayState().Running()};
}

bool CqzGridRowDataAnalysis::IsCopyAvailable() { return OlevModel() && OlevModel()->IsIdle(); }

HRESULT CqzGridRowDataAnalysis::Copy(bool) {
  IqzOLEVDataAnalysis* analysis = GetAnalysis();
  if (!analysis || !OlevModel()) return S_FALSE;
  analysis->SetMarkedForCopy(true, true);
  OlevModel()->CopyDataToClipboard();
  return S_OK;
}

bool CqzGridRowDataAnalysis::IsRememberedExpanded() const {
  const IqzOLEVDataAnalysis* analysis = GetAnalysis();
  return !analysis || analysis->IsExpanded();
}

void CqzGridRowDataAnalysis::RememberExpanded(bool expanded) {
  if (IqzOLEVDataAnalysis* analysis = GetAnalysis()) analysis->SetExpanded(expanded);
}

int CqzGridRowDataAnalysis::Precision() const {
  return OlevModel() ? int(OlevModel()->GetAttributes().GetGridPrecisionSubject().Value()) : 3;
}

void CqzGridRowDataAnalysis::SetLevelCell(int column, double value) {
  const auto units = ThresholdUnitEnums(OlevModel() ? OlevModel()->GetAttributes().GetThresholdUnits().Value() : Volts);
  CqzOLEVDataFormatter text;
  text.SetValue(units == dBm ? WattsToDbm(value, kNoDecibels) : value, units);
  SetCellText(column, text.SignificantText(Precision(), true));
}

void CqzGridRowDataAnalysis::SetRatioCell(int column, double value) {
  const auto units = RatioUnitsEnums(OlevModel() ? OlevModel()->GetAttributes().GetRatioUnits().Value() : RatioLinear);
  CqzOLEVDataFormatter text;
  text.SetValue(units == RatioDB ? RatioToDb(value, kNoDecibels) : value, units);
  SetCellText(column, text.SignificantText(Precision(), true));
}

void CqzGridRowDataAnalysis::SetPlainCell(int column, double value) {
  SetCellText(column, CqzOLEVDataFormatter(value).SignificantText(Precision(), false));
}

bool CqzGridRowDataAnalysis::Update() {
  IqzOLEVDataAnalysis* analysis = GetAnalysis();
  CqzOLEVMeasModel* model = OlevModel();
  if (!analysis || !model) return true;
  logger_.LogFormat(0, "CqzGridRowDataAnalysis::Update() -- %s", analysis->GetDisplayName().c_str());
  SetCellBitmap(0, GetDefaultBitmap(0), 0);
  SetCellText(3, analysis->IsCopied() ? "X" : "");
  const bool live = model->GetPlugNPlayState().IsRunning() && !analysis->IsCopied();
  if (live || !analysis->IsPartOfCalculation()) {
    FillCells(kFirstValue, kEnd, analysis->IsEmpty() ? NqzGridTips::kNoData : "");
    return true;
  }
  const Verdict verdict = analysis->GetPassFailResultsSubject().Value();
  const auto write = [&](const Cell& cell) {
    const double value = analysis->GetValue(cell.column - kFirstValue);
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

void CqzGridRowDataAnalysis::OnContextMenu(int column, winlite::HWND window) {
  IqzOLEVDataAnalysis* analysis = GetAnalysis();
  if (!analysis) return;
  if (column == 2) return ChooseColour();
  if (column == 0) NqzGridRowActions::TrackAtCursor(analysis->PopupMenu(), window);
}

void CqzGridRowDataAnalysis::ChooseColour() {
  IqzOLEVDataAnalysis* analysis = GetAnalysis();
  if (!analysis || !Grid()) return;
  std::uint32_t colour = analysis->GetColor();
  if (NqzGridRowActions::PickColour(Grid()->m_hWnd, colour)) analysis->SetColor(colour);
}

std::string CqzGridRowDataAnalysis::GetToolTipText(int column) {
  const std::string text = GetCellText(column);
  IqzOLEVDataAnalysis* analysis = GetAnalysis();
  if (!analysis) return text;
  // Levels that are valid beside Q values that are not: the Q fits are what failed.
  if (text == NqzGridTips::kInvalid && analysis->IsCalculable() && !analysis->IsQFactorValid())
    return "Q-Factor Data is invalid, check measurement \nproperties or see Help for more details";
  const std::string system = OlevModel() ? OlevModel()->GetPlugNPlay().GetAnalyzerSystem() : std::string();
  return NqzGridRowActions::CellTip(text, column, system, *analysis);
}

CqzGridRowPort::CqzGridRowPort(CqzOLEVGridWnd* window, CqzOLEVDataPort* port, int level, std::string text)
    : CqzGridRowDataAnalysis(window, level, std::move(text)), observer_(this, &CqzGridRowPort::OnChanged), port_(port) {}

IqzOLEVDataAnalysis* CqzGridRowPort::GetAnalysis() const { return port_; }

bool CqzGridRowPort::InsertRow() {
  CqzGridRowBase::InsertRow();
  if (port_) {
    for (NqzTools::CqzSubjectBase* subject : SettingsSubjects()) observer_.Observe(subject);
    observer_.Observe(&port_->GetCalculationsSubject());
    observer_.Observe(&port_->GetPartOfCalculationSubject());
    observer_.Observe(&port_->GetPassFailResultsSubject());
  }
  ResetCellColors(0, CqzOLEVGridWnd::kColumns);
  return true;
}

bool CqzGridRowPort::Update() {
  const bool result = CqzGridRowDataAnalysis::Update();
  for (int column = CqzOLEVGridWnd::kExtinctionRatioColumn; column < CqzOLEVGridWnd::kColumns; ++column)
    SetCellText(column, "");
  return result;
}

void CqzGridRowPort::OnLButtonDown(int column, winlite::HWND) {
  if (column == 2) ChooseColour();
}

winlite::COLORREF CqzGridRowPort::GetDefaultBackColor(int column) {
  if (column == 2 || column >= CqzOLEVGridWnd::kExtinctionRatioColumn) return CqzOLEVGridWnd::kButtonFace;
  if (column <= 3) return CqzOLEVGridWnd::kPortBackground;
  return port_ && port_->IsPartOfCalculation() ? CqzOLEVGridWnd::kPortBackground : CqzOLEVGridWnd::kButtonFace;
}
