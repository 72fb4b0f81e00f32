// standardpages.cpp - the output timing control's Outputs page: its Ports table in the framework
// grid's place
#include "skewgauge/qzDUTOutputStandardPages.h"
#include "winlite/window.h"

using namespace winlite;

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
