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
#include "qzframework/pages/qzComponentStockPages.h"
#include "qzframework/pages/qzPointCriteria.h"
#include "qzframework/pages/qzPowerUnitRadios.h"
#include "qzframework/pages/qzTavMeasurePropPageBase.h"

namespace olevpage {
inline constexpr CLSID kSystemClsid = {0x368A72CC, 0x3099, 0x4846, {0x83, 0x21, 0x10, 0x5F, 0x4E, 0x7B, 0x52, 0x00}};
inline constexpr CLSID kOutputsClsid = {0xF87646E1, 0xCAB9, 0x4D27, {0x84, 0x52, 0x67, 0x5C, 0x0A, 0x01, 0x25, 0xCE}};
inline constexpr CLSID kParametersClsid = {
    0x1CE4D702, 0x0ADC, 0x41A1, {0xA2, 0x61, 0x93, 0xDB, 0x31, 0x0C, 0xD6, 0x2D}};
inline constexpr CLSID kPassFailClsid = {0x36762D71, 0xF84F, 0x47F5, {0xBA, 0x59, 0x1C, 0x86, 0x40, 0xB5, 0x78, 0xB4}};
inline constexpr CLSID kViewClsid = {0x0CC20AC4, 0x3CD1, 0x4C5B, {0x8D, 0xAA, 0x01, 0xAB, 0xD9, 0x70, 0x9A, 0x73}};
inline constexpr CLSID kConnectClsid = {0xD77F8DEA, 0xFB76, 0x4D48, {0xB5, 0xF7, 0xB3, 0xB0, 0x6F, 0xB2, 0xC8, 0xE0}};
// The six pages' texts, help and sizes.
inline constexpr QzComponentPageSet kPages = {u"Output Level", u"swinggauge.hlp", 461253,
    {&kSystemClsid, &kOutputsClsid, &kParametersClsid, &kPassFailClsid, &kViewClsid, &kConnectClsid},
    {{{400, 300}, {400, 300}, {300, 185}, {420, 370}, {420, 330}, {400, 300}}}, u"Connect"};
}  // namespace olevpage

using CqzOutputLevelPropPageSystem = QzStockPages<olevpage::kPages>::System;
using CqzOutputLevelPropPagePorts = QzStockPages<olevpage::kPages>::Ports;
using CqzOutputLevelPropPageConnect = QzStockPages<olevpage::kPages>::Connect;

class CqzOutputLevelPropPageParameters
    : public CqzComponentPage<CqzOutputLevelPropPageParameters, CqzTavMeasurePropPageBase, olevpage::kPages,
                              QzPage::Parameters> {
 public:
  static constexpr int kComparedBitsId = 208, kUseMaxErrorId = 217, kMaxErrorId = 209, kResolutionId = 210,
                       kLowLevelId = 212, kHighLevelId = 213, kEdgeOptimizationId = 211;

  CqzOutputLevelPropPageParameters();
  const winlite::DialogTemplate& DialogResource() const override;
  winlite::LRESULT OnInitDialog() override;
  bool ProcessPageMessage(winlite::UINT message, winlite::WPARAM wParam, winlite::LPARAM lParam,
                          winlite::LRESULT& result) override;
  void GetPageDispIds(std::vector<DISPID>& dispids) override;
  void UpdateControls(DISPID dispid) override;
  // The bound properties, then the three sweep levels with their units to every object.
  HRESULT ApplyChanges(IUnknown** objects, ULONG count, DISPID dispid) override;

 private:
  void ShowLevels(DISPID dispid);

  CqzPointCriteria criteria_;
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
  const winlite::DialogTemplate& DialogResource() const override;
  winlite::LRESULT OnInitDialog() override;
  void UpdateControls(DISPID dispid) override;
  // The bound properties; for every change at once also every switch and limit to every
  // object, with the object's drawing off meanwhile.
  HRESULT ApplyChanges(IUnknown** objects, ULONG count, DISPID dispid) override;

  CqzEngEdit& LimitEdit(int term) { return limits_[std::size_t(term)]; }

 private:
  void ApplyLimits(IUnknown* object);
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
  const winlite::DialogTemplate& DialogResource() const override;
  winlite::LRESULT OnInitDialog() override;
  bool ProcessPageMessage(winlite::UINT message, winlite::WPARAM wParam, winlite::LPARAM lParam,
                          winlite::LRESULT& result) override;
  void GetPageDispIds(std::vector<DISPID>& dispids) override;
  void UpdateControls(DISPID dispid) override;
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
