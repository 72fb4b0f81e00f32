// berwindow.cpp - the bit-error-ratio control's construction (the run worker on its model) and
// the pages it names
#include "errgauge/qzBERGridWnd.h"
#include "errgauge/qzBERPropPages.h"
#include "errgauge/qzMeasureBerControl.h"
#include "qzframework/control/qzControlGrid.h"

template std::unique_ptr<CqzGridWndBase> QzMakeControlGrid<CqzBERGridWnd>(CqzBERControlModel*);

CqzMeasureBer::CqzMeasureBer() {
  RunWorker().SetBerModel(model_.get());
}

std::vector<CLSID> CqzMeasureBer::PropertyPages() {
  return {berpage::kSystemClsid, berpage::kOutputsClsid, berpage::kParametersClsid, berpage::kPassFailClsid,
          berpage::kViewClsid, kStockColorPageClsid};
}
