// dutoutputwindow.cpp - the output timing control's window side: its dialog of the graph's place
// over the results grid, its user type names, its grid on the control's model and its pages
#include "qzframework/control/qzTavMeasSetupBaseImpl.h"
#include "skewgauge/qzDUTGridWnd.h"
#include "skewgauge/qzDUTOutputPropPages.h"
#include "skewgauge/qzMeasureDUTOutputControl.h"

CqzMeasureDUTOutput::CqzMeasureDUTOutput() : grid_(std::make_unique<CqzDUTGridWnd>()) {
  grid_->SetModel(model_.get());
}

CqzMeasureDUTOutput::~CqzMeasureDUTOutput() = default;

winlite::DialogTemplate CqzMeasureDUTOutput::ControlTemplate() {
  return QzGraphOverGridDialog(kGraphItem, kGridItem, 48);
}

std::u16string CqzMeasureDUTOutput::UserTypeName(DWORD form) {
  return form == USERCLASSTYPE_SHORT ? u"MeasureDUTOutput" : u"DUT Output Timing - Jitter";
}

CqzGridWndBase& CqzMeasureDUTOutput::ControlGrid() { return *grid_; }

std::vector<CLSID> CqzMeasureDUTOutput::PropertyPages() {
  return {dutpage::kSystemClsid, dutpage::kOutputsClsid, dutpage::kParametersClsid, dutpage::kPassFailClsid,
          dutpage::kViewClsid, kStockColorPageClsid};
}
