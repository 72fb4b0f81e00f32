// qzOLEVPropPages.h - the output level control's own property pages: Parameters (the comparison
// limits and the threshold sweep), Pass/Fail (the fifteen checks and their seventeen limits in
// level or ratio units) and View (the graph's view, BER threshold and Q range, scale, units,
// markers, points and the grid's decimals)
#pragma once

#include <array>
#include <vector>

#include "qzframework/controls/qzEngEdit.h"
#include "qzframework/pages/qzTavMeasurePropPageBase.h"

namespace olevpage {
inline constexpr CLSID kParametersClsid = {0x285A8FDF, 0xBC37, 0x4845, {0x88, 0x40, 0xFD, 0xE2, 0xFE, 0x54, 0x34, 0xEE}};
inline constexpr CLSID kPassFailClsid = {0x013A46EB, 0x38F5, 0x4B3F, {0x97, 0x3D, 0x13, 0x12, 0xC8, 0x49, 0x9E, 0xA9}};
inline constexpr CLSID kViewClsid = {0xC7D23157, 0x8CA5, 0x4293, {0x9B, 0x3C, 0xCE, 0x71, 0xAB, 0xE2, 0xBF, 0x8E}};
}  // namespace olevpage

class CqzOutputLevelPropPageParameters : public CqzTavMeasurePropPageBase<CqzOutputLevelPropPageParameters>,
                                         public CComCoClass<CqzOutputLevelPropPageParameters, &olevpage::kParametersClsid> {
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

  CqzEngEdit comparedBits_;
  CqzEngEdit maxError_;
  std::array<CqzEngEdit, 3> levels_;
};

class CqzOutputLevelPropPagePassFail : public CqzTavMeasurePropPageBase<CqzOutputLevelPropPagePassFail>,
                                       public CComCoClass<CqzOutputLevelPropPagePassFail, &olevpage::kPassFailClsid> {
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
  bool ProcessPageMessage(winlite::UINT message, winlite::WPARAM wParam, winlite::LPARAM lParam,
                          winlite::LRESULT& result) override;
  void GetPageDispIds(std::vector<DISPID>&) override {}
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

class CqzOutputLevelPropPageView : public CqzTavMeasurePropPageBase<CqzOutputLevelPropPageView>,
                                   public CComCoClass<CqzOutputLevelPropPageView, &olevpage::kViewClsid> {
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
  // The power unit belongs to the base interface's custom part, not to the dispatch table: the
  // page reads and writes it itself, checking the button of its caption (none for volts).
  void LoadPowerUnit(IUnknown* object);

  CqzEngEdit berThreshold_;
  CqzEngEdit minBERforQ_;
  bool scaleLocked_ = false;
  bool powerChanged_ = false;
};
