// filedialog.h - the open and save file dialogs, and the handler that answers them (in tests)
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "winlite/types.h"

namespace winlite {

constexpr DWORD OFN_HIDEREADONLY = 0x0004;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x0002;
constexpr DWORD OFN_PATHMUSTEXIST = 0x0800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x1000;

struct FileDialogRequest {
  HWND owner = nullptr;
  bool save = false;
  std::string title;
  // Pairs of a description ("Log Files (*.log)") and its pattern ("*.log").
  std::vector<std::pair<std::string, std::string>> filters;
  DWORD flags = 0;
  // The name proposed in the name field, the folder a relative name lies in (empty: the current
  // directory) and the extension given to a name without one (without the dot).
  std::string fileName;
  std::string initialFolder;
  std::string defaultExtension;
};

// Asks for a file; false on cancel. The dialog lists the current folder (at first the initial
// one, else the current directory; as the desktop's dialogs do, the folder the user last took a
// file from when the initial folder is none or the one the program's first dialog was given): "..", its folders and its files of the type chosen from the
// filters. A double click or Enter on a folder, or its name typed and OK, enters it; a click on a
// file names it, a double click takes it. A relative name lies in the current folder. With
// OFN_OVERWRITEPROMPT a save dialog asks before it names a file that exists; with
// OFN_PATHMUSTEXIST it refuses (with a message) a name in a folder that does not, with
// OFN_FILEMUSTEXIST a name of no existing file. With a handler
// installed the handler answers instead (its path as it stands), and no dialog is shown.
bool GetFileName(const FileDialogRequest& request, std::string& path);

using FileDialogHandler = std::function<bool(const FileDialogRequest&, std::string& path)>;
// Installs the handler for every thread; returns the one it replaces (empty: dialogs are shown).
FileDialogHandler SetFileDialogHandler(FileDialogHandler handler);

}  // namespace winlite
