// measureviewexport.cpp - Export Result Data: the control's export dialog, then its export written
// in the export's locale, switched for the calling thread only
#include "com/bstr.h"
#include "com/unknown.h"
#include "mdimeasurement/qzMeasureView.h"
#include "qzcommon/qzException.h"
#include "qzframework/qzTavMeasureBase.h"
#include "qzframework/qzThreadLocale.h"

namespace {

constexpr char kExportSource[] = "MDIMeasurement/qzMeasView";

}  // namespace

void CqzMeasureView::OnExportResultData() {
  com::ComPtr<ITavMeasureBase> control(m_control);
  if (!control || !m_controlCustom || m_controlCustom->ShowExportDialog() != S_OK) return;
  BSTR locale = nullptr;
  CqzException::ThrowIfFailed(__LINE__, kExportSource, control->get_ExportLocale(&locale));
  const std::string name = com::Utf8FromBstr(locale);
  SysFreeString(locale);
  // Other threads go on formatting numbers (SCPI texts among them) in their own locale.
  const CqzThreadLocale switched(name);
  control->ExecuteExport();
}
