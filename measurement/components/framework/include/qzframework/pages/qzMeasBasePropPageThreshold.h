// qzMeasBasePropPageThreshold.h - the framework's BER-threshold Pass/Fail page: a check box (218)
// that switches judging against the threshold and enables its edit (217, a plain number in
// "%.*G" with four digits and steps of 1e-15); the component names the two DISPIDs
//   class CqzMaskPassFailPage : public CqzMeasBasePropPageThreshold_t<CqzMaskPassFailPage>, ... {
//     CqzMaskPassFailPage() : ... { SetPageInfo(...); SetDispIds(10, 11); }
//   };
#pragma once

#include <vector>

#include "qzframework/controls/qzEngEdit.h"
#include "qzframework/pages/qzTavMeasurePropPageBase.h"

class CqzMeasBasePropPageThreshold : public CqzTavMeasurePropPage {
 public:
  static constexpr int kUseThresholdId = 218, kThresholdId = 217;

  winlite::LRESULT OnInitDialog() override;
  void UpdateControls(DISPID dispid) override;
  QZ_PAGE_COMMAND_MEMBERS;

 protected:
  // The DISPIDs of the switch and of the threshold.
  void SetDispIds(DISPID useThreshold, DISPID threshold) {
    useDispid_ = useThreshold;
    thresholdDispid_ = threshold;
  }
  // A component's own layout gives the two controls their ids.
  const winlite::DialogTemplate& DialogResource() const override;

 private:
  DISPID useDispid_ = 0;
  DISPID thresholdDispid_ = 0;
  CqzEngEdit threshold_;
};

template <class T>
using CqzMeasBasePropPageThreshold_t = CqzTavMeasurePropPageBase<T, CqzMeasBasePropPageThreshold>;
