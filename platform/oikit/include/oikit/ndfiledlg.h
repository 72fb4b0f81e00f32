// ndfiledlg.h - the kit's file dialog: one file name from a folder
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "oikit/ndfilefilter.h"

class NDWin;
class NDCBox;
class NDLBox;
class NDSTEd;
class NDTArea;

// A modal dialog that asks for one file name: a prompt, the folder, its entries (folders
// first, marked with a trailing '/', then the files that match the chosen filter), the name
// field with the default entry, a filter box and the OK and Cancel buttons. A double click
// or OK on a folder enters it; OK with a file name ends the dialog with the full path. A
// folder that cannot be read shows the reason in the dialog's error line.
//   NDFileDlg dlg("Load setting", "Load", "/data", {{"*.set", "Settings (*.set)", ""}, {"*", "", ""}}, "last.set");
//   std::string path;
//   if (dlg.Run(path)) Load(path);
class NDFileDlg {
public:
  NDFileDlg(const char* prompt, const char* okLabel, const std::string& folder,
            const std::vector<NDFileFilter>& filters, const char* defaultEntry);
  ~NDFileDlg();
  NDFileDlg(const NDFileDlg&) = delete;
  NDFileDlg& operator=(const NDFileDlg&) = delete;
  // Runs the dialog: 1 with the chosen path, 0 when cancelled or closed.
  int Run(std::string& path);
  // With must-exist a file name that does not exist is refused on the error line.
  void SetMustExist(bool mustExist) { mMustExist = mustExist; }
  // Lists a folder; false (and the error line) when it cannot be read.
  bool ShowFolder(const std::string& folder);
  const std::string& GetFolder() const { return mFolder; }
  const std::string& GetError() const { return mError; }
  // The entries shown, in order.
  std::vector<std::string> GetEntries() const;
  // The filter box's labels (descriptions, or patterns), in order.
  std::vector<std::string> GetFilterLabels() const;
  NDWin* GetWin() const { return mWin.get(); }

private:
  // OK: enters a folder, or ends the run with the named file.
  void Accept();
  void Relist();
  std::unique_ptr<NDWin> mWin;
  NDTArea* mFolderLine = nullptr;
  NDTArea* mErrorLine = nullptr;
  NDLBox* mList = nullptr;
  NDSTEd* mName = nullptr;
  NDCBox* mFilter = nullptr;
  std::vector<NDFileFilter> mFilters;
  std::string mFolder;
  std::string mError;
  std::string mChosen;
  bool mMustExist = false;
};
