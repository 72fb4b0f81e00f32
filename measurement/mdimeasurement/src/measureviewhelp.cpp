// measureviewhelp.cpp - F1 in a measurement window: the hosted control's own help
#include "mdimeasurement/qzMeasureView.h"

#include <cstdint>

#include "com/bstr.h"
#include "qzframework/qzTavMeasureBase.h"
#include "winlite/htmlhelp.h"

bool CqzMeasureView::OnCommandHelp() {
  LONG helpId = 0;
  if (!m_control || FAILED(m_control->get_DefaultHelpId(&helpId))) return false;
  BSTR noPath = com::BstrFromUtf8("");
  // The control finds its own help file when no path is given.
  m_control->MeasureWinHelp(static_cast<LONG>(reinterpret_cast<std::intptr_t>(hwnd_)), noPath,
                            static_cast<LONG>(winlite::HH_HELP_CONTEXT), helpId);
  SysFreeString(noPath);
  return true;
}
