// portshostpage.h - a property page that holds the output timing Ports table over its whole
// dialog, fills it for the properties of the ports and writes it back on Apply, for the table's
// tests
#pragma once

#include <vector>

#include "qzframework/pages/qzTavMeasurePropPageBase.h"
#include "sfttree/sfttree.h"
#include "skewgauge/qzGridPortWnd.h"
#include "winlite/dialog.h"

inline constexpr CLSID kPortsHostPageClsid = {0x3C1D7A40, 0x6B2E, 0x4F11, {0x8A, 0x5C, 0x21, 0x7E, 0x90, 0x4B, 0x33, 0x61}};

class PortsHostPage : public CqzTavMeasurePropPageBase<PortsHostPage>,
                      public CComCoClass<PortsHostPage, &kPortsHostPageClsid> {
 public:
  static constexpr int kGridId = 300;

  PortsHostPage() { SetPageInfo(u"Outputs", u"Ports of the test", u"", 0, 300, 200); }
  const winlite::DialogTemplate& DialogResource() const override {
    sfttree::RegisterClasses();
    static const winlite::DialogTemplate dialog = [] {
      winlite::DialogTemplate made;
      made.cx = 200;
      made.cy = 130;
      made.items = {{sfttree::kClassName, "", kGridId, 0, 0, 200, 130, winlite::WS_TABSTOP}};
      return made;
    }();
    return dialog;
  }
  winlite::LRESULT OnInitDialog() override {
    RefreshPage(false);
    grid.SubclassDlgItem(kGridId, m_hWnd);
    UpdateControls(-1);
    return 1;
  }
  void GetPageDispIds(std::vector<DISPID>&) override {}
  void UpdateControls(DISPID dispid) override {
    CallOnMinusOne(dispid);
    if (ObjectCount() > 0) grid.Fill(Objects()[0], dispid);
  }
  HRESULT ApplyChanges(IUnknown** objects, ULONG count, DISPID dispid) override {
    for (ULONG i = 0; i < count; ++i) {
      const HRESULT applied = grid.Apply(objects[i], dispid);
      if (FAILED(applied)) return applied;
    }
    return S_OK;
  }

  CqzGridPortWnd grid{*this};
};
