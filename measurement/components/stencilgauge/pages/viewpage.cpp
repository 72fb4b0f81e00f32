// viewpage.cpp - the fast eye-mask View page: the errors analysed, the grid's timing unit and
// decimals, and the power unit, whose row is there only for optical measurements
#include "qzframework/control/qzTavMeasSetupBaseImpl.h"
#include "fempagehelpers.h"
#include "qzframework/pages/qzPageApply.h"
#include "qzframework/pages/qzPageBindings.h"
#include "qzframework/pages/qzPageDialog.h"
#include "qzframework/pages/qzPageItems.h"
#include "stencilgauge/qzFEMPropPages.h"
#include "stencilgauge/qzMeasureFastEyeMask.h"
#include "winlite/controls/combobox.h"
#include "winlite/controls.h"
#include "winlite/dialog.h"
#include "winlite/messages.h"
#include "winlite/window.h"

using namespace winlite;

namespace {

using ViewPage = CqzFastEyeMaskPropPageView;

// The analysed errors, the grid's timing unit, its decimals and the power unit by caption.
const QzPageBindings kFemViewBindings{
    .radios = {{{ViewPage::kAllErrorsId, ViewPage::kErrorsIf0sId, ViewPage::kErrorsIf1sId}, femdispid::kAnalyzeErrors},
               {{ViewPage::kUnitIntervalId, ViewPage::kSecondsId}, femdispid::kDisplayTimingUnits}},
    .radioTexts = {{{ViewPage::kWattsId, ViewPage::kDbmId}, kDispidDisplayThresholdUnits}},
    .combos = {{ViewPage::kPrecisionId, kDispidGridPrecision}}};

}  // namespace

CqzFastEyeMaskPropPageView::CqzFastEyeMaskPropPageView() { BindControls(kFemViewBindings); }

const DialogTemplate& CqzFastEyeMaskPropPageView::DialogResource() const {
  static const DialogTemplate dialog =
      QzPageDialog(280, 160,
                   {QzRadioGroup({{"All Errors", kAllErrorsId},
                                  {"Errors if 0s Expected", kErrorsIf0sId},
                                  {"Errors if 1s Expected", kErrorsIf1sId}},
                                 6, 6, {0, 12}, 80),
                    {WC_BUTTON, "Grid:", kGridGroupId, 4, 46, 200, 70, BS_GROUPBOX},
                    {WC_STATIC, "Power Unit:", kPowerLabelId, 10, 58, 50, 10, WS_GROUP},
                    QzRadioGroup({{"Watts", kWattsId}, {"dBm", kDbmId}}, 64, 58, {56, 0}, 80),
                    QzRadioGroup({{"Unit Interval", kUnitIntervalId}, {"Seconds", kSecondsId}}, 10, 76, {90, 0}, 80),
                    {WC_STATIC, "Decimal Places:", -1, 10, 94, 60, 10, WS_GROUP},
                    {WC_COMBOBOX, "", kPrecisionId, 74, 92, 40, 80, CBS_DROPDOWNLIST | WS_TABSTOP}});
  return QzWithRadioButtons(dialog);
}

LRESULT CqzFastEyeMaskPropPageView::OnInitDialog() {
  RefreshPage(false);
  UpdateControls(-1);
  return 1;
}

void CqzFastEyeMaskPropPageView::UpdateControls(DISPID dispid) {
  CallOnMinusOne(dispid);
  if (ObjectCount() == 0) return;
  IUnknown* object = Objects()[0];
  QzShowPowerUnitRow(*this, object, {kPowerLabelId, kWattsId, kDbmId}, kGridGroupId, kPrecisionId);
  LoadBoundControls(dispid);
  // The power unit's captions change with the measurement type.
  if (dispid == kDispidMeasurementType) LoadRadioText(kWattsId, kDispidDisplayThresholdUnits, object);
}
