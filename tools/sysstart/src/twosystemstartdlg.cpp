// twosystemstartdlg.cpp - the two-system start dialog
#include "sysstart/twosystemstartdlg.h"

#include <algorithm>

#include "mfclite/ccombobox.h"
#include "mfclite/ddx.h"
#include "sysstart/aboutdlg.h"
#include "sysstart/qx38655session.h"
#include "winlite/controls/combobox.h"
#include "winlite/controls.h"
#include "winlite/cursor.h"
#include "winlite/icon.h"
#include "winlite/menu.h"
#include "winlite/menuitem.h"
#include "winlite/msgbox.h"
#include "winlite/window.h"

namespace {

using namespace winlite;
using namespace twosystem;

#include "../res/sysstart.xpm"

constexpr char kResource[] = "VXI0::0::INSTR";
constexpr char kCaption1[] = "System1 - Error";
constexpr char kCaption2[] = "System2 - Error";

winlite::DialogTemplate MainTemplate() {
  winlite::DialogTemplate dialog;
  dialog.caption = kTitle;
  dialog.style = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  dialog.cx = 236;
  dialog.cy = 104;
  const DWORD list = CBS_DROPDOWNLIST | CBS_SORT | WS_TABSTOP;
  dialog.items = {
      {WC_STATIC, "System 1", -1, 7, 9, 40, 8, SS_LEFT},
      {WC_COMBOBOX, "", kSystem1, 50, 7, 110, 12, list},
      {WC_STATIC, "System 2", -1, 7, 27, 40, 8, SS_LEFT},
      {WC_COMBOBOX, "", kSystem2, 50, 25, 110, 12, list},
      {WC_STATIC, "Delay", -1, 7, 45, 40, 8, SS_LEFT},
      {WC_EDIT, "", kDelay, 50, 43, 30, 12, ES_NUMBER | WS_TABSTOP},
      {WC_STATIC, "seconds", -1, 85, 45, 40, 8, SS_LEFT},
      {WC_BUTTON, "&Start", kStart, 179, 7, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
      {WC_BUTTON, "Stop", kStop, 179, 25, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
      {WC_BUTTON, "Server...", kServer, 179, 43, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
      {WC_BUTTON, "Prepare run", kPrepareRun, 7, 83, 66, 14, BS_PUSHBUTTON | WS_TABSTOP},
      {WC_BUTTON, "Connectors on", kConnectorsOn, 85, 83, 66, 14, BS_PUSHBUTTON | WS_TABSTOP},
      {WC_BUTTON, "Connectors off", kConnectorsOff, 163, 83, 66, 14, BS_PUSHBUTTON | WS_TABSTOP},
  };
  return dialog;
}

// The dialog disabled under the wait cursor while the instrument is busy.
class Busy {
public:
  explicit Busy(HWND dialog) : dialog_(dialog) {
    SetWindowCursor(dialog_, IDC_WAIT);
    EnableWindow(dialog_, false);
  }
  ~Busy() {
    SetWindowCursor(dialog_, IDC_ARROW);
    EnableWindow(dialog_, true);
  }
  Busy(const Busy&) = delete;
  Busy& operator=(const Busy&) = delete;

private:
  HWND dialog_;
};

}  // namespace

CTwoSystemStartDlg::CTwoSystemStartDlg(Wait wait) : CDialog(MainTemplate()), wait_(std::move(wait)) {
  // The program's icon resource, compiled in, is in place before its main window uses it.
  AddIconResource(nullptr, kProgramIcon, sysstart_xpm);
  icon_ = LoadIcon(nullptr, kProgramIcon);
  // The lists tell only of a changed selection.
  OnCommand(kSystem1, [this] { SelectSystems(); });
  OnCommand(kSystem2, [this] { SelectSystems(); });
  OnCommand(kStop, [this] { OnStop(); });
  OnCommand(kConnectorsOn, [this] { OnConnectorsOn(); });
  OnCommand(kConnectorsOff, [this] { OnConnectorsOff(); });
  OnCommand(kPrepareRun, [this] { OnPrepareRun(); });
  OnCommand(kServer, [this] { OnServer(); });
}

// The about command of the system menu; every other system command is the dialog's.
bool CTwoSystemStartDlg::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (message != WM_SYSCOMMAND || wParam != aboutbox::kAboutCommand)
    return CDialog::OnWndMsg(message, wParam, lParam, result);
  CTwoSystemStartAboutDlg about(this);
  about.DoModal();
  result = 0;
  return true;
}

CTwoSystemStartDlg::~CTwoSystemStartDlg() = default;

void CTwoSystemStartDlg::DoDataExchange(mfclite::CDataExchange& dx) {
  mfclite::DDX_CBString(dx, kSystem1, system1);
  mfclite::DDX_CBString(dx, kSystem2, system2);
  mfclite::DDX_Text(dx, kDelay, delay);
}

bool CTwoSystemStartDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  const HMENU systemMenu = winlite::GetSystemMenu(m_hWnd, false);
  winlite::InsertMenuCommand(systemMenu, winlite::kMenuEnd, 0, "");
  winlite::InsertMenuCommand(systemMenu, winlite::kMenuEnd, aboutbox::kAboutCommand, "&About...");
  SetIcon(icon_, true);
  SetIcon(icon_, false);
  ConnectSessions();
  return true;
}

bool CTwoSystemStartDlg::Try(const std::function<void()>& operation, const char* caption) {
  try {
    operation();
    return true;
  } catch (const CQX38655Error& error) {
    MessageBox(error.what(), caption, MB_OK);
    return false;
  }
}

void CTwoSystemStartDlg::Connect(std::unique_ptr<CQX38655Session>& session, int list, const char* caption) {
  session.reset();
  std::unique_ptr<CQX38655Session> opened;
  const bool connected = Try(
      [&] {
        if (server_.useRemote)
          opened = std::make_unique<CQX38655RemoteSession>(kResource, server_.hostName, server_.port);
        else
          opened = std::make_unique<CQX38655Session>(kResource);
        for (const std::string& name : opened->SystemNames()) mfclite::CComboBox(GetDlgItem(list)).AddString(name);
      },
      caption);
  if (connected) session = std::move(opened);
}

void CTwoSystemStartDlg::ConnectSessions() {
  mfclite::CComboBox(GetDlgItem(kSystem1)).ResetContent();
  mfclite::CComboBox(GetDlgItem(kSystem2)).ResetContent();
  Connect(session1_, kSystem1, kCaption1);
  Connect(session2_, kSystem2, kCaption2);
  mfclite::CComboBox list1(GetDlgItem(kSystem1));
  mfclite::CComboBox list2(GetDlgItem(kSystem2));
  if (list1.GetCount() > 0) list1.SetCurSel(0);
  if (list2.GetCount() > 0) list2.SetCurSel(0);
  if (list1.GetCount() > 0 && list2.GetCount() > 0)
    SelectSystems();
  else
    winlite::EnableWindow(GetDlgItem(kStart), false);
}

void CTwoSystemStartDlg::SelectSystems() {
  UpdateData(true);
  bool selected = session1_ && session2_ && mfclite::CComboBox(GetDlgItem(kSystem1)).GetCurSel() >= 0 &&
                  mfclite::CComboBox(GetDlgItem(kSystem2)).GetCurSel() >= 0;
  if (selected) {
    const bool first = Try([this] { session1_->Select(system1); }, kCaption1);
    const bool second = Try([this] { session2_->Select(system2); }, kCaption2);
    selected = first && second;
  }
  winlite::EnableWindow(GetDlgItem(kStart), selected);
}

void CTwoSystemStartDlg::OnStart() {
  if (!session1_ || !session2_ || !UpdateData(true)) return;
  const unsigned seconds = std::min(delay, kMaxDelay);
  Busy busy(m_hWnd);
  Try([this] { session1_->Start(); }, kCaption1);
  wait_(seconds * 1000);
  Try([this] { session2_->Start(); }, kCaption2);
}

void CTwoSystemStartDlg::ForBoth(const std::function<void(CQX38655Session&)>& operation) {
  Busy busy(m_hWnd);
  if (session1_) Try([&] { operation(*session1_); }, kCaption1);
  if (session2_) Try([&] { operation(*session2_); }, kCaption2);
}

void CTwoSystemStartDlg::OnStop() {
  ForBoth([](CQX38655Session& session) { session.Stop(); });
}
void CTwoSystemStartDlg::OnConnectorsOn() {
  ForBoth([](CQX38655Session& session) { session.Switch("ON"); });
}
void CTwoSystemStartDlg::OnConnectorsOff() {
  ForBoth([](CQX38655Session& session) { session.Switch("OFF"); });
}
void CTwoSystemStartDlg::OnPrepareRun() {
  ForBoth([](CQX38655Session& session) { session.SequenceForce(); });
}

void CTwoSystemStartDlg::OnServer() {
  if (server_.DoModal() != IDOK) return;
  Busy busy(m_hWnd);
  ConnectSessions();
}
