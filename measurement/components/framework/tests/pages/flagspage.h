// flagspage.h - a property page of the framework's test control for the page template's tests:
// check boxes for UseAnalyzerSettings and UseMaxError (with a dependent field), a radio pair for
// UseGeneratorSettings, a radio pair of grid digits by caption, a combo box, an engineering edit of StartDelay in seconds and a field bound to MaxError
#pragma once

#include <vector>

#include "qzframework/controls/qzEngEdit.h"
#include "qzframework/pages/qzProperty.h"
#include "qzframework/pages/qzTavMeasurePropPageBase.h"
#include "qzframework/control/qzTavMeasSetupBaseImpl.h"
#include "winlite/controls.h"
#include "winlite/controls/combobox.h"
#include "winlite/dialog.h"

// A small page with each kind of binding the page template offers, built from a dialog template in
// code. OnInitDialog prepares the windows and ends with UpdateControls(-1), which loads the
// values; later calls with a single dispid reload one control. A click on the analyzer box travels
// the other way, through ProcessPageMessage into the property. Tests can read the updates list to
// see which reloads were asked for.
inline constexpr CLSID kFlagsPageClsid = {0x7A3F2E12, 0x51C4, 0x4D8B, {0x9E, 0x02, 0x3B, 0x6C, 0x1D, 0x44, 0x90, 0x23}};

class FlagsPage : public CqzTavMeasurePropPageBase<FlagsPage>, public CComCoClass<FlagsPage, &kFlagsPageClsid> {
 public:
  // The dialog items below use these ids, and the load and apply calls find their windows by them,
  // so each id must stay unique within the page.
  static constexpr int kAnalyzerId = 101, kUseMaxId = 102, kMaxFieldId = 103, kGeneratorYesId = 104,
                       kGeneratorNoId = 105, kDelayId = 106, kMaxErrorId = 107, kLastId = 108, kTwoDigitsId = 110,
                       kThreeDigitsId = 111, kServerComboId = 112;

  FlagsPage() { SetPageInfo(u"Flags", u"Flags of the test control", u"", 77, 240, 120); }

  const winlite::DialogTemplate& DialogResource() const override {
    // Built once, on the first call. Being static, it outlives the call, so the reference returned
    // stays valid.
    static const winlite::DialogTemplate dialog = [] {
      winlite::DialogTemplate made;
      made.cx = 160;
      made.cy = 90;
      // WS_GROUP marks where a group starts: the Generator and None pair ends at the delay edit,
      // which begins the next group, and the digits 2 and 3 get a group of their own.
      made.items = {{winlite::WC_BUTTON, "Analyzer settings", kAnalyzerId, 4, 4, 100, 10, winlite::BS_AUTOCHECKBOX},
                    {winlite::WC_BUTTON, "Error limit", kUseMaxId, 4, 16, 100, 10, winlite::BS_AUTOCHECKBOX},
                    {winlite::WC_EDIT, "", kMaxFieldId, 4, 28, 60, 10, 0},
                    {winlite::WC_BUTTON, "Generator", kGeneratorYesId, 4, 40, 50, 10, winlite::WS_GROUP},
                    {winlite::WC_BUTTON, "None", kGeneratorNoId, 60, 40, 50, 10, 0},
                    {winlite::WC_EDIT, "", kDelayId, 4, 52, 60, 10, winlite::WS_GROUP},
                    {winlite::WC_EDIT, "", kMaxErrorId, 4, 64, 60, 10, 0},
                    {winlite::WC_STATIC, "end", kLastId, 4, 76, 60, 10, 0},
                    {winlite::WC_BUTTON, "2", kTwoDigitsId, 70, 76, 20, 10, winlite::WS_GROUP},
                    {winlite::WC_BUTTON, "3", kThreeDigitsId, 94, 76, 20, 10, 0},
                    {winlite::WC_COMBOBOX, "", kServerComboId, 110, 4, 48, 40, winlite::CBS_DROPDOWNLIST}};
      return made;
    }();
    return dialog;
  }
  winlite::LRESULT OnInitDialog() override {
    RefreshPage(false);
    // The edit is attached to its window, given its unit and registered before UpdateControls(-1)
    // loads the start delay into it.
    delay.SubclassDlgItem(kDelayId, m_hWnd);
    delay.SetInputMode(3).AddUnit("s", 0, "munpf");
    delay.SetUnitText("s");
    AddEngEdit(delay);
    // The maximum field follows the state of the error limit box.
    SetDependents(kUseMaxId, {kMaxFieldId});
    UpdateControls(-1);
    // A nonzero answer lets the dialog set the initial focus itself, by the Win32 rule for
    // WM_INITDIALOG.
    return 1;
  }
  // A click on the analyzer box stores its state and makes the page dirty.
  bool ProcessPageMessage(winlite::UINT message, winlite::WPARAM wParam, winlite::LPARAM,
                          winlite::LRESULT& result) override {
    // Only a click on the analyzer box is taken here; false leaves every other message to the
    // caller.
    if (message != winlite::WM_COMMAND || winlite::LOWORD(wParam) != kAnalyzerId ||
        winlite::HIWORD(wParam) != winlite::BN_CLICKED)
      return false;
    // The page becomes dirty only when ApplyCheckBox answers true.
    if (ApplyCheckBox(kAnalyzerId)) SetDirty(true);
    result = 0;
    return true;
  }
  void GetPageDispIds(std::vector<DISPID>& dispids) override {
    // Appended at the end, so ids already in the list stay.
    dispids.insert(dispids.end(), {kDispidUseAnalyzerSettings, kDispidUseMaxError, kDispidUseGeneratorSettings,
                                   kDispidStartDelay, kDispidMaxError, kDispidMeasPeriodProbe, kDispidGridPrecision});
  }
  void UpdateControls(DISPID dispid) override {
    CallOnMinusOne(dispid);
    // Recorded before the loads and for every dispid, including those that load nothing here, such
    // as kDispidGridPrecision.
    updates.push_back(dispid);
    // -1 stands for all properties. With kDispidStartDelay, for example, only the delay edit is
    // reloaded and the boxes keep what they show.
    if (dispid == -1 || dispid == kDispidUseAnalyzerSettings) LoadCheckBox(kAnalyzerId, kDispidUseAnalyzerSettings);
    if (dispid == -1 || dispid == kDispidUseMaxError) LoadCheckBox(kUseMaxId, kDispidUseMaxError);
    if (dispid == -1 || dispid == kDispidStartDelay) LoadEngEdit(kDelayId, kDispidStartDelay);
    if (dispid == -1 || dispid == kDispidMaxError) MapControl(kMaxErrorId, PageProperties().Find(kDispidMaxError));
  }

  // MeasPeriod has a get only: asked for, never held.
  static constexpr DISPID kDispidMeasPeriodProbe = 0x3B63;
  // The dispids in the order of the calls; OnInitDialog adds a -1.
  std::vector<DISPID> updates;
  // A member and not a local of OnInitDialog, because it stays attached to the edit's window after
  // that call.
  CqzEngEdit delay;
};

inline constexpr const char* kFlagsPageProgId = "Vyr.FrameworkTestFlagsPage.1";
