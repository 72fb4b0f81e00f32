// qzSpectralJitterPropPages.h - the spectral-jitter control's six property pages: System, Ports and
// Connection on the framework's pages, and its own Parameters (acquisition depth, sample point
// offset, FFT window), Pass/Fail (the eleven checks and twelve limits) and View (power scaling,
// top frequencies, noise threshold, the eight frequency ranges, scales, zoom, markers, grid and
// decimals)
#pragma once

#include <array>
#include <string>
#include <vector>

#include "com/unknown.h"
#include "qzframework/controls/qzEngEdit.h"
#include "qzframework/pages/qzComponentPage.h"
#include "qzframework/pages/qzMeasBasePropPageConnect.h"
#include "qzframework/pages/qzMeasBasePropPagePorts.h"
#include "qzframework/pages/qzMeasBasePropPageSystem.h"
#include "qzframework/pages/qzTavMeasurePropPageBase.h"
#include "winlite/dialog.h"
#include "wobblegauge/qzMeasureSpectralJitter.h"
#include "wobblegauge/qzSPECJITPageFreqRanges.h"
#include "wobblegauge/qzSpectralJitterPageSet.h"

// The framework's System, Ports and Connection pages in this component's dialog sizes (dialog
// units); each leaves the focus where the frame put it when it starts (its initialisation
// answers 0).
template <class T, template <class...> class Page, QzPage Kind, int Width, int Height>
class CqzSJFrameworkPage : public CqzComponentPage<T, Page, sjpage::kPages, Kind> {
 public:
  winlite::LRESULT OnInitDialog() override {
    Page<T>::OnInitDialog();
    return 0;
  }
  // The framework page's template in this size, made once per page. The framework's template is
  // asked every time: that call registers the classes its controls need, at every start of the
  // window layer.
  const winlite::DialogTemplate& DialogResource() const override {
    const winlite::DialogTemplate& framework = Page<T>::DialogResource();
    static const winlite::DialogTemplate sized = [&] {
      winlite::DialogTemplate made = framework;
      made.cx = Width;
      made.cy = Height;
      return made;
    }();
    return sized;
  }
};

class CqzSpectralJitterPropPageSystem
    : public CqzSJFrameworkPage<CqzSpectralJitterPropPageSystem, CqzMeasBasePropPageSystem_t, QzPage::System, 265,
                                155> {};

class CqzSpectralJitterPropPagePorts
    : public CqzSJFrameworkPage<CqzSpectralJitterPropPagePorts, CqzMeasBasePropPagePorts_t, QzPage::Ports, 283, 156> {
 public:
  // Its end is traced under the framework page's name.
  using TracedAs = CqzMeasBasePropPagePorts;
  // E_FAIL on a clean page too: there is nothing of the grid's to write.
  HRESULT ApplyChanges(IUnknown** objects, ULONG count, DISPID dispid) override;
};

class CqzSpectralJitterPropPageConnect
    : public CqzSJFrameworkPage<CqzSpectralJitterPropPageConnect, CqzMeasBasePropPageConnect_t, QzPage::Connect, 265,
                                158> {};

// A page whose refresh after a failed read shows that control again at most once: a read that
// keeps failing ends after its second box instead of reporting for ever.
// Its numbers are shown in the units their edits take back: powers linear or in dB, frequencies
// in Hz with a multiplier.
class CqzSpectralJitterPropPage : public CqzTavMeasurePropPage {
 public:
  static com::ComPtr<IqzMeasureSpectralJitter> SpectralJitterOf(IUnknown* object);
  // dB for a "dB" entry in either case, else linear.
  static PowerUnitsEnums EnteredPowerUnits(const CqzEngEdit& edit);

 protected:
  // The first edited object's spectral-jitter interface; null when there is none.
  com::ComPtr<IqzMeasureSpectralJitter> FirstControl();
  // Reports a failed read under its label (the control's last error in the "Settings Error" box)
  // and throws the failure; nothing for a success code.
  void ReportFailedRead(ITavMeasureBase* control, HRESULT failure, DISPID dispid, const std::string& label);
  // The power as "0.0001" or "-40 dB", its edit taking "[-]", "dB" and "db" without multipliers.
  void ShowPower(CqzEngEdit& edit, double value, PowerUnitsEnums units);
  // The frequency as "1.5 MHz", its edit taking "Hz" and "hz" with the multipliers T, G, M, K, k.
  void ShowFrequency(CqzEngEdit& edit, double hertz);

 private:
  bool refreshingAfterFailure_ = false;
};

// The page template completing a page of this component's own.
template <class T>
using CqzSJPage_t = CqzTavMeasurePropPageBase<T, CqzSpectralJitterPropPage>;

class CqzSpectralJitterPropPageParameters
    : public CqzComponentPage<CqzSpectralJitterPropPageParameters, CqzSJPage_t, sjpage::kPages, QzPage::Parameters> {
 public:
  static constexpr int kDialogId = 122;
  static constexpr int kOffsetId = 208, kWindowId = 311, kDepthId = 312;

  QZ_PAGE_OWN_MEMBERS;
  QZ_PAGE_COMMAND_MEMBERS;
  // The depth and window records, then the offset to every object.
  HRESULT ApplyChanges(IUnknown** objects, ULONG count, DISPID dispid) override;

 private:
  void ShowOffset();
  void ShowWindows();

  CqzEngEdit offset_;
};

class CqzSpectralJitterPropPagePassFail
    : public CqzComponentPage<CqzSpectralJitterPropPagePassFail, CqzSJPage_t, sjpage::kPages, QzPage::PassFail> {
 public:
  static constexpr int kDialogId = 127;
  static constexpr int kBerCheckId = 257, kBerMinId = 258, kBerMaxId = 260;
  // The check boxes in increasing id order: bit error ratio, total power, noise power, ranges 1 to 8.
  static constexpr std::array<int, 11> kCheckIds = {257, 261, 265, 333, 335, 345, 347, 351, 353, 355, 357};
  // The power limit edits: total power, noise power, ranges 1 to 8.
  static constexpr std::array<int, 10> kPowerIds = {264, 294, 336, 338, 339, 340, 337, 344, 341, 342};

  CqzSpectralJitterPropPagePassFail();
  // UpdateControls shows the checks for -1 and for a range switched on or off, the limits for -1;
  // nothing while the page has no window.
  QZ_PAGE_OWN_MEMBERS;
  // Every object's drawing off meanwhile; for every change at once (-1), every use flag and limit.
  HRESULT ApplyChanges(IUnknown** objects, ULONG count, DISPID dispid) override;

 private:
  void ShowChecks();
  void ShowLimits();
  void ApplyLimits(IqzMeasureSpectralJitter& control);

  CqzEngEdit berMin_;
  CqzEngEdit berMax_;
  std::array<CqzEngEdit, 10> powers_;
};

class CqzSpectralJitterPropPageView
    : public CqzComponentPage<CqzSpectralJitterPropPageView, CqzSJPage_t, sjpage::kPages, QzPage::View> {
 public:
  static constexpr int kDialogId = 132;
  static constexpr int kAbsoluteId = 209, kTrueRelativeId = 210, kRelativeToReferenceId = 214, kReferenceId = 228,
                       kTopCountId = 313, kThresholdId = 225, kLogarithmicId = 218, kLinearScaleId = 219,
                       kLinearPowerId = 230, kDbPowerId = 231, kEntireRangeId = 359, kZoomId = 360, kZoomFromId = 217,
                       kZoomToId = 224, kMarkersId = 361, kGridId = 362, kPrecisionId = 235;

  CqzSpectralJitterPropPageView();
  QZ_PAGE_OWN_MEMBERS;
  QZ_PAGE_COMMAND_MEMBERS;
  // The records, the frequency ranges, then threshold, zoom range and reference frequency; a page
  // that wrote them all is clean.
  HRESULT ApplyChanges(IUnknown** objects, ULONG count, DISPID dispid) override;

  CqzSPECJITPageFreqRanges& Ranges() { return ranges_; }

 private:
  void ShowDirectValues(DISPID dispid);

  CqzEngEdit reference_;
  CqzEngEdit threshold_;
  CqzEngEdit zoomFrom_;
  CqzEngEdit zoomTo_;
  CqzSPECJITPageFreqRanges ranges_;
};
