// filepickdialog.h - the modal mass-memory file picker: one directory level of the instrument's
// mass memory at a time, the roots and path above it, the name and filter below
#pragma once

#include <vector>

#include "oikit/ndwin.h"
#include "segments/filepickcatalog.h"

class ConditionList;
class NDRes;
class NDTViewNode;

// A caller fills the record and reads the chosen paths back from it.
//   FilePickData record;
//   record.SetMode(FP_OPEN_SEGMENT);
//   if (FilepickFilePick::LoadProcess(&record) == 0 && record.GetNumFilenames() != 0) ...
class FilepickFilePick : public NDWin {
public:
  explicit FilepickFilePick(FilePickData* record);
  // 0 confirmed (or the set-up failed, its error shown unless -19), 1 cancelled.
  static unsigned LoadProcess(FilePickData* record);

  // The start-up: roots, path, first listing (falling back to the default root), the combos,
  // the name field and the mode's labels.
  int InitTree(ConditionList& conditions);
  const FilePickPath& Path() const { return mPath; }
  const std::vector<CFileInfo>& Entries() const { return mEntries; }

  // What the tree, the buttons and the combos report.
  void NodeClicked();
  void NodeDoubleClicked(NDTViewNode* node);
  void HitBOk();
  void HitIButUpDir();
  void EltSelectedCBoxDrives(int index);
  void EltSelectedCBoxFilter(int index);
  // The roots combo's edit field shows the current path with backslashes.
  void ShowCurrentPath();
  // A click on the title of a column (0 to 6): that column sorts, again the other way.
  void TitleClicked(int column);
  // The view buttons: the icon view (kit view type 1) or the list view (3).
  void HitIAreaIcons();
  void HitIAreaList();
  int ViewType() const { return mViewType; }
  // Keys 7 and 8 in the name field: a pattern becomes the custom filter, a name the chosen
  // path (8 then confirms). 1 when the key was one of them, 0 for the field's own handling.
  int NfyKeyCircSTEdFilename(int key);
  // The sort column (1 to 7) and whether it runs the other way.
  int SortColumn() const { return mSortColumn; }
  bool Reversed() const { return mReverse; }

private:
  // The roots of the record's mode, those that fit it (the instrument's drives or a fixed list).
  int GetDriveNames(ConditionList& conditions);
  int DisplayDir(ConditionList& conditions);
  // Lists again; a failure is shown (not -19) and the dialog stays as it is.
  void Relist();
  void FillCBoxDrives();
  void FillCBoxFilter();
  void SetModeLabels();
  Dstring NameField() const;
  void SetNameField(const Dstring& text);
  // The overwrite question; false when the user keeps the dialog open.
  bool OverwriteConfirmed();
  // Orders the tree's nodes by kind, then by the sort column.
  void SortNodes();
  // A change of view empties the chosen names and the name field and unselects every node.
  void ChangeView(int viewType);
  void ShowViewButtons();

  FilePickData* mRecord;
  DstringList mRoots;
  FilePickPath mPath;
  FilePickFilter mFilter;
  std::vector<CFileInfo> mEntries;
  std::vector<PickRootElement> mRootElements;
  int mSortColumn = 2;
  int mPreviousColumn = 2;
  bool mReverse = false;
  int mViewType = 1;
};
