// berwindow.cpp - the bit-error-ratio control's construction and window side: its dialog of the
// status graph's place over the results grid, its user type names, its grid on the control's
// model and its pages
#include "errgauge/qzBERGridWnd.h"
#include "errgauge/qzBERPropPages.h"
#include "errgauge/qzMeasureBerControl.h"

CqzMeasureBer::CqzMeasureBer() : grid_(std::make_unique<CqzBERGridWnd>()) {
  RunWorker().SetBerModel(model_.get());
  grid_->SetModel(model_.get());
}

CqzMeasureBer::~CqzMeasureBer() = default;

winlite::DialogTemplate CqzMeasureBer::ControlTemplate() { return QzGraphOverGridDialog(kGraphItem, kGridItem, 5); }

std::u16string CqzMeasureBer::UserTypeName(DWORD form) {
  return form == USERCLASSTYPE_SHORT ? u"MeasureBer" : u"Bit Error Rate";
}

CqzGridWndBase& CqzMeasureBer::ControlGrid() { return *grid_; }

std::vector<CLSID> CqzMeasureBer::PropertyPages() {
  return {berpage::kSystemClsid, berpage::kOutputsClsid, berpage::kParametersClsid, berpage::kPassFailClsid,
          berpage::kViewClsid, kStockColorPageClsid};
}
