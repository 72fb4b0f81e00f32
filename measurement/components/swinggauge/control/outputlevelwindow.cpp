// outputlevelwindow.cpp - the output level control's results grid and the pages it names
#include "qzframework/control/qzControlGrid.h"
#include "swinggauge/qzMeasureOutputLevelControl.h"
#include "swinggauge/qzOLEVGridWnd.h"
#include "swinggauge/qzOLEVPropPages.h"

template std::unique_ptr<CqzGridWndBase> QzMakeControlGrid<CqzOLEVGridWnd>(CqzOLEVControlModel*);

std::vector<CLSID> CqzMeasureOutputLevel::PropertyPages() {
  return {olevpage::kSystemClsid, olevpage::kOutputsClsid, olevpage::kParametersClsid, olevpage::kPassFailClsid,
          olevpage::kViewClsid, kStockColorPageClsid};
}
