// femwindow.cpp - the fast eye-mask control's window side: its dialog of the graph's place over
// the results grid, its user type names, its grid on the control's model and its pages
#include "stencilgauge/qzFEMGridWnd.h"
#include "stencilgauge/qzFEMPropPages.h"
#include "stencilgauge/qzMeasureFastEyeMaskControl.h"

CqzMeasureFastEyeMask::CqzMeasureFastEyeMask() : grid_(std::make_unique<CqzFEMGridWnd>()) {
  grid_->SetModel(model_.get());
}

CqzMeasureFastEyeMask::~CqzMeasureFastEyeMask() = default;

winlite::DialogTemplate CqzMeasureFastEyeMask::ControlTemplate() {
  return QzGraphOverGridDialog(kGraphItem, kGridItem, 48);
}

std::u16string CqzMeasureFastEyeMask::UserTypeName(DWORD form) {
  return form == USERCLASSTYPE_SHORT ? u"MeasureFastEyeMask" : u"Fast Eye Mask";
}

CqzGridWndBase& CqzMeasureFastEyeMask::ControlGrid() { return *grid_; }

std::vector<CLSID> CqzMeasureFastEyeMask::PropertyPages() {
  return {fempage::kSystemClsid, fempage::kOutputsClsid, fempage::kParametersClsid, fempage::kPassFailClsid,
          fempage::kViewClsid};
}
