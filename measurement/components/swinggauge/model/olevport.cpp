// olevport.cpp - an output level port: recalculation of its terminals, the narrowest levels and
// window over them, and its verdict with theirs
#include <algorithm>

#include "qzSubjectLock.h"
#include "qzframework/grid/qzGridRowActions.h"
#include "swinggauge/qzOLEVDataMgr.h"
#include "swinggauge/qzOLEVMeasModel.h"

// Keeps a port's figures and verdict in step with its terminals. A recalculation gives the
// terminals the kind of errors to analyse, has the participating ones compute their values, and
// folds these into the narrowest levels and window. It then announces the new figures, which the
// port itself observes along with the limits. The verdict takes the port's own flags first and the
// terminals' combined result second. While the model is busy no recalculation is made, and the
// earlier figures stay.
CqzOLEVDataPort::CqzOLEVDataPort(const CqzOLEVDataPort& other)
    : CqzFollowingPort_t(other),
      values_(other.values_),
      passFail_(other.passFail_.Value()) {}

// The base is set up first. A port without a model returns early and observes nothing.
void CqzOLEVDataPort::Initalize() {
  CqzColouredPort_t::Initalize();
  CqzOLEVMeasModel* model = OwnerModel();
  if (model == nullptr) return;
  CqzOLEVMeasModelAttributes& attributes = model->GetAttributes();
  settingsObserver_.Observe(&attributes.GetBERThreshold());
  settingsObserver_.Observe(&attributes.GetMinBERforQ());
  settingsObserver_.Observe(&attributes.GetAnalyzeErrors());
  // The run state is watched like a setting, because OnUpdateCalculations does nothing while the
  // model is busy and has to be tried again when a run ends.
  settingsObserver_.Observe(&model->GetPlugNPlayState().Running());
  passFailObserver_.Observe(&attributes.GetPassFailAnalysis());
  passFailObserver_.Observe(&GetCalculationsSubject());
}

std::int32_t CqzOLEVDataPort::SubTerminalCount() const {
  return std::int32_t(std::count_if(terminals_.begin(), terminals_.end(),
                                    [](const CqzOLEVDataTerminal* t) { return t->IsInvolved(); }));
}

// A copied port is not held back by a run in progress. One participating terminal that is not
// calculable rules out the whole port, and so does having no participating terminal at all.
bool CqzOLEVDataPort::IsCalculable() const {
  CqzOLEVMeasModel* model = OwnerModel();
  if (!IsCopied() && model != nullptr && !model->IsIdle()) return false;
  bool any = false;
  for (const CqzOLEVDataTerminal* terminal : terminals_) {
    if (!terminal->IsPartOfCalculation()) continue;
    if (!terminal->IsCalculable()) return false;
    any = true;
  }
  return any;
}

double CqzOLEVDataPort::GetValue(std::int32_t term) const {
  // Relies on the enumerators from AT_OneLevel to AT_ThresholdMargin being consecutive. A term
  // outside them gives 0.0 and no error, so the result alone does not show whether the port has
  // such a figure.
  return term >= AT_OneLevel && term <= AT_ThresholdMargin ? values_.ValueOf(term) : 0.0;
}

void CqzOLEVDataPort::OnUpdateCalculations() {
  CqzOLEVMeasModel* model = OwnerModel();
  if (model == nullptr || !model->IsIdle()) return;
  CqzOLEVMeasModelAttributes& attributes = model->GetAttributes();
  // The terminals read the analysed errors before they are recalculated.
  for (CqzOLEVDataTerminal* terminal : terminals_) terminal->SetDataCategory(attributes.GetAnalyzeErrors().Value());
  CalculateValues(attributes.GetMinBERforQ().Value(), attributes.GetBERThresholdValue());
}

void CqzOLEVDataPort::CalculateValues(double minBERforQ, double berThreshold) {
  bool first = true;
  for (CqzOLEVDataTerminal* terminal : terminals_) {
    // If no terminal takes part, values_ keeps its earlier figures and IsCalculable answers false,
    // but the notification below is still sent.
    if (!terminal->IsPartOfCalculation()) continue;
    terminal->CalculateValues(minBERforQ, berThreshold);
    const double one = terminal->GetOneLevel(), zero = terminal->GetZeroLevel();
    const double lower = terminal->GetLowerIntersection(), upper = terminal->GetUpperIntersection();
    // The first participating terminal sets the starting figures. Starting from zero would be
    // wrong, since a minimum over positive levels would then stay at zero.
    if (first) {
      values_.oneLevelStats.level = one;
      values_.zeroLevelStats.level = zero;
      values_.upperIntersection = upper;
      values_.lowerIntersection = lower;
      first = false;
      continue;
    }
    // The port is only as good as its worst terminals: the lowest one level and the highest zero
    // level count. Terminals at 0.9/0.1 and 0.8/0.2 give 0.8 and 0.2, and the window shrinks the
    // same way, even when its two edges come from different terminals.
    values_.oneLevelStats.level = std::min(values_.oneLevelStats.level, one);
    values_.upperIntersection = std::min(values_.upperIntersection, upper);
    values_.zeroLevelStats.level = std::max(values_.zeroLevelStats.level, zero);
    values_.lowerIntersection = std::max(values_.lowerIntersection, lower);
  }
  NotifyCalculationsUpdated();
}

void CqzOLEVDataPort::OnUpdatePassFail() {
  CqzOLEVMeasModel* model = OwnerModel();
  if (model == nullptr) return;
  NqzTools::CqzClassSubjectLock<PassFailSubject> lock(passFail_);
  // Replaces the whole result set, including the kTerminals flag, so the terminals' part has to be
  // set after it.
  lock.GetObject() = model->GetAttributes().GetPassFailAnalysis().Value().Evaluate(*this);
  // Called while the lock above is still held, and it locks passFail_ again, so it depends on
  // these locks nesting.
  OnUpdatePassFailTerminal();
}

void CqzOLEVDataPort::OnUpdatePassFailTerminal() {
  // Starts as passed, so a port without participating terminals does not fail here; the loop ends
  // at the first terminal that fails.
  bool all = true;
  for (auto it = terminals_.begin(); it != terminals_.end() && all; ++it)
    if ((*it)->IsPartOfCalculation()) all = (*it)->GetPassFailResultsSubject().Value().AllPassed();
  NqzTools::CqzClassSubjectLock<PassFailSubject> lock(passFail_);
  lock.GetObject().Set(CqzOLEVDataPassFailAnalysisResults::kTerminals, all);
}

NqzTools::CqzNestablePopupMenu* CqzOLEVDataPort::PopupMenu() {
  CqzDataPortBase_t<IqzOLEVDataAnalysis>::PopupMenu();
  colourItem_.GetCall().Bind(this, &CqzOLEVDataPort::OnPopupColor);
  const MenuItems shared = SharedMenuItems();
  return RefillMenu({&shared.calculation, &colourItem_, &separator_, &shared.copy, &shared.paste});
}

bool CqzOLEVDataPort::OnPopupColor() {
  // The output level control has no window of its own to own the dialog.
  std::uint32_t colour = 0;
  // The colour changes only when PickColour reports a choice. The handler returns true either way.
  if (NqzGridRowActions::PickColour(nullptr, colour)) SetColor(colour);
  return true;
}
