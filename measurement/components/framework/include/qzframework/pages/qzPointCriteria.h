// qzPointCriteria.h - the criteria for moving to the next measurement point that the Parameters
// pages of the sweeping components share: the number of compared bits, the error limit enabled by
// its switch, and the edge resolution optimization switch
//   CqzPointCriteria criteria_{kDispidUseEdgeResOptimization};
//   criteria_.Take(*this);  // in OnInitDialog
#pragma once

#include <vector>

#include "com/dispatch.h"
#include "qzframework/controls/qzEngEdit.h"
#include "winlite/dialog.h"
#include "winlite/types.h"

class CqzTavMeasurePropPage;

class CqzPointCriteria {
 public:
  static constexpr int kComparedBitsId = 208, kUseMaxErrorId = 217, kMaxErrorId = 209, kEdgeOptimizationId = 211;

  // edgeOptimization: the DISPID of the component's edge resolution optimization switch.
  explicit CqzPointCriteria(DISPID edgeOptimization) : edgeOptimization_(edgeOptimization) {}

  // The compared bits' label and edit and the error limit's switch and edit as the pages lay
  // them out in their top left corner, one row under the other.
  static std::vector<winlite::DialogItem> CountItems();

  // The two number edits taken from the page's dialog into its edit map; the limit follows its
  // switch.
  void Take(CqzTavMeasurePropPage& page);
  // A click on either switch stored in its property, the page changed; false for any other
  // message.
  bool OnCommand(CqzTavMeasurePropPage& page, winlite::UINT message, winlite::WPARAM wParam);
  void AddDispids(std::vector<DISPID>& dispids) const;
  // Shows the criterion of dispid, every one for -1.
  void Load(CqzTavMeasurePropPage& page, DISPID dispid) const;

 private:
  DISPID edgeOptimization_;
  CqzEngEdit comparedBits_;
  CqzEngEdit maxError_;
};
