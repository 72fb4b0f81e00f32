// qzEYEPropPages.h - the eye-opening control's six property pages: the framework's System, Ports
// (outputs) and Connection pages for this component, and its own Parameters (the point criteria,
// the delay and threshold sweep), Pass/Fail (the eye-opening limits) and View (the graph's view,
// the analysis and how values are shown)
#pragma once

#include <array>
#include <vector>

#include "irisgauge/qzEYEPageSet.h"
#include "qzframework/controls/qzEngEdit.h"
#include "qzframework/pages/qzComponentPage.h"
#include "qzframework/pages/qzPointCriteria.h"
#include "qzframework/pages/qzPointCriteriaPage.h"
#include "qzframework/pages/qzPowerUnitRadios.h"
#include "qzframework/pages/qzTavMeasurePropPageBase.h"

class CqzEyeOpeningPropPageParameters
    : public CqzComponentPage<CqzEyeOpeningPropPageParameters, CqzPointCriteriaPage_t, eyepage::kPages,
                              QzPage::Parameters> {
 public:
  static constexpr int kComparedBitsId = CqzPointCriteria::kComparedBitsId,
                       kUseMaxErrorId = CqzPointCriteria::kUseMaxErrorId, kMaxErrorId = CqzPointCriteria::kMaxErrorId,
                       kResolutionId = 210, kEdgeOptimizationId = CqzPointCriteria::kEdgeOptimizationId,
                       kThresholdResolutionId = 204, kLowLevelId = 216, kHighLevelId = 218;

  CqzEyeOpeningPropPageParameters();
  const winlite::DialogTemplate& DialogResource() const override;
  // The bound properties, then the resolution and the three threshold levels with their units
  // to every object; the first refusal ends the apply.
  HRESULT ApplyChanges(IUnknown** objects, ULONG count, DISPID dispid) override;

 protected:
  void TakeOwnEdits() override;
  // The resolution and the three threshold levels.
  void ShowOwnControls(DISPID dispid) override;

 private:
  CqzEngEdit resolution_;
  // The threshold resolution, low and high level.
  std::array<CqzEngEdit, 3> levels_;
};

class CqzEyeOpeningPropPagePassFail
    : public CqzComponentPage<CqzEyeOpeningPropPagePassFail, CqzTavMeasurePropPageBase, eyepage::kPages,
                              QzPage::PassFail> {
 public:
  static constexpr int kPassFailId = 218, kMinTimeId = 228, kMinThresholdId = 210, kSampleDelayId = 230,
                       kSampleThresholdId = 212;
  // The limit edits in the order of their setters: minimum time opening, maximum and minimum
  // sample delay, minimum threshold opening, minimum and maximum sample threshold.
  static constexpr std::array<int, 6> kLimitIds = {213, 215, 214, 206, 216, 229};

  CqzEyeOpeningPropPagePassFail();
  QZ_PAGE_OWN_MEMBERS;
  // The bound switches, then the six limits with their units to every object, its drawing off
  // meanwhile; the first refusal ends the apply.
  HRESULT ApplyChanges(IUnknown** objects, ULONG count, DISPID dispid) override;

 private:
  std::array<CqzEngEdit, 6> limits_;
};

class CqzEyeOpeningPropPageView
    : public CqzComponentPage<CqzEyeOpeningPropPageView, CqzTavMeasurePropPageBase, eyepage::kPages, QzPage::View> {
 public:
  static constexpr int kContourId = 209, kPseudoColorId = 210, kEqualBERId = 214, kAllErrorsId = 211,
                       kErrorsIf0sId = 224, kErrorsIf1sId = 225, kZeroErrorsId = 212, kThresholdModeId = 1030,
                       kBERThresholdId = 217, kGraphBoxId = 228, kUnitIntervalId = 226, kSecondsId = 227,
                       kPowerLabelId = 213, kWattsId = 218, kDbmId = 219, kRelativeId = 215, kAbsoluteId = 216,
                       kMarkersOnId = 220, kMarkersOffId = 221, kPointsOnId = 222, kPointsOffId = 223,
                       kPrecisionId = 235;

  CqzEyeOpeningPropPageView();
  QZ_PAGE_OWN_MEMBERS;
  QZ_PAGE_COMMAND_MEMBERS;
  // The bound properties, then a chosen power unit to every object.
  HRESULT ApplyChanges(IUnknown** objects, ULONG count, DISPID dispid) override;

 private:
  CqzEngEdit berThreshold_;
  CqzPowerUnitRadios powerUnit_{kWattsId, kDbmId};
};
