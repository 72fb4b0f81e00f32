// eyeopeningwindow.cpp - the eye-opening control's construction (with the library's application
// object) and the pages it names
#include "irisgauge/qzEYEGridWnd.h"
#include "irisgauge/qzEYEPropPages.h"
#include "irisgauge/qzIrisgaugeApp.h"
#include "irisgauge/qzMeasureEyeOpeningControl.h"

CqzMeasureEyeOpening::CqzMeasureEyeOpening() {
  GetMiscSupport().SetApplication(&CIrisgaugeApp::Instance());
}

CqzMeasureEyeOpening::~CqzMeasureEyeOpening() = default;

std::vector<CLSID> CqzMeasureEyeOpening::PropertyPages() {
  return {eyepage::kSystemClsid, eyepage::kOutputsClsid, eyepage::kParametersClsid, eyepage::kPassFailClsid,
          eyepage::kViewClsid, kStockColorPageClsid};
}
