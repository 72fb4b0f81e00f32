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

// Columns 0 to 3 hold the name, the show box, the colour and the copied mark. Blanking the values
// starts after them, so these stay readable when a row has no results.
constexpr int kFirstValue = 4;
constexpr int kEnd = CqzSPECJITGridWnd::kColumns;

}  // namespace

// The run state gets an observer and a callback of its own, apart from the listed subjects,
// because a row reacts to the start of a run but not to its end.
void CqzSPECJITGridRowDataAnalysis::ObserveWithRun(std::initializer_list<NqzTools::CqzSubjectBase*> subjects) {
  Observe(subjects);
  runObserver_.SetCallback(this, &CqzSPECJITGridRowDataAnalysis::OnRunStateChanged);
  if (CqzSPECJITMeasModel* model = GridModel()) runObserver_.ObserveOnly(&model->GetRunState().Running());
}

void CqzSPECJITGridRowDataAnalysis::OnRunStateChanged() {
  // Only a starting run refreshes the row, which blanks the cells of live data. When the run ends
  // nothing is done here, and values come back through the observed subjects.
  if (GridModel() && GridModel()->GetRunState().IsRunning()) Update();
}

void CqzSPECJITGridRowDataAnalysis::SetPowerCell(int column, double linear) {
  const PowerUnitsEnums units = GridModel()->GetAttributes().GetDisplayPowerUnits().Value();
  // A power of zero or less has no logarithm and is shown at the -380 dB floor; 0.001 becomes -30
  // dB. Linear units pass the value through unchanged.
  const double shown = units == PowerDB ? (linear > 0.0 ? 10.0 * std::log10(linear) : -380.0) : linear;
  CqzSPECJITDataFormatter formatter;
  formatter.SetPowerValue(shown, units);
  SetCellText(column, formatter.FormatSignificant(GridModel()->GetAttributes().GetPrecision(), true));
}

void CqzSPECJITGridRowDataAnalysis::SetBerCell(int column, double value) {
  CqzSPECJITDataFormatter formatter;
  // An error ratio has no power unit, so it is formatted plainly whether the display is in dB or
  // linear.
  formatter.SetValueOfKind(value, CqzSPECJITDataFormatter::Plain);
  SetCellText(column, formatter.FormatSignificant(GridModel()->GetAttributes().GetPrecision(), true));
}

void CqzSPECJITGridRowDataAnalysis::SetFrequencyCell(int column, double hertz) {
  CqzSPECJITDataFormatter formatter;
  formatter.SetValueOfKind(hertz, CqzSPECJITDataFormatter::Frequency);
  SetCellText(column, formatter.FormatSignificant(GridModel()->GetAttributes().GetPrecision(), true));
}

void CqzSPECJITGridRowDataAnalysis::SetPassFailLook(int column, bool pass) {
  // Both the colour and the mark are set on a pass too, since the cell may still show the failure
  // of an earlier result.
  SetCellTextColor(column, pass ? CqzSPECJITGridWnd::kPassText : CqzSPECJITGridWnd::kFailText);
  SetCellBitmap(column, pass ? nullptr : Grid()->FailBitmap(), 0);
}

bool CqzSPECJITGridRowDataAnalysis::Update() {
  IqzSPECJITDataAnalysis* analysis = GetAnalysis();
  CqzSPECJITMeasModel* model = GridModel();
  if (!analysis || !model) return true;
  GetLogger().LogFormat(0, "CqzGridRowDataAnalysis::Update() -- %s", analysis->GetDisplayName().c_str());
  // The row's fail mark is cleared before any of the early returns below, so a row without results
  // cannot keep an old one.
  SetCellBitmap(0, nullptr, 0);
  SetCellText(3, analysis->IsCopied() ? "X" : "");
  // During a run the live rows are blanked while copied ones keep their values, as the run does
  // not concern them. Only an empty terminal gets the "no data" text; other rows are left blank.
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
  // A port has just the overall mark in column 0. Its value cells are not written from here on, so
  // whatever text they had stays, which GetToolTipText allows for.
  if (!analysis->IsTerminal()) return true;
  // The loop over the dominant frequencies fills only as many pairs as are asked for. With a count
  // of 3 it writes six cells, and the rest must not keep values from a higher count.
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
    // The peak's power is made relative to the reference before the unit conversion: 0.005 against
    // a reference of 0.5 is 0.01, or -20 dB.
    SetPowerCell(CqzSPECJITGridWnd::kFirstTopColumn + 2 * i + 1,
                 analysis->GetTopFrequencyPower(i) / analysis->GetReferencePower());
  }
  return true;
}

std::string CqzSPECJITGridRowDataAnalysis::GetToolTipText(int column) {
  const std::string text = GetCellText(column);
  IqzSPECJITDataAnalysis* analysis = GetAnalysis();
  // A port keeps "<invalid>" once it can be calculated again (its cells hold no values of their
  // own), so it always explains it; a terminal only while its values cannot be had.
  const bool stillInvalid =
      text != NqzGridTips::kInvalid || !analysis || !analysis->IsTerminal() || !analysis->IsCalculable();
  // For texts other than "<invalid>" the flag is true, so an explanation is given whenever the
  // text has one. Ordinary values have none and go on to the column's own tip.
  if (std::string why = NqzGridTips::ForCellText(text); !why.empty() && stillInvalid) return why;
  switch (column) {
    case 0:
    case 3: {
      if (!analysis) return text;
      CqzSPECJITMeasModel* model = GridModel();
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
    : CqzMeasGridRowObject(window, port, level, std::move(text), "CqzGridRowPort") {}

bool CqzSPECJITGridRowPort::InsertRow() {
  CqzGridRowBase::InsertRow();
  // A port watches only its verdict and the run state, as it shows no numbers that depend on
  // units, precision or ranges.
  if (object_) ObserveWithRun({&object_->GetPassFailResults()});
  ResetCellColors(0, kEnd);
  return true;
}

winlite::COLORREF CqzSPECJITGridRowPort::GetDefaultBackColor(int) { return CqzSPECJITGridWnd::kPortBackground; }

CqzSPECJITGridRowTerminal::CqzSPECJITGridRowTerminal(CqzSPECJITGridWnd* window, CqzSPECJITDataTerminal* terminal,
                                                     int level, std::string text)
    : CqzMeasGridRowTerminal(window, terminal, level, std::move(text), "CqzGridRowTerminal"),
      colourObserver_(this, &CqzSPECJITGridRowTerminal::RefreshColours),
      showObserver_(this, &CqzSPECJITGridRowTerminal::RefreshShowBox) {}

bool CqzSPECJITGridRowTerminal::InsertRow() {
  CqzGridRowBase::InsertRow();
  CqzSPECJITMeasModel* model = GridModel();
  if (object_ && model) {
    CqzSPECJITMeasModelAttributes& a = model->GetAttributes();
    // Colour and show state have observers of their own, so that changing one repaints its cell
    // without formatting all values again.
    colourObserver_.ObserveOnly(&object_->GetColorSubject());
    showObserver_.ObserveOnly(&object_->GetShowSubject());
    // These are the subjects that can alter a value cell or its verdict. A setting that Update()
    // comes to use has to be added here, or the row will go stale when it changes.
    ObserveWithRun({&a.GetDisplayPowerUnits(), &a.GetPrecisionSubject(), &object_->GetCalculationsSubject(),
                    &object_->GetPartOfCalculationSubject(), &object_->GetPassFailResults(),
                    &a.GetTopFrequencyCountSubject(), &a.GetFreqRanges()});
  }
  return true;
}

void CqzSPECJITGridRowTerminal::ToggleShow(int redraw) {
  if (!object_) return;
  object_->SetShow(!object_->IsShown());
  // The box is redrawn directly only for a redraw of 1. Otherwise it relies on showObserver_,
  // which refreshes it when the show subject changes.
  if (redraw == 1) RefreshShowBox();
}
