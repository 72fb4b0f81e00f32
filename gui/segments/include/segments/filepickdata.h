// filepickdata.h - what a caller tells the mass-memory file picker and what it hands back, and
// one entry of the picker's tree as the instrument reports it
#pragma once

#include "basetypes/dstring.h"
#include "basetypes/dstringlist.h"

// 0 open a file, 1 save a file, 2 delete a file, 3 select, 4 open, 5 save, 6 delete, 7 import,
// 8 export a setting, 9 select, 10 open, 11 open (analyzer memories too), 12 save, 13 delete a
// segment.
enum FilePickMode : int {
  FP_OPEN_FILE = 0, FP_SAVE_FILE, FP_DELETE_FILE, FP_SELECT_SETTING, FP_OPEN_SETTING, FP_SAVE_SETTING,
  FP_DELETE_SETTING, FP_IMPORT_SETTING, FP_EXPORT_SETTING, FP_SELECT_SEGMENT, FP_OPEN_SEGMENT,
  FP_OPEN_SEGMENT_OR_ANALYZER, FP_SAVE_SEGMENT, FP_DELETE_SEGMENT
};
// 0: only the first selected entry is taken; any other value: every selected entry.
enum FP_SELECT_MODE : int { FP_SELECT_SINGLE = 0, FP_SELECT_MULTIPLE = 1 };

// A copyable value the caller owns; the picker fills the save file name, the file names and the
// directory the user ended in (the initial path).
//   FilePickData record;
//   record.SetInitialPath("GlobalSegments");
//   record.SetFilter("(Segments)  *");
//   record.SetMode(FP_OPEN_SEGMENT);
class FilePickData {
public:
  const Dstring& GetSaveFilename() const { return mSaveFilename; }
  void SetSaveFilename(const Dstring& name) { mSaveFilename = name; }
  const Dstring& GetInitialPath() const { return mInitialPath; }
  void SetInitialPath(const Dstring& path) { mInitialPath = path; }
  unsigned long GetNumFilters() const { return mFilters.length(); }
  // The index-th filter from 0; empty past the end.
  const Dstring& GetFilter(unsigned long index) const;
  void SetFilter(const char* filter) { mFilters.append(filter); }  // appends one
  void ClearFilenameList();
  unsigned long GetNumFilenames() const { return mFilenames.length(); }
  const Dstring& GetFilename(unsigned long index) const;  // empty past the end
  void AddFilename(const char* name) { mFilenames.append(name); }
  FilePickMode GetMode() const { return mMode; }
  void SetMode(FilePickMode mode) { mMode = mode; }
  FP_SELECT_MODE GetSelectionMode() const { return mSelectionMode; }
  void SetSelectionMode(FP_SELECT_MODE mode) { mSelectionMode = mode; }

private:
  Dstring mSaveFilename;
  Dstring mInitialPath;
  DstringList mFilters;
  DstringList mFilenames;
  FilePickMode mMode = FP_OPEN_FILE;
  FP_SELECT_MODE mSelectionMode = FP_SELECT_SINGLE;
};

// 0 unknown, 1 database root, 2 database directory, 3 database object, 4 drive, 5 directory,
// 6 file, 7 analyzer root, 8 analyzer object.
enum OBJ_TYPE : int {
  OBJ_UNKNOWN = 0, OBJ_DBROOT, OBJ_DBDIR, OBJ_DBOBJECT, OBJ_DRIVE, OBJ_DIR, OBJ_FILE, OBJ_ANALYZERROOT,
  OBJ_ANALYZEROBJECT
};

class CFileInfo {
public:
  const Dstring& GetItemIconName() const { return mIconName; }
  void SetItemIconName(const Dstring& name) { mIconName = name; }
  const Dstring& GetItemName() const { return mName; }
  void SetItemName(const Dstring& name) { mName = name; }
  OBJ_TYPE GetItemType() const { return mType; }
  void SetItemType(OBJ_TYPE type) { mType = type; }
  const Dstring& GetItemAttrib() const { return mAttributes; }
  void SetItemAttrib(const Dstring& attributes) { mAttributes = attributes; }
  unsigned long GetItemSize() const { return mSize; }
  void SetItemSize(unsigned long size) { mSize = size; }
  long GetItemDate() const { return mDate; }
  void SetItemDate(long date) { mDate = date; }
  const Dstring& GetDBClass() const { return mDBClass; }
  void SetDBClass(const Dstring& dbClass) { mDBClass = dbClass; }
  // The kind named by the instrument's type word ("DBROOT" ... "ANALYZEROBJECT"); 0 for others.
  static OBJ_TYPE TypeOfWord(const Dstring& word);

private:
  Dstring mIconName;
  Dstring mName;
  OBJ_TYPE mType = OBJ_UNKNOWN;
  Dstring mAttributes;
  unsigned long mSize = 0;
  long mDate = 0;
  Dstring mDBClass;
};
