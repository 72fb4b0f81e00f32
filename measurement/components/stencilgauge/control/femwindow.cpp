// femwindow.cpp - the fast eye-mask control's results grid and the pages it names
#include "qzframework/control/qzControlGrid.h"
#include "stencilgauge/qzFEMGridWnd.h"
#include "stencilgauge/qzFEMPropPages.h"
#include "stencilgauge/qzMeasureFastEyeMaskControl.h"

template std::unique_ptr<CqzGridWndBase> QzMakeControlGrid<CqzFEMGridWnd>(CqzFEMControlModel*);

std::vector<CLSID> CqzMeasureFastEyeMask::PropertyPages() {
  return {fempage::kSystemClsid, fempage::kOutputsClsid, fempage::kParametersClsid, fempage::kPassFailClsid,
          fempage::kViewClsid};
}
