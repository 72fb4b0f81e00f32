// outputlevelwindow.cpp - the output level control's construction and window side: its dialog of
// the graph's place over the results grid, its user type names, its grid on the control's model
// and its pages
#include "sfttree/sfttree.h"
#include "swinggauge/qzMeasureOutputLevelControl.h"
#include "swinggauge/qzOLEVGridWnd.h"
#include "swinggauge/qzOLEVPropPages.h"
#include "winlite/dialog.h"

CqzMeasureOutputLevel::CqzMeasureOutputLevel() : grid_(std::make_unique<CqzOLEVGridWnd>()) {
  IqzTavMeasurementBaseSupport* self = this;
  exportSupport_.SetModel(self);
  miscSupport_.SetModel(self);
  exportSupport_.SetMeasModel(model_.get());
  miscSupport_.SetMeasModel(model_.get());
  grid_->SetModel(model_.get());
}

CqzMeasureOutputLevel::~CqzMeasureOutputLevel() = default;

winlite::DialogTemplate CqzMeasureOutputLevel::ControlTemplate() {
  winlite::DialogTemplate dialog;
  dialog.style = winlite::WS_CHILD;
  dialog.cx = 130;
  dialog.cy = 94;
  dialog.items = {{"Button", "Graph Button", kGraphItem, 0, 0, 129, 48, winlite::WS_TABSTOP},
                  {sfttree::kClassName, "", kGridItem, 0, 48, 129, 46, winlite::WS_VSCROLL | winlite::WS_HSCROLL}};
  return dialog;
}

std::u16string CqzMeasureOutputLevel::UserTypeName(DWORD form) {
  return form == USERCLASSTYPE_SHORT ? u"MeasureOutputLevel" : u"Output Level";
}

CqzGridWndBase& CqzMeasureOutputLevel::ControlGrid() { return *grid_; }

std::vector<CLSID> CqzMeasureOutputLevel::PropertyPages() {
  return {olevpage::kSystemClsid, olevpage::kOutputsClsid, olevpage::kParametersClsid, olevpage::kPassFailClsid,
          olevpage::kViewClsid, kStockColorPageClsid};
}
