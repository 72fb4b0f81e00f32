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
#include "qzframework/pages/qzTavMeasurePropPageBase.h"

namespace dutpage {
inline constexpr CLSID kSystemClsid = {0x9E1424B0, 0xAF54, 0x11D4, {0x94, 0xCB, 0x00, 0x50, 0xDA, 0x6B, 0xF7, 0x27}};
inline constexpr CLSID kOutputsClsid = {0x9E1424B1, 0xAF54, 0x11D4, {0x94, 0xCB, 0x00, 0x50, 0xDA, 0x6B, 0xF7, 0x27}};
inline constexpr CLSID kParametersClsid = {0x9E1424B2, 0xAF54, 0x11D4, {0x94, 0xCB, 0x00, 0x50, 0xDA, 0x6B, 0xF7, 0x27}};
inline constexpr CLSID kPassFailClsid = {0x9E1424B3, 0xAF54, 0x11D4, {0x94, 0xCB, 0x00, 0x50, 0xDA, 0x6B, 0xF7, 0x27}};
inline constexpr CLSID kViewClsid = {0x9E1424B4, 0xAF54, 0x11D4, {0x94, 0xCB, 0x00, 0x50, 0xDA, 0x6B, 0xF7, 0x27}};
inline constexpr CLSID kConnectClsid = {0x9287A391, 0x0D95, 0x11D5, {0x94, 0xE1, 0x00, 0x50, 0xDA, 0x6B, 0xF7, 0x27}};
// The six pages' texts, help and sizes.
inline constexpr QzComponentPageSet kPages = {u"DUT Output", u"skewgauge.hlp", 459253,
    {&kSystemClsid, &kOutputsClsid, &kParametersClsid, &kPassFailClsid, &kViewClsid, &kConnectClsid},
    {{{250, 150}, {250, 150}, {300, 165}, {390, 330}, {420, 330}, {250, 150}}}};
}  // namespace dutpage

class CqzDUTOutputPropPageParameters
    : public CqzComponentPage<CqzDUTOutputPropPageParameters, CqzTavMeasurePropPageBase, dutpage::kPages,
                              QzPage::Parameters> {
 public:
  static constexpr int kComparedBitsId = 208, kUseMaxErrorId = 217, kMaxErrorId = 209, kResolutionId = 210,
                       kEdgeOptimizationId = 211;

  CqzDUTOutputPropPageParameters();
  const winlite::DialogTemplate& DialogResource() const override;
  winlite::LRESULT OnInitDialog() override;
  bool ProcessPageMessage(winlite::UINT message, winlite::WPARAM wParam, winlite::LPARAM lParam,
                          winlite::LRESULT& result) override;
  void GetPageDispIds(std::vector<DISPID>& dispids) override;
  void UpdateControls(DISPID dispid) override;
  // The bound properties, then the resolution with its unit to every object.
  HRESULT ApplyChanges(IUnknown** objects, ULONG count, DISPID dispid) override;

 private:
  void ShowResolution();

  CqzPointCriteria criteria_;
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
  const winlite::DialogTemplate& DialogResource() const override;
  winlite::LRESULT OnInitDialog() override;
  void GetPageDispIds(std::vector<DISPID>& dispids) override;
  void UpdateControls(DISPID dispid) override;
  // The bound properties; for every change at once also every use flag and limit to every object,
  // with the object's drawing off meanwhile.
  HRESULT ApplyChanges(IUnknown** objects, ULONG count, DISPID dispid) override;

  CqzEngEdit& LimitEdit(int term) { return limits_[std::size_t(term)]; }

 private:
  void ApplyLimits(IUnknown* object);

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
  const winlite::DialogTemplate& DialogResource() const override;
  winlite::LRESULT OnInitDialog() override;
  void GetPageDispIds(std::vector<DISPID>& dispids) override;
  void UpdateControls(DISPID dispid) override;

 private:
  void LoadThresholdControls();

  CqzEngEdit threshold_;
  CqzEngEdit rjdj_;
};
