// outputlevelwindow.cpp - the output level control's construction and the pages it names
#include "swinggauge/qzMeasureOutputLevelControl.h"
#include "swinggauge/qzOLEVGridWnd.h"
#include "swinggauge/qzOLEVPropPages.h"

CqzMeasureOutputLevel::CqzMeasureOutputLevel() = default;

CqzMeasureOutputLevel::~CqzMeasureOutputLevel() = default;

std::vector<CLSID> CqzMeasureOutputLevel::PropertyPages() {
  return {olevpage::kSystemClsid, olevpage::kOutputsClsid, olevpage::kParametersClsid, olevpage::kPassFailClsid,
          olevpage::kViewClsid, kStockColorPageClsid};
}
