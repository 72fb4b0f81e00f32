// filepickcatalog.h - what the mass-memory file picker shows, without its window: the roots a
// mode offers, the path it stands in, the filter it applies, one directory level as the
// instrument lists it and the order of its entries
#pragma once

#include <vector>

#include "basetypes/dstring.h"
#include "basetypes/dstringlist.h"
#include "segments/filepickdata.h"

class ConditionList;

// The roots that fit the mode among names, each with a trailing "/" ("/" stays as it is). Modes
// 9 to 11 take "Unrolled/" too when unrolled is set.
DstringList FitPickRoots(FilePickMode mode, const DstringList& names, bool unrolled);
// The mode's roots: the instrument's drives for modes 0, 1, 2, 7 and 8 (one "MMEM:LIST? \"\""),
// else the mode's fixed list; "Unrolled" comes from the environment.
int ReadPickRoots(FilePickMode mode, DstringList& roots, ConditionList& conditions);
// "/" when the roots hold it, else "C:/".
Dstring DefaultPickRoot(const DstringList& roots);

// The directory the picker stands in: component 0 is the root (ending in "/"), the others are
// the directory names below it.
//   FilePickPath path;
//   path.Start("c:\\data\\sub", roots);  // C:/, data, sub
//   path.FullPath("x");                  // "C:/data/sub/x"
class FilePickPath {
public:
  // Splits the initial path (backslashes allowed); a root that is not among the roots gives way
  // to the default root, the other components stay.
  void Start(const Dstring& initialPath, const DstringList& roots);
  // The default root alone.
  void Reset(const DstringList& roots);
  void Enter(const Dstring& name) { mComponents.append(name); }
  // Removes the last component unless only the root is left; false then.
  bool Up();
  const DstringList& Components() const { return mComponents; }
  // The root followed by the other components, "/" between them.
  Dstring Current() const;
  // The current path without trailing slashes, "/" and the name.
  Dstring FullPath(const Dstring& name) const;

private:
  DstringList mComponents;
};

// The file patterns the picker shows: "(label)  *.set;*.seq" admits directories and the files
// whose whole names match one pattern; "?" stands for at most one character. A pattern that
// does not compile is replaced by "*.*".
class FilePickFilter {
public:
  void Set(const Dstring& filterText);
  bool Admits(const CFileInfo& entry) const;
  const DstringList& Expressions() const { return mExpressions; }

private:
  DstringList mExpressions;
};

// Lists the directory: one "MMEM:LIST?" and one "MMEM:INF?" per name ("." and ".." skipped),
// the entries the filter admits appended in the listed order. A failing node query ends the
// listing with its error; the entries read before it stay.
int ListPickDirectory(const FilePickPath& path, const FilePickFilter& filter, std::vector<CFileInfo>& entries,
                      ConditionList& conditions);
// Whether the instrument knows the full path; the query's conditions are dropped.
bool PickPathExists(const Dstring& fullPath);
// The picker's order: kind first, ascending; within a kind by the column (1 type label, 2 name,
// 3 none, 4 size, 5 and 6 date), reversed when asked.
bool PickEntryBefore(const CFileInfo& a, const CFileInfo& b, int column, bool reverse);

// What the picker writes into the caller's record.
//   PickSelection(record, path, {"A", "B"}, nameField);  // list: dir/A[, dir/B]; field "A;B"
//   if (PickOverwriteAsked(record, path, nameField)) ...  // mode 1 on an existing name
//   PickConfirmOk(record, path, nameField);
// The selected names (in the tree's order) replace the filename list: only the first in
// selection mode 0, all of them otherwise; the name field gets them joined with ";".
void PickSelection(FilePickData& record, const FilePickPath& path, const std::vector<Dstring>& selected,
                   Dstring& nameField);
// The OK button: an empty list gets the full path of the name field's text; the save filename
// becomes that path (with one entry or none) or the first entry; the initial path becomes the
// current path.
void PickConfirmOk(FilePickData& record, const FilePickPath& path, const Dstring& nameField);
// A double click on a node that is no container: the save filename is the name field's path.
void PickConfirmNode(FilePickData& record, const FilePickPath& path, const Dstring& nameField);
// Key 7 or 8 in the name field on a text without "*" or "?": the filename list and the save
// filename become its full path. False (nothing written) for a text that is a custom filter.
bool PickTypedName(FilePickData& record, const FilePickPath& path, const Dstring& nameField);
// Whether the overwrite question is due: mode 1 only, when the instrument has the full path.
bool PickOverwriteAsked(const FilePickData& record, const FilePickPath& path, const Dstring& nameField);
// Whether a double click on the kind opens it as a directory.
bool PickContainer(OBJ_TYPE type);

// One element of the roots combo: a root, or below the current root one further path component.
struct PickRootElement {
  Dstring text;
  const char* icon;  // "icoDrive", "icoFolderSm" or "icoFolderOpen" (the last component)
  int indent;        // pixels: 0 for a root, 10 per component level
};
// The roots with the current path's components directly after the current root.
std::vector<PickRootElement> PickRootElements(const DstringList& roots, const FilePickPath& path);
