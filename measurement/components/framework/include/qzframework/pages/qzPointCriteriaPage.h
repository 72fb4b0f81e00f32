// qzPointCriteriaPage.h - the Parameters page of a sweeping component, whose point criteria the
// framework takes, shows and stores; the page adds its own edits and their display
//   class CqzDUTOutputPropPageParameters : public CqzComponentPage<CqzDUTOutputPropPageParameters,
//       CqzPointCriteriaPage_t, dutpage::kPages, QzPage::Parameters> {...};
#pragma once

#include <vector>

#include "com/dispatch.h"
#include "qzframework/pages/qzPointCriteria.h"
#include "qzframework/pages/qzTavMeasurePropPage.h"
#include "qzframework/pages/qzTavMeasurePropPageBase.h"

// The criteria's controls come first in the page's initialisation and display, its own after
// them (TakeOwnEdits, ShowOwnControls).
class CqzPointCriteriaPage : public CqzTavMeasurePropPage {
 public:
  winlite::LRESULT OnInitDialog() final;
  bool ProcessPageMessage(winlite::UINT message, winlite::WPARAM wParam, winlite::LPARAM lParam,
                          winlite::LRESULT& result) final;
  void GetPageDispIds(std::vector<DISPID>& dispids) final;
  void UpdateControls(DISPID dispid) final;

 protected:
  // edgeOptimization: the DISPID of the component's edge resolution optimization switch.
  explicit CqzPointCriteriaPage(DISPID edgeOptimization) : criteria_(edgeOptimization) {}

  // The page's own edits taken from its dialog into the edit map.
  virtual void TakeOwnEdits() = 0;
  // Shows the page's own property of dispid, every one for -1.
  virtual void ShowOwnControls(DISPID dispid) = 0;

 private:
  CqzPointCriteria criteria_;
};

template <class T>
using CqzPointCriteriaPage_t = CqzTavMeasurePropPageBase<T, CqzPointCriteriaPage>;
