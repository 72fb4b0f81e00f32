// gridanalysisrow.cpp - a port's or terminal's row in the spectral-jitter results grid: the bit
// error ratio, powers, range powers and dominant frequencies in the display units with their
// verdicts, or why there are none; the terminal's show mark and colour
#include <cmath>

#include "qzframework/grid/qzGridRowActions.h"
#include "qzframework/grid/qzGridRowTips.h"
#include "winlite/controls/tooltip.h"
#include "wobblegauge/qzSPECJITDataPort.h"
#include "wobblegauge/qzSPECJITDataTerminal.h"
#include "wobblegauge/qzSPECJITGridWnd.h"
#include "wobblegauge/qzSPECJITMeasModel.h"
#include "wobblegauge/qzSPECJITMeasModelAttributes.h"

namespace {

constexpr int kFirstValue = 4;
constexpr int kEnd = CqzSPECJITGridWnd::kColumnCount;

}  // namespace

CqzSPECJITGridRowDataAnalysis::CqzSPECJITGridRowDataAnalysis(CqzSPECJITGridWnd* window, int level, std::string text)
    : CqzGridRowBase(window, level, std::move(text)) {}

CqzSPECJITGridWnd* CqzSPECJITGridRowDataAnalysis::Grid() const { return static_cast<CqzSPECJITGridWnd*>(Model()); }

CqzSPECJITMeasModel* CqzSPECJITGridRowDataAnalysis::SpecModel() const { return Grid() ? Grid()->Model() : nullptr; }

bool CqzSPECJITGridRowDataAnalysis::IsCopyAvailable() { return SpecModel() && SpecModel()->CanCopyData(); }

bool CqzSPECJITGridRowDataAnalysis::IsRememberedExpanded() const {
  IqzSPECJITDataAnalysis* analysis = GetDataAnalysis();
  return !analysis || analysis->IsExpanded();
}

void CqzSPECJITGridRowDataAnalysis::RememberExpanded(bool expanded) {
  if (IqzSPECJITDataAnalysis* analysis = GetDataAnalysis()) analysis->SetExpanded(expanded);
}

void CqzSPECJITGridRowDataAnalysis::Observe(std::initializer_list<NqzTools::CqzSubjectBase*> subjects) {
  observer_.SetCallback(this, &CqzSPECJITGridRowDataAnalysis::OnObjectChanged);
  observer_.DisconnectAll();
  for (NqzTools::CqzSubjectBase* subject : subjects) observer_.Observe(subject);
  runObserver_.SetCallback(this, &CqzSPECJITGridRowDataAnalysis::OnRunStateChanged);
  if (CqzSPECJITMeasModel* model = SpecModel()) runObserver_.ObserveOnly(&model->GetRunState().Running());
}

void CqzSPECJITGridRowDataAnalysis::OnRunStateChanged() {
  if (SpecModel() && SpecModel()->GetRunState().IsRunning()) Update();
}

void CqzSPECJITGridRowDataAnalysis::SetPowerCell(int column, double linear) {
  const PowerUnitsEnums units = SpecModel()->GetAttributes().GetDisplayPowerUnits().Value();
  const double shown = units == PowerDB ? (linear > 0.0 ? 10.0 * std::log10(linear) : -380.0) : linear;
  CqzSPECJITDataFormatter formatter;
  formatter.SetPowerValue(shown, units);
  SetCellText(column, formatter.FormatSignificant(SpecModel()->GetAttributes().GetPrecision(), true));
}

void CqzSPECJITGridRowDataAnalysis::SetBerCell(int column, double value) {
  CqzSPECJITDataFormatter formatter;
  formatter.SetValueOfKind(value, CqzSPECJITDataFormatter::Plain);
  SetCellText(column, formatter.FormatSignificant(SpecModel()->GetAttributes().GetPrecision(), true));
}

void CqzSPECJITGridRowDataAnalysis::SetFrequencyCell(int column, double hertz) {
  CqzSPECJITDataFormatter formatter;
  formatter.SetValueOfKind(hertz, CqzSPECJITDataFormatter::Frequency);
  SetCellText(column, formatter.FormatSignificant(SpecModel()->GetAttributes().GetPrecision(), true));
}

void CqzSPECJITGridRowDataAnalysis::SetPassFailLook(int column, bool pass) {
  SetCellTextColor(column, pass ? CqzSPECJITGridWnd::kPassText : CqzSPECJITGridWnd::kFailText);
  SetCellBitmap(column, pass ? nullptr : Grid()->FailBitmap(), 0);
}

bool CqzSPECJITGridRowDataAnalysis::Update() {
  IqzSPECJITDataAnalysis* analysis = GetDataAnalysis();
  CqzSPECJITMeasModel* model = SpecModel();
  if (!analysis || !model) return true;
  GetLogger().LogFormat(0, "CqzGridRowDataAnalysis::Update() -- %s", analysis->GetDisplayName().c_str());
  SetCellBitmap(0, nullptr, 0);
  SetCellText(3, analysis->IsCopied() ? "X" : "");
  if ((model->GetRunState().IsRunning() && !analysis->IsCopied()) || !analysis->IsPartOfCalculation()) {
    FillCells(kFirstValue, kEnd, analysis->IsEmpty() && analysis->IsTerminal() ? NqzGridTips::kNoData : "");
    return true;
  }
  if (!analysis->IsCalculable()) {
    FillCells(kFirstValue, kEnd, NqzGridTips::kInvalid);
    return true;
  }
  const CqzSPECJITDataPassFailAnalysisResults verdict = analysis->GetPassFailResults().Value();
  if (!verdict.AllPass()) SetCellBitmap(0, Grid()->FailBitmap(), 0);
  if (!analysis->IsTerminal()) return true;
  FillCells(kFirstValue, kEnd, "");
  SetBerCell(4, analysis->GetBER());
  SetPassFailLook(4, verdict.berPass);
  SetPowerCell(5, analysis->GetRelativeTotalPower());
  SetPassFailLook(5, verdict.totalPowerPass);
  SetPowerCell(6, analysis->GetNoisePower());
  SetPassFailLook(6, verdict.noisePowerPass);
  for (int i = 0; i < 8; ++i) {
    SetPowerCell(CqzSPECJITGridWnd::kFirstRangeColumn + i, analysis->GetFreqRangeValue(i));
    SetPassFailLook(CqzSPECJITGridWnd::kFirstRangeColumn + i, verdict.freqRangePass[i]);
  }
  const int count = model->GetAttributes().GetTopFrequencyCount();
  for (int i = 0; i < count; ++i) {
    SetFrequencyCell(CqzSPECJITGridWnd::kFirstTopColumn + 2 * i, analysis->GetTopFrequency(i));
    SetPowerCell(CqzSPECJITGridWnd::kFirstTopColumn + 2 * i + 1,
                 analysis->GetTopFrequencyPower(i) / analysis->GetReferencePower());
  }
  return true;
}

void CqzSPECJITGridRowDataAnalysis::OnContextMenu(int column, winlite::HWND window) {
  IqzSPECJITDataAnalysis* analysis = GetDataAnalysis();
  if (!analysis) return;
  if (column == 2) return ChooseColour();
  if (column == 0) NqzGridRowActions::TrackAtCursor(analysis->PopupMenu(), window);
}

void CqzSPECJITGridRowDataAnalysis::OnLButtonDown(int column, winlite::HWND) {
  if (column == 2) ChooseColour();
}

void CqzSPECJITGridRowDataAnalysis::ChooseColour() {
  IqzSPECJITDataAnalysis* analysis = GetDataAnalysis();
  if (!analysis || !Grid()) return;
  std::uint32_t colour = analysis->GetColor();
  if (NqzGridRowActions::PickColour(Grid()->m_hWnd, colour)) analysis->SetColor(colour);
}

std::string CqzSPECJITGridRowDataAnalysis::GetToolTipText(int column) {
  const std::string text = GetCellText(column);
  IqzSPECJITDataAnalysis* analysis = GetDataAnalysis();
  // The invalid-data advice only while the values cannot be had.
  const bool stillInvalid = text != NqzGridTips::kInvalid || !analysis || !analysis->IsCalculable();
  if (std::string why = NqzGridTips::ForCellText(text); !why.empty() && stillInvalid) return why;
  switch (column) {
    case 0:
    case 3: {
      if (!analysis) return text;
      CqzSPECJITMeasModel* model = SpecModel();
      const std::string system = model ? model->GetPlugNPlay().GetAnalyzerSystem() : std::string();
      return NqzGridTips::ForObject(system, int(analysis->GetPortId()), int(analysis->GetTerminalId()),
                                    analysis->IsTerminal(), analysis->IsCopied());
    }
    case 1:
      return NqzGridTips::kShowColumn;
    case 2:
      return "Selects color of terminal on graph";
    default:
      return text;
  }
}

CqzSPECJITGridRowPort::CqzSPECJITGridRowPort(CqzSPECJITGridWnd* window, CqzSPECJITDataPort* port, int level,
                                             std::string text)
    : CqzSPECJITGridRowDataAnalysis(window, level, std::move(text)), port_(port) {}

IqzSPECJITDataAnalysis* CqzSPECJITGridRowPort::GetDataAnalysis() const { return port_; }

HRESULT CqzSPECJITGridRowPort::Copy(bool) {
  if (!port_ || !SpecModel()) return S_FALSE;
  port_->SetMarkedForCopy(true, true);
  return SUCCEEDED(SpecModel()->CopyDataToClipboard()) ? S_OK : S_FALSE;
}

bool CqzSPECJITGridRowPort::InsertRow() {
  CqzGridRowBase::InsertRow();
  if (port_) Observe({&port_->GetPassFailResults()});
  ResetCellColors(0, kEnd);
  return true;
}

winlite::COLORREF CqzSPECJITGridRowPort::GetDefaultBackColor(int) { return CqzSPECJITGridWnd::kPortBack; }

CqzSPECJITGridRowTerminal::CqzSPECJITGridRowTerminal(CqzSPECJITGridWnd* window, CqzSPECJITDataTerminal* terminal,
                                                     int level, std::string text)
    : CqzSPECJITGridRowDataAnalysis(window, level, std::move(text)),
      colourObserver_(this, &CqzSPECJITGridRowTerminal::TerminalColors),
      showObserver_(this, &CqzSPECJITGridRowTerminal::ShowBox),
      terminal_(terminal) {}

IqzSPECJITDataAnalysis* CqzSPECJITGridRowTerminal::GetDataAnalysis() const { return terminal_; }

HRESULT CqzSPECJITGridRowTerminal::Copy(bool) {
  if (!terminal_ || !SpecModel()) return S_FALSE;
  terminal_->SetMarkedForCopy(true, true);
  return SUCCEEDED(SpecModel()->CopyDataToClipboard()) ? S_OK : S_FALSE;
}

bool CqzSPECJITGridRowTerminal::InsertRow() {
  CqzGridRowBase::InsertRow();
  CqzSPECJITMeasModel* model = SpecModel();
  if (terminal_ && model) {
    CqzSPECJITMeasModelAttributes& a = model->GetAttributes();
    colourObserver_.ObserveOnly(&terminal_->GetColorSubject());
    showObserver_.ObserveOnly(&terminal_->GetShowSubject());
    Observe({&a.GetDisplayPowerUnits(), &a.GetPrecisionSubject(), &terminal_->GetCalculationsSubject(),
             &terminal_->GetPartOfCalculationSubject(), &terminal_->GetPassFailResults(),
             &a.GetTopFrequencyCountSubject(), &a.GetFreqRanges()});
  }
  return true;
}

bool CqzSPECJITGridRowTerminal::Update() {
  CqzSPECJITGridRowDataAnalysis::Update();
  ShowBox();
  TerminalColors();
  return true;
}

void CqzSPECJITGridRowTerminal::ShowBox() {
  if (terminal_ && Grid()) SetCellBitmap(1, terminal_->IsShown() ? Grid()->CheckedBitmap() : Grid()->EmptyBitmap(), 1);
}

void CqzSPECJITGridRowTerminal::TerminalColors() {
  if (!terminal_) return;
  SetCellTextColor(0, terminal_->GetColor());
  SetCellBackColor(2, terminal_->GetColor());
}

void CqzSPECJITGridRowTerminal::ToggleShow(int redraw) {
  if (!terminal_) return;
  terminal_->SetShow(!terminal_->IsShown());
  if (redraw == 1) ShowBox();
}

void CqzSPECJITGridRowTerminal::OnLButtonDown(int column, winlite::HWND window) {
  if (column == 1 || column == -1) ToggleShow(1);
  else CqzSPECJITGridRowDataAnalysis::OnLButtonDown(column, window);
}

winlite::COLORREF CqzSPECJITGridRowTerminal::GetDefaultBackColor(int column) {
  if (column == 2) return CqzSPECJITGridWnd::kButtonFace;
  if (column <= 3) return kDefaultBackColor;
  return terminal_ && terminal_->IsPartOfCalculation() ? kDefaultBackColor : CqzSPECJITGridWnd::kButtonFace;
}
