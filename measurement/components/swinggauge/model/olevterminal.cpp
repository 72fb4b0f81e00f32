// olevterminal.cpp - an output level terminal's points, colour, analysis run and verdict
#include "qzSubjectLock.h"
#include "qzframework/grid/qzGridRowActions.h"
#include "swinggauge/qzOLEVDataMgr.h"
#include "swinggauge/qzOLEVMeasModel.h"
#include "swinggauge/qzOLEVPlugNPlay.h"

// Carries a terminal's measured points through analysis to a verdict. Points arrive as instrument
// records or as finished data points, are appended, and get their derivative and their analysed
// error kind. The level and Q values are computed separately, when the port calls for them with
// its BER settings, and the result is announced. The verdict compares those values with the
// model's limits. Without a model the points are still kept, but no settings are observed and no
// verdict is made.
CqzOLEVDataTerminal::CqzOLEVDataTerminal(const CqzOLEVDataTerminal& other)
    : CqzLinkedTerminal_t(other),
      analysis_(other.analysis_),
      passFail_(other.passFail_.Value()) {}

void CqzOLEVDataTerminal::Initalize() {
  CqzLinkedTerminal_t::Initalize();
  // Done before the model test, so a terminal outside a model also gets a colour.
  ChooseColour(false);
  CqzOLEVMeasModel* model = OwnerModel();
  if (model == nullptr) return;
  colour_.AttachGate(model->GetGatekeeper().GetGate());
  CqzOLEVMeasModelAttributes& attributes = model->GetAttributes();
  categoryObserver_.Observe(&attributes.GetAnalyzeErrors());
  passFailObserver_.Observe(&attributes.GetPassFailAnalysis());
  passFailObserver_.Observe(&GetCalculationsSubject());
}

void CqzOLEVDataTerminal::ApplyAnalyzeErrors() {
  if (CqzOLEVMeasModel* model = OwnerModel()) SetDataCategory(model->GetAttributes().GetAnalyzeErrors().Value());
}

// The kind is stored in each point, so points added later need this call again; DataAppend makes
// it through ApplyAnalyzeErrors. It always returns true.
bool CqzOLEVDataTerminal::SetDataCategory(std::int32_t category) {
  // The attribute is loaded from files: a kind outside the three reads all errors.
  const std::int32_t kind = category >= 0 && category <= 2 ? category : 0;
  for (CqzOLEVDataPoint& point : analysis_.Points()) point.category = kind;
  NotifyDataUpdated();
  return true;
}

void CqzOLEVDataTerminal::DataAppend(const CqzOLEVDataPoint* points, std::int32_t count) {
  // A count of zero or less adds nothing, and points is then not read, so it may be null.
  if (count > 0) analysis_.Points().insert(analysis_.Points().end(), points, points + count);
  // Asks the base class by name. The override here would add the analysis's own condition, while
  // the analysis expects only the base's answer.
  analysis_.CalculateDerivativeBER(CqzDataTerminalBase_t<IqzOLEVDataAnalysis>::IsCalculable());
  // Comes after the insert so that the new points get the current kind. It also sends the data
  // notification, which therefore depends on there being a model.
  ApplyAnalyzeErrors();
}

void CqzOLEVDataTerminal::DataAppend(const _ViOutputLevelData* records, std::int32_t count) {
  std::vector<CqzOLEVDataPoint> points;
  // Clamped because a negative count would become a huge size in the cast and make reserve throw.
  points.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
  for (std::int32_t k = 0; k < count; ++k) {
    const _ViOutputLevelData& r = records[k];
    points.emplace_back(r.threshold, r.comparedBits, r.erroneousBits, r.erroneousZeros, r.erroneousOnes,
                        r.extrapolated != 0);
  }
  // Everything is handed over in one call, so the derivative is computed once for the whole batch
  // and not per record.
  DataAppend(points.data(), count);
}

void CqzOLEVDataTerminal::DataClear() {
  analysis_.ClearData();
  NotifyDataUpdated();
}

// Computes from the points already held and then announces the result, which this terminal's own
// pass/fail observer watches.
void CqzOLEVDataTerminal::CalculateValues(double minBERforQ, double berThreshold) {
  analysis_.CalculateValues(minBERforQ, berThreshold, CqzDataTerminalBase_t<IqzOLEVDataAnalysis>::IsCalculable());
  NotifyCalculationsUpdated();
}

// Passes the base's answer on to the analysis, which makes the final decision.
bool CqzOLEVDataTerminal::IsCalculable() const {
  return analysis_.IsCalculable(CqzDataTerminalBase_t<IqzOLEVDataAnalysis>::IsCalculable());
}

void CqzOLEVDataTerminal::OnUpdatePassFail() {
  CqzOLEVMeasModel* model = OwnerModel();
  if (model == nullptr) return;
  passFail_.SetValue(model->GetAttributes().GetPassFailAnalysis().Value().Evaluate(*this));
}

NqzTools::CqzNestablePopupMenu* CqzOLEVDataTerminal::PopupMenu() {
  CqzDataTerminalBase_t<IqzOLEVDataAnalysis>::PopupMenu();
  colourItem_.GetCall().Bind(this, &CqzOLEVDataTerminal::OnPopupColor);
  const MenuItems shared = SharedMenuItems();
  return RefillMenu({&shared.show, &colourItem_, &separators_[0], &shared.calculation, &separators_[1], &shared.copy,
                     &shared.paste, &separators_[2], &shared.properties});
}

bool CqzOLEVDataTerminal::OnPopupColor() {
  // The output level control has no window of its own to own the dialog.
  std::uint32_t colour = GetColor();
  if (NqzGridRowActions::PickColour(nullptr, colour)) SetColor(colour);
  return true;
}
