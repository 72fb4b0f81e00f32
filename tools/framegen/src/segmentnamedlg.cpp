// segmentnamedlg.cpp - the segment name dialog and the segment it makes
#include "framegen/segmentnamedlg.h"

#include "framegen/answerpieces.h"
#include "framegen/apierror.h"
#include "framegen/conpage.h"
#include "framegen/framegenapp.h"
#include "framegen/segmenttransfer.h"
#include "mfclite/ccombobox.h"
#include "rigapi/qx38655.h"
#include "winlite/controls/combobox.h"
#include "winlite/controls.h"
#include "winlite/msgbox.h"
#include "winlite/window.h"

namespace {

using namespace winlite;
using namespace segmentname;

constexpr int kSegmentListSize = 2048;

winlite::DialogTemplate NameTemplate() {
  winlite::DialogTemplate dialog;
  dialog.caption = "Select or Edit a Segment Name";
  dialog.cx = 200;
  dialog.cy = 84;
  dialog.items = {
      {WC_STATIC, "Directory", -1, 7, 9, 40, 8, SS_LEFT},
      {WC_COMBOBOX, "", kDirectory, 50, 7, 143, 12, CBS_DROPDOWNLIST | CBS_SORT | WS_TABSTOP},
      {WC_STATIC, "Segments", -1, 7, 27, 40, 8, SS_LEFT},
      {WC_COMBOBOX, "", kNames, 50, 25, 143, 12, CBS_DROPDOWNLIST | CBS_SORT | WS_TABSTOP},
      {WC_STATIC, "Name", -1, 7, 45, 40, 8, SS_LEFT},
      {WC_EDIT, "", kName, 50, 43, 143, 12, ES_AUTOHSCROLL | WS_TABSTOP},
      {WC_BUTTON, "OK", IDOK, 86, 63, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
      {WC_BUTTON, "Cancel", IDCANCEL, 143, 63, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
  };
  return dialog;
}

}  // namespace

CSegmentNameDlg::CSegmentNameDlg(std::int32_t session, const std::string& title, mfclite::CWnd* parent)
    : CDialog(NameTemplate(), parent), session_(session), title_(title) {
  // The lists tell only of a changed selection.
  OnCommand(kDirectory, [this] { OnDirectoryChange(); });
  OnCommand(kNames, [this] { OnNameChosen(); });
}

bool CSegmentNameDlg::OnInitDialog() {
  SetWindowText(title_);
  mfclite::CComboBox directories(GetDlgItem(kDirectory));
  directories.AddString("LocalSegments/");
  directories.AddString("GlobalSegments/");
  directories.SetCurSel(0);
  OnDirectoryChange();
  return true;
}

void CSegmentNameDlg::OnDirectoryChange() {
  mfclite::CComboBox directories(GetDlgItem(kDirectory));
  directoryIndex = directories.GetCurSel();
  directory = directories.GetLBText(directoryIndex);
  mfclite::CComboBox names(GetDlgItem(kNames));
  names.ResetContent();
  SetDlgItemText(kName, "");
  std::string list(kSegmentListSize, '\0');
  const std::int32_t status = qx38655_objectList_Q(session_, directory.c_str(), kSegmentListSize, list.data());
  if (status != 0) {
    ReportApiError(session_, status, "qx38655_objectList", m_hWnd);
    return;
  }
  for (const std::string& segment : AnswerPieces(list.c_str(), "\"\n,()")) names.AddString(segment);
}

void CSegmentNameDlg::OnNameChosen() {
  mfclite::CComboBox names(GetDlgItem(kNames));
  SetDlgItemText(kName, names.GetLBText(names.GetCurSel()));
}

void CSegmentNameDlg::OnOK() {
  name = GetDlgItemText(kName);
  EndDialog(IDOK);
}

void CSegmentNameDlg::OnCancel() {
  name.clear();
  EndDialog(IDCANCEL);
}

std::int32_t AskSegmentAndCreate(CFramegenApp& app, std::string& kind, winlite::HWND owner) {
  if (app.ports.empty()) {
    winlite::MessageBox(owner, "No System selected.", conpage::kCaption, MB_OK | MB_ICONERROR);
    return 0;
  }
  mfclite::CWnd parent;
  parent.m_hWnd = owner;
  CSegmentNameDlg dialog(app.session, "Segment Name for " + kind + " Trace", owner ? &parent : nullptr);
  const bool chosen = dialog.DoModal() == IDOK && !dialog.name.empty();
  parent.m_hWnd = nullptr;
  if (!chosen) {
    kind.clear();
    return 0;
  }
  kind = dialog.directory + dialog.name;
  std::int32_t handle = 0;
  bool created = false;
  const std::int32_t status = CreateSegment(app.session, kind, "01", handle, created);
  if (status != 0) {
    ReportApiError(app.session, status, "qx38655_segmentCreate", owner);
    if (created) qx38655_segmentClose(app.session, handle);
    handle = 0;
    kind.clear();
  }
  return handle;
}
