// frameworkpages.cpp - the spectral-jitter control's Ports page: the framework's page that
// refuses a clean apply
#include "wobblegauge/qzSpectralJitterPropPages.h"

HRESULT CqzSpectralJitterPropPagePorts::ApplyChanges(IUnknown** objects, ULONG count, DISPID dispid) {
  if (IsPageDirty() != S_OK) return E_FAIL;
  return CqzMeasBasePropPagePorts::ApplyChanges(objects, count, dispid);
}
