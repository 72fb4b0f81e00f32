// viewpage.cpp - the output level View page: the graph's view, the BER threshold and the lowest
// BER of the Q fits, the scale (locked in the Q view), the power unit of optical measurements,
// the ratio unit, markers, measured points and the grid's decimals
#include "olevpagelevels.h"
#include "qzframework/pages/qzDialogImpl.h"
#include "qzframework/pages/qzPageApply.h"
#include "qzframework/control/qzTavMeasSetupBaseImpl.h"
#include "swinggauge/qzOLEVPropPages.h"
#include "winlite/controls/combobox.h"
#include "winlite/controls.h"
#include "winlite/dialog.h"
#include "winlite/messages.h"
#include "winlite/controls/radiobutton.h"
#include "winlite/window.h"

using namespace winlite;

namespace {

using ViewPage = CqzOutputLevelPropPageView;

// The radio groups bound to a property, by their first button, with their buttons and property.
const struct {
  std::vector<int> buttons;
  DISPID dispid;
} kOlevGroups[] = {{{ViewPage::kBERViewId, ViewPage::kDBERViewId, ViewPage::kQViewId}, olevdispid::kViewType},
                   {{ViewPage::kLogarithmicId, ViewPage::kLinearId}, olevdispid::kScale},
                   {{ViewPage::kRatioLinearId, ViewPage::kRatioDbId}, olevdispid::kDisplayRatioUnits},
                   {{ViewPage::kMarkersOnId, ViewPage::kMarkersOffId}, olevdispid::kShowMarkers},
                   {{ViewPage::kPointsOnId, ViewPage::kPointsOffId}, olevdispid::kDisplayPoints}};

// The group the button is in; null for a control of no group.
const auto* OlevGroupOf(int button) {
  for (const auto& group : kOlevGroups)
    for (int id : group.buttons)
      if (id == button) return &group;
  return static_cast<decltype(&kOlevGroups[0])>(nullptr);
}

DialogItem OlevRadio(const char* text, int id, int x, int y, bool first) {
  return {WC_RADIOBUTTON, text, id, x, y, 80, 10, WS_TABSTOP | (first ? WS_GROUP : 0)};
}
DialogItem OlevLabel(const char* text, int id, int x, int y) { return {WC_STATIC, text, id, x, y, 70, 10, WS_GROUP}; }

// The power unit row is 18 dialog units high.
constexpr int kPowerRowHeight = 18;

}  // namespace

CqzOutputLevelPropPageView::CqzOutputLevelPropPageView() {
  SetPageInfo(u"View", u"Output Level View property page", olevpage::kHelpFile, 461257, 420, 330);
}

const DialogTemplate& CqzOutputLevelPropPageView::DialogResource() const {
  // The window layer may have started again since the last page: its radio class is made anew.
  RegisterRadioButton();
  static const DialogTemplate dialog = [] {
    DialogTemplate made;
    made.cx = 280;
    made.cy = 200;
    made.items = {OlevRadio("BER versus Threshold", kBERViewId, 6, 6, true),
                  OlevRadio("dB Histogram versus Threshold", kDBERViewId, 6, 18, false),
                  OlevRadio("Q from BER versus Threshold", kQViewId, 6, 30, false),
                  OlevLabel("BER Threshold:", -1, 6, 48),
                  {WC_EDIT, "", kBERThresholdId, 90, 46, 60, 12, WS_TABSTOP | WS_GROUP},
                  OlevLabel("Min BER for Q:", -1, 6, 64),
                  {WC_EDIT, "", kMinBERforQId, 90, 62, 60, 12, WS_TABSTOP},
                  {WC_BUTTON, "Graph:", kGraphBoxId, 2, 80, 270, 112, BS_GROUPBOX},
                  OlevLabel("Scale:", -1, 6, 92),
                  OlevRadio("Logarithmic", kLogarithmicId, 90, 92, true),
                  OlevRadio("Linear", kLinearId, 180, 92, false),
                  OlevLabel("Power Unit:", kPowerLabelId, 6, 110),
                  OlevRadio("Watts", kWattsId, 90, 110, true),
                  OlevRadio("dBm", kDbmId, 180, 110, false),
                  OlevLabel("Ratio Unit:", -1, 6, 128),
                  OlevRadio("Linear", kRatioLinearId, 90, 128, true),
                  OlevRadio("dB", kRatioDbId, 180, 128, false),
                  OlevLabel("Markers:", -1, 6, 146),
                  OlevRadio("On", kMarkersOnId, 90, 146, true),
                  OlevRadio("Off", kMarkersOffId, 180, 146, false),
                  OlevLabel("Measured Points:", -1, 6, 160),
                  OlevRadio("On", kPointsOnId, 90, 160, true),
                  OlevRadio("Off", kPointsOffId, 180, 160, false),
                  OlevLabel("Decimal Places:", -1, 6, 176),
                  {WC_COMBOBOX, "", kPrecisionId, 90, 174, 40, 80, CBS_DROPDOWNLIST | WS_TABSTOP}};
    return made;
  }();
  return dialog;
}

LRESULT CqzOutputLevelPropPageView::OnInitDialog() {
  RefreshPage(false);
  for (CqzEngEdit* edit : {&berThreshold_, &minBERforQ_}) {
    edit->SubclassDlgItem(edit == &berThreshold_ ? kBERThresholdId : kMinBERforQId, m_hWnd);
    edit->SetInputMode(2);
    edit->SetDigits(4);
    edit->SetRounding(true);
    edit->SetDefaultStep(1e-15);
    edit->SetRestoreOnRefusal(true);
    AddEngEdit(*edit);
  }
  UpdateControls(-1);
  return 1;
}

void CqzOutputLevelPropPageView::LockScale(bool locked) {
  scaleLocked_ = locked;
  EnableWindow(GetDlgItem(m_hWnd, kLogarithmicId), !locked);
  EnableWindow(GetDlgItem(m_hWnd, kLinearId), !locked);
}

bool CqzOutputLevelPropPageView::ProcessPageMessage(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
  if (message != WM_COMMAND) return false;
  const int id = LOWORD(wParam);
  if (HIWORD(wParam) == CBN_SELCHANGE && id == kPrecisionId) {
    ApplyComboBox(id);
  } else if (HIWORD(wParam) == BN_CLICKED && (id == kWattsId || id == kDbmId)) {
    powerChanged_ = true;
  } else if (HIWORD(wParam) == BN_CLICKED && OlevGroupOf(id) != nullptr) {
    ApplyRadioGroup(OlevGroupOf(id)->buttons.front());
    if (id == kQViewId) LockScale(true);
    if (id == kBERViewId || id == kDBERViewId) LockScale(false);
  } else {
    return false;
  }
  SetDirty(true);
  result = 0;
  return true;
}

void CqzOutputLevelPropPageView::GetPageDispIds(std::vector<DISPID>& dispids) {
  using namespace olevdispid;
  dispids.insert(dispids.end(), {kViewType, kBERThreshold, kMinBERforQ, kScale, kDispidDisplayThresholdUnits,
                                 kDisplayRatioUnits, kShowMarkers, kDisplayPoints, kDispidGridPrecision});
}

void CqzOutputLevelPropPageView::UpdateControls(DISPID dispid) {
  CallOnMinusOne(dispid);
  if (ObjectCount() == 0 || m_hWnd == nullptr) return;
  IUnknown* object = Objects()[0];
  const com::ComPtr<IqzMeasureOutputLevel> control = olevpage::OutputLevelOf(object);
  LONG type = MeasTypeElectrical;
  if (control) control->get_MeasurementType(&type);
  ShowSection({kPowerLabelId, kWattsId, kDbmId}, kGraphBoxId, kPrecisionId, type == MeasTypeOptical,
                   kPowerRowHeight);
  const bool all = dispid == -1;
  for (const auto& group : kOlevGroups) {
    if (!all && dispid != group.dispid) continue;
    if (group.dispid == olevdispid::kScale) {
      ViewTypeEnums view = BERvsThreshold;
      if (control) control->get_ViewType(&view);
      if (view == qBERvsThreshold) LockScale(true);
    }
    LoadRadioGroup(group.buttons.front(), group.dispid, object);
  }
  if (all || dispid == kDispidDisplayThresholdUnits) LoadPowerUnit(object);
  if (all || dispid == olevdispid::kBERThreshold) LoadEngEdit(kBERThresholdId, olevdispid::kBERThreshold);
  if (all || dispid == olevdispid::kMinBERforQ) LoadEngEdit(kMinBERforQId, olevdispid::kMinBERforQ);
  if (all || dispid == kDispidGridPrecision) FillComboFromProperty(kPrecisionId, kDispidGridPrecision, object, nullptr);
}

void CqzOutputLevelPropPageView::LoadPowerUnit(IUnknown* object) {
  if (QzLoadPowerUnitRadios(m_hWnd, object, kWattsId, kDbmId)) powerChanged_ = false;
}

HRESULT CqzOutputLevelPropPageView::ApplyChanges(IUnknown** objects, ULONG count, DISPID dispid) {
  const HRESULT applied = CqzTavMeasurePropPage::ApplyChanges(objects, count, dispid);
  if (FAILED(applied) || !powerChanged_ || (dispid != -1 && dispid != kDispidDisplayThresholdUnits)) return applied;
  const HRESULT set = QzApplyPowerUnit(*this, objects, count, QzIsChecked(m_hWnd, kWattsId));
  if (SUCCEEDED(set)) powerChanged_ = false;
  return set;
}
