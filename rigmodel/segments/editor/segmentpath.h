// segmentpath.h - segment paths split and resolved, and the folder a path stores a segment in
#pragma once

#include "basetypes/dstring.h"
#include "basetypes/exstate.h"

class ConditionList;

// A path split at its first back slash, else its first slash: the folder before it and the
// upper-cased name after it (KessSegEditAdmin::SplitPath).
struct SegmentPath {
  Dstring folder;
  Dstring name;
  char separator = '/';
  bool stored = false;  // a folder of stored segments (not Analyzer or Unrolled)
  // The folder before it is upper-cased for the database: the setting's name as OPEN? files
  // its editors under (StoredSegmentFolder only).
  Dstring storedFolder;
};

// The database folder of a path that names where a segment is to be stored (CREate?, SAVE
// and DELete): the setting's folder for LocalSegments, "" for GlobalSegments; pseudo-segment
// folders and Segments are refused.
ExState StoredSegmentFolder(const Dstring& path, bool checkNameSyntax, SegmentPath& split,
                            ConditionList& conditions);

// A path resolved to a local segment of the current setting, else a global one.
struct ResolvedSegment {
  SegmentPath path;      // folder: the database folder when stored, else the path's folder
  Dstring resolvedPath;  // "LocalSegments/NAME" or "GlobalSegments/NAME"
  bool exists = false;
};
