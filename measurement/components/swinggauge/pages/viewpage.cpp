// viewpage.cpp - the output level View page: the graph's view, the BER threshold and the lowest
// BER of the Q fits, the scale (locked in the Q view), the power unit of optical measurements,
// the ratio unit, markers, measured points and the grid's decimals
#include "olevpagelevels.h"
#include "qzframework/pages/qzDialogImpl.h"
#include "qzframework/pages/qzPageApply.h"
#include "qzframework/pages/qzPageBindings.h"
#include "qzframework/control/qzTavMeasSetupBaseImpl.h"
#include "qzframework/pages/qzPageDialog.h"
#include "qzframework/pages/qzPageItems.h"
#include "swinggauge/qzOLEVPropPages.h"
#include "winlite/controls/combobox.h"
#include "winlite/controls.h"
#include "winlite/dialog.h"
#include "winlite/messages.h"
#include "winlite/window.h"

using namespace winlite;

namespace {

using ViewPage = CqzOutputLevelPropPageView;

// The graph's rows of choices in their columns.
constexpr QzChoiceColumns kGraphRows{6, 70, 90, 90, 80};

// The radio groups and the precision bound to their properties.
const QzPageBindings kOlevViewBindings{
    .radios = {{{ViewPage::kBERViewId, ViewPage::kDBERViewId, ViewPage::kQViewId}, olevdispid::kViewType},
               {{ViewPage::kLogarithmicId, ViewPage::kLinearId}, olevdispid::kScale},
               {{ViewPage::kRatioLinearId, ViewPage::kRatioDbId}, olevdispid::kDisplayRatioUnits},
               {{ViewPage::kMarkersOnId, ViewPage::kMarkersOffId}, olevdispid::kShowMarkers},
               {{ViewPage::kPointsOnId, ViewPage::kPointsOffId}, olevdispid::kDisplayPoints}},
    .combos = {{ViewPage::kPrecisionId, kDispidGridPrecision}}};

}  // namespace

// The bindings cover the radio groups and the decimals. The two BER edits, the power unit and the
// lock on the scale lie outside them, so each is handled by hand when the page opens, takes a
// command, lists its DISPIDs or refreshes.
CqzOutputLevelPropPageView::CqzOutputLevelPropPageView() { BindControls(kOlevViewBindings); }

const DialogTemplate& CqzOutputLevelPropPageView::DialogResource() const {
  // WS_GROUP on the BER threshold edit ends the group of the three view buttons before it, so the
  // arrow keys stay within those three.
  static const DialogTemplate dialog =
      QzPageDialog(280, 200,
                   {QzRadioGroup({{"BER versus Threshold", kBERViewId},
                                  {"dB Histogram versus Threshold", kDBERViewId},
                                  {"Q from BER versus Threshold", kQViewId}},
                                 6, 6, {0, 12}, 80),
                    QzLabel("BER Threshold:", -1, 6, 48, 70),
                    {WC_EDIT, "", kBERThresholdId, 90, 46, 60, 12, WS_TABSTOP | WS_GROUP},
                    QzLabel("Min BER for Q:", -1, 6, 64, 70),
                    {WC_EDIT, "", kMinBERforQId, 90, 62, 60, 12, WS_TABSTOP},
                    {WC_BUTTON, "Graph:", kGraphBoxId, 2, 80, 270, 112, BS_GROUPBOX},
                    QzChoiceRow(kGraphRows, 92, "Scale:", -1, {{"Logarithmic", kLogarithmicId}, {"Linear", kLinearId}}),
                    QzChoiceRow(kGraphRows, 110, "Power Unit:", kPowerLabelId, {{"Watts", kWattsId}, {"dBm", kDbmId}}),
                    QzChoiceRow(kGraphRows, 128, "Ratio Unit:", -1, {{"Linear", kRatioLinearId}, {"dB", kRatioDbId}}),
                    QzChoiceRow(kGraphRows, 146, "Markers:", -1, {{"On", kMarkersOnId}, {"Off", kMarkersOffId}}),
                    QzChoiceRow(kGraphRows, 160, "Measured Points:", -1, {{"On", kPointsOnId}, {"Off", kPointsOffId}}),
                    QzLabel("Decimal Places:", -1, 6, 176, 70),
                    {WC_COMBOBOX, "", kPrecisionId, 90, 174, 40, 80, CBS_DROPDOWNLIST | WS_TABSTOP}});
  return QzWithRadioButtons(dialog);
}

LRESULT CqzOutputLevelPropPageView::OnInitDialog() {
  RefreshPage(false);
  // Both edits must be attached before UpdateControls(-1) below loads values into them.
  TakeBerEdit(berThreshold_, kBERThresholdId);
  TakeBerEdit(minBERforQ_, kMinBERforQId);
  // Sets both BER edits to go back to their former value when an entry is refused.
  berThreshold_.SetRestoreOnRefusal(true);
  minBERforQ_.SetRestoreOnRefusal(true);
  UpdateControls(-1);
  return 1;
}

// Greys the two scale buttons and remembers the state; which of them is chosen does not change.
void CqzOutputLevelPropPageView::LockScale(bool locked) {
  scaleLocked_ = locked;
  EnableWindow(GetDlgItem(m_hWnd, kLogarithmicId), !locked);
  EnableWindow(GetDlgItem(m_hWnd, kLinearId), !locked);
}

// Returning false leaves the message to further handling; true means it is finished and result
// holds the answer.
bool CqzOutputLevelPropPageView::ProcessPageMessage(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
  if (message != WM_COMMAND) return false;
  // In WM_COMMAND the low word of wParam is the control's id and the high word its notification
  // code.
  const int id = LOWORD(wParam);
  // The Q view has its own scale: the scale's radios are locked while it is chosen.
  if (HIWORD(wParam) == BN_CLICKED && (id == kBERViewId || id == kDBERViewId || id == kQViewId)) {
    // The bound property has to be handled here, because returning true ends the message and
    // nothing later would pass the new view on.
    OnBoundCommand(wParam);
    // A click on the Q view locks the scale, and a click on either of the other two views frees it
    // again.
    LockScale(id == kQViewId);
  } else if (!powerUnit_.OnCommand(*this, wParam)) {
    // The command belongs neither to the view buttons nor to the power unit, so it is left to
    // others.
    return false;
  }
  result = 0;
  return true;
}

void CqzOutputLevelPropPageView::GetPageDispIds(std::vector<DISPID>& dispids) {
  AddBoundDispids(dispids);
  // These three have no entry in kOlevViewBindings and must be added by hand, in step with the
  // three separate loads at the end of UpdateControls.
  dispids.insert(dispids.end(), {olevdispid::kBERThreshold, olevdispid::kMinBERforQ, kDispidDisplayThresholdUnits});
}

void CqzOutputLevelPropPageView::UpdateControls(DISPID dispid) {
  CallOnMinusOne(dispid);
  // Objects()[0] below needs at least one object, and the controls need a window.
  if (ObjectCount() == 0 || m_hWnd == nullptr) return;
  IUnknown* object = Objects()[0];
  // Runs on each refresh whatever the DISPID, so the power unit row is brought up to date together
  // with any other property.
  QzShowPowerUnitRow(*this, object, {kPowerLabelId, kWattsId, kDbmId}, kGraphBoxId, kPrecisionId);
  const bool all = dispid == -1;
  if (all || dispid == olevdispid::kScale) {
    // If the view can't be read, this default stands and the scale is not locked.
    ViewTypeEnums view = BERvsThreshold;
    if (const com::ComPtr<IqzMeasureOutputLevel> control = olevpage::OutputLevelOf(object)) control->get_ViewType(&view);
    // Covers a page opened on a control already in the Q view, where no click has set the lock.
    // This step only locks; the click handler is what frees the scale.
    if (view == qBERvsThreshold) LockScale(true);
  }
  LoadBoundControls(dispid);
  if (all || dispid == kDispidDisplayThresholdUnits) powerUnit_.Load(m_hWnd, object);
  // -1 loads both BER edits, while kBERThreshold loads this one and leaves the other untouched.
  if (all || dispid == olevdispid::kBERThreshold) LoadEngEdit(kBERThresholdId, olevdispid::kBERThreshold);
  if (all || dispid == olevdispid::kMinBERforQ) LoadEngEdit(kMinBERforQId, olevdispid::kMinBERforQ);
}

HRESULT CqzOutputLevelPropPageView::ApplyChanges(IUnknown** objects, ULONG count, DISPID dispid) {
  // The base class applies first, since its call is an argument; the power unit then receives that
  // result and decides the final one.
  return powerUnit_.Apply(*this, CqzTavMeasurePropPage::ApplyChanges(objects, count, dispid), objects, count, dispid);
}
