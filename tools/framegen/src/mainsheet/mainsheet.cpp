// mainsheet.cpp - the main property sheet: the four pages without OK, Cancel or Apply, Enter
// kept in the focused field, the about command and context help
#include "framegen/mainsheet.h"

#include <cstdlib>
#include <string>

#include "framegen/framegenapp.h"
#include "winlite/controls.h"
#include "winlite/dropfiles.h"
#include "winlite/htmlhelp.h"
#include "winlite/icon.h"
#include "winlite/menu.h"
#include "winlite/menuitem.h"
#include "winlite/msgbox.h"
#include "winlite/window.h"

namespace {

#include "../../res/framegen.xpm"

// The program's version texts.
constexpr char kProductName[] = "10G Ethernet Tool";
// The file description, a blank and the file version.
constexpr char kDescriptionAndVersion[] = "framegen: Ethernet frames for XAUI and 10GBASE-R, generated and checked 1.0.0";
constexpr char kLegalCopyright[] = "Copyright (C) Velmora";

winlite::DialogTemplate AboutTemplate() {
  using namespace winlite;
  winlite::DialogTemplate dialog;
  dialog.caption = "About framegen";
  dialog.cx = 230;
  dialog.cy = 70;
  dialog.items = {
      {WC_STATIC, "", mainsheet::kProductField, 7, 7, 216, 8, SS_LEFT},
      {WC_STATIC, "", mainsheet::kDescriptionField, 7, 19, 216, 8, SS_LEFT},
      {WC_STATIC, "", mainsheet::kLegalField, 7, 31, 216, 8, SS_LEFT},
      {WC_BUTTON, "OK", IDOK, 173, 49, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
  };
  return dialog;
}

}  // namespace

CFramegenAboutDlg::CFramegenAboutDlg(mfclite::CWnd* parent) : CDialog(AboutTemplate(), parent) {}

bool CFramegenAboutDlg::OnInitDialog() {
  SetDlgItemText(mainsheet::kProductField, kProductName);
  SetDlgItemText(mainsheet::kDescriptionField, kDescriptionAndVersion);
  SetDlgItemText(mainsheet::kLegalField, kLegalCopyright);
  return CDialog::OnInitDialog();
}

CMainDlg::CMainDlg(CFramegenApp& app)
    : FramegenPages(app), CPropertySheet(CFramegenApp::kTitle, {&connection, &synchronization, &generation, &post}),
      app_(app) {
  // The program's icon resource, compiled in, is in place before its main window uses it.
  winlite::AddIconResource(nullptr, mainsheet::kProgramIcon, framegen_xpm);
  icon_ = winlite::LoadIcon(nullptr, mainsheet::kProgramIcon);
  OnMessage(winlite::WM_HELP, [this](winlite::WPARAM, winlite::LPARAM) -> winlite::LRESULT {
    OnHelp();
    return 1;
  });
  // The system menu's about entry, and its close box, which ends the sheet as its Cancel would.
  OnMessage(winlite::WM_SYSCOMMAND, [this](winlite::WPARAM command, winlite::LPARAM) -> winlite::LRESULT {
    if (command == mainsheet::kAboutCommand)
      OnAbout();
    else if (command == winlite::SC_CLOSE)
      OnCancel();
    return 0;
  });
  for (mfclite::CPropertyPage* page :
       std::initializer_list<mfclite::CPropertyPage*>{&connection, &synchronization, &generation, &post}) {
    // Enter and Esc in a page's field stay with the field; F1 asks the sheet.
    page->OnCommand(winlite::IDOK, [] {});
    page->OnCommand(winlite::IDCANCEL, [] {});
    page->OnMessage(winlite::WM_HELP, [this](winlite::WPARAM, winlite::LPARAM) -> winlite::LRESULT {
      OnHelp();
      return 1;
    });
  }
}

bool CMainDlg::OnInitDialog() {
  if (!CPropertySheet::OnInitDialog()) return false;
  // The sheet ends above the row of OK and Cancel, which it does without; it can be minimised.
  const int buttonsTop = winlite::GetWindowRect(GetDlgItem(winlite::IDOK)).top;
  winlite::DestroyWindow(GetDlgItem(winlite::IDOK));
  winlite::DestroyWindow(GetDlgItem(winlite::IDCANCEL));
  winlite::SetStyle(m_hWnd, winlite::GetStyle(m_hWnd) | winlite::WS_MINIMIZEBOX);
  const winlite::RECT box = winlite::GetWindowRect(m_hWnd);
  winlite::MoveWindow(m_hWnd, {box.left, box.top, box.right, box.top + buttonsTop});
  const winlite::HMENU systemMenu = winlite::GetSystemMenu(m_hWnd, false);
  winlite::InsertMenuCommand(systemMenu, winlite::kMenuEnd, 0, "");
  winlite::InsertMenuCommand(systemMenu, winlite::kMenuEnd, mainsheet::kAboutCommand, "&About");
  SetIcon(icon_, true);
  SetIcon(icon_, false);
  return true;
}

void CMainDlg::OnHelp() {
  const winlite::HWND focus = winlite::GetFocus();
  const int control = focus ? winlite::GetDlgCtrlID(focus) : 0;
  const char* base = std::getenv("VYRKESSBASEDIR");
  const char* help = std::getenv("VYRKESSHELPDIR");
  for (const auto& [value, name] : {std::pair{base, "VYRKESSBASEDIR"}, {help, "VYRKESSHELPDIR"}}) {
    if (value) continue;
    std::string text = "Please install Velmora 38655 User Software, because environment variable ";
    text.append(name).append(" not found.");
    winlite::MessageBox(m_hWnd, text, "Velmora 38655", winlite::MB_OK | winlite::MB_ICONERROR);
    return;
  }
  std::string file = base;
  file.append("/").append(help).append("/").append(mainsheet::kHelpFile);
  winlite::HtmlHelp(nullptr, file, winlite::HH_HELP_CONTEXT, std::uintptr_t(control));
}

void CMainDlg::OnAbout() {
  CFramegenAboutDlg about(this);
  about.DoModal();
}
