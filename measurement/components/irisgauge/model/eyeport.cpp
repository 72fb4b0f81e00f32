// eyeport.cpp - an eye port's terminals, the eye opening common to them, its pass/fail record
// and its colour
#include "irisgauge/qzEYEDataMgr.h"
#include "irisgauge/qzEYEMeasModel.h"

// Combines the results of the terminals taking part in the calculation into one eye for the port.
// UpdateCalculations gathers the common contour box and openings, sends the centre of the box back
// to those terminals as their clock offset, and then announces the new results. The pass/fail
// observer watches that calculations subject, along with the limits and the conversion context.
// The verdict joins the port's own evaluation with the records the terminals hold, so these have
// to be current when it is formed.
CqzEYEDataPort::CqzEYEDataPort(const CqzEYEDataPort& other)
    : CqzFollowingPort_t(other),
      allCalculable_(other.allCalculable_),
      allValid_(other.allValid_),
      delayHigh_(other.delayHigh_),
      delayLow_(other.delayLow_),
      thresholdHigh_(other.thresholdHigh_),
      thresholdLow_(other.thresholdLow_),
      timeEnd_(other.timeEnd_),
      timeStart_(other.timeStart_),
      thresholdEnd_(other.thresholdEnd_),
      thresholdStart_(other.thresholdStart_),
      passFail_(other.passFail_.Value()) {}

// The base class is initialised first. Without an owner model there is nothing to observe, and the
// port is left without these subscriptions.
void CqzEYEDataPort::Initalize() {
  logger_.LogFormat(4, "Initalize -- %s", GetDisplayName().c_str());
  CqzColouredPort_t::Initalize();
  CqzEYEMeasModel* model = OwnerModel();
  if (model == nullptr) return;
  CqzEYEMeasModelAttributes& attributes = model->GetAttributes();
  portObserver_.Observe(&model->GetRunState().Running());
  portObserver_.Observe(&attributes.GetAnalyzeErrors());
  passFailObserver_.Observe(&attributes.GetPassFailAnalysis());
  passFailObserver_.Observe(&GetCalculationsSubject());
  passFailObserver_.Observe(&attributes.GetConversionContext());
}

std::int32_t CqzEYEDataPort::GetInvolvedTerminalCount() const {
  std::int32_t count = 0;
  for (const CqzEYEDataTerminal* terminal : terminals_) count += terminal->IsInvolved() ? 1 : 0;
  return count;
}

bool CqzEYEDataPort::OnPopupColor() {
  logger_.LogFormat(0, "OnPopupColor -- %s", GetDisplayName().c_str());
  // The dialog starts from colour 0, not from a colour of the port; a cancelled dialog changes
  // nothing, and the return value is true either way.
  std::uint32_t colour = 0;
  if (AskColour(colour)) SetColor(colour);
  return true;
}

// The middle of the common contour: edges at 20 and 60 give 40. In relative mode the answer is 0,
// because delays are then counted from this very point.
double CqzEYEDataPort::GetOptimalSampleDelay(bool relative) const {
  CqzEYEMeasModel* model = OwnerModel();
  if (relative && model != nullptr && model->GetAttributes().GetConversionContext().Value().IsRelativeDelay())
    return 0.0;
  return (delayHigh_.value + delayLow_.value) * 0.5;
}

void CqzEYEDataPort::ResetContour() {
  delayHigh_ = {};
  delayLow_ = {};
  thresholdHigh_ = {};
  thresholdLow_ = {};
}

void CqzEYEDataPort::ResetOpenings() {
  timeEnd_ = {};
  timeStart_ = {};
  thresholdEnd_ = {};
  thresholdStart_ = {};
}

void CqzEYEDataPort::UpdateCalculations() {
  // SetClockOffset below can raise notifications while the bounds are being worked on; a nested
  // call returns here instead of resetting them.
  if (busy_) return;
  busy_ = true;
  ResetContour();
  ResetOpenings();
  allCalculable_ = true;
  allValid_ = true;
  // Terminals are collected first because the offset is known only after the whole loop has run.
  std::list<CqzEYEDataTerminal*> taking;
  for (CqzEYEDataTerminal* terminal : terminals_) {
    if (!terminal->IsPartOfCalculation()) continue;
    taking.push_back(terminal);
    // One terminal that is not calculable turns this off for the rest of the loop. Bounds gathered
    // up to then cover only some of the terminals and are discarded after the loop.
    allCalculable_ = allCalculable_ && terminal->IsCalculable();
    if (allCalculable_) {
      delayHigh_.Include(terminal->GetContourDelayRange().GetHigh());
      delayLow_.Include(terminal->GetContourDelayRange().GetLow());
      thresholdHigh_.Include(terminal->GetContourThresholdRange().GetHigh());
      thresholdLow_.Include(terminal->GetContourThresholdRange().GetLow());
    }
    // The openings follow the same scheme with their own flag, so a port can have a contour box
    // without having openings.
    allValid_ = allValid_ && terminal->AreResultsValid();
    if (allValid_) {
      const CqzOpeningSpan time = terminal->GetTimeOpening();
      const CqzOpeningSpan threshold = terminal->GetThresholdOpening();
      timeEnd_.Include(time.endDelay);
      timeStart_.Include(time.startDelay);
      thresholdEnd_.Include(threshold.endThreshold);
      thresholdStart_.Include(threshold.startThreshold);
    }
  }
  if (allCalculable_) {
    // The absolute value is needed: the relative one would be 0 in relative mode and the terminals
    // would lose their reference.
    const double offset = GetOptimalSampleDelay(false);
    for (CqzEYEDataTerminal* terminal : taking) terminal->SetClockOffset(offset);
  } else {
    ResetContour();
  }
  if (!AreResultsValid()) ResetOpenings();
  // The guard is released before the notification, so an observer that asks for another update
  // gets a full one.
  busy_ = false;
  NotifyCalculationsUpdated();
}

void CqzEYEDataPort::OnUpdatePassFail() {
  logger_.LogFormat(11, "OnUpdatePassFail -- %s", GetDisplayName().c_str());
  OnUpdatePassFailTerminal();
}

// The port's own verdict, its evaluated flag ANDed with the verdicts of the terminals taking part.
void CqzEYEDataPort::OnUpdatePassFailTerminal() {
  logger_.LogFormat(11, "OnUpdatePassFailTerminal -- %s", GetDisplayName().c_str());
  // Stays true when no terminal takes part, which leaves the verdict to the port's own evaluation.
  bool terminalsPass = true;
  for (CqzEYEDataTerminal* terminal : terminals_) {
    if (!terminal->IsPartOfCalculation()) continue;
    terminalsPass = terminal->GetPassFailResultsSubject().Value().Passed();
    if (!terminalsPass) break;
  }
  // The new record and its correction below are both written under one lock on the subject.
  NqzTools::CqzClassSubjectLock<PassFailSubject> lock(passFail_);
  CqzEYEMeasModel* model = OwnerModel();
  if (model != nullptr) {
    CqzEYEMeasModelAttributes& attributes = model->GetAttributes();
    lock.GetObject() = attributes.GetPassFailAnalysis().Value().Evaluate(*this, attributes.GetUnitInterval());
  }
  // Only the evaluated flag takes in the terminals; the flags of the single terms still describe
  // the port itself. Without a model the previous record is kept and merely ANDed.
  lock.GetObject().evaluated = lock.GetObject().evaluated && terminalsPass;
}
