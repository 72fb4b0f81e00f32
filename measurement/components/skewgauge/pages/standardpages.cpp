// standardpages.cpp - the output timing control's System, Outputs and Connect pages: their texts,
// and the Outputs page's Ports table in the framework grid's place
#include "skewgauge/qzDUTOutputStandardPages.h"
#include "winlite/window.h"

using namespace winlite;

CqzDUTOutputPropPageSystem::CqzDUTOutputPropPageSystem() {
  SetPageInfo(u"System", u"DUT Output System property page", u"skewgauge.hlp", 459253, 250, 150);
}

CqzDUTOutputPropPageConnect::CqzDUTOutputPropPageConnect() {
  SetPageInfo(u"Connection", u"DUT Output Connection property page", u"skewgauge.hlp", 459258, 250, 150);
}

CqzDUTOutputPropPagePorts::CqzDUTOutputPropPagePorts() {
  SetPageInfo(u"Ports", u"DUT Output Outputs property page", u"skewgauge.hlp", 459254, 250, 150);
}

void CqzDUTOutputPropPagePorts::TakeGrid(HWND dialog) { grid_.SubclassDlgItem(kGrid, dialog); }

void CqzDUTOutputPropPagePorts::LoadGrid(IUnknown* object, DISPID dispid) { grid_.Fill(object, dispid); }

HRESULT CqzDUTOutputPropPagePorts::WriteGrid(IUnknown** objects, ULONG count, DISPID dispid) {
  HRESULT written = S_OK;
  for (ULONG i = 0; i < count && SUCCEEDED(written); ++i) written = grid_.Apply(objects[i], dispid);
  return written;
}

void CqzDUTOutputPropPagePorts::ReleaseGrid() {
  grid_.DeleteRows();
  grid_.Detach();
}
