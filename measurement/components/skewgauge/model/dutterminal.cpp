// dutterminal.cpp - an output timing terminal's points, calculation run, figures read through its
// port, clock role and verdicts
#include <cstdio>

#include "skewgauge/qzDUTDataMgr.h"
#include "skewgauge/qzDUTMeasModel.h"
#include "skewgauge/qzDUTOutTimData.h"
#include "winlite/msgbox.h"

// The observed members passFail_, clockEdge_ and clockCounter_ start from the other terminal's
// current values. The link meta_ is not taken over in this list, but the port figures last fetched
// through it are.
CqzDUTDataTerminal::CqzDUTDataTerminal(const CqzDUTDataTerminal& other)
    : CqzLinkedTerminal_t(other),
      IqzDUTDataClock(other),
      analysis_(other.analysis_),
      clockIntersection_(other.clockIntersection_),
      portSampleDelayAverage_(other.portSampleDelayAverage_),
      portReferenceDelay_(other.portReferenceDelay_),
      portClockIntersection_(other.portClockIntersection_),
      portClockValid_(other.portClockValid_),
      passFail_(other.passFail_.Value()),
      clockEdge_(other.clockEdge_.Value()),
      clockCounter_(other.clockCounter_.Value()),
      clockWarningShown_(other.clockWarningShown_) {}

// Without a model the period counts as 1.0, so jitter figures can still be worked out.
double CqzDUTDataTerminal::Period() const {
  const CqzDUTMeasModel* model = OwnerModel();
  return model != nullptr ? model->GetDUTAttributes().GetPeriod() : 1.0;
}

// The gate and the attributes belong to the model, so a terminal without one gets its colour but
// observes nothing. The verdicts rest on several inputs, which is why passFailObserver_ watches
// the limits, the calculations and the conversion context.
void CqzDUTDataTerminal::Initalize() {
  CqzLinkedTerminal_t::Initalize();
  ChooseColour(false);
  CqzDUTMeasModel* model = OwnerModel();
  if (model == nullptr) return;
  NqzTools::CqzGate* gate = model->GetGatekeeper().GetGate();
  colour_.AttachGate(gate);
  clockCounter_.AttachGate(gate);
  clockEdge_.AttachGate(gate);
  CqzDUTMeasModelAttributes& attributes = model->GetDUTAttributes();
  categoryObserver_.Observe(&attributes.GetAnalyzeErrors());
  passFailObserver_.Observe(&attributes.GetPassFailAnalysis());
  passFailObserver_.Observe(&GetCalculationsSubject());
  passFailObserver_.Observe(&attributes.GetConversionContext());
}

// A data terminal needs both crossings of its BER curve before its figures mean anything; a clock
// terminal is never calculable.
bool CqzDUTDataTerminal::IsCalculable() const {
  return !IsClock() && CqzDataTerminalBase_t<IqzDUTDataAnalysis>::IsCalculable() && analysis_.IsFirstFound() &&
         analysis_.IsSecondFound();
}

bool CqzDUTDataTerminal::IsPartOfCalculation() const {
  return !IsClock() && CqzDataTerminalBase_t<IqzDUTDataAnalysis>::IsPartOfCalculation();
}

// A clock terminal takes part as the reference for others, so it counts as involved although
// IsPartOfCalculation excludes it.
bool CqzDUTDataTerminal::IsInvolved() const {
  return IsClock() || CqzDataTerminalBase_t<IqzDUTDataAnalysis>::IsInvolved();
}

void CqzDUTDataTerminal::ApplyAnalyzeErrors() {
  if (CqzDUTMeasModel* model = OwnerModel()) SetDataCategory(model->GetDUTAttributes().GetAnalyzeErrors().Value());
}

bool CqzDUTDataTerminal::SetDataCategory(std::int32_t kind) {
  // The attribute is loaded from files: a kind outside the three reads all errors.
  analysis_.SetKind(IsClock() || kind < 0 || kind > 2 ? 0 : kind);
  NotifyDataUpdated();
  return true;
}

// The order matters: the clock role decides whether CalculateJitter makes any points, and the
// error kind is applied last because it is written into each data and jitter point, including the
// new ones. The jitter points are rebuilt from all the data, not just from the appended records.
void CqzDUTDataTerminal::DataAppend(std::int32_t count, const _ViOutTimData* records) {
  std::vector<CqzDUTDataPoint>& points = analysis_.Points();
  for (std::int32_t k = 0; k < count; ++k) points.emplace_back(records[k]);
  analysis_.SetIsClock(IsClock());
  analysis_.CalculateJitter();
  ApplyAnalyzeErrors();
}

// New data may raise the clock warning and the edge question again, so both answers are forgotten.
// The clock role and the clock edge are kept.
void CqzDUTDataTerminal::DataClear() {
  analysis_.ClearPoints();
  analysis_.ClearFound();
  clockWarningShown_ = false;
  clockEdgeDeclined_ = false;
  portClockValid_ = false;
  NotifyDataUpdated();
}

// The pointer meta is kept, not copied, and later getters read the port's figures through it, so
// it must stay valid for as long as the terminal holds it. Observers are told last, when the
// results are complete.
void CqzDUTDataTerminal::CalculateValues(double minBER, double threshold, IqzDUTDataMetaAnalysis* meta) {
  meta_ = meta;
  analysis_.SetIsClock(IsClock());
  // The base class's answer is passed on, not this class's own, which depends on the crossings
  // that the next call is about to find.
  analysis_.SetBaseCalculable(CqzDataTerminalBase_t<IqzDUTDataAnalysis>::IsCalculable());
  analysis_.CalculateValues(minBER, threshold);
  // True for a data terminal whose first falling crossing does not lie before its first rising
  // one, for example falling at 0.7 and rising at 0.3.
  if (analysis_.LooksLikeClock()) WarnLooksLikeClock();
  NotifyCalculationsUpdated();
}

// Shown once until DataClear or a restarted clock count resets the flag. A very long terminal name
// is cut off by the buffer size.
void CqzDUTDataTerminal::WarnLooksLikeClock() {
  CqzDUTMeasModel* model = OwnerModel();
  if (clockWarningShown_ || model == nullptr) return;
  char text[400];
  std::snprintf(text, sizeof text,
                "\"%s\" appears to be a clock terminal, but is not marked as such.\n\nSee the Ports tab on the "
                "Properties page to mark this terminal as a clock.",
                GetDisplayName().c_str());
  // An OK box: the answer changes nothing, so it may be shown inside the calculation.
  model->ShowMessage(text, "Warning", 0, 1);
  clockWarningShown_ = true;
}

// The middle of the two crossings, less the port's reference delay when the caller asks for it and
// the setup is relative: crossings at 0.2 and 0.8 give 0.5, or 0.4 with a reference of 0.1.
double CqzDUTDataTerminal::GetSampleDelay(bool relative) const {
  const double centre = (GetFirstIntersection() + GetSecondIntersection()) / 2;
  const CqzDUTMeasModel* model = OwnerModel();
  const bool shownRelative = relative && model != nullptr && model->GetDUTAttributes().IsRelativeDelay();
  return shownRelative ? centre - GetReferenceDelay() : centre;
}

double CqzDUTDataTerminal::GetJitterMean(bool relative) const {
  const CqzDUTMeasModel* model = OwnerModel();
  const bool shownRelative = relative && model != nullptr && model->GetDUTAttributes().IsRelativeDelay();
  return shownRelative ? analysis_.GetJitterMean() - GetReferenceDelay() : analysis_.GetJitterMean();
}

// Without a model the estimate uses a period of 1.0 and the 1e-12 entry.
double CqzDUTDataTerminal::GetEstTotalJitter() const {
  const CqzDUTMeasModel* model = OwnerModel();
  const int resBER = model != nullptr ? model->GetDUTAttributes().GetResBERForTJValue() : TJ_EMinusTwelve;
  return analysis_.GetEstTotalJitter(Period(), resBER);
}

// Although const, this refreshes the stored port value while meta_ is set. Without meta_ the last
// value answers, which may come from a loaded record or a copied terminal. A crossing at 0.3 with
// the clock at 0.1 gives 0.2.
double CqzDUTDataTerminal::GetClockToDataOutMin() const {
  if (meta_ != nullptr) portClockIntersection_ = meta_->GetClockIntersection();
  return GetFirstIntersection() - portClockIntersection_;
}

double CqzDUTDataTerminal::GetClockToDataOutMax() const {
  if (meta_ != nullptr) portClockIntersection_ = meta_->GetClockIntersection();
  return GetSecondIntersection() - portClockIntersection_;
}

double CqzDUTDataTerminal::GetPortSampleDelayAverage() const {
  if (meta_ != nullptr) portSampleDelayAverage_ = meta_->GetSampleDelayAverage();
  return portSampleDelayAverage_;
}

// Works from the stored value in the same way, so relative delays can still be shown when meta_ is
// null.
double CqzDUTDataTerminal::GetReferenceDelay() const {
  if (meta_ != nullptr) portReferenceDelay_ = meta_->GetReferenceDelay();
  return portReferenceDelay_;
}

bool CqzDUTDataTerminal::IsClockReferenceValid() const {
  if (meta_ != nullptr) portClockValid_ = meta_->IsClockValid();
  return portClockValid_;
}

// Counts the marks instead of storing a flag: true adds one and false takes one off, so calls must
// come in pairs. A count below zero is first set to zero and the earlier answers are forgotten.
void CqzDUTDataTerminal::SetIsClock(bool clock) {
  if (clockCounter_.Value() < 0) {
    clockCounter_.SetValue(0);
    clockWarningShown_ = false;
    clockEdgeDeclined_ = false;
  }
  const bool was = IsClock();
  clockCounter_.SetValue(clockCounter_.Value() + (clock ? 1 : -1));
  // A further mark on a terminal that is already a clock changes just the count, so the points
  // need no rebuilding.
  if (was == IsClock()) return;
  // A clock has no jitter points and reads all errors; a data terminal gets them back.
  analysis_.SetIsClock(IsClock());
  analysis_.CalculateJitter();
  ApplyAnalyzeErrors();
}

// Role and edge are handed to the analysis first, since the search depends on them. The value
// returned still belongs to the present edge, even if the user agrees to switch.
double CqzDUTDataTerminal::ClockIntersection(double delay) {
  analysis_.SetIsClock(IsClock());
  analysis_.SetClockEdge(clockEdge_.Value());
  clockIntersection_ = analysis_.ClockIntersection(delay);
  if (analysis_.FoundOnlyOtherEdge() && !clockEdgeDeclined_) AskToSwitchClockEdge();
  return clockIntersection_;
}

// Only records the answer, as it runs in the middle of a calculation: Yes is kept for
// ApplyAgreedClockEdge, and anything else stops the question from coming back until the refusal is
// reset.
void CqzDUTDataTerminal::AskToSwitchClockEdge() {
  CqzDUTMeasModel* model = OwnerModel();
  if (model == nullptr) return;
  const bool positive = clockEdge_.Value() == EdgePositive;
  const char* marked = positive ? "Positive" : "Negative";
  const char* found = positive ? "Negative" : "Positive";
  const std::string name = GetDisplayName();
  char text[600];
  std::snprintf(text, sizeof text,
                "\"%s\" is marked as a clock terminal on a %s edge.  However, there are only intersections for the "
                "%s edge.\n\nWould you like to change \"%s\"'s clock edge from %s to %s?",
                name.c_str(), marked, found, name.c_str(), marked, found);
  if (model->ShowMessage(text, "Warning", winlite::MB_YESNO, winlite::IDNO) == winlite::IDYES)
    agreedClockEdge_ = positive ? EdgeNegative : EdgePositive;
  else
    clockEdgeDeclined_ = true;
}

void CqzDUTDataTerminal::ApplyAgreedClockEdge() {
  const ClockEdgeEnums edge = agreedClockEdge_;
  // Cleared before the edge is set, so one answer is applied only once even if the change leads
  // back here.
  agreedClockEdge_ = EdgeNone;
  if (edge != EdgeNone) SetClockEdge(edge);
}

// Setting the same edge again keeps an earlier refusal; a real change allows the question anew.
void CqzDUTDataTerminal::SetClockEdge(ClockEdgeEnums edge) {
  if (edge == clockEdge_.Value()) return;
  clockEdgeDeclined_ = false;
  clockEdge_.SetValue(edge);
}

void CqzDUTDataTerminal::OnUpdatePassFail() {
  CqzDUTMeasModel* model = OwnerModel();
  if (model == nullptr) return;
  CqzDUTMeasModelAttributes& attributes = model->GetDUTAttributes();
  // Starts from fresh results and publishes them in one step, so observers don't see a
  // half-evaluated set.
  CqzDUTDataPassFailAnalysisResults results;
  attributes.GetPassFailAnalysis().Value().Evaluate(results, *this, attributes.IsRelativeDelay(),
                                                    attributes.GetPeriod());
  passFail_.SetValue(results);
}

// Marking a terminal also marks its port and, if recursive, the port's clock terminal. The nested
// calls pass false, which keeps the marking from running on. Unmarking affects this terminal
// alone.
void CqzDUTDataTerminal::SetMarkedForCopy(bool value, bool recursive) {
  StoreMarkedForCopy(value);
  if (!value || Model() == nullptr) return;
  CqzDUTDataPort* port = Model()->GetPort(GetPortId());
  if (port == nullptr) return;
  if (!port->IsMarkedForCopy()) port->SetMarkedForCopy(true, false);
  if (recursive && port->GetClockDataTerminal() != nullptr && port->GetClockDataTerminal() != this)
    port->GetClockDataTerminal()->SetMarkedForCopy(true, false);
}
