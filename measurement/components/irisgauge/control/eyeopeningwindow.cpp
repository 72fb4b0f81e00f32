// eyeopeningwindow.cpp - the eye-opening control's construction (with the library's application
// object) and window side: its dialog of the graph's place over the results grid, its user type
// names, its grid on the control's model and its pages
#include "irisgauge/qzEYEGridWnd.h"
#include "irisgauge/qzEYEPropPages.h"
#include "irisgauge/qzIrisgaugeApp.h"
#include "irisgauge/qzMeasureEyeOpeningControl.h"

CqzMeasureEyeOpening::CqzMeasureEyeOpening() : grid_(std::make_unique<CqzEYEGridWnd>()) {
  grid_->SetModel(model_.get());
  GetMiscSupport().SetApplication(&CIrisgaugeApp::Instance());
}

CqzMeasureEyeOpening::~CqzMeasureEyeOpening() = default;

winlite::DialogTemplate CqzMeasureEyeOpening::ControlTemplate() {
  return QzGraphOverGridDialog(kGraphItem, kGridItem, 48);
}

std::u16string CqzMeasureEyeOpening::UserTypeName(DWORD form) {
  return form == USERCLASSTYPE_SHORT ? u"MeasureEyeOpening" : u"Eye Opening";
}

CqzGridWndBase& CqzMeasureEyeOpening::ControlGrid() { return *grid_; }

std::vector<CLSID> CqzMeasureEyeOpening::PropertyPages() {
  return {eyepage::kSystemClsid, eyepage::kOutputsClsid, eyepage::kParametersClsid, eyepage::kPassFailClsid,
          eyepage::kViewClsid, kStockColorPageClsid};
}
