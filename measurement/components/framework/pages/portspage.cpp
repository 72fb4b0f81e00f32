// portspage.cpp - the framework's Ports page: its grid loaded from the control, reloaded when the
// ports or their choice change, and written to every edited control on Apply
#include "qzframework/pages/qzMeasBasePropPagePorts.h"

#include "qzframework/control/qzTavMeasSetupBaseImpl.h"
#include "qzframework/pages/qzPageDialog.h"
#include "qzframework/qzTavMeasureBase.h"
#include "sfttree/sfttree.h"
#include "winlite/controls.h"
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
  static const DialogTemplate dialog = QzChildPageDialog(
      250, 150,
      {{WC_STATIC, "Select Measurement Ports:", -1, 7, 7, 200, 8, SS_LEFT},
       {sfttree::kClassName, "", kGrid, 7, 18, 236, 124, WS_TABSTOP}});
  return dialog;
}

LRESULT CqzMeasBasePropPagePorts::OnInitDialog() {
  TakeGrid(m_hWnd);
  AdviseObjects();
  UpdateControls(-1);
  return 1;
}

void CqzMeasBasePropPagePorts::UpdateControls(DISPID dispid) {
  if (GridWindow() == nullptr || ObjectCount() == 0) return;
  if (dispid == -1 || dispid == kDispidAnalyzerSystemSetting || dispid == kDispidGeneratorSystemSetting ||
      IsPortMethod(dispid) || dispid == kDispidMeasurementType)
    LoadGrid(Objects()[0], dispid);
}

HRESULT CqzMeasBasePropPagePorts::EditProperty(DISPID dispid) {
  CqzTavMeasurePropPage::EditProperty(dispid);
  if (GridWindow() != nullptr) SetFocus(GridWindow());
  return S_OK;
}

HRESULT CqzMeasBasePropPagePorts::ApplyChanges(IUnknown** objects, ULONG count, DISPID dispid) {
  if (count == 0 || GridWindow() == nullptr) return E_FAIL;
  if (dispid != -1 && !IsPortMethod(dispid)) return S_OK;
  SetWindowCursor(m_hWnd, IDC_WAIT);
  const HRESULT written = WriteGrid(objects, count, dispid);
  SetWindowCursor(m_hWnd, IDC_ARROW);
  return written;
}

HRESULT CqzMeasBasePropPagePorts::Apply() {
  if (ObjectCount() == 0 || IsPageDirty() != S_OK) return S_OK;
  const HRESULT applied = CqzTavMeasurePropPage::Apply();
  if (FAILED(applied)) return applied;
  UpdateControls(-1);
  return S_OK;
}

bool CqzMeasBasePropPagePorts::ProcessWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (message == WM_DESTROY) ReleaseGrid();
  return CqzTavMeasurePropPage::ProcessWindowMessage(message, wParam, lParam, result);
}

HWND CqzMeasBasePropPagePorts::GridWindow() const { return grid_.m_hWnd; }

void CqzMeasBasePropPagePorts::TakeGrid(HWND dialog) {
  grid_.TakeOver(kGrid, dialog);
  grid_.SetOwnerPage(this);
}

void CqzMeasBasePropPagePorts::LoadGrid(IUnknown* object, DISPID) { grid_.Load(object); }

// The framework grid writes without a word; it ends nothing.
HRESULT CqzMeasBasePropPagePorts::WriteGrid(IUnknown** objects, ULONG count, DISPID) {
  grid_.WriteTo(objects, count);
  return S_OK;
}

void CqzMeasBasePropPagePorts::ReleaseGrid() {
  grid_.DeleteRows();
  grid_.Detach();
}
