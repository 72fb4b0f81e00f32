// qzBERPropPages.h - the bit-error-ratio control's six property pages: the framework's System,
// Outputs (ports) and Connection pages for this component, and its own Parameters (run mode,
// stop criteria, resync and log file), Pass/Fail (the BER threshold) and View (the grid's
// decimals and the log file) pages
#pragma once

#include <vector>

#include "qzframework/controls/qzEngEdit.h"
#include "qzframework/controls/qzTimeEdit.h"
#include "qzframework/pages/qzComponentPage.h"
#include "qzframework/pages/qzComponentStockPages.h"
#include "qzframework/pages/qzMeasBasePropPageThreshold.h"
#include "qzframework/pages/qzTavMeasurePropPageBase.h"

namespace berpage {
inline constexpr CLSID kSystemClsid = {0x0D0CEE0E, 0x4319, 0x4112, {0x97, 0xB2, 0xF1, 0x54, 0x19, 0xE5, 0x89, 0xC7}};
inline constexpr CLSID kOutputsClsid = {0xE07D5DB9, 0x464B, 0x44C9, {0xB6, 0xCC, 0xE8, 0xBD, 0x9E, 0x50, 0xC4, 0x87}};
inline constexpr CLSID kParametersClsid = {
    0x3AE71480, 0x7256, 0x47BD, {0x84, 0x18, 0x6E, 0x73, 0xC7, 0x5C, 0xE8, 0x47}};
inline constexpr CLSID kPassFailClsid = {0x9F2FF21B, 0x4A1C, 0x46E7, {0x87, 0xC7, 0x70, 0x3F, 0x4A, 0xF3, 0x17, 0x8C}};
inline constexpr CLSID kViewClsid = {0xA43F8DB6, 0x64A2, 0x4979, {0xB4, 0x01, 0xF7, 0x19, 0x11, 0xA2, 0x69, 0x3C}};
inline constexpr CLSID kConnectClsid = {0x784EABAE, 0x63F9, 0x494B, {0x90, 0x54, 0xE8, 0xF5, 0x8A, 0xBD, 0x42, 0xBB}};
// The six pages' texts, help and sizes.
inline constexpr QzComponentPageSet kPages = {u"Ber", u"errgauge.hlp", 460253,
    {&kSystemClsid, &kOutputsClsid, &kParametersClsid, &kPassFailClsid, &kViewClsid, &kConnectClsid},
    {{{400, 300}, {400, 300}, {400, 300}, {400, 300}, {400, 300}, {400, 300}}}};
}  // namespace berpage

using CqzBerPropPageSystem = QzStockPages<berpage::kPages>::System;
using CqzBerPropPagePorts = QzStockPages<berpage::kPages>::Ports;
using CqzBerPropPageConnect = QzStockPages<berpage::kPages>::Connect;

class CqzBerPropPageParameters
    : public CqzComponentPage<CqzBerPropPageParameters, CqzTavMeasurePropPageBase, berpage::kPages,
                              QzPage::Parameters> {
 public:
  static constexpr int kDialogId = 122;
  static constexpr int kSingleId = 1004, kRepetitiveId = 1005, kUseTimeId = 219, kTimeId = 210, kUseErrorsId = 217,
                       kErrorsId = 209, kUseBitsId = 218, kBitsId = 208, kPeriodId = 213, kUseResyncId = 221,
                       kResyncId = 211, kUseLogId = 220, kLogNameId = 212, kBrowseId = 1002, kLogFormatId = 1003;

  CqzBerPropPageParameters();
  const winlite::DialogTemplate& DialogResource() const override;
  winlite::LRESULT OnInitDialog() override;
  bool ProcessPageMessage(winlite::UINT message, winlite::WPARAM wParam, winlite::LPARAM lParam,
                          winlite::LRESULT& result) override;
  void GetPageDispIds(std::vector<DISPID>& dispids) override;
  void UpdateControls(DISPID dispid) override;

 private:
  // The edited log name into LogFileName, unless the controls are being loaded.
  void OnLogFileNameChanged(int controlId);
  // The property's seconds, truncated, shown in the duration edit; false when it was not.
  bool LoadDurationEdit(int controlId, DISPID dispid);
  void BrowseLogFile();
  void ShowLogFormatOptions();

  CqzEngEdit comparedBits_;
  CqzEngEdit maxError_;
  CqzEngEdit resyncBer_;
  CqzDurationTimeEdit singleTime_;
  CqzDurationTimeEdit period_;
  // Set until the first load of the controls has ended and again during every load.
  bool loading_ = true;
};

// The framework's BER threshold page (its switch 218 and threshold 217).
class CqzBerPropPagePassFail
    : public CqzComponentPage<CqzBerPropPagePassFail, CqzMeasBasePropPageThreshold_t, berpage::kPages,
                              QzPage::PassFail> {
 public:
  static constexpr int kDialogId = 127;

  CqzBerPropPagePassFail();
  const winlite::DialogTemplate& DialogResource() const override;
};

class CqzBerPropPageView
    : public CqzComponentPage<CqzBerPropPageView, CqzTavMeasurePropPageBase, berpage::kPages, QzPage::View> {
 public:
  static constexpr int kDialogId = 132;
  static constexpr int kPrecisionId = 235, kViewLogId = 1006;

  CqzBerPropPageView();
  const winlite::DialogTemplate& DialogResource() const override;
  winlite::LRESULT OnInitDialog() override;
  bool ProcessPageMessage(winlite::UINT message, winlite::WPARAM wParam, winlite::LPARAM lParam,
                          winlite::LRESULT& result) override;
  void UpdateControls(DISPID dispid) override;
};
