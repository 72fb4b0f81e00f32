// exportdestination.cpp - the export dialog's checks of a file destination
#include "qzframework/pages/qzMeasExportDestination.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "com/bstr.h"
#include "mfclite/cfile.h"
#include "winlite/filedialog.h"
#include "winlite/msgbox.h"

namespace {

// The folder of the file's full path, with its closing '/'.
std::string FolderOf(const std::string& path) {
  char full[PATH_MAX];
  // realpath follows symbolic links, so the folder is the one the file really lies in; if it
  // fails, the path is used as given. "/data/out.txt" gives "/data/".
  const std::string resolved = ::realpath(path.c_str(), full) != nullptr ? full : path;
  const std::size_t slash = resolved.rfind('/');
  return slash == std::string::npos ? "./" : resolved.substr(0, slash + 1);
}

}  // namespace

// A name with a '/' is kept. Otherwise "out.txt" with the help file "/app/help/a.chm" gives
// "/app/help/out.txt".
std::string QzExportFileInDefaultFolder(const std::string& fileName, const std::string& helpFilePath) {
  if (fileName.find('/') != std::string::npos) return fileName;
  const std::size_t slash = helpFilePath.rfind('/');
  return slash == std::string::npos ? fileName : helpFilePath.substr(0, slash + 1) + fileName;
}

bool QzExportFileAccepted(const std::string& path, const QzDiskSpaceCheck& check, winlite::HWND owner) {
  const bool existed = ::access(path.c_str(), F_OK) == 0;
  std::string folder;
  {
    mfclite::CFile file;
    mfclite::CFileException::Cause cause = mfclite::CFileException::none;
    // Opening for writing is the test of the path; modeNoTruncate keeps the contents of a file
    // that is already there.
    if (!file.Open(path, mfclite::CFile::modeCreate | mfclite::CFile::modeNoTruncate | mfclite::CFile::modeWrite,
                   &cause)) {
      const mfclite::CFileException error(cause, path, errno);
      winlite::MessageBox(owner, error.what(), "", winlite::MB_OK | winlite::MB_ICONWARNING);
      return false;
    }
    // Asked while the file exists, since realpath fails on a missing file and a file created by
    // this trial is removed just below.
    folder = FolderOf(path);
  }
  if (!existed) std::remove(path.c_str());
  double required = 0;
  double available = 0;
  VARIANT_BOOL enough = VARIANT_FALSE;
  BSTR root = com::BstrFromUtf8(folder);
  const HRESULT result = check(root, &required, &available, &enough);
  SysFreeString(root);
  // E_NOTIMPL means that free space cannot be told, and the file is then accepted.
  return result == E_NOTIMPL || (SUCCEEDED(result) && enough == VARIANT_TRUE);
}

bool QzChooseTextFile(winlite::HWND owner, std::string& path) {
  winlite::FileDialogRequest request;
  request.owner = owner;
  request.save = true;
  request.filters = {{"Text(*.txt)", "*.txt"}};
  request.flags = winlite::OFN_HIDEREADONLY | winlite::OFN_OVERWRITEPROMPT | winlite::OFN_PATHMUSTEXIST;
  std::string chosen = path;
  if (!winlite::GetFileName(request, chosen)) return false;
  // The search starts after the last '/', or at 0 without one, as npos + 1 wraps to 0: "/a.b/out"
  // becomes "/a.b/out.txt".
  if (chosen.find('.', chosen.rfind('/') + 1) == std::string::npos) chosen += ".txt";
  path = chosen;
  return true;
}
