// dutoutputwindow.cpp - the output timing control's results grid and the pages it names
#include "qzframework/control/qzControlGrid.h"
#include "qzframework/control/qzTavMeasSetupBaseImpl.h"
#include "skewgauge/qzDUTGridWnd.h"
#include "skewgauge/qzDUTOutputPropPages.h"
#include "skewgauge/qzMeasureDUTOutputControl.h"

template std::unique_ptr<CqzGridWndBase> QzMakeControlGrid<CqzDUTGridWnd>(CqzDUTControlModel*);

std::vector<CLSID> CqzMeasureDUTOutput::PropertyPages() {
  return {dutpage::kSystemClsid, dutpage::kOutputsClsid, dutpage::kParametersClsid, dutpage::kPassFailClsid,
          dutpage::kViewClsid, kStockColorPageClsid};
}
