// femterminal.cpp - a fast eye-mask terminal's points, error kind, colour and verdicts
#include "stencilgauge/qzFEMDataMgr.h"
#include "stencilgauge/qzFEMMeasModel.h"

CqzFEMDataTerminal::CqzFEMDataTerminal(const CqzFEMDataTerminal& other)
    : CqzLinkedTerminal_t(other),
      points_(other.points_),
      passFail_(other.passFail_.Value()) {}

void CqzFEMDataTerminal::Initalize() {
  CqzLinkedTerminal_t::Initalize();
  ChooseColour(false);
  CqzFEMMeasModel* model = OwnerModel();
  if (model == nullptr) return;
  colour_.AttachGate(model->GetGatekeeper().GetGate());
  passFail_.AttachGate(model->GetGatekeeper().GetGate());
  CqzFEMMeasModelAttributes& attributes = model->GetAttributes();
  errorKindObserver_.Observe(&attributes.GetAnalyzeErrors());
  passFailObserver_.Observe(&attributes.GetPassFailAnalysis());
  passFailObserver_.Observe(&GetCalculationsSubject());
  passFailObserver_.Observe(&attributes.GetConversionContext());
  calculationObserver_.Observe(&model->GetPlugNPlayState().Running());
  calculationObserver_.Observe(&GetDataUpdatedSubject());
}

void CqzFEMDataTerminal::OnErrorKindChanged() {
  if (CqzFEMMeasModel* model = OwnerModel()) SetDataCategory(model->GetAttributes().GetAnalyzeErrors().Value());
}

void CqzFEMDataTerminal::OnCalculationInput() { NotifyCalculationsUpdated(); }

bool CqzFEMDataTerminal::SetDataCategory(std::int32_t kind) {
  for (CqzFEMDataPoint& point : points_) point.SetErrorKind(kind);
  NotifyDataUpdated();
  return true;
}

void CqzFEMDataTerminal::DataAppend(const _ViFastEyeMaskData* records, std::int32_t count) {
  points_.reserve(points_.size() + std::size_t(count > 0 ? count : 0));
  for (std::int32_t k = 0; k < count; ++k) points_.emplace_back(records[k]);
  SetDataCategory(OwnerModel() != nullptr ? OwnerModel()->GetAttributes().GetAnalyzeErrors().Value() : 0);
}

void CqzFEMDataTerminal::DataClear() {
  points_.clear();
  NotifyDataUpdated();
}

void CqzFEMDataTerminal::OnUpdatePassFail() {
  CqzFEMMeasModel* model = OwnerModel();
  if (model == nullptr) return;
  passFail_.SetValue(model->GetAttributes().GetPassFailAnalysis().Value().Analyze(*this));
}

