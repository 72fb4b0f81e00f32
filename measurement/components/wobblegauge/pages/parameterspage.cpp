// parameterspage.cpp - the spectral-jitter Parameters page: the acquisition depth from its
// predefined strings, the sample point offset in unit intervals and the FFT window from the
// control's list of windows
#include <sstream>
#include <string>

#include "com/bstr.h"
#include "qzframework/pages/qzProperty.h"
#include "winlite/controls/combobox.h"
#include "winlite/controls.h"
#include "winlite/dialog.h"
#include "winlite/messages.h"
#include "wobblegauge/qzSpectralJitterPropPages.h"

using namespace winlite;

namespace {

using ParametersPage = CqzSpectralJitterPropPageParameters;
// Used when the offset is formatted for display; what the user types is not cut to it.
constexpr int kOffsetPrecision = 5;

}  // namespace

// The template is built on the first call and kept, so the returned reference stays valid for the
// life of the program.
const DialogTemplate& CqzSpectralJitterPropPageParameters::DialogResource() const {
  static const DialogTemplate dialog{
      "",
      WS_CHILD,
      219,
      153,
      "MS Sans Serif",
      8,
      {{WC_BUTTON, "Data Acquisition", -1, 9, 10, 185, 53, BS_GROUPBOX},
       {WC_STATIC, "Acquisition Depth:", -1, 23, 22, 62, 12, 0},
       {WC_COMBOBOX, "", ParametersPage::kDepthId, 99, 22, 70, 52, CBS_DROPDOWNLIST | WS_TABSTOP},
       {WC_STATIC, "Sample Point Offset:", -1, 23, 40, 70, 12, 0},
       {WC_EDIT, "", ParametersPage::kOffsetId, 99, 40, 70, 12, WS_TABSTOP},
       {WC_BUTTON, "FFT Calculation", -1, 9, 73, 185, 53, BS_GROUPBOX},
       {WC_STATIC, "FFT Window:", -1, 23, 95, 56, 12, 0},
       {WC_COMBOBOX, "", ParametersPage::kWindowId, 99, 95, 70, 50, CBS_DROPDOWNLIST | WS_TABSTOP}}};
  return dialog;
}

// The offset edit is attached to its window and given its units before UpdateControls(-1) fills
// the page, because ShowOffset writes through that edit.
LRESULT CqzSpectralJitterPropPageParameters::OnInitDialog() {
  RefreshPage(false);
  offset_.SubclassDlgItem(kOffsetId, m_hWnd);
  offset_.SetInputMode(3);
  // Both spellings of the unit are registered, each without any prefix letters.
  offset_.AddUnit("UI", 0, "");
  offset_.AddUnit("ui", 0, "");
  // An entry without a unit is in unit intervals.
  offset_.SetUnitText("UI");
  AddEngEdit(offset_);
  UpdateControls(-1);
  return 0;
}

// Takes only a changed selection in one of the two combo boxes; for anything else false leaves the
// message to the caller. Windows sends CBN_SELCHANGE for the user's choice and not for
// CB_SETCURSEL, so refilling the window list does not make the page dirty.
bool CqzSpectralJitterPropPageParameters::ProcessPageMessage(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
  const int id = LOWORD(wParam);
  if (message != WM_COMMAND || HIWORD(wParam) != CBN_SELCHANGE || (id != kDepthId && id != kWindowId)) return false;
  SetDirty(true);
  ApplyComboBox(id);
  result = 0;
  return true;
}

// Appends to the caller's list without clearing it. These are the same three DISPIDs that
// UpdateControls answers, so a new setting on the page belongs in both places.
void CqzSpectralJitterPropPageParameters::GetPageDispIds(std::vector<DISPID>& dispids) {
  dispids.insert(dispids.end(), {sjdispid::kAcquisitionDepth, sjdispid::kSamplePointOffset, sjdispid::kFFTWindow});
}

// A DISPID of -1 refreshes everything, another one only the control that shows it. Without a
// window there is nothing to fill, so the call returns early.
void CqzSpectralJitterPropPageParameters::UpdateControls(DISPID dispid) {
  if (m_hWnd == nullptr) return;
  CallOnMinusOne(dispid);
  const bool all = dispid == -1;
  // The object count is tested here because Objects()[0] is read directly; the other two go
  // through FirstControl, which makes that test itself.
  if ((all || dispid == sjdispid::kAcquisitionDepth) && ObjectCount() > 0)
    FillComboFromProperty(kDepthId, sjdispid::kAcquisitionDepth, Objects()[0], nullptr);
  if (all || dispid == sjdispid::kSamplePointOffset) ShowOffset();
  if (all || dispid == sjdispid::kFFTWindow) ShowWindows();
}

void CqzSpectralJitterPropPageParameters::ShowOffset() {
  const com::ComPtr<IqzMeasureSpectralJitter> control = FirstControl();
  double offset = 0;
  // A failed read leaves the edit as it was.
  if (!control || FAILED(control->get_SamplePointOffset(&offset))) return;
  // The unit is put back first, in case the user has typed another spelling or removed it.
  offset_.SetUnitText("UI");
  offset_.SetValueText(CqzSPECJITDataFormatter(offset, CqzSPECJITDataFormatter::UnitIntervals)
                           .FormatSignificant(kOffsetPrecision, true));
}

// Rebuilds the list from the control's comma-separated names and selects the current one.
void CqzSpectralJitterPropPageParameters::ShowWindows() {
  const com::ComPtr<IqzMeasureSpectralJitter> control = FirstControl();
  if (!control) return;
  if (CQZProperty* record = PageProperties().Find(sjdispid::kFFTWindow)) MapControl(kWindowId, record);
  const HWND combo = GetDlgItem(m_hWnd, kWindowId);
  // Emptied before refilling, as each call would otherwise add all the names again.
  SendMessage(combo, CB_RESETCONTENT, 0, 0);
  // Starts as null so that the string can be freed even when the read fails; SysFreeString accepts
  // null.
  BSTR window = nullptr;
  ReportFailedRead(control.Get(), control->get_FFTWindow(&window), sjdispid::kFFTWindow, "get_FFTWindow");
  const std::string current = com::Utf8FromBstr(window);
  SysFreeString(window);
  BSTR list = nullptr;
  ReportFailedRead(control.Get(), control->get_FFTWindowList(&list), sjdispid::kFFTWindowList, "get_FFTWindowList");
  std::istringstream names(com::Utf8FromBstr(list));
  SysFreeString(list);
  // Splits at commas only and keeps any spaces, so "One, Two" yields "One" and " Two", and the
  // second would not match a current window of "Two". Empty text adds nothing.
  for (std::string name; std::getline(names, name, ',');) {
    // The position the combo box returns is used for the selection, so this does not depend on
    // where the box inserts a name. If no name equals the current window, nothing is selected.
    const LRESULT at = SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    if (name == current) SendMessage(combo, CB_SETCURSEL, WPARAM(at), 0);
  }
}

// The base class applies first; the offset, which has no automatic binding here, is then written
// to each object in turn.
HRESULT CqzSpectralJitterPropPageParameters::ApplyChanges(IUnknown** objects, ULONG count, DISPID dispid) {
  // A refused depth or window keeps the page dirty and writes nothing more.
  const HRESULT applied = CqzTavMeasurePropPage::ApplyChanges(objects, count, dispid);
  if (FAILED(applied)) return applied;
  // Without a first object, or with a clean page, the call fails rather than reporting a success
  // that wrote nothing.
  if (count == 0 || objects[0] == nullptr || !m_bDirty) return E_FAIL;
  // A request for one other property is already finished by the base class; the offset goes only
  // with -1 or its own DISPID.
  if (dispid != -1 && dispid != sjdispid::kSamplePointOffset) return S_OK;
  try {
    for (ULONG i = 0; i < count; ++i) {
      const com::ComPtr<IqzMeasureSpectralJitter> control = SpectralJitterOf(objects[i]);
      // An object without this interface is passed over, and the remaining ones are still written.
      if (!control) continue;
      ReportSettingsError(control.Get(), control->put_SamplePointOffset(offset_.CommittedValue()),
                          sjdispid::kSamplePointOffset, "Sample Point Offset", true);
    }
  } catch (HRESULT failure) {
    // An HRESULT thrown while the offset is written ends the loop and becomes the result; objects
    // handled before it keep their new offset.
    return failure;
  }
  return S_OK;
}
