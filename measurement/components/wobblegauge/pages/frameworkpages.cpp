// frameworkpages.cpp - the spectral-jitter control's System, Ports and Connection pages: the
// framework's pages in this component's dialog sizes
#include "winlite/dialog.h"
#include "wobblegauge/qzSpectralJitterPropPages.h"

namespace {

// The framework page's template in this component's size (dialog units), made once per page.
// The framework's template is asked every time: that call registers the classes its controls
// need, at every start of the window layer.
template <class Page>
const winlite::DialogTemplate& Sized(const winlite::DialogTemplate& framework, int width, int height) {
  static const winlite::DialogTemplate sized = [&] {
    winlite::DialogTemplate made = framework;
    made.cx = width;
    made.cy = height;
    return made;
  }();
  return sized;
}

}  // namespace

winlite::LRESULT CqzSpectralJitterPropPageSystem::OnInitDialog() {
  CqzMeasBasePropPageSystem::OnInitDialog();
  return 0;
}

const winlite::DialogTemplate& CqzSpectralJitterPropPageSystem::DialogResource() const {
  return Sized<CqzSpectralJitterPropPageSystem>(CqzMeasBasePropPageSystem::DialogResource(), 265, 155);
}

winlite::LRESULT CqzSpectralJitterPropPagePorts::OnInitDialog() {
  CqzMeasBasePropPagePorts::OnInitDialog();
  return 0;
}

HRESULT CqzSpectralJitterPropPagePorts::ApplyChanges(IUnknown** objects, ULONG count, DISPID dispid) {
  if (IsPageDirty() != S_OK) return E_FAIL;
  return CqzMeasBasePropPagePorts::ApplyChanges(objects, count, dispid);
}

const winlite::DialogTemplate& CqzSpectralJitterPropPagePorts::DialogResource() const {
  return Sized<CqzSpectralJitterPropPagePorts>(CqzMeasBasePropPagePorts::DialogResource(), 283, 156);
}

winlite::LRESULT CqzSpectralJitterPropPageConnect::OnInitDialog() {
  CqzMeasBasePropPageConnect::OnInitDialog();
  return 0;
}

const winlite::DialogTemplate& CqzSpectralJitterPropPageConnect::DialogResource() const {
  return Sized<CqzSpectralJitterPropPageConnect>(CqzMeasBasePropPageConnect::DialogResource(), 265, 158);
}
