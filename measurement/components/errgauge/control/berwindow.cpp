// berwindow.cpp - the bit-error-ratio control's construction and window side: its dialog of the
// status graph's place over the results grid, its user type names, its grid on the control's
// model and its pages
#include "errgauge/qzBERGridWnd.h"
#include "errgauge/qzBERPropPages.h"
#include "errgauge/qzMeasureBerControl.h"
#include "sfttree/sfttree.h"
#include "winlite/dialog.h"

CqzMeasureBer::CqzMeasureBer() : grid_(std::make_unique<CqzBERGridWnd>()) {
  RunWorker().SetBerModel(model_.get());
  IqzTavMeasurementBaseSupport* self = this;
  exportSupport_.SetModel(self);
  miscSupport_.SetModel(self);
  exportSupport_.SetMeasModel(model_.get());
  miscSupport_.SetMeasModel(model_.get());
  grid_->SetModel(model_.get());
}

CqzMeasureBer::~CqzMeasureBer() = default;

winlite::DialogTemplate CqzMeasureBer::ControlTemplate() {
  winlite::DialogTemplate dialog;
  dialog.style = winlite::WS_CHILD;
  dialog.cx = 130;
  dialog.cy = 94;
  dialog.items = {{"Button", "Graph Button", kGraphItem, 0, 0, 129, 5, winlite::WS_TABSTOP},
                  {sfttree::kClassName, "", kGridItem, 0, 5, 129, 89, winlite::WS_VSCROLL | winlite::WS_HSCROLL}};
  return dialog;
}

std::u16string CqzMeasureBer::UserTypeName(DWORD form) {
  return form == USERCLASSTYPE_SHORT ? u"MeasureBer" : u"Bit Error Rate";
}

CqzGridWndBase& CqzMeasureBer::ControlGrid() { return *grid_; }

std::vector<CLSID> CqzMeasureBer::PropertyPages() {
  return {berpage::kSystemClsid, berpage::kOutputsClsid, berpage::kParametersClsid, berpage::kPassFailClsid,
          berpage::kViewClsid, kStockColorPageClsid};
}
