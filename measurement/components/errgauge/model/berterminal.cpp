// berterminal.cpp - a bit-error-ratio terminal's intervals, accumulation, reset, colour and
// verdict
#include "errgauge/qzBERDataMgr.h"
#include "errgauge/qzBERMeasModel.h"

CqzBERDataTerminal::CqzBERDataTerminal(const CqzBERDataTerminal& other)
    : CqzLinkedTerminal_t(other),
      points_(other.points_),
      hasData_(other.hasData_),
      accumulated_(other.accumulated_),
      passFail_(other.passFail_.Value()) {}

void CqzBERDataTerminal::Initalize() {
  CqzLinkedTerminal_t::Initalize();
  ChooseColour(false);
  CqzBERMeasModel* model = OwnerModel();
  if (model == nullptr) return;
  colour_.AttachGate(model->GetGatekeeper().GetGate());
  passFail_.AttachGate(model->GetGatekeeper().GetGate());
  CqzBERMeasModelAttributes& attributes = model->GetAttributes();
  categoryObserver_.Observe(&attributes.GetDataCategory());
  passFailObserver_.Observe(&attributes.GetPassFailAnalysis());
  passFailObserver_.Observe(&GetCalculationsSubject());
}

void CqzBERDataTerminal::UpdateDataCategory() {
  if (CqzBERMeasModel* model = OwnerModel()) SetDataCategory(model->GetAttributes().GetDataCategory().Value());
}

bool CqzBERDataTerminal::SetDataCategory(std::int32_t category) {
  for (CqzBERDataPoint& point : points_) point.SetDataCategory(category);
  NotifyDataUpdated();
  return true;
}

void CqzBERDataTerminal::DataAppend(const _ViBerData* records, std::int32_t count) {
  points_.clear();
  points_.reserve(std::size_t(count > 0 ? count : 0));
  for (std::int32_t k = 0; k < count; ++k) {
    points_.emplace_back(records[k]);
    accumulated_.Accumulate(points_.back());
  }
  hasData_ = !points_.empty() || hasData_;
  const std::int32_t category = OwnerModel() != nullptr ? OwnerModel()->GetAttributes().GetDataCategory().Value() : 0;
  for (CqzBERDataPoint& point : points_) point.SetDataCategory(category);
  NotifyDataUpdated();
  NotifyCalculationsUpdated();
}

void CqzBERDataTerminal::ClearData() {
  hasData_ = false;
  points_.clear();
  accumulated_.Clear();
  NotifyDataUpdated();
  NotifyCalculationsUpdated();
}

bool CqzBERDataTerminal::CanResetCalculations(bool doThrow) {
  return Model() == nullptr || Model()->CheckCanReset(IsCopied(), doThrow);
}

void CqzBERDataTerminal::ResetCalculations(bool doThrow) {
  if (!CanResetCalculations(doThrow)) return;
  hasData_ = false;
  points_.clear();
  accumulated_.Clear();
  if (Model() != nullptr) Model()->SetResultsInvalid(true);
  NotifyDataUpdated();
  NotifyCalculationsUpdated();
}

void CqzBERDataTerminal::OnUpdatePassFail() {
  CqzBERMeasModel* model = OwnerModel();
  if (model == nullptr) return;
  passFail_.SetValue(model->GetAttributes().GetPassFailAnalysis().Value().Evaluate(*this));
}

