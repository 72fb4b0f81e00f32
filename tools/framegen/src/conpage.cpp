// conpage.cpp - connecting to a server, choosing the system and its data ports, naming the logs
#include "framegen/conpage.h"

#include <algorithm>
#include <filesystem>

#include "framegen/answerpieces.h"
#include "framegen/apierror.h"
#include "framegen/droppedfile.h"
#include "framegen/framegenapp.h"
#include "framegen/pathfield.h"
#include "mfclite/ccombobox.h"
#include "mfclite/ddx.h"
#include "rigapi/qx38655.h"
#include "winlite/controls/combobox.h"
#include "winlite/controls.h"
#include "winlite/filedialog.h"
#include "winlite/messages.h"
#include "winlite/msgbox.h"
#include "winlite/window.h"

namespace {

using namespace winlite;
using namespace conpage;

// Size handed to the port queries along with their character buffers, so buffer and limit must
// change together.
constexpr int kListSize = 260;
constexpr int kSystemListSize = 4096;

winlite::DialogTemplate PageTemplate() {
  winlite::DialogTemplate page;
  page.caption = "Connection";
  page.style = WS_CHILD;
  page.cx = 250;
  page.cy = 200;
  // The three lists start disabled; OnConnect enables the system list and FillPortCombos the port
  // lists. Only the system list is sorted: entry n of a port list must stay matched to element n
  // of xauiPositions or tenGPositions, and sorting would break that.
  const DWORD combo = CBS_DROPDOWNLIST | WS_TABSTOP | WS_DISABLED;
  page.items = {
      {WC_BUTTON, "Server and System", -1, 7, 7, 236, 62, BS_GROUPBOX},
      {WC_STATIC, "Port Number", -1, 15, 21, 50, 8, SS_LEFT},
      {WC_EDIT, "", kPortNumber, 70, 19, 40, 12, ES_NUMBER | WS_TABSTOP},
      {WC_STATIC, "Server Name", -1, 120, 21, 45, 8, SS_LEFT},
      {WC_EDIT, "", kServerName, 165, 19, 70, 12, ES_AUTOHSCROLL | WS_TABSTOP},
      {WC_BUTTON, "Connect", kConnect, 15, 45, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
      {WC_STATIC, "System", -1, 80, 48, 30, 8, SS_LEFT},
      {WC_COMBOBOX, "", kSystem, 115, 46, 120, 12, combo | CBS_SORT},
      {WC_BUTTON, "Data Port Selection", -1, 7, 75, 236, 40, BS_GROUPBOX},
      {WC_STATIC, "XAUI Port", -1, 15, 92, 35, 8, SS_LEFT},
      {WC_COMBOBOX, "", kXauiPort, 52, 90, 70, 12, combo},
      {WC_STATIC, "10G Port", -1, 130, 92, 30, 8, SS_LEFT},
      {WC_COMBOBOX, "", kTenGPort, 165, 90, 70, 12, combo},
      {WC_BUTTON, "Logging", -1, 7, 121, 236, 70, BS_GROUPBOX},
      {WC_BUTTON, "Generator Log", kGenerationLog, 15, 135, 70, 10, BS_AUTOCHECKBOX | WS_TABSTOP},
      {WC_EDIT, "", kGenerationPath, 15, 148, 165, 12, ES_AUTOHSCROLL | WS_TABSTOP | WS_DISABLED},
      {WC_BUTTON, "Browse", kGenerationBrowse, 185, 147, 50, 14, BS_PUSHBUTTON | WS_TABSTOP | WS_DISABLED},
      {WC_BUTTON, "Post Proc. Log", kPostLog, 15, 163, 70, 10, BS_AUTOCHECKBOX | WS_TABSTOP},
      {WC_EDIT, "", kPostPath, 15, 175, 165, 12, ES_AUTOHSCROLL | WS_TABSTOP | WS_DISABLED},
      {WC_BUTTON, "Browse", kPostBrowse, 185, 174, 50, 14, BS_PUSHBUTTON | WS_TABSTOP | WS_DISABLED},
  };
  return page;
}

// Clears a list and disables it, so that a later step that fails leaves nothing old to choose
// from.
void Empty(HWND page, int id) {
  SendMessage(GetDlgItem(page, id), CB_RESETCONTENT, 0, 0);
  EnableWindow(GetDlgItem(page, id), false);
}

}  // namespace

CFramegenConPage::CFramegenConPage(CFramegenApp& app) : CPropertyPage(PageTemplate()), app_(app) {
  OnCommand(kConnect, [this] { OnConnect(); });
  // The list tells only of a changed selection.
  OnCommand(kSystem, [this] { OnSystemChange(); });
  // Both logs share their handlers; true stands for the generation log and false for the
  // post-processing log throughout this page.
  OnCommand(kGenerationLog, [this] { OnLogCheck(true); });
  OnCommand(kPostLog, [this] { OnLogCheck(false); });
  OnCommand(kGenerationBrowse, [this] { OnBrowseLog(true); });
  OnCommand(kPostBrowse, [this] { OnBrowseLog(false); });
}

// UpdateData(true) reads the controls into these members and UpdateData(false) writes them back.
// The port lists take no part: FillPortCombos fills and selects them directly.
void CFramegenConPage::DoDataExchange(mfclite::CDataExchange& dx) {
  mfclite::DDX_Text(dx, kPortNumber, port);
  mfclite::DDX_Text(dx, kServerName, serverName);
  mfclite::DDX_CBString(dx, kSystem, systemName);
  mfclite::DDX_Check(dx, kGenerationLog, generationLogOn);
  mfclite::DDX_Text(dx, kGenerationPath, generationPath);
  mfclite::DDX_Check(dx, kPostLog, postLogOn);
  mfclite::DDX_Text(dx, kPostPath, postPath);
}

bool CFramegenConPage::OnInitDialog() {
  AcceptDroppedFile(*this, [this](const std::string& path) { OnLogFileDrop(path); });
  serverName.clear();
  port = "2203";
  return CPropertyPage::OnInitDialog();
}

int CFramegenConPage::Message(const std::string& text, unsigned icon) {
  return MessageBox(text, kCaption, MB_OK | icon);
}

// Each step needs the one before it: init gives the session, connect uses it, and the system query
// needs the connection. On a failure the handler reports and returns with all three lists empty
// and disabled. A session that was opened but could not connect stays in app_.session until the
// next CloseSession.
void CFramegenConPage::OnConnect() {
  UpdateData(true);
  for (int id : {kSystem, kXauiPort, kTenGPort}) Empty(m_hWnd, id);
  // A new session replaces the previous one, which would otherwise stay open on its server.
  app_.CloseSession();
  std::int32_t status = qx38655_init("VXI0::0::INSTR", 0, 0, &app_.session);
  if (status != 0) {
    ReportApiError(app_.session, status, "qx38655_init", m_hWnd);
    return;
  }
  if ((status = qx38655_connect(app_.session, serverName.c_str(), port.c_str())) != 0) {
    ReportApiError(app_.session, status, "qx38655_connect", m_hWnd);
    return;
  }
  std::string systems(kSystemListSize, '\0');
  if ((status = qx38655_systemList_Q(app_.session, kSystemListSize, systems.data())) != 0) {
    ReportApiError(app_.session, status, "qx38655_systemList", m_hWnd);
    return;
  }
  mfclite::CComboBox list(GetDlgItem(kSystem));
  // c_str() ends the text at its first zero; the string itself is always kSystemListSize long and
  // would bring its filler along.
  for (const std::string& name : AnswerPieces(systems.c_str(), "\"\n,")) list.AddString(name);
  app_.connected = true;
  winlite::EnableWindow(GetDlgItem(kSystem), true);
  UpdateData(true);
}

// Reads the ports of the chosen system in two passes of CountOutputPorts: the first only counts
// the names to size app_.ports, the second collects the usable output ports. FillPortCombos then
// shows them.
void CFramegenConPage::OnSystemChange() {
  if (winlite::SendMessage(GetDlgItem(kSystem), CB_GETCURSEL, 0, 0) < 0) {
    Message("No system selected.", MB_ICONERROR);
    return;
  }
  UpdateData(true);
  // Everything that belongs to the previous system goes before the new one is selected, so an
  // early return leaves no ports and both availability flags false.
  app_.ports.clear();
  app_.dataPorts = 0;
  xauiPositions.clear();
  tenGPositions.clear();
  Empty(m_hWnd, kXauiPort);
  Empty(m_hWnd, kTenGPort);
  app_.xauiAvailable = app_.tenGAvailable = false;
  std::int32_t status = qx38655_systemSelect(app_.session, systemName.c_str(), "KESS");
  if (status != 0) {
    ReportApiError(app_.session, status, "qx38655_systemSelect", m_hWnd);
    return;
  }
  std::int32_t count = 0;
  if ((status = CountOutputPorts(count, nullptr, nullptr)) != 0) {
    ReportApiError(app_.session, status, "qx38655_TerminalNameList", m_hWnd);
    return;
  }
  if (count <= 0) {
    Message("Unable to set port Information.", MB_ICONERROR);
    return;
  }
  // Sized for all data ports, though only the accepted ones are filled in, from the front. With
  // six ports of which four are accepted, app_.ports has six entries, the last two keep their
  // defaults, and dataPorts stays 6 although the second pass sets count to 4.
  app_.ports.assign(std::size_t(count), PortEntry{});
  app_.dataPorts = count;
  std::vector<int> numbers;
  std::vector<int> terminals;
  // An error here does not end the handler: the ports accepted before it are still in the vectors
  // and are offered below.
  if ((status = CountOutputPorts(count, &numbers, &terminals)) != 0)
    ReportApiError(app_.session, status, "qx38655_TerminalNameList", m_hWnd);
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    app_.ports[i].port = numbers[i];
    app_.ports[i].kind = terminals[i];
  }
  if (!numbers.empty()) FillPortCombos(int(numbers.size()));
}

// Without the vectors, count becomes the number of all data ports. With both, it becomes the
// number accepted, and numbers and terminals grow together so that one index serves both. On an
// error the driver's status is returned, and the vectors keep what was found so far.
std::int32_t CFramegenConPage::CountOutputPorts(std::int32_t& count, std::vector<int>* numbers,
                                                std::vector<int>* terminals) {
  char text[kListSize] = "";
  std::int32_t status = qx38655_sysPortNameList_Q(app_.session, "DATA", kListSize, text);
  if (status != 0) return status;
  const std::string names = text;
  // Each name stands in a pair of quotes, so three names give six quotes and a count of 3.
  const std::int32_t ports = std::int32_t(std::count(names.begin(), names.end(), '"') / 2);
  count = ports;
  if (!numbers || !terminals) return 0;
  count = 0;
  // The driver is asked for ports by numbers from 1, and that number, not the vector index, is
  // what gets stored.
  for (std::int32_t j = 1; j <= ports; ++j) {
    if ((status = qx38655_sysPortType_Q(app_.session, "DATA", j, kListSize, text)) != 0) return status;
    if (std::string(text) != "OUTPUT_PORT") continue;
    if ((status = qx38655_sysPortTerminalList_Q(app_.session, "DATA", j, kListSize, text)) != 0) return status;
    const int pieces = int(AnswerPieces(text, "\"\n,()").size());
    // The number of terminals decides the kind: 4 is offered as XAUI, one terminal for each lane,
    // and 1 as 10G. Ports with another number are left out.
    if (pieces != 4 && pieces != 1) continue;
    numbers->push_back(j);
    terminals->push_back(pieces);
    ++count;
  }
  return 0;
}

// For kinds 4, 1, 4 the XAUI list gets two entries, xauiPositions becomes {0, 2}, xauiPort ends as
// 2 and the second entry is selected; the 10G list gets one entry for position 1.
void CFramegenConPage::FillPortCombos(int count) {
  for (int i = 0; i < count && i < int(app_.ports.size()); ++i) {
    const PortEntry& entry = app_.ports[std::size_t(i)];
    if (entry.kind != 4 && entry.kind != 1) continue;
    char text[kListSize] = "";
    const std::int32_t status = qx38655_sysTerminalNameList_Q(app_.session, "DATA", entry.port, kListSize, text);
    if (status != 0) {
      ReportApiError(app_.session, status, "qx38655_TerminalNameList", m_hWnd);
      // The port is still added, with an empty name, so that the list and its positions keep the
      // same length.
      text[0] = '\0';
    }
    const bool xaui = entry.kind == 4;
    mfclite::CComboBox(GetDlgItem(xaui ? kXauiPort : kTenGPort)).AddString(text);
    (xaui ? app_.xauiPort : app_.tenGPort) = i;
    (xaui ? xauiPositions : tenGPositions).push_back(i);
  }
  for (int id : {kXauiPort, kTenGPort}) {
    mfclite::CComboBox box(GetDlgItem(id));
    const int entries = box.GetCount();
    // Selects the last entry, the one whose index the loop left in app_.xauiPort or app_.tenGPort.
    // For an empty list this is -1, which means no selection.
    box.SetCurSel(entries - 1);
    box.EnableWindow(entries > 0);
    (id == kXauiPort ? app_.xauiAvailable : app_.tenGAvailable) = entries > 0;
  }
}

void CFramegenConPage::EnableLog(bool generation, bool enable) {
  winlite::EnableWindow(GetDlgItem(generation ? kGenerationPath : kPostPath), enable);
  winlite::EnableWindow(GetDlgItem(generation ? kGenerationBrowse : kPostBrowse), enable);
}

// Ticking only enables the path and its button; the file is opened when the page is left.
// Unticking closes an open log and nulls its pointer, so a later tick makes OpenLogOnLeave open a
// file again.
void CFramegenConPage::OnLogCheck(bool generation) {
  const bool checked = winlite::SendMessage(GetDlgItem(generation ? kGenerationLog : kPostLog), BM_GETCHECK, 0, 0) ==
                       BST_CHECKED;
  if (!checked) CFramegenApp::CloseLog(generation ? app_.generationLog : app_.postProcessingLog);
  EnableLog(generation, checked);
}

void CFramegenConPage::OnBrowseLog(bool generation) {
  // Reads what was typed in the other fields first, since UpdateData(false) at the end rewrites
  // them all.
  UpdateData(true);
  FileDialogRequest request;
  request.owner = m_hWnd;
  request.save = true;
  request.filters = {{"Log Files (*.log)", "*.log"}, {"All Files (*.*)", "*.*"}};
  request.flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
  std::string chosen;
  if (!GetFileName(request, chosen)) return;
  // "run1" becomes "run1.log", while "run1.txt" is kept as chosen.
  if (!std::filesystem::path(chosen).has_extension()) chosen += ".log";
  std::string& path = generation ? generationPath : postPath;
  path = chosen;
  // On a clash only the path just chosen is cleared; the other log keeps its name.
  if (!generationPath.empty() && generationPath == postPath) {
    path.clear();
    Message("Filename already in use.", MB_ICONERROR);
  }
  UpdateData(false);
}

// A dropped file names the generation log only, and its check box stays as it was.
void CFramegenConPage::OnLogFileDrop(const std::string& path) {
  UpdateData(true);
  generationPath = path;
  UpdateData(false);
  ShowPathEnd(GetDlgItem(kGenerationPath));
}

void CFramegenConPage::OpenLogOnLeave(bool generation) {
  std::FILE*& log = generation ? app_.generationLog : app_.postProcessingLog;
  int& on = generation ? generationLogOn : postLogOn;
  std::string& path = generation ? generationPath : postPath;
  const std::string kind = generation ? "Generation." : "Post Processing.";
  // A log that is already open is kept. Opening it again with "w" would empty it each time the
  // page is left.
  if (!on || log) return;
  if (path.empty()) {
    Message("No log file specified. Logging will be disabled for " + kind, MB_ICONWARNING);
  } else if (!generation && app_.generationLog && path == generationPath) {
    // Two logs written into one file would overwrite each other.
    Message("Filename already in use.", MB_ICONERROR);
    path.clear();
  } else if ((log = std::fopen(path.c_str(), "w")) != nullptr) {
    return;
  } else {
    Message("Unable to open log file. Logging will be disabled for " + kind, MB_ICONERROR);
    path.clear();
  }
  // Reached only when no file was opened: the log is switched off, and OnKillActive's last
  // UpdateData shows the cleared box and path.
  on = 0;
  EnableLog(generation, false);
}

// Only a failed read of the controls keeps the page active; a log that cannot be opened is merely
// switched off. The generation log goes first because the post-processing log is checked against
// it.
bool CFramegenConPage::OnKillActive() {
  if (!UpdateData(true)) return false;
  OpenLogOnLeave(true);
  OpenLogOnLeave(false);
  UpdateData(false);
  return true;
}
