// spectraljitterwindow.cpp - the spectral-jitter control's window side: the extent it opens with
// and takes, and the pages it names
#include "qzframework/control/qzControlGrid.h"
#include "qzframework/qzTavMeasurementWindowImpl.h"
#include "winlite/dialog.h"
#include "winlite/memdc.h"
#include "wobblegauge/qzMeasureSpectralJitterControl.h"
#include "wobblegauge/qzSPECJITGridWnd.h"
#include "wobblegauge/qzSpectralJitterPropPages.h"

template std::unique_ptr<CqzGridWndBase> QzMakeControlGrid<CqzSPECJITGridWnd>(CqzSPECJITControlModel*);

namespace {

constexpr LONG kHimetricPerInch = 2540;

// The screen's pixels per inch across and down.
winlite::POINT ScreenResolution() {
  const winlite::HDC screen = winlite::GetDC(nullptr);
  const winlite::POINT dpi{winlite::GetDeviceCaps(screen, winlite::LOGPIXELSX),
                           winlite::GetDeviceCaps(screen, winlite::LOGPIXELSY)};
  winlite::ReleaseDC(nullptr, screen);
  return dpi;
}

LONG PixelsToHimetric(LONG pixels, LONG dpi) { return (pixels * kHimetricPerInch + dpi / 2) / dpi; }
LONG HimetricToPixels(LONG himetric, LONG dpi) { return (himetric * dpi + kHimetricPerInch / 2) / kHimetricPerInch; }

}  // namespace

CqzMeasureSpectralJitter::CqzMeasureSpectralJitter()
    : clipboard_(*model_) {
  GetEditSupport().AddClipboardHandler(&clipboard_);
  // The dialog's size with its font, as the extent the control opens with.
  const winlite::RECT client = winlite::DialogClientRect(ControlTemplate());
  const winlite::POINT dpi = ScreenResolution();
  m_sizeExtent = {PixelsToHimetric(client.Width(), dpi.x), PixelsToHimetric(client.Height(), dpi.y)};
  m_sizeNatural = m_sizeExtent;
}

HRESULT CqzMeasureSpectralJitter::SetExtent(DWORD aspect, SIZEL* size) {
  const HRESULT result = CComCompositeControl::SetExtent(aspect, size);
  if (FAILED(result) || m_hWnd == nullptr) return result;
  const winlite::POINT dpi = ScreenResolution();
  const winlite::RECT box = winlite::GetWindowRect(m_hWnd);
  winlite::MoveWindow(m_hWnd, {box.left, box.top, box.left + HimetricToPixels(size->cx, dpi.x),
                               box.top + HimetricToPixels(size->cy, dpi.y)});
  return result;
}

CqzMeasureSpectralJitter::~CqzMeasureSpectralJitter() { GetEditSupport().RemoveClipboardHandler(&clipboard_); }

std::vector<CLSID> CqzMeasureSpectralJitter::PropertyPages() {
  return {sjpage::kSystemClsid, sjpage::kPortsClsid, sjpage::kParametersClsid, sjpage::kPassFailClsid,
          sjpage::kViewClsid, kStockColorPageClsid};
}
