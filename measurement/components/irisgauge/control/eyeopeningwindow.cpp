// eyeopeningwindow.cpp - the eye-opening control's construction (with the library's application
// object) and the pages it names
#include "irisgauge/qzEYEGridWnd.h"
#include "irisgauge/qzEYEPropPages.h"
#include "irisgauge/qzIrisgaugeApp.h"
#include "irisgauge/qzMeasureEyeOpeningControl.h"
#include "qzframework/control/qzControlGrid.h"

template std::unique_ptr<CqzGridWndBase> QzMakeControlGrid<CqzEYEGridWnd>(CqzEYEControlModel*);

CqzMeasureEyeOpening::CqzMeasureEyeOpening() {
  GetMiscSupport().SetApplication(&CIrisgaugeApp::Instance());
}

std::vector<CLSID> CqzMeasureEyeOpening::PropertyPages() {
  return {eyepage::kSystemClsid, eyepage::kOutputsClsid, eyepage::kParametersClsid, eyepage::kPassFailClsid,
          eyepage::kViewClsid, kStockColorPageClsid};
}
