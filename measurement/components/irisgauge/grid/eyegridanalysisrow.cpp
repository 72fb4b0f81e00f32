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

// A threshold in the display unit: dBm from watts (-90 for nothing), else as it is.
double ThresholdShown(double watts, std::int32_t units) {
  if (units != dBm) return watts;
  return watts > 0 ? 10 * std::log10(1000 * watts) : -90;
}

}  // namespace

bool CqzEYEGridRowDataAnalysis::Update() {
  IqzEYEDataAnalysis* analysis = GetAnalysis();
  CqzEYEMeasModel* model = GridModel();
  if (!analysis || !model) return true;
  GetLogger().LogFormat(0, "CqzEYEGridRowDataAnalysis::Update() -- %s", analysis->GetDisplayName().c_str());
  if (!ShowsValues(*analysis, model->GetRunState().IsRunning(), CqzEYEGridWnd::kColumns)) return true;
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
    SetCellVerdict(column, text, passed, Grid()->FailBitmap());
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

void CqzEYEGridRowDataAnalysis::ChooseColour() {
  if (IqzEYEDataAnalysis* analysis = GetAnalysis()) analysis->OnPopupColor();
}

std::string CqzEYEGridRowDataAnalysis::OwnTip(int column, const std::string& text, const IqzEYEDataAnalysis&) const {
  return column == 2 && NqzGridTips::ForCellText(text).empty() ? ColourTip() : std::string();
}

CqzEYEGridRowPort::CqzEYEGridRowPort(CqzEYEGridWnd* window, CqzEYEDataPort* port, int level, std::string text)
    : CqzMeasGridRowPort(window, port, level, std::move(text), "CqzEYEGridRowPort") {}

bool CqzEYEGridRowPort::InsertRow() {
  CqzGridRowBase::InsertRow();
  CqzEYEMeasModel* model = GridModel();
  if (object_ && model) {
    CqzEYEMeasModelAttributes& a = model->GetAttributes();
    Observe({&object_->GetCalculationsSubject(), &object_->GetPartOfCalculationSubject(),
             &object_->GetPassFailResultsSubject(), &a.GetConversionContext(), &model->GetRunState().Running(),
             &a.GetThresholdUnits()});
  }
  ResetCellColors(0, CqzEYEGridWnd::kColumns);
  return true;
}

CqzEYEGridRowTerminal::CqzEYEGridRowTerminal(CqzEYEGridWnd* window, CqzEYEDataTerminal* terminal, int level,
                                             std::string text)
    : CqzMeasGridRowTerminal(window, terminal, level, std::move(text), "CqzEYEGridRowTerminal") {}

bool CqzEYEGridRowTerminal::InsertRow() {
  CqzGridRowBase::InsertRow();
  CqzEYEMeasModel* model = GridModel();
  if (object_ && model) {
    CqzEYEMeasModelAttributes& a = model->GetAttributes();
    Observe({&object_->GetCalculationsSubject(), &object_->GetShowSubject(), &object_->GetPartOfCalculationSubject(),
             &object_->GetColorSubject(), &object_->GetPassFailResultsSubject(), &a.GetConversionContext(),
             &a.GetViewType(), &a.GetTraceColorState(), &a.GetThresholdUnits()});
  }
  return true;
}

std::string CqzEYEGridRowTerminal::ColourTip() const {
  CqzEYEMeasModel* model = GridModel();
  const bool equalBER = model && model->GetAttributes().GetViewType().Value() == EqualBERatThreshold;
  return equalBER ? "Selects color of terminal on graph" : "Selects color of BER Threshold on graph";
}
