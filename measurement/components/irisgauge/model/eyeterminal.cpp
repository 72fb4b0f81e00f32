// eyeterminal.cpp - an eye terminal's points, colour, display state and eye-opening results
#include <algorithm>
#include <cmath>

#include "irisgauge/qzEYEDataMgr.h"
#include "irisgauge/qzEYEMeasModel.h"
#include "irisgauge/qzEYEPlugNPlay.h"
#include "qzSubjectLock.h"
#include "mfclite/cwaitcursor.h"
#include "winlite/msgbox.h"

// Holds the measured points of one terminal with an index by threshold and delay, and derives the
// eye opening from them. DataAppend extends points, measured ranges and index together, then
// announces the change through SetDataCategory. The observers set up in Initalize watch the data,
// run state and attributes on which calculation and verdict depend. CalculateEyeOpening fills
// results_, which the validity checks, the sample delay and the verdict read. Whether a terminal
// is the current trace is decided by comparing its stamp with the model's counter.
CqzEYEDataTerminal::CqzEYEDataTerminal(const std::string& name, std::int32_t portId, std::int32_t terminalId,
                                       CqzMeasModelBase* owner)
    : CqzLinkedTerminal_t(name, portId, terminalId, owner) {
  logger_.LogFormat(2, "CqzEYEDataTerminal -- %s", GetDisplayName().c_str());
}

CqzEYEDataTerminal::CqzEYEDataTerminal(const CqzEYEDataTerminal& other)
    : CqzLinkedTerminal_t(other),
      points_(other.points_),
      category_(other.category_),
      index_(other.index_),
      results_(other.results_),
      passFail_(other.passFail_),
      showStamp_(other.showStamp_),
      logger_(other.logger_) {}

CqzEYEDataTerminal::~CqzEYEDataTerminal() { logger_.LogFormat(3, "~CqzEYEDataTerminal -- %s", GetDisplayName().c_str()); }

// The colour is chosen before the model check, so a terminal without a model still gets one. The
// subscriptions need the model's attributes and are skipped without it.
void CqzEYEDataTerminal::Initalize() {
  logger_.LogFormat(4, "Initalize -- %s", GetDisplayName().c_str());
  CqzLinkedTerminal_t::Initalize();
  ChooseColour(true);
  CqzEYEMeasModel* model = OwnerModel();
  if (model == nullptr) return;
  CqzEYEMeasModelAttributes& attributes = model->GetAttributes();
  categoryObserver_.Observe(&attributes.GetAnalyzeErrors());
  passFailObserver_.Observe(&attributes.GetPassFailAnalysis());
  passFailObserver_.Observe(&GetCalculationsSubject());
  passFailObserver_.Observe(&attributes.GetConversionContext());
  // Calculation depends on the run state, the points, the BER threshold and the calculation
  // parameters; a new input of CalculateEyeOpening needs a subscription here too.
  calculationObserver_.Observe(&model->GetRunState().Running());
  calculationObserver_.Observe(&GetDataUpdatedSubject());
  calculationObserver_.Observe(&attributes.GetBERThreshold());
  calculationObserver_.Observe(&attributes.GetCalcMeasParams());
}

void CqzEYEDataTerminal::ApplyAnalyzeErrors() {
  if (CqzEYEMeasModel* model = OwnerModel()) SetDataCategory(model->GetAttributes().GetAnalyzeErrors().Value());
}

bool CqzEYEDataTerminal::OnPopupColor() {
  logger_.LogFormat(0, "OnPopupColor -- %s", GetDisplayName().c_str());
  // The dialog starts from the terminal's present colour, which also stays if the user cancels.
  std::uint32_t colour = GetColor();
  if (AskColour(colour)) SetColor(colour);
  return true;
}

bool CqzEYEDataTerminal::SetDataCategory(std::int32_t category) {
  logger_.LogFormat(11, "SetDataCategory -- %s", GetDisplayName().c_str());
  // Every point carries the terminal's category: only a change touches them all.
  if (category != category_)
    for (CqzEYEDataPoint& point : points_) point.SetDataCategory(category);
  category_ = category;
  // Sent even when the category is unchanged, because DataAppend relies on it to announce new
  // points.
  NotifyDataUpdated();
  return true;
}

void CqzEYEDataTerminal::DataAppend(const _ViEyeDiagramData* records, std::int32_t count) {
  logger_.LogFormat(8, "DataAppend -- %s entry", GetDisplayName().c_str());
  // Position of the first new point; the index is extended from here on, not rebuilt.
  const int first = int(points_.size());
  if (count > 0) {
    // Room grows by doubling, so that appending block after block stays linear.
    const std::size_t needed = points_.size() + std::size_t(count);
    // With 1000 points in a capacity of 1000, adding 10 reserves 2000, not 1010; a block larger
    // than that gets exactly the room it needs.
    if (needed > points_.capacity()) points_.reserve(std::max(needed, 2 * points_.capacity()));
    for (std::int32_t k = 0; k < count; ++k) {
      // The measured ranges grow with the points; the opening calculation compares the contour
      // with them to tell whether the eye is complete.
      results_.measuredDelay.Include(records[k].values[0]);
      results_.measuredThreshold.Include(records[k].values[1]);
      // New points get the current category here, since SetDataCategory goes through the points
      // only when the category changes.
      points_.emplace_back(records[k]).SetDataCategory(category_);
    }
    NqzTools::IndexPoints(index_, points_, first, int(points_.size()));
  }
  logger_.LogFormat(11, "Points [New = %d, Total = %d]", count > 0 ? count : 0, int(points_.size()));
  // Takes over the model's category and announces the data, also for a count of zero or less.
  // Without a model no notification is sent from here.
  ApplyAnalyzeErrors();
  logger_.LogFormat(8, "DataAppend -- %s exit", GetDisplayName().c_str());
}

void CqzEYEDataTerminal::ClearData() {
  points_.clear();
  index_.clear();
  results_.measuredDelay.Reset();
  results_.measuredThreshold.Reset();
  // New data may again bring up the message about an incomplete eye.
  results_.incompleteShown = false;
  NotifyDataUpdated();
}

void CqzEYEDataTerminal::Reindex() { NqzTools::ReindexPoints(index_, points_); }

// The index is not checked and must be below the number of points.
_ViEyeDiagramData CqzEYEDataTerminal::GetPoint(std::size_t index) const {
  const CqzEYEDataPoint& point = points_[index];
  // The order of the values is that of the incoming records: DataAppend takes delay from position
  // 0 and threshold from position 1.
  return {{point.GetDelay(), point.GetThreshold(), point.GetComparedBits(), point.GetErrors(AllErrors),
           point.GetErrors(ErrorsIf0s), point.GetErrors(ErrorsIf1s)},
          point.IsExtrapolated()};
}

std::vector<_ViEyeDiagramData> CqzEYEDataTerminal::GetPoints() const {
  std::vector<_ViEyeDiagramData> records;
  records.reserve(points_.size());
  for (std::size_t index = 0; index < points_.size(); ++index) records.push_back(GetPoint(index));
  return records;
}

void CqzEYEDataTerminal::CalculateEyeOpening() {
  NqzTools::CqzSubjectLock<NqzDataAnalysis::Counter> lock(GetCalculationsSubject());
  // Raised at the start, within the lock's scope, so that each early return below still counts as
  // an update.
  NotifyCalculationsUpdated();
  try {
    CqzEYEMeasModel* model = OwnerModel();
    // While the model is busy the previous results stay untouched, as the resets come after this
    // line.
    if (model == nullptr || !model->IsIdle()) return;
    // Cleared here as well as in the free function, because the returns for another error category
    // or for no points never reach that function.
    results_.contourDelay.Reset();
    results_.contourThreshold.Reset();
    results_.timeOpening.Reset();
    results_.thresholdOpening.Reset();
    results_.valid = false;
    CqzEYEMeasModelAttributes& attributes = model->GetAttributes();
    // An opening is calculated only from the errors of both bit values together; for another
    // category the results stay empty.
    if (attributes.GetAnalyzeErrors().Value() != AllErrors) return;
    const mfclite::CWaitCursor wait;
    if (points_.empty()) return;
    const CqzEYEOpeningOutcome outcome =
        ::CalculateEyeOpening(points_, index_, attributes.GetEffectiveBERThreshold(), results_);
    // The user is told once, and not again until ClearData resets the flag.
    if (outcome == CqzEYEOpeningOutcome::Incomplete && !results_.incompleteShown) {
      // Set before the message appears, so a calculation that runs while it is open does not show
      // a second one.
      results_.incompleteShown = true;
      model->ShowMessage("Incomplete eye detected for terminal \"" + GetDisplayName() +
                             "\".  Please adjust parameters in the properties page",
                         "", winlite::MB_OK, winlite::IDOK);
    }
  } catch (...) {
  }
}

bool CqzEYEDataTerminal::InterpolateBER(double delay, double threshold, double& ber) const {
  return ::InterpolateBER(points_, index_, delay, threshold, ber);
}

double CqzEYEDataTerminal::GetOptimalSampleDelay(bool relative) const {
  // The centre of the contour: 20 and 60 give 40. With a clock offset of 35 from the port, the
  // relative value is 5.
  const double optimum = results_.contourDelay.GetSum() / 2;
  CqzEYEMeasModel* model = OwnerModel();
  if (relative && model != nullptr &&
      model->GetAttributes().GetConversionContext().Value().IsRelativeDelay())
    return optimum - results_.clockOffset;
  return optimum;
}

bool CqzEYEDataTerminal::IsCalculable() const {
  // The qualified call reaches the base class check; an unqualified one would call this method
  // again.
  return CqzDataTerminalBase_t<IqzEYEDataAnalysis>::IsCalculable() && results_.valid;
}

// Stricter than IsCalculable: after a switch to another error category the stored results stop
// counting as valid even before they are recalculated.
bool CqzEYEDataTerminal::AreResultsValid() const {
  CqzEYEMeasModel* model = OwnerModel();
  return IsCalculable() && model != nullptr &&
         model->GetAttributes().GetAnalyzeErrors().Value() == AllErrors;
}

void CqzEYEDataTerminal::SetClockOffset(double offset) {
  results_.clockOffset = offset;
  CqzEYEMeasModel* model = OwnerModel();
  // Absolute delays do not depend on the offset, so observers are told only when delays are shown
  // relative to it.
  if (model != nullptr && model->GetAttributes().GetConversionContext().Value().IsRelativeDelay())
    NotifyCalculationsUpdated();
}

void CqzEYEDataTerminal::OnUpdatePassFail() {
  logger_.LogFormat(11, "OnUpdatePassFail -- %s", GetDisplayName().c_str());
  CqzEYEMeasModel* model = OwnerModel();
  if (model == nullptr) return;
  CqzEYEMeasModelAttributes& attributes = model->GetAttributes();
  // The port reads this record when it forms its own verdict. Without a model the earlier record
  // stays.
  passFail_.SetValue(attributes.GetPassFailAnalysis().Value().Evaluate(*this, attributes.GetUnitInterval()));
}

// A terminal is current while its stamp equals the model's counter; when another terminal takes
// the next stamp, this one stops being current.
bool CqzEYEDataTerminal::IsCurrentTrace() const {
  CqzEYEMeasModel* model = OwnerModel();
  return model != nullptr &&
         showStamp_ == model->GetAttributes().GetTraceColorState().Value();
}

bool CqzEYEDataTerminal::IsShown() const {
  CqzEYEMeasModel* model = OwnerModel();
  if (model == nullptr) return false;
  const bool shown = CqzDataTerminalBase_t<IqzEYEDataAnalysis>::IsShown();
  // The contour and pudo colour plots show just the current trace, while the equal BER view has
  // room for several terminals. Other view types show none.
  switch (model->GetAttributes().GetViewType().Value()) {
    case ContourPlot:
    case PseudoColorPlot: return shown && IsCurrentTrace();
    case EqualBERatThreshold: return shown;
    default: return false;
  }
}

void CqzEYEDataTerminal::SetShow(bool show) {
  CqzDataTerminalBase_t<IqzEYEDataAnalysis>::SetShow(show);
  CqzEYEMeasModel* model = OwnerModel();
  // Showing a terminal makes it the current trace; hiding it leaves the stamp as it was.
  if (show && model != nullptr) showStamp_ = model->GetAttributes().NextTraceColorState();
}

void CqzEYEDataTerminal::SetMarkedForCopy(bool value, bool recursive) {
  logger_.LogFormat(11, "SetMarkedForCopy(bValue = %s, bRecursive = %s) -- %s", value ? "true" : "false",
                    recursive ? "true" : "false",
               GetDisplayName().c_str());
  CqzLinkedTerminal_t::SetMarkedForCopy(value, recursive);
}
