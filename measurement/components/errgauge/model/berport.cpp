// berport.cpp - a bit-error-ratio port: the sums over its terminals, their reset and its verdict
// with theirs
#include <optional>

#include "errgauge/qzBERDataMgr.h"
#include "errgauge/qzBERMeasModel.h"
#include "qzSubjectLock.h"

CqzBERDataPort::CqzBERDataPort(const CqzBERDataPort& other)
    : CqzFollowingPort_t(other),
      calculable_(other.calculable_),
      actual_(other.actual_),
      accumulated_(other.accumulated_),
      passFail_(other.passFail_.Value()) {}

void CqzBERDataPort::Initalize() {
  CqzColouredPort_t::Initalize();
  CqzBERMeasModel* model = OwnerModel();
  if (model == nullptr) return;
  passFail_.AttachGate(model->GetGatekeeper().GetGate());
  CqzBERMeasModelAttributes& attributes = model->GetAttributes();
  calculationObserver_.Observe(&attributes.GetDataCategory());
  passFailObserver_.Observe(&attributes.GetPassFailAnalysis());
  passFailObserver_.Observe(&GetCalculationsSubject());
}

std::list<CqzBERDataTerminal*> CqzBERDataPort::InvolvedTerminals() const {
  std::list<CqzBERDataTerminal*> involved;
  for (CqzBERDataTerminal* terminal : terminals_)
    if (terminal->IsInvolved()) involved.push_back(terminal);
  return involved;
}

bool CqzBERDataPort::CanResetCalculations(bool doThrow) {
  return Model() == nullptr || Model()->CheckCanReset(IsCopied(), doThrow);
}

void CqzBERDataPort::ResetCalculations(bool doThrow) {
  if (!CanResetCalculations(doThrow)) return;
  {
    std::optional<CqzMeasModelBase::UpdateLock> lock;
    if (OwnerModel() != nullptr) lock.emplace(OwnerModel()->GetGatekeeper());
    for (CqzBERDataTerminal* terminal : terminals_) terminal->ResetCalculations(doThrow);
    calculable_ = false;
    actual_.Clear();
    accumulated_.Clear();
  }
  NotifyCalculationsUpdated();
}

void CqzBERDataPort::CalculatePortValues() {
  calculable_ = true;
  actual_.Clear();
  std::list<CqzBERDataTerminal*> calculated;
  for (CqzBERDataTerminal* terminal : terminals_)
    if (terminal->IsPartOfCalculation()) calculated.push_back(terminal);
  for (CqzBERDataTerminal* terminal : calculated) {
    calculable_ = calculable_ && terminal->IsCalculable();
    if (!calculable_) break;
    if (const CqzBERDataPoint* last = terminal->GetActualPoint()) actual_.Accumulate(*last);
  }
  accumulated_.Clear();
  if (calculable_) {
    for (CqzBERDataTerminal* terminal : calculated) accumulated_.Accumulate(terminal->GetAccumulatedPoint());
  } else {
    actual_.Clear();
  }
  NotifyCalculationsUpdated();
}

void CqzBERDataPort::OnUpdatePassFail() {
  CqzBERMeasModel* model = OwnerModel();
  if (model == nullptr) return;
  NqzTools::CqzClassSubjectLock<PassFailSubject> lock(passFail_);
  lock.GetObject() = model->GetAttributes().GetPassFailAnalysis().Value().Evaluate(*this);
  OnUpdatePassFailTerminal();
}

void CqzBERDataPort::OnUpdatePassFailTerminal() {
  bool pass = true;
  for (auto it = terminals_.begin(); it != terminals_.end() && pass; ++it)
    if ((*it)->IsPartOfCalculation()) pass = (*it)->GetPassFailSubject().Value().AllPassed();
  NqzTools::CqzClassSubjectLock<PassFailSubject> lock(passFail_);
  lock.GetObject().SetTerminalsPass(pass);
}
