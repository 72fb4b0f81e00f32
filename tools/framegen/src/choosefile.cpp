// choosefile.cpp - the file dialog of payload and generator segment files
#include "framegen/choosefile.h"

#include <filesystem>

#include "winlite/filedialog.h"

bool ChooseFile(int kind, std::string& path, std::string& title, bool open, winlite::HWND owner) {
  winlite::FileDialogRequest request;
  request.owner = owner;
  request.save = !open;
  if (kind == kPayloadFileKind)
    request.filters = {{"Binary Files (*.bin)", "*.bin"}, {"Hex Files (*.dat)", "*.dat"}, {"All Files (*.*)", "*.*"}};
  else
    request.filters = {{"Generator Segment Files (*.seg)", "*.seg"}, {"All Files (*.*)", "*.*"}};
  request.flags = winlite::OFN_HIDEREADONLY | winlite::OFN_OVERWRITEPROMPT;
  std::string chosen;
  if (!winlite::GetFileName(request, chosen) || chosen.empty()) return false;
  // Only a segment file takes the default extension: a payload file is read as it is named.
  if (kind == kSegmentFileKind && !std::filesystem::path(chosen).has_extension()) chosen += ".seg";
  path = chosen;
  title = std::filesystem::path(chosen).stem().string();
  return true;
}
