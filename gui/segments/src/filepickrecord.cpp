// filepickrecord.cpp - what the picker's selection and confirmations write into the caller's record
#include <cstring>

#include "segments/filepickcatalog.h"

void PickSelection(FilePickData& record, const FilePickPath& path, const std::vector<Dstring>& selected,
                   Dstring& nameField) {
  record.ClearFilenameList();
  nameField = "";
  for (const Dstring& name : selected) {
    record.AddFilename(path.FullPath(name).c_str());
    nameField = nameField.length() == 0 ? name : nameField + ";" + name;
    if (record.GetSelectionMode() == FP_SELECT_SINGLE) break;
  }
}

void PickConfirmOk(FilePickData& record, const FilePickPath& path, const Dstring& nameField) {
  const Dstring typed = path.FullPath(nameField);
  if (record.GetNumFilenames() == 0) record.AddFilename(typed.c_str());
  record.SetSaveFilename(record.GetNumFilenames() == 1 ? typed : record.GetFilename(0));
  record.SetInitialPath(path.Current());
}

void PickConfirmNode(FilePickData& record, const FilePickPath& path, const Dstring& nameField) {
  record.SetSaveFilename(path.FullPath(nameField));
}

bool PickTypedName(FilePickData& record, const FilePickPath& path, const Dstring& nameField) {
  if (std::strpbrk(nameField.c_str(), "*?") != nullptr) return false;
  record.ClearFilenameList();
  record.AddFilename(path.FullPath(nameField).c_str());
  record.SetSaveFilename(path.FullPath(nameField));
  return true;
}

bool PickOverwriteAsked(const FilePickData& record, const FilePickPath& path, const Dstring& nameField) {
  return record.GetMode() == FP_SAVE_FILE && PickPathExists(path.FullPath(nameField));
}

bool PickContainer(OBJ_TYPE type) {
  return type == OBJ_UNKNOWN || type == OBJ_DBROOT || type == OBJ_DBDIR || type == OBJ_DIR ||
         type == OBJ_ANALYZERROOT;
}
