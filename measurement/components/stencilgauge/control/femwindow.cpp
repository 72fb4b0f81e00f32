// femwindow.cpp - the fast eye-mask control's construction and the pages it names
#include "stencilgauge/qzFEMGridWnd.h"
#include "stencilgauge/qzFEMPropPages.h"
#include "stencilgauge/qzMeasureFastEyeMaskControl.h"

CqzMeasureFastEyeMask::CqzMeasureFastEyeMask() = default;

CqzMeasureFastEyeMask::~CqzMeasureFastEyeMask() = default;

std::vector<CLSID> CqzMeasureFastEyeMask::PropertyPages() {
  return {fempage::kSystemClsid, fempage::kOutputsClsid, fempage::kParametersClsid, fempage::kPassFailClsid,
          fempage::kViewClsid};
}
