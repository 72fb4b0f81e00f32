// outputlevelwindow.cpp - the output level control's construction and window side: its dialog of
// the graph's place over the results grid, its user type names, its grid on the control's model
// and its pages
#include "swinggauge/qzMeasureOutputLevelControl.h"
#include "swinggauge/qzOLEVGridWnd.h"
#include "swinggauge/qzOLEVPropPages.h"

CqzMeasureOutputLevel::CqzMeasureOutputLevel() : grid_(std::make_unique<CqzOLEVGridWnd>()) {
  grid_->SetModel(model_.get());
}

CqzMeasureOutputLevel::~CqzMeasureOutputLevel() = default;

winlite::DialogTemplate CqzMeasureOutputLevel::ControlTemplate() {
  return QzGraphOverGridDialog(kGraphItem, kGridItem, 48);
}

std::u16string CqzMeasureOutputLevel::UserTypeName(DWORD form) {
  return form == USERCLASSTYPE_SHORT ? u"MeasureOutputLevel" : u"Output Level";
}

CqzGridWndBase& CqzMeasureOutputLevel::ControlGrid() { return *grid_; }

std::vector<CLSID> CqzMeasureOutputLevel::PropertyPages() {
  return {olevpage::kSystemClsid, olevpage::kOutputsClsid, olevpage::kParametersClsid, olevpage::kPassFailClsid,
          olevpage::kViewClsid, kStockColorPageClsid};
}
