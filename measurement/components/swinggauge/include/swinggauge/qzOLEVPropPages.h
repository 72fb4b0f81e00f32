// qzOLEVPropPages.h - the output level control's six property pages: the framework's System,
// Outputs (ports) and Connection pages for this component, and its own Parameters (the
// comparison limits and the threshold sweep), Pass/Fail (the fifteen checks and their seventeen
// limits in level or ratio units) and View (the graph's view, BER threshold and Q range, scale,
// units, markers, points and the grid's decimals)
#pragma once

#include <array>
#include <vector>

#include "qzframework/controls/qzEngEdit.h"
#include "qzframework/pages/qzComponentPage.h"
#include "qzframework/pages/qzPointCriteria.h"
#include "qzframework/pages/qzPointCriteriaPage.h"
#include "qzframework/pages/qzPowerUnitRadios.h"
#include "qzframework/pages/qzTavMeasurePropPageBase.h"
#include "swinggauge/qzOLEVPageSet.h"

struct IqzMeasureOutputLevel;

class CqzOutputLevelPropPageParameters
    : public CqzComponentPage<CqzOutputLevelPropPageParameters, CqzPointCriteriaPage_t, olevpage::kPages,
                              QzPage::Parameters> {
 public:
  static constexpr int kComparedBitsId = 208, kUseMaxErrorId = 217, kMaxErrorId = 209, kResolutionId = 210,
                       kLowLevelId = 212, kHighLevelId = 213, kEdgeOptimizationId = 211;

  CqzOutputLevelPropPageParameters();
  const winlite::DialogTemplate& DialogResource() const override;
  // The bound properties, then the three sweep levels with their units to every object.
  HRESULT ApplyChanges(IUnknown** objects, ULONG count, DISPID dispid) override;

 protected:
  void TakeOwnEdits() override;
  // The three sweep levels.
  void ShowOwnControls(DISPID dispid) override;

 private:
  std::array<CqzEngEdit, 3> levels_;
};

class CqzOutputLevelPropPagePassFail
    : public CqzComponentPage<CqzOutputLevelPropPagePassFail, CqzTavMeasurePropPageBase, olevpage::kPages,
                              QzPage::PassFail> {
 public:
  // The check boxes in the order of the switches, the edits in the order of the limits.
  static constexpr std::array<int, 15> kUseIds = {256, 257, 261, 265, 269, 271, 274, 296,
                                                  276, 298, 292, 278, 281, 283, 282};
  static constexpr std::array<int, 17> kLimitIds = {258, 260, 262, 264, 266, 294, 270, 295, 275,
                                                    273, 268, 277, 299, 288, 289, 290, 291};
  static constexpr int kLevelGroupId = 256, kSignalNoiseGroupId = 296, kQGroupId = 278, kLevelBoxId = 303,
                       kExtinctionCheckId = 271, kExtinctionEditId = 273, kLastId = 290;

  CqzOutputLevelPropPagePassFail();
  QZ_PAGE_OWN_MEMBERS;
  // The bound properties; for every change at once also every switch and limit to every
  // object, with the object's drawing off meanwhile.
  HRESULT ApplyChanges(IUnknown** objects, ULONG count, DISPID dispid) override;

  CqzEngEdit& LimitEdit(int term) { return limits_[std::size_t(term)]; }

 private:
  // The seventeen limits in level or ratio units, after the switches.
  void ApplyLimits(IqzMeasureOutputLevel& control);
  void FollowMeasurementType();

  std::array<CqzEngEdit, 17> limits_;
};

class CqzOutputLevelPropPageView
    : public CqzComponentPage<CqzOutputLevelPropPageView, CqzTavMeasurePropPageBase, olevpage::kPages, QzPage::View> {
 public:
  static constexpr int kBERViewId = 209, kDBERViewId = 210, kQViewId = 214, kBERThresholdId = 217,
                       kMinBERforQId = 225, kLogarithmicId = 218, kLinearId = 219, kPowerLabelId = 300,
                       kWattsId = 226, kDbmId = 227, kRatioLinearId = 230, kRatioDbId = 231, kMarkersOnId = 220,
                       kMarkersOffId = 221, kPointsOnId = 222, kPointsOffId = 223, kPrecisionId = 235,
                       kGraphBoxId = 302;

  CqzOutputLevelPropPageView();
  QZ_PAGE_OWN_MEMBERS;
  QZ_PAGE_COMMAND_MEMBERS;
  // The bound properties, then a chosen power unit to every object.
  HRESULT ApplyChanges(IUnknown** objects, ULONG count, DISPID dispid) override;
  bool IsScaleLocked() const { return scaleLocked_; }

 private:
  void LockScale(bool locked);

  CqzEngEdit berThreshold_;
  CqzEngEdit minBERforQ_;
  bool scaleLocked_ = false;
  CqzPowerUnitRadios powerUnit_{kWattsId, kDbmId};
};
