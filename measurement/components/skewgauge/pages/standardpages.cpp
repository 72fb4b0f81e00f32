// standardpages.cpp - the output timing control's System, Outputs and Connect pages: their texts,
// and the Outputs page's Ports table taking the framework grid's place
#include "qzframework/pages/qzTavMeasurePropPage.h"
#include "skewgauge/qzDUTOutputStandardPages.h"
#include "winlite/messages.h"
#include "winlite/window.h"

using namespace winlite;

CqzDUTOutputPropPageSystem::CqzDUTOutputPropPageSystem() {
  SetPageInfo(u"System", u"DUT Output System property page", u"skewgauge.hlp", 459253, 250, 150);
}

CqzDUTOutputPropPageConnect::CqzDUTOutputPropPageConnect() {
  SetPageInfo(u"Connection", u"DUT Output Connection property page", u"skewgauge.hlp", 459258, 250, 150);
}

CqzDUTOutputPropPagePorts::CqzDUTOutputPropPagePorts() {
  SetPageInfo(u"Ports", u"DUT Output Outputs property page", u"skewgauge.hlp", 459254, 250, 150);
}

LRESULT CqzDUTOutputPropPagePorts::OnInitDialog() {
  grid_.SubclassDlgItem(kGrid, m_hWnd);
  AdviseObjects();
  UpdateControls(-1);
  return 1;
}

void CqzDUTOutputPropPagePorts::UpdateControls(DISPID dispid) {
  if (grid_.m_hWnd == nullptr || ObjectCount() == 0) return;
  if (ReloadsGridOn(dispid)) grid_.Fill(Objects()[0], dispid);
}

HRESULT CqzDUTOutputPropPagePorts::EditProperty(DISPID dispid) {
  CqzTavMeasurePropPage::EditProperty(dispid);
  if (grid_.m_hWnd != nullptr) SetFocus(grid_.m_hWnd);
  return S_OK;
}

HRESULT CqzDUTOutputPropPagePorts::ApplyChanges(IUnknown** objects, ULONG count, DISPID dispid) {
  if (count == 0 || grid_.m_hWnd == nullptr) return E_FAIL;
  if (!WritesGridOn(dispid)) return S_OK;
  for (ULONG i = 0; i < count; ++i) {
    const HRESULT applied = grid_.Apply(objects[i], dispid);
    if (FAILED(applied)) return applied;
  }
  return S_OK;
}

bool CqzDUTOutputPropPagePorts::ProcessWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (message == WM_DESTROY) {
    grid_.DeleteRows();
    grid_.Detach();
  }
  // The framework grid of the base page never took its item.
  return CqzTavMeasurePropPage::ProcessWindowMessage(message, wParam, lParam, result);
}
