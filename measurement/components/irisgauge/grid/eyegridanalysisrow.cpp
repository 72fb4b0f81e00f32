// eyegridanalysisrow.cpp - a port's or terminal's row in the eye results grid: the eye results
// in the display units with their verdicts, or why there are none; the terminal's show mark
// and colour
#include <cmath>

#include "irisgauge/qzEYEDataPort.h"
#include "irisgauge/qzEYEDataTerminal.h"
#include "irisgauge/qzEYEEnums.h"
#include "irisgauge/qzEYEGridWnd.h"
#include "irisgauge/qzEYEMeasModel.h"
#include "irisgauge/qzEYEMeasModelAttributes.h"
#include "qzframework/grid/qzGridRowActions.h"
#include "qzframework/grid/qzGridRowTips.h"
#include "qzframework/qzMeasSetupBase.h"
#include "qzframework/qzValueFormat.h"
#include "winlite/controls/tooltip.h"

namespace {

constexpr winlite::COLORREF kBlack = 0;

// A threshold in the display unit: dBm from watts (-90 for nothing), else as it is.
double ThresholdShown(double watts, std::int32_t units) {
  if (units != dBm) return watts;
  return watts > 0 ? 10 * std::log10(1000 * watts) : -90;
}

}  // namespace

CqzEYEGridRowDataAnalysis::CqzEYEGridRowDataAnalysis(CqzEYEGridWnd* window, int level, std::string text)
    : CqzGridRowBase(window, level, std::move(text)) {}

CqzEYEGridWnd* CqzEYEGridRowDataAnalysis::Grid() const { return static_cast<CqzEYEGridWnd*>(Model()); }

bool CqzEYEGridRowDataAnalysis::IsCopyAvailable() { return Grid() && Grid()->Model() && Grid()->Model()->CanCopyData(); }

bool CqzEYEGridRowDataAnalysis::IsRememberedExpanded() const {
  IqzEYEDataAnalysis* analysis = GetAnalysis();
  return !analysis || analysis->IsExpanded();
}

void CqzEYEGridRowDataAnalysis::RememberExpanded(bool expanded) {
  if (IqzEYEDataAnalysis* analysis = GetAnalysis()) analysis->SetExpanded(expanded);
}

void CqzEYEGridRowDataAnalysis::Observe(std::initializer_list<NqzTools::CqzSubjectBase*> subjects) {
  observer_.SetCallback(this, &CqzEYEGridRowDataAnalysis::OnObjectChanged);
  bool first = true;
  for (NqzTools::CqzSubjectBase* subject : subjects) {
    if (first) observer_.ObserveOnly(subject);
    else observer_.Observe(subject);
    first = false;
  }
}

bool CqzEYEGridRowDataAnalysis::Update() {
  IqzEYEDataAnalysis* analysis = GetAnalysis();
  CqzEYEMeasModel* model = Grid() ? Grid()->Model() : nullptr;
  if (!analysis || !model) return true;
  GetLogger().LogFormat(0, "CqzEYEGridRowDataAnalysis::Update() -- %s", analysis->GetDisplayName().c_str());
  SetCellText(3, analysis->IsCopied() ? "X" : "");
  SetCellBitmap(0, GetDefaultBitmap(0), 0);
  const bool live = model->GetRunState().IsRunning() && !analysis->IsCopied();
  if (live || !analysis->IsPartOfCalculation()) {
    FillCells(4, 8, analysis->IsEmpty() ? CqzEYEGridWnd::kNoData : "");
    return true;
  }
  if (!analysis->IsCalculable()) {
    FillCells(4, 8, CqzEYEGridWnd::kInvalid);
    return true;
  }
  FillCells(4, 8, "");
  const CqzEYEDataPassFailAnalysisResults verdict = analysis->GetPassFailResultsSubject().Value();
  if (!verdict.Passed()) SetCellBitmap(0, Grid()->FailBitmap(), 0);
  const CqzConversionContext& context = model->GetAttributes().GetConversionContext().Value();
  const std::int32_t units = model->GetAttributes().GetThresholdUnits().Value();
  const auto show = [&](int column, const std::string& text, bool passed) {
    SetCellText(column, text);
    SetCellTextColor(column, passed ? kBlack : CqzEYEGridWnd::kFailText);
    if (!passed) SetCellBitmap(column, Grid()->FailBitmap(), 0);
  };
  const auto delay = [&](double value) { return CqzValueFormat(value, 0, context.unitType).Format(context, true); };
  const auto threshold = [&](double value) {
    return CqzValueFormat(ThresholdShown(value, units), 0, units + 2).Format(context, true);
  };
  const bool valid = analysis->AreResultsValid();
  const double time = analysis->GetTimeEyeOpening(), level = analysis->GetThresholdEyeOpening();
  show(4, !valid ? CqzEYEGridWnd::kInvalid : time >= 0 ? delay(time) : CqzEYEGridWnd::kNotApplicable, verdict.timeOpening);
  show(6, delay(analysis->GetOptimalSampleDelay(true)), verdict.sampleDelay);
  show(5, !valid ? CqzEYEGridWnd::kInvalid : level >= 0 ? threshold(level) : CqzEYEGridWnd::kNotApplicable,
       verdict.thresholdOpening);
  show(7, threshold(analysis->GetOptimalSampleThreshold()), verdict.sampleThreshold);
  return true;
}

void CqzEYEGridRowDataAnalysis::OnContextMenu(int column, winlite::HWND window) {
  IqzEYEDataAnalysis* analysis = GetAnalysis();
  if (analysis && column == 2) analysis->OnPopupColor();
  if (analysis && column == 0) NqzGridRowActions::TrackAtCursor(analysis->PopupMenu(), window);
}

void CqzEYEGridRowDataAnalysis::OnLButtonDown(int column, winlite::HWND) {
  if (IqzEYEDataAnalysis* analysis = GetAnalysis(); analysis && column == 2) analysis->OnPopupColor();
}

// The colour cell and, for an object outside the calculation, the value cells in the face colour.
winlite::COLORREF CqzEYEGridRowDataAnalysis::GetDefaultBackColor(int column) {
  IqzEYEDataAnalysis* analysis = GetAnalysis();
  const bool idle = analysis && !analysis->IsPartOfCalculation() && column >= 4 && column <= 7;
  return column == 2 || idle ? CqzEYEGridWnd::kButtonFace : RowBackColor();
}

std::string CqzEYEGridRowDataAnalysis::GetToolTipText(int column) {
  const std::string text = GetCellText(column);
  const IqzEYEDataAnalysis* analysis = GetAnalysis();
  CqzEYEMeasModel* model = Grid() ? Grid()->Model() : nullptr;
  if (!analysis || !model) return text;
  if (column == 2 && NqzGridTips::ForCellText(text).empty()) return ColourTip();
  return NqzGridRowActions::CellTip(text, column, model->GetPlugNPlay().GetAnalyzerSystem(), *analysis);
}

CqzEYEGridRowPort::CqzEYEGridRowPort(CqzEYEGridWnd* window, CqzEYEDataPort* port, int level, std::string text)
    : CqzEYEGridRowDataAnalysis(window, level, std::move(text)), port_(port) {}

IqzEYEDataAnalysis* CqzEYEGridRowPort::GetAnalysis() const { return port_; }
HRESULT CqzEYEGridRowPort::Copy(bool) { return port_ && port_->OnCopyPort() ? S_OK : S_FALSE; }

bool CqzEYEGridRowPort::InsertRow() {
  CqzGridRowBase::InsertRow();
  CqzEYEMeasModel* model = Grid() ? Grid()->Model() : nullptr;
  if (port_ && model) {
    CqzEYEMeasModelAttributes& a = model->GetAttributes();
    Observe({&port_->GetCalculationsSubject(), &port_->GetPartOfCalculationSubject(), &port_->GetPassFailResultsSubject(),
             &a.GetConversionContext(), &model->GetRunState().Running(), &a.GetThresholdUnits()});
  }
  ResetCellColors(0, 8);
  return true;
}


CqzEYEGridRowTerminal::CqzEYEGridRowTerminal(CqzEYEGridWnd* window, CqzEYEDataTerminal* terminal, int level,
                                             std::string text)
    : CqzEYEGridRowDataAnalysis(window, level, std::move(text)), terminal_(terminal) {}

IqzEYEDataAnalysis* CqzEYEGridRowTerminal::GetAnalysis() const { return terminal_; }
HRESULT CqzEYEGridRowTerminal::Copy(bool) { return terminal_ && terminal_->OnCopyTerminal() ? S_OK : S_FALSE; }

bool CqzEYEGridRowTerminal::InsertRow() {
  CqzGridRowBase::InsertRow();
  CqzEYEMeasModel* model = Grid() ? Grid()->Model() : nullptr;
  if (terminal_ && model) {
    CqzEYEMeasModelAttributes& a = model->GetAttributes();
    Observe({&terminal_->GetCalculationsSubject(), &terminal_->GetShowSubject(), &terminal_->GetPartOfCalculationSubject(),
             &terminal_->GetColorSubject(), &terminal_->GetPassFailResultsSubject(), &a.GetConversionContext(),
             &a.GetViewType(), &a.GetTraceColorState(), &a.GetThresholdUnits()});
  }
  return true;
}

bool CqzEYEGridRowTerminal::Update() {
  CqzEYEGridRowDataAnalysis::Update();
  if (!terminal_ || !Grid()) return true;
  SetCellBitmap(1, terminal_->IsShown() ? Grid()->ShownBitmap() : Grid()->HiddenBitmap(), 1);
  SetCellTextColor(0, terminal_->GetColor());
  SetCellBackColor(2, terminal_->GetColor());
  return true;
}

void CqzEYEGridRowTerminal::OnLButtonDown(int column, winlite::HWND window) {
  if ((column == 1 || column == -1) && terminal_) terminal_->ToggleShow();
  else CqzEYEGridRowDataAnalysis::OnLButtonDown(column, window);
}

std::string CqzEYEGridRowTerminal::ColourTip() const {
  CqzEYEMeasModel* model = Grid() ? Grid()->Model() : nullptr;
  const bool equalBER = model && model->GetAttributes().GetViewType().Value() == EqualBERatThreshold;
  return equalBER ? "Selects color of terminal on graph" : "Selects color of BER Threshold on graph";
}
