// dutoutputwindow.cpp - the output timing control's construction and the pages it names
#include "qzframework/control/qzTavMeasSetupBaseImpl.h"
#include "skewgauge/qzDUTGridWnd.h"
#include "skewgauge/qzDUTOutputPropPages.h"
#include "skewgauge/qzMeasureDUTOutputControl.h"

CqzMeasureDUTOutput::CqzMeasureDUTOutput() = default;

CqzMeasureDUTOutput::~CqzMeasureDUTOutput() = default;

std::vector<CLSID> CqzMeasureDUTOutput::PropertyPages() {
  return {dutpage::kSystemClsid, dutpage::kOutputsClsid, dutpage::kParametersClsid, dutpage::kPassFailClsid,
          dutpage::kViewClsid, kStockColorPageClsid};
}
