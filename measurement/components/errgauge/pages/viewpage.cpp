// viewpage.cpp - the bit-error-ratio View page: the grid's decimal places, and the log file
// opened in the desktop's viewer when it exists as the page opens
#include <sys/stat.h>

#include <string>

#include "com/bstr.h"
#include "com/unknown.h"
#include "errgauge/qzBERPropPages.h"
#include "errgauge/qzMeasureBer.h"
#include "qzframework/control/qzTavMeasSetupBaseImpl.h"
#include "qzframework/pages/qzPageBindings.h"
#include "qzframework/pages/qzPageDialog.h"
#include "winlite/controls/combobox.h"
#include "winlite/controls.h"
#include "winlite/dialog.h"
#include "winlite/messages.h"
#include "winlite/window.h"

using namespace winlite;

namespace {

com::ComPtr<IqzMeasureBer> BerOf(IUnknown* object) {
  com::ComPtr<IqzMeasureBer> control;
  if (object != nullptr) object->QueryInterface(IqzMeasureBer::Iid(), control.ReceiveVoid());
  return control;
}

// Whether the file the control logs to exists now.
bool LogFileExists(IqzMeasureBer* control) {
  BSTR name = nullptr;
  if (control == nullptr || FAILED(control->get_LogFileName(&name))) return false;
  const std::string path = com::Utf8FromBstr(name);
  SysFreeString(name);
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0;
}

const QzPageBindings kBerViewBindings{.combos = {{CqzBerPropPageView::kPrecisionId, kDispidGridPrecision}}};

}  // namespace

CqzBerPropPageView::CqzBerPropPageView() { BindControls(kBerViewBindings); }

const DialogTemplate& CqzBerPropPageView::DialogResource() const {
  static const DialogTemplate dialog =
      QzPageDialog(200, 70,
                   {{WC_BUTTON, "Table Number Format:", -1, 4, 4, 190, 30, BS_GROUPBOX},
                    {WC_STATIC, "Decimal Places:", -1, 12, 18, 60, 10, 0},
                    {WC_COMBOBOX, "", kPrecisionId, 80, 16, 40, 80, CBS_DROPDOWNLIST | WS_TABSTOP},
                    {WC_BUTTON, "View Log File", kViewLogId, 12, 42, 70, 14, WS_TABSTOP}});
  return dialog;
}

LRESULT CqzBerPropPageView::OnInitDialog() {
  RefreshPage(false);
  UpdateControls(-1);
  // Taken once: the button is not refreshed while the page stays open.
  const com::ComPtr<IqzMeasureBer> control = BerOf(ObjectCount() > 0 ? Objects()[0] : nullptr);
  EnableWindow(GetDlgItem(m_hWnd, kViewLogId), LogFileExists(control.Get()));
  return 1;
}

bool CqzBerPropPageView::ProcessPageMessage(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
  if (message != WM_COMMAND || LOWORD(wParam) != kViewLogId || HIWORD(wParam) != BN_CLICKED) return false;
  if (const com::ComPtr<IqzMeasureBer> control = BerOf(ObjectCount() > 0 ? Objects()[0] : nullptr))
    control->ShowLogFile();
  result = 0;
  return true;
}

void CqzBerPropPageView::UpdateControls(DISPID dispid) {
  if (m_hWnd == nullptr) return;
  CallOnMinusOne(dispid);
  LoadBoundControls(dispid);
}
