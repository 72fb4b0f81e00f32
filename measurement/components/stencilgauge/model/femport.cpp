// femport.cpp - a fast eye-mask port: its terminals and its verdicts over theirs
#include "qzSubjectLock.h"
#include "stencilgauge/qzFEMDataMgr.h"
#include "stencilgauge/qzFEMMeasModel.h"

CqzFEMDataPort::CqzFEMDataPort(const CqzFEMDataPort& other)
    : CqzFollowingPort_t(other),
      passFail_(other.passFail_.Value()) {}

void CqzFEMDataPort::Initalize() {
  CqzLinkedPort_t::Initalize();
  CqzFEMMeasModel* model = OwnerModel();
  if (model == nullptr) return;
  passFail_.AttachGate(model->GetGatekeeper().GetGate());
  CqzFEMMeasModelAttributes& attributes = model->GetAttributes();
  calculationObserver_.Observe(&model->GetPlugNPlayState().Running());
  calculationObserver_.Observe(&attributes.GetAnalyzeErrors());
  passFailObserver_.Observe(&attributes.GetPassFailAnalysis());
  passFailObserver_.Observe(&GetCalculationsSubject());
  passFailObserver_.Observe(&attributes.GetConversionContext());
}

void CqzFEMDataPort::SetColor(std::uint32_t colour) {
  for (CqzFEMDataTerminal* terminal : terminals_) terminal->SetColor(colour);
}

void CqzFEMDataPort::OnUpdatePassFail() { OnUpdatePassFailTerminal(); }

void CqzFEMDataPort::OnUpdatePassFailTerminal() {
  NqzTools::CqzClassSubjectLock<PassFailSubject> lock(passFail_);
  CqzFEMDataPassFailAnalysisResults& results = lock.GetObject();
  results.Reset();
  bool verdict = true;
  for (auto it = terminals_.begin(); it != terminals_.end() && verdict; ++it) {
    if (!(*it)->IsPartOfCalculation()) continue;
    const CqzFEMDataPassFailAnalysisResults& terminal = (*it)->GetPassFailResults().Value();
    results.Combine(terminal);
    verdict = verdict && terminal.Get(-1);
  }
  results.overall = verdict;
}
