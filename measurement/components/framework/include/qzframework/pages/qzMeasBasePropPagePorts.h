// qzMeasBasePropPagePorts.h - the framework's Ports page: the analyzer ports whose terminals take
// part in the measurement, chosen in a check-box grid and written port by port on Apply
//   class CqzEyePortsPage : public CqzMeasBasePropPagePorts_t<CqzEyePortsPage>,
//                           public CComCoClass<CqzEyePortsPage, &kEyePortsPageClsid> { ... };
#pragma once

#include <vector>

#include "qzframework/pages/qzMeasBaseGridPortWnd.h"
#include "qzframework/pages/qzTavMeasurePropPageBase.h"

// The page holds no property records: the grid reads and writes the control's port methods.
class CqzMeasBasePropPagePorts : public CqzTavMeasurePropPage {
 public:
  static constexpr int kDialogId = 5310;
  static constexpr int kGrid = 5311;

  winlite::LRESULT OnInitDialog() override;
  // The grid loads again for -1 and for the changes that alter the port list or its choice.
  void UpdateControls(DISPID dispid) override;
  HRESULT EditProperty(DISPID dispid) override;
  HRESULT Apply() override;
  HRESULT ApplyChanges(IUnknown** objects, ULONG count, DISPID dispid) override;
  bool ProcessWindowMessage(winlite::UINT message, winlite::WPARAM wParam, winlite::LPARAM lParam,
                            winlite::LRESULT& result) override;

  CqzMeasBaseGridPortWnd& Grid() { return grid_; }

 protected:
  const winlite::DialogTemplate& DialogResource() const override;

  // The grid's part in the page, the framework's grid unless a page has one of its own: its
  // window (null until it takes the dialog's item), taking the item, loading from the first
  // edited object, writing to every edited object (a failure ends the apply) and emptying it
  // before its window goes.
  virtual winlite::HWND GridWindow() const;
  virtual void TakeGrid(winlite::HWND dialog);
  virtual void LoadGrid(IUnknown* object, DISPID dispid);
  virtual HRESULT WriteGrid(IUnknown** objects, ULONG count, DISPID dispid);
  virtual void ReleaseGrid();

 private:
  CqzMeasBaseGridPortWnd grid_;
};

template <class T>
using CqzMeasBasePropPagePorts_t = CqzTavMeasurePropPageBase<T, CqzMeasBasePropPagePorts>;
