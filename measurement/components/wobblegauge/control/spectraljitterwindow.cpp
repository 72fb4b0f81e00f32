// spectraljitterwindow.cpp - the spectral-jitter control's window side: its dialog of the graph's
// place over the results grid, its user type names, its grid on the control's model and its pages
#include "qzframework/qzTavMeasurementWindowImpl.h"
#include "winlite/dialog.h"
#include "wobblegauge/qzMeasureSpectralJitterControl.h"
#include "wobblegauge/qzSPECJITGridWnd.h"
#include "wobblegauge/qzSpectralJitterPropPages.h"

CqzMeasureSpectralJitter::CqzMeasureSpectralJitter()
    : clipboard_(*model_), grid_(std::make_unique<CqzSPECJITGridWnd>()) {
  GetEditSupport().AddClipboardHandler(&clipboard_);
  grid_->SetModel(model_.get());
}

CqzMeasureSpectralJitter::~CqzMeasureSpectralJitter() { GetEditSupport().RemoveClipboardHandler(&clipboard_); }

winlite::DialogTemplate CqzMeasureSpectralJitter::ControlTemplate() {
  return QzGraphOverGridDialog(kGraphItem, kGridItem, 48);
}

std::u16string CqzMeasureSpectralJitter::UserTypeName(DWORD form) {
  return form == USERCLASSTYPE_SHORT ? u"MeasureSpectralJitter" : u"Spectral Jitter";
}

CqzGridWndBase& CqzMeasureSpectralJitter::ControlGrid() { return *grid_; }

std::vector<CLSID> CqzMeasureSpectralJitter::PropertyPages() {
  return {sjpage::kSystemClsid, sjpage::kPortsClsid, sjpage::kParametersClsid, sjpage::kPassFailClsid,
          sjpage::kViewClsid, kStockColorPageClsid};
}
