// qzBERPropPages.h - the bit-error-ratio control's six property pages: the framework's System,
// Outputs (ports) and Connection pages for this component, and its own Parameters (run mode,
// stop criteria, resync and log file), Pass/Fail (the BER threshold) and View (the grid's
// decimals and the log file) pages
#pragma once

#include <vector>

#include "errgauge/qzBERPageSet.h"
#include "qzframework/controls/qzEngEdit.h"
#include "qzframework/controls/qzTimeEdit.h"
#include "qzframework/pages/qzComponentPage.h"
#include "qzframework/pages/qzMeasBasePropPageThreshold.h"
#include "qzframework/pages/qzTavMeasurePropPageBase.h"

class CqzBerPropPageParameters
    : public CqzComponentPage<CqzBerPropPageParameters, CqzTavMeasurePropPageBase, berpage::kPages,
                              QzPage::Parameters> {
 public:
  static constexpr int kDialogId = 122;
  static constexpr int kSingleId = 1004, kRepetitiveId = 1005, kUseTimeId = 219, kTimeId = 210, kUseErrorsId = 217,
                       kErrorsId = 209, kUseBitsId = 218, kBitsId = 208, kPeriodId = 213, kUseResyncId = 221,
                       kResyncId = 211, kUseLogId = 220, kLogNameId = 212, kBrowseId = 1002, kLogFormatId = 1003;

  CqzBerPropPageParameters();
  QZ_PAGE_OWN_MEMBERS;
  QZ_PAGE_COMMAND_MEMBERS;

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
  QZ_PAGE_OWN_MEMBERS;
  bool ProcessPageMessage(winlite::UINT message, winlite::WPARAM wParam, winlite::LPARAM lParam,
                          winlite::LRESULT& result) override;
};
