// berwindow.cpp - the bit-error-ratio control's construction (the run worker on its model) and
// the pages it names
#include "errgauge/qzBERGridWnd.h"
#include "errgauge/qzBERPropPages.h"
#include "errgauge/qzMeasureBerControl.h"

CqzMeasureBer::CqzMeasureBer() {
  RunWorker().SetBerModel(model_.get());
}

CqzMeasureBer::~CqzMeasureBer() = default;

std::vector<CLSID> CqzMeasureBer::PropertyPages() {
  return {berpage::kSystemClsid, berpage::kOutputsClsid, berpage::kParametersClsid, berpage::kPassFailClsid,
          berpage::kViewClsid, kStockColorPageClsid};
}
