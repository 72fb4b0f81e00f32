// segmentpath.h - segment paths: splitting, name rules and resolution to a stored segment
#pragma once

#include "basetypes/dstring.h"
#include "basetypes/exstate.h"

class ConditionList;
class KessSegEditAdmin;

// A path split at its first back slash, else its first slash: the folder before it and the
// upper-cased name after it.
struct SegmentPath {
  Dstring folder;
  Dstring name;
  char separator = '/';
  bool stored = false;  // a folder of stored segments (not Analyzer or Unrolled)
};

// Splits and checks the folder and the name's characters; 2 with a condition.
ExState SplitSegmentPath(const Dstring& path, SegmentPath& split, ConditionList& conditions);
// A letter, then letters, digits and ". ^ - _"; 2 with a condition.
ExState CheckSegmentNameSyntax(const Dstring& name, ConditionList& conditions);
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
ExState ResolveSegmentPath(const KessSegEditAdmin& admin, const Dstring& path,
                           ResolvedSegment& resolved, ConditionList& conditions);
