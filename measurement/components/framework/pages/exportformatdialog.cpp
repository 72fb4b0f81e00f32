// exportformatdialog.cpp - the export-format dialog: the control's locale, delimiter, data and
// error choices with a sample of the exported text, written as they change and put back on Cancel
#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "com/bstr.h"
#include "qzframework/control/qzTavMeasExportBaseImpl.h"
#include "qzframework/pages/qzMeasExportDialogs.h"
#include "qzframework/pages/qzPageDialog.h"
#include "qzframework/pages/qzProperty.h"
#include "qzframework/qzExportMgr.h"
#include "qzframework/qzThreadLocale.h"
#include "winlite/clipboard.h"
#include "winlite/controls/combobox.h"
#include "winlite/controls.h"
#include "winlite/dialog.h"
#include "winlite/messages.h"
#include "winlite/controls/radiobutton.h"
#include "winlite/window.h"

using namespace winlite;

namespace {

// The text the "<Tab>" entry carries as its item data.
constexpr char kTabText[] = "\t";
// The most of the user's list separator offered.
constexpr std::size_t kSeparatorLimit = 9;

// Locale and delimiter over the example.
DialogTemplate FormatOnlyTemplate(const CqzMeasExportFormatDialog::ControlIds& ids) {
  return QzCaptionDialog(
      "Export/Logfile Format", 303, 156,
      {{WC_BUTTON, "Format:", -1, 7, 3, 287, 27, BS_GROUPBOX},
       {WC_STATIC, "Locale:", -1, 22, 14, 24, 8, SS_LEFT},
       {WC_COMBOBOX, "", ids.locale, 50, 12, 115, 44, CBS_DROPDOWNLIST | WS_TABSTOP},
       {WC_STATIC, "Character Delimiter:", -1, 174, 14, 62, 8, SS_LEFT},
       {WC_COMBOBOX, "", ids.delimiter, 240, 12, 48, 56, CBS_DROPDOWN | WS_TABSTOP},
       {WC_STATIC, "Example:", -1, 7, 34, 30, 8, SS_LEFT},
       {WC_EDIT, "", ids.sample, 7, 45, 289, 79, ES_READONLY},
       {WC_BUTTON, "OK", IDOK, 98, 130, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
       {WC_BUTTON, "Cancel", IDCANCEL, 154, 130, 50, 14, BS_PUSHBUTTON | WS_TABSTOP}});
}

// The layout with the dialog's control ids; the extrapolated flag only where it has one.
DialogTemplate FormatTemplate(const CqzMeasExportFormatDialog::ControlIds& ids) {
  if (ids.FormatOnly()) return FormatOnlyTemplate(ids);
  DialogTemplate made = QzCaptionDialog(
      "Export/Logfile Format", 274, 210,
      {{WC_BUTTON, "Format:", -1, 4, 0, 266, 42, BS_GROUPBOX},
       {WC_STATIC, "Locale:", -1, 10, 11, 70, 8, SS_LEFT},
       {WC_COMBOBOX, "", ids.locale, 80, 9, 120, 80, CBS_DROPDOWNLIST | WS_TABSTOP},
       {WC_STATIC, "Character Delimiter:", -1, 10, 27, 70, 8, SS_LEFT},
       {WC_COMBOBOX, "", ids.delimiter, 80, 25, 60, 80, CBS_DROPDOWN | WS_TABSTOP},
       {WC_BUTTON, "Save to File:", -1, 7, 46, 134, 40, BS_GROUPBOX},
       {WC_RADIOBUTTON, "BER", ids.ber, 14, 58, 124, 10, WS_GROUP | WS_TABSTOP},
       {WC_RADIOBUTTON, "All (BER, Compared bits, Errors)", ids.allData, 14, 70, 124, 10, 0},
       {WC_BUTTON, "Error Options:", -1, 147, 46, 120, 52, BS_GROUPBOX},
       {WC_BUTTON, "All (of expected 0s and 1s)", ids.allErrors, 154, 58, 110, 10,
        BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP},
       {WC_BUTTON, "of expected 1s", ids.errorsOf1s, 154, 70, 110, 10, BS_AUTOCHECKBOX | WS_TABSTOP},
       {WC_BUTTON, "of expected 0s", ids.errorsOf0s, 154, 82, 110, 10, BS_AUTOCHECKBOX | WS_TABSTOP}});
  if (ids.extrapolated != 0)
    made.items.push_back(
        {WC_BUTTON, "Extrapolated Flag", ids.extrapolated, 14, 90, 110, 10, BS_AUTOCHECKBOX | WS_TABSTOP});
  made.items.insert(made.items.end(), {{WC_STATIC, "Example:", -1, 7, 104, 70, 8, SS_LEFT},
                                       {WC_EDIT, "", ids.sample, 7, 114, 260, 68, ES_READONLY},
                                       {WC_BUTTON, "OK", IDOK, 154, 189, 54, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
                                       {WC_BUTTON, "Cancel", IDCANCEL, 213, 189, 54, 14, BS_PUSHBUTTON | WS_TABSTOP}});
  return made;
}

}  // namespace

const DialogTemplate& CqzMeasExportFormatDialog::DialogResource() const {
  RegisterRadioButton();
  return *template_;
}

CqzMeasExportFormatDialog::CqzMeasExportFormatDialog(IUnknown* control, QzExportDialogServices services)
    : CqzMeasExportFormatDialog(control, std::move(services), ControlIds{}) {}

CqzMeasExportFormatDialog::CqzMeasExportFormatDialog(IUnknown* control, QzExportDialogServices services,
                                                     ControlIds ids)
    : CqzMeasExportDialogBase(control, std::move(services)),
      ids_(ids),
      template_(std::make_shared<const DialogTemplate>(FormatTemplate(ids))) {
  if (control_ != nullptr) {
    VARIANT name;
    VariantInit(&name);
    name.vt = VT_BSTR;
    name.bstrVal = com::BstrFromUtf8(kSampleFileName);
    PutDispatchProperty(control_, exportdispid::kFileName, name);
    VariantClear(&name);
  }
  UseImmediateProperties(true);
}

void CqzMeasExportFormatDialog::OnInitDialog() {
  std::vector<DISPID> dispids{exportdispid::kLocale, exportdispid::kDelimiter, exportdispid::kUseAll1s0s,
                              exportdispid::kUse1s, exportdispid::kUse0s, exportdispid::kUseExtrapolatedFlag,
                              exportdispid::kDataType};
  if (ids_.extrapolated == 0) dispids.erase(dispids.begin() + 5);
  if (ids_.FormatOnly()) dispids.resize(2);
  LoadControlProperties(dispids);
  if (control_ == nullptr) return;
  ValuesIntoControls();
  BuildSample();
}

void CqzMeasExportFormatDialog::ValuesIntoControls() {
  FillComboFromProperty(ids_.locale, exportdispid::kLocale, control_, nullptr);
  FillDelimiters();
  if (ids_.FormatOnly()) return;
  LoadCheckBox(ids_.allErrors, exportdispid::kUseAll1s0s);
  LoadCheckBox(ids_.errorsOf1s, exportdispid::kUse1s);
  LoadCheckBox(ids_.errorsOf0s, exportdispid::kUse0s);
  if (ids_.extrapolated != 0) LoadCheckBox(ids_.extrapolated, exportdispid::kUseExtrapolatedFlag);
  LoadRadioGroup(ids_.ber, exportdispid::kDataType, control_);
}

void CqzMeasExportFormatDialog::FillDelimiters() {
  const HWND combo = GetDlgItem(m_hWnd, ids_.delimiter);
  CQZProperty* record = PageProperties().Find(exportdispid::kDelimiter);
  if (record != nullptr) MapControl(ids_.delimiter, record);
  const std::string shown = record != nullptr ? com::Utf8FromBstr(record->DisplayText()) : std::string();
  SendMessage(combo, CB_RESETCONTENT, 0, 0);
  const auto add = [combo](const std::string& text, LPARAM data) {
    const LRESULT at = SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    SendMessage(combo, CB_SETITEMDATA, WPARAM(at), data);
    return at;
  };
  const auto listed = [combo](const std::string& text) {
    return SendMessage(combo, CB_FINDSTRINGEXACT, WPARAM(-1), reinterpret_cast<LPARAM>(text.c_str())) != CB_ERR;
  };
  const LPARAM tabData = reinterpret_cast<LPARAM>(kTabText);
  const bool tab = shown == kTabText;
  SendMessage(combo, CB_SETCURSEL, WPARAM(add(tab ? kTabName : shown, tab ? tabData : 0)), 0);
  if (!listed(kTabName)) add(kTabName, tabData);
  const std::string separator = UserListSeparator().substr(0, kSeparatorLimit);
  if (!listed(separator)) add(separator, 0);
}

void CqzMeasExportFormatDialog::CommitTypedDelimiter() {
  const HWND combo = GetDlgItem(m_hWnd, ids_.delimiter);
  const std::string typed = GetWindowText(combo);
  const LRESULT at = SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(typed.c_str()));
  SendMessage(combo, CB_SETCURSEL, WPARAM(at), 0);
  delimiterTyped_ = false;
}

void CqzMeasExportFormatDialog::BuildSample() {
  if (control_ == nullptr) return;
  if (delimiterTyped_) CommitTypedDelimiter();
  ApplyComboBox(ids_.delimiter);
  ApplyToControl();
  HRESULT sampled = E_FAIL;
  {
    VARIANT locale;
    VariantInit(&locale);
    GetDispatchProperty(control_, exportdispid::kLocale, &locale);
    const std::string name = locale.vt == VT_BSTR ? com::Utf8FromBstr(locale.bstrVal) : std::string();
    VariantClear(&locale);
    const CqzThreadLocale switched(name);
    if (services_.executeSample) sampled = services_.executeSample();
  }
  // A failed sample or an empty clipboard leaves the last sample shown.
  if (FAILED(sampled) || !OpenClipboard(m_hWnd)) return;
  const std::optional<std::string> sample = GetClipboardData(GetSampleExportClipboardFormat());
  CloseClipboard();
  if (!sample) return;
  const std::string text = sample->substr(0, std::min(kSampleLimit, sample->find('\0')));
  SetWindowText(GetDlgItem(m_hWnd, ids_.sample), text);
}

bool CqzMeasExportFormatDialog::OnCommand(int id, int code) {
  const bool check = !ids_.FormatOnly() && (id == ids_.allErrors || id == ids_.errorsOf1s || id == ids_.errorsOf0s ||
                                            (ids_.extrapolated != 0 && id == ids_.extrapolated));
  const bool dataType = !ids_.FormatOnly() && (id == ids_.ber || id == ids_.allData);
  if (id == IDOK) {
    if (delimiterTyped_) CommitTypedDelimiter();
    ApplyComboBox(ids_.delimiter);
    ApplyToControl();
    EndDialog(IDOK);
  } else if (id == IDCANCEL) {
    delimiterTyped_ = false;
    IUnknown* objects[] = {control_};
    if (control_ != nullptr) ApplyImmediateChanges(objects, 1, -1);
    EndDialog(IDCANCEL);
  } else if (dataType && code == BN_CLICKED) {
    ApplyRadioGroup(ids_.ber);
    BuildSample();
  } else if (check && code == BN_CLICKED) {
    ApplyCheckBox(id);
    BuildSample();
  } else if (id == ids_.locale && code == CBN_SELCHANGE) {
    ApplyComboBox(ids_.locale);
    BuildSample();
    delimiterTyped_ = false;
  } else if (id == ids_.delimiter && code == CBN_EDITCHANGE) {
    BuildSample();
    delimiterTyped_ = true;
  } else if (id == ids_.delimiter && code == CBN_KILLFOCUS) {
    if (delimiterTyped_) CommitTypedDelimiter();
  } else {
    return false;
  }
  return true;
}

HRESULT QzShowExportFormatOptions(IUnknown* control, const QzExportDialogServices& services, HWND owner) {
  CqzMeasExportFormatDialog dialog(control, services);
  dialog.DoModal(owner);
  return S_OK;
}
