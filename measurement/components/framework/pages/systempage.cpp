// systempage.cpp - the framework's System page: the stored settings the systems load and the
// delayed start of one system, with the generator rows shown only for a generator of its own
#include "qzframework/pages/qzMeasBasePropPageSystem.h"

#include "qzframework/control/qzTavMeasSetupBaseImpl.h"
#include "qzframework/pages/qzPageDialog.h"
#include "qzframework/qzTavMeasureBase.h"
#include "winlite/controls/combobox.h"
#include "winlite/controls.h"
#include "winlite/dialog.h"
#include "winlite/messages.h"
#include "winlite/controls/radiobutton.h"
#include "winlite/window.h"

using namespace winlite;

const DialogTemplate& CqzMeasBasePropPageSystem::DialogResource() const {
  using Page = CqzMeasBasePropPageSystem;
  static const DialogTemplate dialog = QzChildPageDialog(
      250, 150,
      {{WC_BUTTON, "Load System Settings:", Page::kSettingsGroup, 7, 7, 236, 62, BS_GROUPBOX},
       {WC_BUTTON, "Use Analyzer:", Page::kUseAnalyzer, 14, 20, 100, 10, BS_AUTOCHECKBOX | WS_TABSTOP},
       {WC_COMBOBOX, "", Page::kAnalyzerSetting, 118, 18, 118, 80, CBS_DROPDOWNLIST | WS_TABSTOP},
       {WC_BUTTON, "Use Generator:", Page::kUseGenerator, 14, 38, 100, 10, BS_AUTOCHECKBOX | WS_TABSTOP},
       {WC_COMBOBOX, "", Page::kGeneratorSetting, 118, 36, 118, 80, CBS_DROPDOWNLIST | WS_TABSTOP},
       {WC_BUTTON, "Delay Start of:", -1, 7, 74, 236, 30, BS_GROUPBOX},
       {WC_COMBOBOX, "", Page::kDelaySystem, 14, 86, 100, 80, CBS_DROPDOWNLIST | WS_TABSTOP},
       {WC_STATIC, "for", -1, 120, 88, 14, 8, SS_LEFT},
       {WC_EDIT, "", Page::kStartDelay, 136, 86, 60, 12, ES_AUTOHSCROLL | WS_TABSTOP},
       {WC_STATIC, "Seconds", -1, 200, 88, 36, 8, SS_LEFT},
       {WC_BUTTON, "Ports:", Page::kPortsGroup, 7, 108, 236, 30, BS_GROUPBOX},
       {WC_RADIOBUTTON, "Electrical", Page::kElectrical, 14, 120, 60, 10, WS_GROUP | WS_TABSTOP},
       {WC_RADIOBUTTON, "Optical", Page::kOptical, 84, 120, 60, 10, 0},
       {WC_RADIOBUTTON, "All", Page::kAllPorts, 154, 120, 60, 10, 0}});
  return QzWithRadioButtons(dialog);
}

LRESULT CqzMeasBasePropPageSystem::OnInitDialog() {
  AdviseObjects();
  // The page shows no thresholds or timings: steps that cannot be read do not matter here.
  LoadUnitSteps();
  SetDependents(kUseAnalyzer, {kAnalyzerSetting});
  SetDependents(kUseGenerator, {kGeneratorSetting});
  UpdateSystemLayout();
  startDelay_.SubclassDlgItem(kStartDelay, m_hWnd);
  startDelay_.SetInputMode(2);
  startDelay_.SetUnitText("");
  AddEngEdit(startDelay_);
  UpdateControls(-1);
  EnableDependents(kUseAnalyzer);
  EnableDependents(kUseGenerator);
  for (const int unused : {kElectrical, kOptical, kAllPorts, kPortsGroup}) ShowWindow(GetDlgItem(m_hWnd, unused), SW_HIDE);
  return 1;
}

void CqzMeasBasePropPageSystem::GetPageDispIds(std::vector<DISPID>& dispids) {
  dispids.insert(dispids.end(),
                 {kDispidUseAnalyzerSettings, kDispidAnalyzerSystem, kDispidGeneratorSystem, kDispidUseGeneratorSettings,
                  kDispidStartDelay, kDispidAnalyzerSystemSetting, kDispidGeneratorSystemSetting,
                  kDispidDelayStartSystem, kDispidServer, kDispidServerPort});
}

void CqzMeasBasePropPageSystem::UpdateSystemLayout() {
  if (ObjectCount() == 0 || m_hWnd == nullptr) return;
  IUnknown* object = Objects()[0];
  const bool separate =
      DisplayStringOf(object, kDispidAnalyzerSystem) != DisplayStringOf(object, kDispidGeneratorSystem);
  ShowControlGroup({kUseGenerator, kGeneratorSetting}, kSettingsGroup, kAllPorts, separate, kGeneratorRowsHeight);
  EnableWindow(GetDlgItem(m_hWnd, kDelaySystem), separate);
  EnableWindow(GetDlgItem(m_hWnd, kStartDelay), separate);
}

void CqzMeasBasePropPageSystem::UpdateControls(DISPID dispid) {
  CallOnMinusOne(dispid);
  const bool all = dispid == -1;
  IUnknown* object = ObjectCount() > 0 ? Objects()[0] : nullptr;
  if (all || dispid == kDispidUseAnalyzerSettings) LoadCheckBox(kUseAnalyzer, kDispidUseAnalyzerSettings);
  if (all || dispid == kDispidAnalyzerSystem) {
    UpdateSystemLayout();
    LoadText(kUseAnalyzer, kDispidAnalyzerSystem);
  }
  if (all || dispid == kDispidUseGeneratorSettings) LoadCheckBox(kUseGenerator, kDispidUseGeneratorSettings);
  if (all || dispid == kDispidGeneratorSystem) {
    UpdateSystemLayout();
    LoadText(kUseGenerator, kDispidGeneratorSystem);
  }
  if (all || dispid == kDispidStartDelay) LoadEngEdit(kStartDelay, kDispidStartDelay);
  if (all || dispid == kDispidAnalyzerSystemSetting)
    FillComboFromProperty(kAnalyzerSetting, kDispidAnalyzerSystemSetting, object, nullptr);
  if (all || dispid == kDispidGeneratorSystemSetting)
    FillComboFromProperty(kGeneratorSetting, kDispidGeneratorSystemSetting, object, nullptr);
  if (all || dispid == kDispidDelayStartSystem) {
    bool found = false;
    if (FillComboFromProperty(kDelaySystem, kDispidDelayStartSystem, object, &found) && !found)
      SendMessage(GetDlgItem(m_hWnd, kDelaySystem), CB_SETCURSEL, 0, 0);
  }
}

bool CqzMeasBasePropPageSystem::ProcessPageMessage(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
  if (message != WM_COMMAND) return false;
  const int id = LOWORD(wParam);
  const int code = HIWORD(wParam);
  if (code == BN_CLICKED && (id == kUseAnalyzer || id == kUseGenerator)) {
    SetDirty(true);
    EnableDependents(id);
    ApplyCheckBox(id);
  } else if (code == CBN_SELCHANGE && (id == kAnalyzerSetting || id == kGeneratorSetting || id == kDelaySystem)) {
    SetDirty(true);
    ApplyComboBox(id);
  } else {
    return false;
  }
  result = 0;
  return true;
}
