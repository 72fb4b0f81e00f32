// qzDUTOutputStandardPages.h - the output timing control's System, Outputs and Connect pages: the
// framework's pages under this component's class ids and texts (System and Connect declared with
// the page set), the Outputs page with the component's Ports table (each port's involvement,
// clock terminal and clock edge)
#pragma once

#include "qzframework/pages/qzComponentPage.h"
#include "qzframework/pages/qzMeasBasePropPagePorts.h"
#include "skewgauge/qzDUTOutputPropPages.h"
#include "skewgauge/qzGridPortWnd.h"

// The framework's Ports page whose grid is the component's Ports table.
class CqzDUTOutputPropPagePorts
    : public CqzComponentPage<CqzDUTOutputPropPagePorts, CqzMeasBasePropPagePorts_t, dutpage::kPages, QzPage::Ports> {
 public:
  CqzGridPortWnd& PortGrid() { return grid_; }

 protected:
  winlite::HWND GridWindow() const override { return grid_.m_hWnd; }
  void TakeGrid(winlite::HWND dialog) override;
  void LoadGrid(IUnknown* object, DISPID dispid) override;
  // The table's first refusal (which it shows) ends the apply.
  HRESULT WriteGrid(IUnknown** objects, ULONG count, DISPID dispid) override;
  void ReleaseGrid() override;

 private:
  CqzGridPortWnd grid_{*this};
};

