// measureviewproperties.cpp - Properties: the hosted control's property sheet under the
// measurement's title, and its failure shown with the control's error information
#include <string>

#include "com/bstr.h"
#include "com/errorinfo.h"
#include "framework/qzShellMessages.h"
#include "mdimeasurement/qzMeasureView.h"
#include "qzcommon/qzException.h"
#include "qzcommon/qzGlobalLogger.h"
#include "qzframework/qzTavMeasureBase.h"
#include "winlite/msgbox.h"

HRESULT CqzMeasureView::ShowProperties() {
  if (!m_control) return E_POINTER;
  const HRESULT shown = m_control->ShowProperties();
  if (SUCCEEDED(shown)) return shown;
  // The thread's error information, which the control left, with the program's message texts.
  CqzException failure(__LINE__, "MDIMeasurement/qzMeasView", CComError(shown), nullptr);
  if (CqzLogger* logger = GetGlobalLogger()) failure.TraceError(*logger);
  winlite::MessageBox(hwnd_, "Errors reported by measurement control:\n" + failure.GetMessage(), shell::kAppTitle,
                      winlite::MB_OK | winlite::MB_ICONERROR);
  return shown;
}

BOOL CqzMeasureView::SetPropertiesTitle(const std::string& title) {
  if (!m_control) return FALSE;
  BSTR text = com::BstrFromUtf8(title);
  const HRESULT set = m_control->put_PropertiesTitle(text);
  SysFreeString(text);
  return SUCCEEDED(set) ? TRUE : FALSE;
}
