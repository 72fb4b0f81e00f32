// pointcriteriapage.cpp - the Parameters page of a sweeping component around its point criteria
#include "qzframework/pages/qzPointCriteriaPage.h"

winlite::LRESULT CqzPointCriteriaPage::OnInitDialog() {
  RefreshPage(false);
  criteria_.Take(*this);
  TakeOwnEdits();
  UpdateControls(-1);
  return 1;
}

bool CqzPointCriteriaPage::ProcessPageMessage(winlite::UINT message, winlite::WPARAM wParam, winlite::LPARAM,
                                              winlite::LRESULT& result) {
  if (!criteria_.OnCommand(*this, message, wParam)) return false;
  result = 0;
  return true;
}

void CqzPointCriteriaPage::GetPageDispIds(std::vector<DISPID>& dispids) { criteria_.AddDispids(dispids); }

void CqzPointCriteriaPage::UpdateControls(DISPID dispid) {
  CallOnMinusOne(dispid);
  criteria_.Load(*this, dispid);
  ShowOwnControls(dispid);
}
