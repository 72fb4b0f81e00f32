// savefiledialog.cpp - the main program's save and open dialogs for its workspace and
// measurement files
#include "workspacemodel/qzSaveFileDialog.h"

#include "com/bstr.h"
#include "com/variant.h"
#include "framework/qzPreferenceDefinition.h"
#include "mfclite/cwnd.h"
#include "winlite/filedialog.h"
#include "winlite/window.h"

// Gives an empty string when the preference holds something other than a string.
std::string DefaultSaveDirectory() {
  VARIANT folder;
  VariantInit(&folder);
  ReadVariantOrDefault(folder, PrefDefaultSaveDirectory);
  std::string text = folder.vt == VT_BSTR ? com::Utf8FromBstr(folder.bstrVal) : std::string();
  // The text is already a separate UTF-8 copy, so the variant and its string can be freed here.
  VariantClear(&folder);
  return text;
}

namespace {

// The dialog is over the top window of the focus (the frame, or a sheet that asks), else over
// the main window.
winlite::HWND DialogOwner() {
  // GetFocus gives null when no window of the calling thread has the keyboard focus; the main
  // window then becomes the owner.
  const winlite::HWND focus = winlite::GetFocus();
  return focus ? winlite::GetAncestor(focus) : mfclite::AfxGetMainHwnd();
}

bool AskFileName(bool save, const std::string& name, const std::string& dialogTitle,
                 const std::vector<std::pair<std::string, std::string>>& filters, const std::string& extension,
                 std::string& path) {
  winlite::FileDialogRequest request;
  request.owner = DialogOwner();
  request.save = save;
  request.title = dialogTitle;
  request.filters = filters;
  // Only a save asks before an existing file is overwritten; both dialogs demand an existing
  // folder.
  request.flags = winlite::OFN_HIDEREADONLY | winlite::OFN_PATHMUSTEXIST | (save ? winlite::OFN_OVERWRITEPROMPT : 0);
  request.fileName = name;
  request.initialFolder = DefaultSaveDirectory();
  request.defaultExtension = extension;
  return winlite::GetFileName(request, path);
}

}  // namespace

bool AskSaveFileName(const std::string& title, const std::string& dialogTitle,
                     const std::vector<std::pair<std::string, std::string>>& filters, const std::string& extension,
                     std::string& path) {
  return AskFileName(true, title.substr(0, title.find_first_of("#%;/\\")), dialogTitle, filters, extension, path);
}

// The name is proposed as given, without the cut that AskSaveFileName makes.
bool AskOpenFileName(const std::string& name, const std::string& dialogTitle,
                     const std::vector<std::pair<std::string, std::string>>& filters, const std::string& extension,
                     std::string& path) {
  return AskFileName(false, name, dialogTitle, filters, extension, path);
}
