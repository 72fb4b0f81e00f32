// qzEYEPropPages.h - the eye-opening control's six property pages: the framework's System, Ports
// (outputs) and Connection pages for this component, and its own Parameters (the point criteria,
// the delay and threshold sweep), Pass/Fail (the eye-opening limits) and View (the graph's view,
// the analysis and how values are shown)
#pragma once

#include <array>
#include <vector>

#include "qzframework/controls/qzEngEdit.h"
#include "qzframework/pages/qzComponentPage.h"
#include "qzframework/pages/qzComponentStockPages.h"
#include "qzframework/pages/qzPowerUnitRadios.h"
#include "qzframework/pages/qzPointCriteria.h"
#include "qzframework/pages/qzTavMeasurePropPageBase.h"

namespace eyepage {
inline constexpr CLSID kSystemClsid = {0x15290E01, 0xF08E, 0x11D4, {0x94, 0xD2, 0x00, 0x50, 0xDA, 0x6B, 0xF7, 0x27}};
inline constexpr CLSID kOutputsClsid = {0x15290E02, 0xF08E, 0x11D4, {0x94, 0xD2, 0x00, 0x50, 0xDA, 0x6B, 0xF7, 0x27}};
inline constexpr CLSID kParametersClsid = {
    0x15290E03, 0xF08E, 0x11D4, {0x94, 0xD2, 0x00, 0x50, 0xDA, 0x6B, 0xF7, 0x27}};
inline constexpr CLSID kPassFailClsid = {0x15290E04, 0xF08E, 0x11D4, {0x94, 0xD2, 0x00, 0x50, 0xDA, 0x6B, 0xF7, 0x27}};
inline constexpr CLSID kViewClsid = {0x15290E05, 0xF08E, 0x11D4, {0x94, 0xD2, 0x00, 0x50, 0xDA, 0x6B, 0xF7, 0x27}};
inline constexpr CLSID kConnectClsid = {0x9287A392, 0x0D95, 0x11D5, {0x94, 0xE1, 0x00, 0x50, 0xDA, 0x6B, 0xF7, 0x27}};
// The six pages' texts, help and sizes.
inline constexpr QzComponentPageSet kPages = {u"Eye Opening", u"irisgauge.hlp", 459753,
    {&kSystemClsid, &kOutputsClsid, &kParametersClsid, &kPassFailClsid, &kViewClsid, &kConnectClsid},
    {{{400, 300}, {400, 300}, {400, 280}, {400, 200}, {420, 440}, {400, 300}}}};
}  // namespace eyepage

using CqzEyeOpeningPropPageSystem = QzStockPages<eyepage::kPages>::System;
using CqzEyeOpeningPropPagePorts = QzStockPages<eyepage::kPages>::Ports;
using CqzEyeOpeningPropPageConnect = QzStockPages<eyepage::kPages>::Connect;

class CqzEyeOpeningPropPageParameters
    : public CqzComponentPage<CqzEyeOpeningPropPageParameters, CqzTavMeasurePropPageBase, eyepage::kPages,
                              QzPage::Parameters> {
 public:
  static constexpr int kComparedBitsId = CqzPointCriteria::kComparedBitsId,
                       kUseMaxErrorId = CqzPointCriteria::kUseMaxErrorId, kMaxErrorId = CqzPointCriteria::kMaxErrorId,
                       kResolutionId = 210, kEdgeOptimizationId = CqzPointCriteria::kEdgeOptimizationId,
                       kThresholdResolutionId = 204, kLowLevelId = 216, kHighLevelId = 218;

  CqzEyeOpeningPropPageParameters();
  const winlite::DialogTemplate& DialogResource() const override;
  winlite::LRESULT OnInitDialog() override;
  bool ProcessPageMessage(winlite::UINT message, winlite::WPARAM wParam, winlite::LPARAM lParam,
                          winlite::LRESULT& result) override;
  void GetPageDispIds(std::vector<DISPID>& dispids) override;
  void UpdateControls(DISPID dispid) override;
  // The bound properties, then the resolution and the three threshold levels with their units
  // to every object; the first refusal ends the apply.
  HRESULT ApplyChanges(IUnknown** objects, ULONG count, DISPID dispid) override;

 private:
  CqzPointCriteria criteria_;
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
  const winlite::DialogTemplate& DialogResource() const override;
  winlite::LRESULT OnInitDialog() override;
  void UpdateControls(DISPID dispid) override;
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
  const winlite::DialogTemplate& DialogResource() const override;
  winlite::LRESULT OnInitDialog() override;
  bool ProcessPageMessage(winlite::UINT message, winlite::WPARAM wParam, winlite::LPARAM lParam,
                          winlite::LRESULT& result) override;
  void GetPageDispIds(std::vector<DISPID>& dispids) override;
  void UpdateControls(DISPID dispid) override;
  // The bound properties, then a chosen power unit to every object.
  HRESULT ApplyChanges(IUnknown** objects, ULONG count, DISPID dispid) override;

 private:
  CqzEngEdit berThreshold_;
  CqzPowerUnitRadios powerUnit_{kWattsId, kDbmId};
};
