// qzDUTOutputStandardPages.h - the output timing control's System, Outputs and Connect pages: the
// framework's pages under this component's class ids and texts, the Outputs page with the
// component's Ports table (each port's involvement, clock terminal and clock edge)
#pragma once

#include "qzframework/pages/qzComponentPage.h"
#include "qzframework/pages/qzMeasBasePropPageConnect.h"
#include "qzframework/pages/qzMeasBasePropPagePorts.h"
#include "qzframework/pages/qzMeasBasePropPageSystem.h"
#include "skewgauge/qzDUTOutputPropPages.h"
#include "skewgauge/qzGridPortWnd.h"

namespace dutpage {
// The framework's pages with this component's titles, descriptions and help contexts.
inline constexpr QzComponentPageInfo kSystem = {&kSystemClsid, u"System", u"DUT Output System property page",
                                                u"skewgauge.hlp", 459253, 250, 150};
inline constexpr QzComponentPageInfo kPorts = {&kOutputsClsid, u"Ports", u"DUT Output Outputs property page",
                                               u"skewgauge.hlp", 459254, 250, 150};
inline constexpr QzComponentPageInfo kConnect = {&kConnectClsid, u"Connection", u"DUT Output Connection property page",
                                                 u"skewgauge.hlp", 459258, 250, 150};
}  // namespace dutpage

class CqzDUTOutputPropPageSystem
    : public CqzComponentPage<CqzDUTOutputPropPageSystem, CqzMeasBasePropPageSystem_t, dutpage::kSystem> {};

// The framework's Ports page whose grid is the component's Ports table.
class CqzDUTOutputPropPagePorts
    : public CqzComponentPage<CqzDUTOutputPropPagePorts, CqzMeasBasePropPagePorts_t, dutpage::kPorts> {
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

class CqzDUTOutputPropPageConnect
    : public CqzComponentPage<CqzDUTOutputPropPageConnect, CqzMeasBasePropPageConnect_t, dutpage::kConnect> {};
