// qzDUTOutputPropPages.h - the output timing control's own property pages: Parameters (the
// comparison limits and the timing resolution), Pass/Fail (the twelve checks and their limits)
// and View (the graph's view, the analysed errors and the result settings); the class ids of all
// six pages the control shows
#pragma once

#include <array>
#include <vector>

#include "qzframework/controls/qzEngEdit.h"
#include "qzframework/pages/qzComponentPage.h"
#include "qzframework/pages/qzPointCriteria.h"
#include "qzframework/pages/qzPointCriteriaPage.h"
#include "qzframework/pages/qzTavMeasurePropPageBase.h"
#include "skewgauge/qzDUTOutputPageSet.h"

struct IqzMeasureDUTOutput;

class CqzDUTOutputPropPageParameters
    : public CqzComponentPage<CqzDUTOutputPropPageParameters, CqzPointCriteriaPage_t, dutpage::kPages,
                              QzPage::Parameters> {
 public:
  static constexpr int kComparedBitsId = 208, kUseMaxErrorId = 217, kMaxErrorId = 209, kResolutionId = 210,
                       kEdgeOptimizationId = 211;

  CqzDUTOutputPropPageParameters();
  const winlite::DialogTemplate& DialogResource() const override;
  // The bound properties, then the resolution with its unit to every object.
  HRESULT ApplyChanges(IUnknown** objects, ULONG count, DISPID dispid) override;

 protected:
  void TakeOwnEdits() override;
  void ShowOwnControls(DISPID dispid) override;

 private:
  CqzEngEdit resolution_;
};

class CqzDUTOutputPropPagePassFail
    : public CqzComponentPage<CqzDUTOutputPropPagePassFail, CqzTavMeasurePropPageBase, dutpage::kPages,
                              QzPage::PassFail> {
 public:
  // The check boxes in the order of the use flags, the edits in the order of the limits.
  static constexpr std::array<int, 12> kUseIds = {218, 228, 210, 230, 212, 231, 221, 222, 224, 254, 255, 256};
  static constexpr std::array<int, 13> kLimitIds = {213, 206, 214, 215, 216, 229, 219, 220, 226, 227, 232, 233, 234};
  static constexpr int kOutputMasterId = 218, kJitterMasterId = 231, kClockMaxTextId = 240;

  CqzDUTOutputPropPagePassFail();
  QZ_PAGE_OWN_MEMBERS;
  void GetPageDispIds(std::vector<DISPID>& dispids) override;
  // The bound properties; for every change at once also every use flag and limit to every object,
  // with the object's drawing off meanwhile.
  HRESULT ApplyChanges(IUnknown** objects, ULONG count, DISPID dispid) override;

  CqzEngEdit& LimitEdit(int term) { return limits_[std::size_t(term)]; }

 private:
  // The thirteen limits with their units, after the use flags.
  void ApplyLimits(IqzMeasureDUTOutput& control);

  std::array<CqzEngEdit, 13> limits_;
};

class CqzDUTOutputPropPageView
    : public CqzComponentPage<CqzDUTOutputPropPageView, CqzTavMeasurePropPageBase, dutpage::kPages, QzPage::View> {
 public:
  static constexpr int kBERViewId = 209, kJitterViewId = 210, kAllErrorsId = 211, kErrorsIf0sId = 224,
                       kErrorsIf1sId = 225, kZeroErrorsId = 212, kThresholdModeId = 213, kThresholdId = 217,
                       kRJDJId = 228, kResidualBERId = 259, kUnitIntervalId = 226, kSecondsId = 227,
                       kRelativeId = 215, kAbsoluteId = 216, kLogarithmicId = 218, kLinearId = 219,
                       kMarkersOnId = 220, kMarkersOffId = 221, kPointsOnId = 222, kPointsOffId = 223,
                       kPrecisionId = 235;

  CqzDUTOutputPropPageView();
  QZ_PAGE_OWN_MEMBERS;
  void GetPageDispIds(std::vector<DISPID>& dispids) override;

 private:
  void LoadThresholdControls();

  CqzEngEdit threshold_;
  CqzEngEdit rjdj_;
};
