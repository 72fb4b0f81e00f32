// filedialog.cpp - the file dialog: the current folder's folders and the files of the chosen
// type to browse, a name field, or the tests' handler
#include <filesystem>
#include <mutex>

#include "core.h"
#include "filefolder.h"
#include "winlite/controls.h"
#include "winlite/controls/combobox.h"
#include "winlite/controls/listbox.h"
#include "winlite/dialog.h"
#include "winlite/filedialog.h"
#include "winlite/messages.h"
#include "winlite/msgbox.h"
#include "winlite/window.h"

namespace winlite {

namespace {

std::mutex fileHandlerLock;
FileDialogHandler fileHandler;

// As the desktop's dialogs do, a dialog given the initial folder of the program's first one
// again, or none, starts where the user last took a file.
std::filesystem::path StartFolder(const FileDialogRequest& request) {
  core::Registry& reg = core::Reg();
  {
    std::lock_guard<std::mutex> hold(reg.lock);
    if (!reg.fileDialogAsked) {
      reg.fileDialogAsked = true;
      reg.firstInitialFolder = request.initialFolder;
    }
    const bool usual = request.initialFolder.empty() || request.initialFolder == reg.firstInitialFolder;
    if (usual && !reg.lastFileFolder.empty()) return reg.lastFileFolder;
  }
  std::error_code error;
  return request.initialFolder.empty() ? std::filesystem::current_path(error) : std::filesystem::path(request.initialFolder);
}

void TookFileIn(const std::filesystem::path& folder) {
  core::Registry& reg = core::Reg();
  std::lock_guard<std::mutex> hold(reg.lock);
  reg.lastFileFolder = folder.string();
}

constexpr int kNameField = 100;
constexpr int kFolderText = 101;
constexpr int kFileList = 102;
constexpr int kTypeList = 103;

struct Asked {
  const FileDialogRequest* request;
  std::filesystem::path folder;  // the folder the list shows and a relative name lies in
  std::string path;
};

// The listing of the asked folder through the chosen type's patterns; a folder's row ends in
// "/" and carries 1 as its data.
void ShowFolder(HWND hwnd, Asked& asked) {
  SetDlgItemText(hwnd, kFolderText, asked.folder.string());
  const HWND list = GetDlgItem(hwnd, kFileList);
  SendMessage(list, LB_RESETCONTENT, 0, 0);
  const LRESULT type = SendMessage(GetDlgItem(hwnd, kTypeList), CB_GETCURSEL, 0, 0);
  const auto& filters = asked.request->filters;
  const std::string patterns = type >= 0 && std::size_t(type) < filters.size() ? filters[std::size_t(type)].second : "";
  for (const core::FolderEntry& entry : core::ListFolder(asked.folder, patterns)) {
    const std::string shown = entry.folder && entry.name != ".." ? entry.name + "/" : entry.name;
    const LRESULT row = SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(shown.c_str()));
    SendMessage(list, LB_SETITEMDATA, WPARAM(row), entry.folder ? 1 : 0);
  }
}

void EnterFolder(HWND hwnd, Asked& asked, const std::filesystem::path& folder) {
  std::error_code error;
  const std::filesystem::path entered = std::filesystem::weakly_canonical(folder, error);
  asked.folder = error ? folder : entered;
  SetDlgItemText(hwnd, kNameField, "");
  ShowFolder(hwnd, asked);
}

// The selected row's name, and whether it is a folder; false when none is selected.
bool SelectedRow(HWND hwnd, std::string& name, bool& folder) {
  const HWND list = GetDlgItem(hwnd, kFileList);
  const LRESULT row = SendMessage(list, LB_GETCURSEL, 0, 0);
  if (row < 0) return false;
  std::string text(std::size_t(SendMessage(list, LB_GETTEXTLEN, WPARAM(row), 0)) + 1, '\0');
  SendMessage(list, LB_GETTEXT, WPARAM(row), reinterpret_cast<LPARAM>(text.data()));
  text.resize(text.find('\0'));
  folder = SendMessage(list, LB_GETITEMDATA, WPARAM(row), 0) == 1;
  name = folder && text != ".." ? text.substr(0, text.size() - 1) : text;
  return true;
}

// OK on a folder (typed, or chosen in the list that has the focus) enters it; on a file name it
// checks the name as the request's flags ask and ends the dialog with it.
void Accept(HWND hwnd, Asked& asked) {
  std::string row;
  bool rowIsFolder = false;
  if (GetFocus() == GetDlgItem(hwnd, kFileList) && SelectedRow(hwnd, row, rowIsFolder) && rowIsFolder)
    return EnterFolder(hwnd, asked, asked.folder / row);
  const std::string name = GetDlgItemText(hwnd, kNameField);
  if (name.empty()) return;
  const FileDialogRequest& request = *asked.request;
  std::filesystem::path path = asked.folder / name;
  if (std::filesystem::is_directory(path)) return EnterFolder(hwnd, asked, path);
  if (!path.has_extension() && !request.defaultExtension.empty()) path += "." + request.defaultExtension;
  if ((request.flags & OFN_PATHMUSTEXIST) && !std::filesystem::is_directory(path.parent_path())) {
    MessageBox(hwnd, path.string() + "\nPath does not exist.\nCheck the path and try again.", request.title,
               MB_OK | MB_ICONWARNING);
    return;
  }
  if ((request.flags & OFN_FILEMUSTEXIST) && !std::filesystem::is_regular_file(path)) {
    MessageBox(hwnd, path.filename().string() + "\nFile not found.\nCheck the file name and try again.", request.title,
               MB_OK | MB_ICONWARNING);
    return;
  }
  if (request.save && (request.flags & OFN_OVERWRITEPROMPT) && std::filesystem::exists(path) &&
      MessageBox(hwnd, path.filename().string() + " already exists.\nDo you want to replace it?", request.title,
                 MB_YESNO | MB_ICONWARNING) != IDYES)
    return;
  asked.path = path.string();
  EndDialog(hwnd, IDOK);
}

// A click on a file puts its name in the field; a double click enters a folder or takes a file.
void OnListNotice(HWND hwnd, Asked& asked, int code) {
  std::string name;
  bool folder = false;
  if (!SelectedRow(hwnd, name, folder)) return;
  if (code == LBN_DBLCLK && folder) return EnterFolder(hwnd, asked, asked.folder / name);
  if (folder) return;
  SetDlgItemText(hwnd, kNameField, name);
  if (code == LBN_DBLCLK) Accept(hwnd, asked);
}

std::intptr_t FileProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    auto* asked = reinterpret_cast<Asked*>(lParam);
    SetWindowData(hwnd, asked);
    const HWND types = GetDlgItem(hwnd, kTypeList);
    for (const auto& filter : asked->request->filters)
      SendMessage(types, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(filter.first.c_str()));
    SendMessage(types, CB_SETCURSEL, 0, 0);
    ShowFolder(hwnd, *asked);
    SetDlgItemText(hwnd, kNameField, asked->request->fileName);
    return 1;
  }
  if (message != WM_COMMAND) return 0;
  auto* asked = static_cast<Asked*>(GetWindowData(hwnd));
  const int id = LOWORD(wParam), code = HIWORD(wParam);
  switch (id) {
    case IDCANCEL:
      return EndDialog(hwnd, IDCANCEL);
    case IDOK:
      Accept(hwnd, *asked);
      return 1;
    case kFileList:
      if (code == LBN_SELCHANGE || code == LBN_DBLCLK) OnListNotice(hwnd, *asked, code);
      return 1;
    case kTypeList:
      if (code == CBN_SELCHANGE) ShowFolder(hwnd, *asked);
      return 1;
    default:
      return 0;
  }
}

DialogTemplate FileTemplate(const FileDialogRequest& request) {
  DialogTemplate dialog;
  dialog.caption = request.title.empty() ? (request.save ? "Save As" : "Open") : request.title;
  dialog.cx = 260;
  dialog.cy = 171;
  // The name field comes first among the stops: it has the focus as the dialog comes up.
  dialog.items = {
      {WC_STATIC, "File &name:", -1, 7, 117, 40, 8, SS_LEFT},
      {WC_EDIT, "", kNameField, 55, 115, 198, 12, ES_AUTOHSCROLL | WS_TABSTOP},
      {WC_STATIC, "Look in:", -1, 7, 7, 40, 8, SS_LEFT},
      {WC_STATIC, "", kFolderText, 55, 7, 198, 8, SS_LEFT},
      {WC_LISTBOX, "", kFileList, 7, 20, 246, 90, LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP},
      {WC_STATIC, "Files of &type:", -1, 7, 134, 46, 8, SS_LEFT},
      {WC_COMBOBOX, "", kTypeList, 55, 132, 198, 60, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
      {WC_BUTTON, request.save ? "&Save" : "&Open", IDOK, 146, 150, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
      {WC_BUTTON, "Cancel", IDCANCEL, 203, 150, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
  };
  return dialog;
}

}  // namespace

bool GetFileName(const FileDialogRequest& request, std::string& path) {
  FileDialogHandler answer;
  {
    std::lock_guard<std::mutex> hold(fileHandlerLock);
    answer = fileHandler;
  }
  if (answer) return answer(request, path);
  Asked asked{&request, StartFolder(request), {}};
  if (DialogBoxIndirect(FileTemplate(request), request.owner, FileProc, reinterpret_cast<LPARAM>(&asked)) != IDOK)
    return false;
  path = asked.path;
  TookFileIn(std::filesystem::path(path).parent_path());
  return true;
}

FileDialogHandler SetFileDialogHandler(FileDialogHandler handler) {
  std::lock_guard<std::mutex> hold(fileHandlerLock);
  std::swap(fileHandler, handler);
  return handler;
}

}  // namespace winlite
