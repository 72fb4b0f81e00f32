// dutport.cpp - an output timing port: the calculation of its terminals, the common eye, skew
// and clock edge over them, and its verdicts with theirs
#include <algorithm>

#include "qzSubjectLock.h"
#include "skewgauge/qzDUTDataMgr.h"
#include "skewgauge/qzDUTMeasModel.h"

CqzDUTDataPort::CqzDUTDataPort(const std::string& name, std::int32_t portId, CqzMeasModelBase* owner)
    : CqzExtendedRecord_t(name, portId, owner) {}

// The copy takes over the calculated numbers and the verdicts, but not the terminal list, the
// clock or the observers. It is therefore not tied to the source's terminals, which is why
// IsClockValid accepts a copied port without a clock.
CqzDUTDataPort::CqzDUTDataPort(const CqzDUTDataPort& other)
    : CqzExtendedRecord_t(other),
      IqzDUTDataMetaAnalysis(other),
      NqzTools::CqzModelLinkageImpl<CqzDUTDataMgr>(other),
      latestFirst_(other.latestFirst_),
      earliestSecond_(other.earliestSecond_),
      earliestFirst_(other.earliestFirst_),
      latestSecond_(other.latestSecond_),
      clockIntersection_(other.clockIntersection_),
      clockValid_(other.clockValid_),
      sampleDelayAverage_(other.sampleDelayAverage_),
      passFail_(other.passFail_.Value()),
      colour_(other.colour_) {}

// The cast is unchecked, so the owner has to be a model of this type or null. Null stays null, and
// the callers test for it.
CqzDUTMeasModel* CqzDUTDataPort::DutModel() const { return static_cast<CqzDUTMeasModel*>(GetOwner()); }

void CqzDUTDataPort::Initalize() {
  CqzDataPortBase_t<IqzDUTDataAnalysis>::Initalize();
  // The port's own calculation result goes through the same gate as those of its terminals, so one
  // lock on the gate covers them all.
  GetCalculationsSubject().AttachGate(passFailGate_.GetGate());
  if (CqzDUTDataMgr* manager = Model()) colour_ = manager->NextColour();
  CqzDUTMeasModel* model = DutModel();
  if (model == nullptr) return;
  CqzDUTMeasModelAttributes& attributes = model->GetDUTAttributes();
  settingsObserver_.Observe(&attributes.GetBERThreshold());
  settingsObserver_.Observe(&attributes.GetMinBERForRJDJ());
  settingsObserver_.Observe(&attributes.GetResBERForTJ());
  settingsObserver_.Observe(&attributes.GetCalcMeasParams());
  // OnUpdateCalculations does nothing while the model is not idle, so the running state is watched
  // beside the settings.
  settingsObserver_.Observe(&model->GetPlugNPlayState().Running());
  settingsObserver_.Observe(&attributes.GetAnalyzeErrors());
  // After the limits' own observers: the terminals have judged themselves when the port does.
  passFailObserver_.Observe(attributes.GetPassFailAnalysis().GetPostNotifySubject());
  passFailObserver_.Observe(&GetCalculationsSubject());
  passFailObserver_.Observe(&attributes.GetConversionContext());
}

// The list holds plain pointers and does not own the terminals. Each terminal is to be added once,
// as a duplicate would count twice in the average sample delay. Its results and verdicts are
// attached to the port's gate, to be held back together with the port's own.
void CqzDUTDataPort::AddTerminal(CqzDUTDataTerminal* terminal) {
  terminals_.push_back(terminal);
  terminal->GetCalculationsSubject().AttachGate(passFailGate_.GetGate());
  terminal->GetPassFailResults().AttachGate(passFailGate_.GetGate());
  terminalObserver_.Observe(&terminal->GetClockCounterSubject());
  terminalObserver_.Observe(&terminal->GetPartOfCalculationSubject());
  terminalPassFailObserver_.Observe(&terminal->GetPassFailResults());
  terminalPassFailObserver_.Observe(&terminal->GetPartOfCalculationSubject());
}

void CqzDUTDataPort::ClearTerminals(bool clearClock) {
  terminalObserver_.DisconnectAll();
  terminalPassFailObserver_.DisconnectAll();
  passFailGate_.GetGate()->DisconnectAll();
  // Disconnecting the gate also dropped the port's own calculation subject, so it is attached
  // again; otherwise later calculations would no longer reach the verdicts through the gate.
  GetCalculationsSubject().AttachGate(passFailGate_.GetGate());
  terminals_.clear();
  // With clearClock false the clock and its observer survive, so the terminal list can be rebuilt
  // without losing the reference.
  if (!clearClock) return;
  clockObserver_.DisconnectAll();
  clock_ = nullptr;
}

void CqzDUTDataPort::SetClockTerminal(CqzDUTDataTerminal* terminal) {
  // Setting the same clock again neither reconnects nor notifies the owner. Null is accepted and
  // leaves the port without a clock.
  if (terminal == clock_) return;
  clockObserver_.DisconnectAll();
  clock_ = terminal;
  if (clock_ != nullptr) {
    clockObserver_.Observe(&clock_->GetClockEdgeSubject());
    clockObserver_.Observe(&clock_->GetDataUpdatedSubject());
  }
  NotifyOwner();
}

IqzDUTDataClock* CqzDUTDataPort::GetClockTerminal() const { return clock_; }

std::list<CqzDUTDataTerminal*> CqzDUTDataPort::GetCalculationTerminals() const {
  std::list<CqzDUTDataTerminal*> part;
  for (CqzDUTDataTerminal* terminal : terminals_)
    if (terminal->IsPartOfCalculation()) part.push_back(terminal);
  return part;
}

std::int32_t CqzDUTDataPort::SubTerminalCount(bool all) const {
  return std::int32_t(std::count_if(terminals_.begin(), terminals_.end(), [all](const CqzDUTDataTerminal* t) {
    return t->IsInvolved() && (all || !t->IsClock());
  }));
}

bool CqzDUTDataPort::IsInvolved() const {
  // An involved clock alone does not make the port involved; it takes at least one data terminal.
  return std::any_of(terminals_.begin(), terminals_.end(),
                     [](const CqzDUTDataTerminal* t) { return t->IsInvolved() && !t->IsClock(); });
}

void CqzDUTDataPort::SetInvolved(bool involved) {
  for (CqzDUTDataTerminal* terminal : terminals_) terminal->SetInvolved(involved);
}

void CqzDUTDataPort::SetMarkedForCopy(bool value, bool recursive) {
  StoreMarkedForCopy(value);
  // Clearing the mark stays with the port, while setting it can spread to the clock and the
  // terminals. They are called with recursive false, so the marking ends there.
  if (!value || !recursive) return;
  if (clock_ != nullptr) clock_->SetMarkedForCopy(true, false);
  for (CqzDUTDataTerminal* terminal : terminals_) terminal->SetMarkedForCopy(true, false);
}

void CqzDUTDataPort::SetColor(std::uint32_t colour) {
  colour_ = colour;
  for (CqzDUTDataTerminal* terminal : terminals_) terminal->SetColor(colour);
  // The clock is coloured separately because it need not be in the port's own terminal list.
  if (clock_ != nullptr) clock_->SetColor(colour);
}

bool CqzDUTDataPort::IsCalculable() const {
  CqzDUTMeasModel* model = DutModel();
  // A copied port is independent of a run, so only an original waits for the model to be idle.
  if (!IsCopied() && model != nullptr && !model->IsIdle()) return false;
  const std::list<CqzDUTDataTerminal*> part = GetCalculationTerminals();
  // The test for an empty list is needed because all_of is true for an empty range, and a port
  // without participating terminals would otherwise count as calculable.
  return !part.empty() &&
         std::all_of(part.begin(), part.end(), [](const CqzDUTDataTerminal* t) { return t->IsCalculable(); });
}

bool CqzDUTDataPort::IsClockValid() const { return clockValid_ && (clock_ != nullptr || IsCopied()); }

double CqzDUTDataPort::GetSkew() const {
  // Equal extremes give 0 without a subtraction, which for infinite intersections would yield NaN.
  if (latestFirst_ == earliestFirst_ && latestSecond_ == earliestSecond_) return 0;
  // The skew is the mean of the spreads at the two eye edges. First intersections from 1.0 to 1.4
  // ns and second ones from 3.0 to 3.2 ns give (0.4 + 0.2) / 2 = 0.3 ns.
  return ((latestFirst_ - earliestFirst_) + (latestSecond_ - earliestSecond_)) / 2;
}

double CqzDUTDataPort::GetSampleDelay(bool relative) const {
  CqzDUTMeasModel* model = DutModel();
  if (relative && model != nullptr && model->GetDUTAttributes().IsRelativeDelay()) return 0;
  // The middle of the eye common to the terminals: with the latest first intersection at 1.4 ns
  // and the earliest second one at 3.0 ns it lies at 2.2 ns.
  return (latestFirst_ + earliestSecond_) / 2;
}

double CqzDUTDataPort::GetJitterPtoP() const {
  CqzDUTMeasModel* model = DutModel();
  // Jitter is what the common eye leaves of the period: a period of 2.0 ns and a margin of 1.6 ns
  // give 0.4 ns. Without a model the period counts as 1.0.
  return (model != nullptr ? model->GetDUTAttributes().GetPeriod() : 1.0) - GetPhaseMargin();
}

void CqzDUTDataPort::CalculateValues(double minBER, double threshold, IqzDUTDataMetaAnalysis*) {
  double sum = 0;
  bool first = true;
  const std::list<CqzDUTDataTerminal*> part = GetCalculationTerminals();
  for (CqzDUTDataTerminal* terminal : part) {
    // The terminal has to be calculated before its delay and intersections are read, or the port
    // would be built from the previous values.
    terminal->CalculateValues(minBER, threshold, this);
    sum += terminal->GetSampleDelay(false);
    const double a = terminal->GetFirstIntersection(), b = terminal->GetSecondIntersection();
    // The first terminal replaces all four extremes, so values of an earlier calculation cannot
    // survive in the minimum and maximum below. After (1.0, 3.2) and (1.4, 3.0) the first
    // intersections span 1.0 to 1.4 and the second ones 3.0 to 3.2.
    if (first) {
      latestFirst_ = earliestFirst_ = a;
      earliestSecond_ = latestSecond_ = b;
      first = false;
      continue;
    }
    latestFirst_ = std::max(latestFirst_, a);
    earliestFirst_ = std::min(earliestFirst_, a);
    earliestSecond_ = std::min(earliestSecond_, b);
    latestSecond_ = std::max(latestSecond_, b);
  }
  sampleDelayAverage_ = part.empty() ? 0 : sum / double(part.size());
  if (clock_ != nullptr) {
    // Needs the new extremes, because the port's sample delay is derived from them. False asks for
    // the true delay even when the display is relative.
    clockIntersection_ = clock_->ClockIntersection(GetSampleDelay(false));
    clockValid_ = clock_->IsClockValid();
  } else {
    // Without a clock terminal the stored flag can stay set only in a copy; an original port loses
    // it.
    clockValid_ = clockValid_ && IsCopied();
  }
  NotifyCalculationsUpdated();
  // A clock edge agreed on during the calculation recalculates the port now that it has ended.
  if (clock_ != nullptr) clock_->ApplyAgreedClockEdge();
}

void CqzDUTDataPort::OnUpdateCalculations() {
  CqzDUTMeasModel* model = DutModel();
  // The data updates of the step below come back here (through the clock observer when the port
  // still names a terminal that is no longer a clock); the calculation after it covers them.
  if (model == nullptr || !model->IsIdle() || settingCategories_) return;
  CqzDUTMeasModelAttributes& attributes = model->GetDUTAttributes();
  // The data terminals read the analysed errors before they are recalculated; a clock always
  // reads all errors.
  settingCategories_ = true;
  for (CqzDUTDataTerminal* terminal : terminals_)
    if (!terminal->IsClock()) terminal->SetDataCategory(attributes.GetAnalyzeErrors().Value());
  settingCategories_ = false;
  // Holds the gate until the end of the function, so the verdicts are worked out once from
  // finished values and not after each terminal.
  NqzTools::CqzSubjectLock<NqzTools::CqzGatekeeper> verdictsAfterwards(passFailGate_);
  CalculateValues(attributes.GetMinBERForRJDJ().Value(), attributes.GetCalculationThreshold(), nullptr);
}

void CqzDUTDataPort::OnUpdatePassFail() {
  CqzDUTMeasModel* model = DutModel();
  if (model == nullptr) return;
  CqzDUTMeasModelAttributes& attributes = model->GetDUTAttributes();
  {
    // The block ends this lock before OnUpdatePassFailTerminal takes its own on the same subject.
    NqzTools::CqzClassSubjectLock<PassFailSubject> lock(passFail_);
    lock.GetObject() = CqzDUTDataPassFailAnalysisResults();
    attributes.GetPassFailAnalysis().Value().Evaluate(lock.GetObject(), *this, attributes.IsRelativeDelay(),
                                                      attributes.GetPeriod());
  }
  OnUpdatePassFailTerminal();
}

void CqzDUTDataPort::OnUpdatePassFailTerminal() {
  bool all = true;
  // Stops at the first participating terminal that failed. Terminals outside the calculation are
  // ignored, and a port without participating ones passes.
  for (auto it = terminals_.begin(); it != terminals_.end() && all; ++it)
    if ((*it)->IsPartOfCalculation()) all = (*it)->GetPassFailResults().Value().AllPassed();
  NqzTools::CqzClassSubjectLock<PassFailSubject> lock(passFail_);
  // Only the kTerminals verdict is replaced; the port's own verdicts stay as last evaluated.
  lock.GetObject().Set(CqzDUTDataPassFailAnalysisResults::kTerminals, all);
}
