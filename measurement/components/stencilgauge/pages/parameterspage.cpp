// parameterspage.cpp - the fast eye-mask Parameters page: the compared bits and the error limit,
// the mask's timing unit, threshold type and power unit, the number of valid points and the mask
// in its point table
#include <cstdio>

#include "qzframework/control/qzTavMeasSetupBaseImpl.h"
#include "sfttree/sfttree.h"
#include "fempagehelpers.h"
#include "qzframework/pages/qzPageApply.h"
#include "qzframework/pages/qzPageBindings.h"
#include "qzframework/pages/qzPageDialog.h"
#include "qzframework/pages/qzPageItems.h"
#include "qzframework/pages/qzPointCriteria.h"
#include "stencilgauge/qzFEMPropPages.h"
#include "stencilgauge/qzMeasureFastEyeMask.h"
#include "winlite/controls.h"
#include "winlite/dialog.h"
#include "winlite/messages.h"
#include "winlite/msgbox.h"
#include "winlite/controls/radiobutton.h"
#include "winlite/window.h"

using namespace winlite;

namespace {

constexpr DISPID kSetPointDispid = 4;

using ParametersPage = CqzFastEyeMaskPropPageParameters;

// The error limit's switch, the mask's timing unit and threshold type by index and its power unit
// by caption.
const QzPageBindings kFemParameterBindings{
    .radios = {{{ParametersPage::kUnitIntervalId, ParametersPage::kSecondsId}, femdispid::kResolutionType},
               {{ParametersPage::kAbsoluteId, ParametersPage::kOffsetId, ParametersPage::kPercentageId},
                femdispid::kThresholdInputType}},
    .radioTexts = {{{ParametersPage::kWattsId, ParametersPage::kDbmId}, femdispid::kDataSetupThresholdUnits}},
    .checks = {{ParametersPage::kUseMaxErrorId, kDispidUseMaxError}},
    .switches = {{ParametersPage::kUseMaxErrorId, {ParametersPage::kMaxErrorId}}}};

}  // namespace

CqzFastEyeMaskPropPageParameters::CqzFastEyeMaskPropPageParameters() { BindControls(kFemParameterBindings); }

const DialogTemplate& CqzFastEyeMaskPropPageParameters::DialogResource() const {
  // The window layer may have started again since the last page: its classes are made anew.
  RegisterRadioButton();
  sfttree::RegisterClasses();
  static const DialogTemplate dialog =
      QzPageDialog(280, 200,
                   {CqzPointCriteria::CountItems(),
                    {WC_BUTTON, "Sample Points:", kGroupId, 4, 40, 270, 150, BS_GROUPBOX},
                    QzRadioButton("Unit Interval", kUnitIntervalId, 10, 52, 80, true),
                    QzRadioButton("Seconds", kSecondsId, 90, 52, 80, false),
                    QzRadioButton("Absolute", kAbsoluteId, 10, 66, 80, true),
                    QzRadioButton("Offset", kOffsetId, 90, 66, 80, false),
                    QzRadioButton("Percentage", kPercentageId, 170, 66, 80, false),
                    {WC_STATIC, "Power Unit:", kPowerLabelId, 10, 80, 50, 10, WS_GROUP},
                    QzRadioButton("Watts", kWattsId, 90, 80, 80, true),
                    QzRadioButton("dBm", kDbmId, 170, 80, 80, false),
                    {WC_STATIC, "Number of Valid Points:", -1, 10, 96, 90, 10, WS_GROUP},
                    {WC_EDIT, "", kPointsId, 100, 94, 40, 12, WS_TABSTOP},
                    {sfttree::kClassName, "", kTableId, 10, 112, 258, 70, WS_TABSTOP}});
  return dialog;
}

LRESULT CqzFastEyeMaskPropPageParameters::OnInitDialog() {
  table_.SubclassDlgItem(kTableId, m_hWnd);
  RefreshPage(false);
  CqzFEMParamDataGrid::Owner owner;
  owner.columnEdit = [this](int column) { OnColumnEdit(column); };
  owner.modified = [this] { SetDirty(true); };
  owner.box = [this](const std::string& text, const std::string& caption, unsigned type) {
    return MessageBox(m_hWnd, text, caption, type);
  };
  CqzFEMParamDataGrid::Steps steps;
  steps.unitInterval = TimingStep(UnitInterval);
  steps.seconds = TimingStep(Seconds);
  for (ThresholdUnitEnums units : {Volts, Watts, dBm}) steps.threshold[units] = ThresholdStep(units);
  table_.Initialize(std::move(owner), steps);
  for (auto [edit, id] : {std::pair{&comparedBits_, kComparedBitsId}, std::pair{&maxError_, kMaxErrorId},
                          std::pair{&points_, kPointsId}}) {
    edit->SubclassDlgItem(id, m_hWnd);
    edit->SetInputMode(0);
    edit->SetRestoreOnRefusal(true);
    AddEngEdit(*edit);
  }
  UpdateControls(-1);
  EnableDependents(kUseMaxErrorId);
  return 1;
}

int CqzFastEyeMaskPropPageParameters::ValidPoints() const { return int(points_.CommittedValue()); }

bool CqzFastEyeMaskPropPageParameters::RefuseEngEditValue(int controlId, const SEngEditChange& change) {
  if (controlId != kPointsId) return false;
  if (change.newValue > CqzFEMParamDataGrid::kPoints) {
    char text[80];
    std::snprintf(text, sizeof text, "Value entered exceeds maximum of %d points", CqzFEMParamDataGrid::kPoints);
    MessageBox(m_hWnd, text, "Number of points change", MB_OK | MB_ICONINFORMATION);
    return true;
  }
  table_.GreyColumns(int(change.newValue));
  return false;
}

void CqzFastEyeMaskPropPageParameters::OnColumnEdit(int column) {
  if (ValidPoints() >= column) return;
  SEngEditChange change;
  change.newValue = column;
  change.reason = 8;
  ApplyEngEditValue(kPointsId, change, false, true);
  std::string text;
  FormatEngValue(points_, column, text);
  points_.SetValue(column, text);
  table_.GreyColumns(column);
}

bool CqzFastEyeMaskPropPageParameters::ProcessPageMessage(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
  if (message != WM_COMMAND || HIWORD(wParam) != BN_CLICKED) return false;
  const int id = LOWORD(wParam);
  // The table follows the bound units; a change of the threshold type first asks about the table.
  switch (id) {
    case kUnitIntervalId:
    case kSecondsId:
      OnBoundCommand(wParam);
      table_.SetTimeEditor(id == kSecondsId);
      break;
    case kWattsId:
    case kDbmId:
      OnBoundCommand(wParam);
      table_.SetThresholdUnit(id == kDbmId ? dBm : Watts);
      break;
    case kAbsoluteId:
      ChangeThresholdType(ThreshAbsolute);
      break;
    case kOffsetId:
      ChangeThresholdType(ThreshOffset);
      break;
    case kPercentageId:
      ChangeThresholdType(ThreshPercentage);
      break;
    default:
      return false;
  }
  result = 0;
  return true;
}

void CqzFastEyeMaskPropPageParameters::ChangeThresholdType(ThresholdInputEnums type) {
  SetDirty(true);
  // A radio click does not end the cell editor: an entry still open in it is a change of the
  // table too; one that cannot be read is explained and dropped.
  if (table_.OpenEditor() != nullptr && !table_.CommitEdit()) table_.CancelEdit();
  com::ComPtr<IqzMeasureFastEyeMask> control =
      ObjectCount() > 0 ? fempage::FastEyeMaskOf(Objects()[0]) : com::ComPtr<IqzMeasureFastEyeMask>();
  if (control && table_.IsModified() &&
      MessageBox(m_hWnd,
                 "Grid data has changed.\nDo you want to apply the grid changes\nbefore switching the Threshold "
                 "Input Type?",
                 "Threshold Input Type Change", MB_YESNO | MB_ICONQUESTION) == IDYES) {
    // The power unit only where it is offered: an electrical mask stays in volts.
    if (PowerUnitsShown()) control->put_DataSetupThresholdUnits(QzIsChecked(m_hWnd, kWattsId) ? Watts : dBm);
    control->put_ThresholdInputType(table_.GetThresholdType());
    table_.WritePoints(control.Get());
  }
  if (type == ThreshOffset && PowerUnitsShown()) {
    table_.SetThresholdUnit(Watts);
    SendMessage(GetDlgItem(m_hWnd, kDbmId), BM_SETCHECK, BST_UNCHECKED, 0);
    SendMessage(GetDlgItem(m_hWnd, kWattsId), BM_SETCHECK, BST_CHECKED, 0);
    ApplyRadioText(kWattsId);
  }
  table_.SetThresholdType(type);
  EnablePowerUnits();
  ApplyRadioGroup(kAbsoluteId);
}

// The power-unit row is shown for optical measurements only.
bool CqzFastEyeMaskPropPageParameters::PowerUnitsShown() const {
  return (GetStyle(GetDlgItem(m_hWnd, kWattsId)) & WS_VISIBLE) != 0;
}

void CqzFastEyeMaskPropPageParameters::EnablePowerUnits() {
  const bool optical = PowerUnitsShown();
  const ThresholdInputEnums type = table_.GetThresholdType();
  EnableWindow(GetDlgItem(m_hWnd, kWattsId), optical && type != ThreshPercentage);
  EnableWindow(GetDlgItem(m_hWnd, kDbmId), optical && type == ThreshAbsolute);
}

void CqzFastEyeMaskPropPageParameters::GetPageDispIds(std::vector<DISPID>& dispids) {
  AddBoundDispids(dispids);
  dispids.insert(dispids.end(),
                 {kDispidMaxComparedBits, kDispidMaxError, femdispid::kNumberOfPoints, kDispidDisplayThresholdUnits});
}

void CqzFastEyeMaskPropPageParameters::UpdateControls(DISPID dispid) {
  if (table_.m_hWnd == nullptr || m_hWnd == nullptr || busy_) return;
  if (ObjectCount() == 0) return;
  IUnknown* object = Objects()[0];
  QzShowPowerUnitRow(*this, object, {kPowerLabelId, kWattsId, kDbmId}, kGroupId, kTableId);
  CallOnMinusOne(dispid);
  const bool all = dispid == -1;
  LoadBoundControls(dispid);
  if (all || dispid == kDispidMaxComparedBits) LoadEngEdit(kComparedBitsId, kDispidMaxComparedBits);
  if (all || dispid == kDispidMaxError) LoadEngEdit(kMaxErrorId, kDispidMaxError);
  if (all || dispid == femdispid::kNumberOfPoints) LoadEngEdit(kPointsId, femdispid::kNumberOfPoints);
  // The power unit's captions change with the measurement type.
  if (dispid == kDispidMeasurementType) LoadRadioText(kWattsId, femdispid::kDataSetupThresholdUnits, object);
  const bool units = dispid == femdispid::kDataSetupThresholdUnits || dispid == kDispidMeasurementType;
  if (units) {
    ThresholdUnitEnums read = Volts;
    if (com::ComPtr<IqzMeasureFastEyeMask> control = fempage::FastEyeMaskOf(object);
        control && SUCCEEDED(control->get_DataSetupThresholdUnits(&read)))
      table_.SetThresholdUnit(read);
  }
  if (all || dispid == kSetPointDispid || dispid == kDispidMeasurementType) {
    table_.LoadPoints(object);
    table_.GreyColumns(ValidPoints());
    EnablePowerUnits();
  }
  EnableDependents(kUseMaxErrorId);
}

HRESULT CqzFastEyeMaskPropPageParameters::EditProperty(DISPID dispid) {
  CqzTavMeasurePropPageBase::EditProperty(dispid);
  if (table_.m_hWnd != nullptr) winlite::SetFocus(table_.m_hWnd);
  return S_OK;
}

HRESULT CqzFastEyeMaskPropPageParameters::TranslateAccelerator(MSG* msg) {
  const bool tab = msg != nullptr && msg->message == WM_KEYDOWN && msg->wParam == WPARAM(VK_TAB);
  if (tab && msg->hwnd != nullptr && msg->hwnd == table_.OpenEditor() && !table_.CommitEdit()) return S_OK;
  return CqzTavMeasurePropPageBase::TranslateAccelerator(msg);
}

HRESULT CqzFastEyeMaskPropPageParameters::ApplyChanges(IUnknown** objects, ULONG count, DISPID dispid) {
  busy_ = true;
  HRESULT result = CqzTavMeasurePropPage::ApplyChanges(objects, count, dispid);
  if (SUCCEEDED(result) && (dispid == -1 || dispid == kSetPointDispid))
    for (ULONG i = 0; i < count && SUCCEEDED(result); ++i)
      if (!table_.WritePoints(objects[i])) result = E_FAIL;
  busy_ = false;
  return result;
}
