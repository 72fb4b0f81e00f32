// filedialog.cpp - the file dialog: a name field with the filters shown, or the tests' handler
#include <filesystem>
#include <mutex>

#include "winlite/controls.h"
#include "winlite/dialog.h"
#include "winlite/filedialog.h"
#include "winlite/msgbox.h"
#include "winlite/window.h"

namespace winlite {

namespace {

std::mutex fileHandlerLock;
FileDialogHandler fileHandler;

constexpr int kNameField = 100;

struct Asked {
  const FileDialogRequest* request;
  std::string path;
};

std::intptr_t FileProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    SetWindowData(hwnd, reinterpret_cast<void*>(lParam));
    SetDlgItemText(hwnd, kNameField, reinterpret_cast<Asked*>(lParam)->request->fileName);
    return 1;
  }
  if (message != WM_COMMAND) return 0;
  auto* asked = static_cast<Asked*>(GetWindowData(hwnd));
  const int id = LOWORD(wParam);
  if (id == IDCANCEL) return EndDialog(hwnd, IDCANCEL);
  if (id != IDOK) return 0;
  const std::string name = GetDlgItemText(hwnd, kNameField);
  if (name.empty()) return 1;
  const FileDialogRequest& request = *asked->request;
  std::filesystem::path path = request.initialFolder.empty() ? std::filesystem::absolute(name)
                                                             : std::filesystem::path(request.initialFolder) / name;
  if (!path.has_extension() && !request.defaultExtension.empty()) path += "." + request.defaultExtension;
  if ((request.flags & OFN_PATHMUSTEXIST) && !std::filesystem::is_directory(path.parent_path())) {
    MessageBox(hwnd, path.string() + "\nPath does not exist.\nCheck the path and try again.", request.title,
               MB_OK | MB_ICONWARNING);
    return 1;
  }
  if ((request.flags & OFN_FILEMUSTEXIST) && !std::filesystem::is_regular_file(path)) {
    MessageBox(hwnd, path.filename().string() + "\nFile not found.\nCheck the file name and try again.", request.title,
               MB_OK | MB_ICONWARNING);
    return 1;
  }
  if (request.save && (request.flags & OFN_OVERWRITEPROMPT) && std::filesystem::exists(path) &&
      MessageBox(hwnd, path.filename().string() + " already exists.\nDo you want to replace it?", request.title,
                 MB_YESNO | MB_ICONWARNING) != IDYES)
    return 1;
  asked->path = path.string();
  return EndDialog(hwnd, IDOK);
}

DialogTemplate FileTemplate(const FileDialogRequest& request) {
  std::string types;
  for (const auto& filter : request.filters) types += (types.empty() ? "" : "; ") + filter.first;
  DialogTemplate dialog;
  dialog.caption = request.title.empty() ? (request.save ? "Save As" : "Open") : request.title;
  dialog.cx = 260;
  dialog.cy = 62;
  dialog.items = {
      {WC_STATIC, "File &name:", -1, 7, 9, 40, 8, SS_LEFT},
      {WC_EDIT, "", kNameField, 50, 7, 203, 12, ES_AUTOHSCROLL | WS_TABSTOP},
      {WC_STATIC, "Files of type: " + types, -1, 7, 25, 246, 8, SS_LEFT},
      {WC_BUTTON, request.save ? "&Save" : "&Open", IDOK, 146, 41, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
      {WC_BUTTON, "Cancel", IDCANCEL, 203, 41, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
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
  Asked asked{&request, {}};
  if (DialogBoxIndirect(FileTemplate(request), request.owner, FileProc, reinterpret_cast<LPARAM>(&asked)) != IDOK)
    return false;
  path = asked.path;
  return true;
}

FileDialogHandler SetFileDialogHandler(FileDialogHandler handler) {
  std::lock_guard<std::mutex> hold(fileHandlerLock);
  std::swap(fileHandler, handler);
  return handler;
}

}  // namespace winlite
