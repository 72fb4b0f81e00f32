// portspage.cpp - the framework's Ports page: its grid loaded from the control, reloaded when the
// ports or their choice change, and written to every edited control on Apply
#include "qzframework/pages/qzMeasBasePropPagePorts.h"

#include "qzframework/qzTavMeasSetupBaseImpl.h"
#include "qzframework/qzTavMeasureBase.h"
#include "sfttree/sfttree.h"
#include "winlite/cursor.h"
#include "winlite/dialog.h"
#include "winlite/messages.h"
#include "winlite/window.h"

using namespace winlite;

namespace {

// The port methods, from MeasPeriod to SetTermInvolved.
bool IsPortMethod(DISPID dispid) { return dispid >= tavdispid::kMeasPeriod && dispid <= kDispidSetTermInvolved; }

}  // namespace

const DialogTemplate& CqzMeasBasePropPagePorts::DialogResource() const {
  sfttree::RegisterClasses();
  static const DialogTemplate dialog{"",
                                     WS_CHILD,
                                     250,
                                     150,
                                     "MS Sans Serif",
                                     8,
                                     {
                                         {WC_STATIC, "Select Measurement Ports:", -1, 7, 7, 200, 8, SS_LEFT},
                                         {sfttree::kClassName, "", kGrid, 7, 18, 236, 124, WS_TABSTOP},
                                     }};
  return dialog;
}

LRESULT CqzMeasBasePropPagePorts::OnInitDialog() {
  grid_.TakeOver(kGrid, m_hWnd);
  grid_.SetOwnerPage(this);
  AdviseObjects();
  UpdateControls(-1);
  return 1;
}

bool CqzMeasBasePropPagePorts::ReloadsGridOn(DISPID dispid) {
  return dispid == -1 || dispid == kDispidAnalyzerSystemSetting || dispid == kDispidGeneratorSystemSetting ||
         IsPortMethod(dispid) || dispid == kDispidMeasurementType;
}

bool CqzMeasBasePropPagePorts::WritesGridOn(DISPID dispid) { return dispid == -1 || IsPortMethod(dispid); }

void CqzMeasBasePropPagePorts::UpdateControls(DISPID dispid) {
  if (grid_.m_hWnd == nullptr || ObjectCount() == 0) return;
  if (ReloadsGridOn(dispid)) grid_.Load(Objects()[0]);
}

HRESULT CqzMeasBasePropPagePorts::EditProperty(DISPID dispid) {
  CqzTavMeasurePropPage::EditProperty(dispid);
  if (grid_.m_hWnd != nullptr) SetFocus(grid_.m_hWnd);
  return S_OK;
}

HRESULT CqzMeasBasePropPagePorts::ApplyChanges(IUnknown** objects, ULONG count, DISPID dispid) {
  if (count == 0 || grid_.m_hWnd == nullptr) return E_FAIL;
  if (!WritesGridOn(dispid)) return S_OK;
  SetWindowCursor(m_hWnd, IDC_WAIT);
  for (ULONG i = 0; i < count; ++i) grid_.WriteTo(objects[i]);
  SetWindowCursor(m_hWnd, IDC_ARROW);
  return S_OK;
}

HRESULT CqzMeasBasePropPagePorts::Apply() {
  if (ObjectCount() == 0 || IsPageDirty() != S_OK) return S_OK;
  const HRESULT applied = CqzTavMeasurePropPage::Apply();
  if (FAILED(applied)) return applied;
  UpdateControls(-1);
  return S_OK;
}

bool CqzMeasBasePropPagePorts::ProcessWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (message == WM_DESTROY) {
    grid_.DeleteRows();
    grid_.Detach();
  }
  return CqzTavMeasurePropPage::ProcessWindowMessage(message, wParam, lParam, result);
}
