// segmentpath.cpp - segment paths: splitting, name rules and resolution to a stored segment
#include "segments/editor/segmentpath.h"

#include <cstring>

#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "rigmodel/kesssegeditadmin.h"
#include "settingsdb/kessdbinterface.h"

namespace {

ExState RefusePathFolder(const Dstring& folder, ConditionList& conditions) {
  ConditionListLoader loader(conditions);
  loader.ConditionToken("VECTOR_EDITOR_ERROR_IN_SEGMENT_PATH");
  loader.ConditionArgument(folder);
  loader.ConditionDone();
  return 2;
}

bool IsSegmentNameCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
         c == '.' || c == '^' || c == '-' || c == '_';
}

// True when the database or an open editor has the segment.
bool SegmentStoredOrOpen(const KessSegEditAdmin& admin, const Dstring& name, const Dstring& folder) {
  KESS_DBInterface* database = KessSegEditAdmin::GetDbInterface();
  return (database != nullptr && database->ObjectExists(name, folder, 1) != 0) ||
         admin.FindEditor(name, folder) != 0;
}

}  // namespace

ExState KessSegEditAdmin::CheckNameCharacters(const Dstring& name, ConditionList& conditions) {
  if (std::strpbrk(name.c_str(), "\\/") == nullptr) return 0;
  ConditionListLoader loader(conditions);
  loader.ConditionToken("VECTOR_EDITOR_ERROR_IN_SEGMENT_NAME_INV_CHR");
  loader.ConditionArgument(name);
  loader.ConditionArgument("\\ /");
  loader.ConditionDone();
  return 2;
}

ExState KessSegEditAdmin::SplitPath(const Dstring& path, SegmentPath& split,
                                    ConditionList& conditions) {
  const char* text = path.c_str();
  const char* separator = std::strchr(text, '\\');
  if (separator == nullptr) separator = std::strchr(text, '/');
  if (separator == nullptr) return RefusePathFolder(Dstring(), conditions);
  split.separator = *separator;
  split.folder = Dstring(text, static_cast<unsigned long>(separator - text));
  if (separator == text) split.folder = Dstring();
  split.name = Dstring(separator + 1);
  split.name.toUpper();
  if (CheckNameCharacters(split.name, conditions) >= 2) return 2;
  if (split.folder == "LocalSegments" || split.folder == "Segments") {
    split.stored = true;
  } else if (split.folder == "GlobalSegments") {
    split.stored = true;
    split.folder = Dstring();
  } else if (split.folder == "Unrolled" || split.folder == "Analyzer") {
    split.stored = false;
  } else {
    return RefusePathFolder(split.folder, conditions);
  }
  return 0;
}

ExState KessSegEditAdmin::CheckNameSyntax(const Dstring& name, ConditionList& conditions) {
  bool sound = true;
  for (unsigned long i = 0; i < name.length() && sound; ++i) {
    const char c = name[i];
    sound = i == 0 ? (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') : IsSegmentNameCharacter(c);
  }
  if (sound) return 0;
  ConditionListLoader loader(conditions);
  loader.ConditionToken("VECTOR_EDITOR_ERROR_IN_SEGMENT_NAME_DEF");
  loader.ConditionArgument(name);
  loader.ConditionDone();
  return 2;
}

ExState StoredSegmentFolder(const Dstring& path, bool checkNameSyntax, SegmentPath& split,
                            ConditionList& conditions) {
  ExState state = KessSegEditAdmin::SplitPath(path, split, conditions);
  if (state < 2 && checkNameSyntax) state = KessSegEditAdmin::CheckNameSyntax(split.name, conditions);
  if (state >= 2) return state;
  ConditionListLoader loader(conditions);
  if (split.folder == "Analyzer") {
    loader.ConditionToken("VECTOR_EDITOR_UNKNOWN_ANALYSER_OP");
  } else if (split.folder == "Unrolled") {
    loader.ConditionToken("VECTOR_EDITOR_UNKNOWN_UNROLLED_OP");
  } else if (split.folder == "Segments") {
    return RefusePathFolder(split.folder, conditions);
  } else if (checkNameSyntax && split.name.length() == 0) {
    // The database keeps no segment without a name.
    loader.ConditionToken("VECTOR_EDITOR_ERROR_IN_SEGMENT_NAME");
  } else {
    if (split.folder == "LocalSegments") split.folder = KessSegEditAdmin::GetSettingName();
    split.storedFolder = split.folder;
    split.folder.toUpper();
    return 0;
  }
  loader.ConditionDone();
  return 2;
}

ExState KessSegEditAdmin::ResolvePath(const Dstring& path, ResolvedSegment& resolved,
                                      ConditionList& conditions) const {
  SegmentPath& split = resolved.path;
  resolved.exists = false;
  if (std::strpbrk(path.c_str(), "\\/") == nullptr) {
    split.folder = "Segments";
    split.name = path;
    split.name.toUpper();
    split.stored = true;
  } else {
    const ExState state = SplitPath(path, split, conditions);
    if (state >= 2 || !split.stored) return state;
  }
  if (split.name.length() == 0) {
    ConditionListLoader loader(conditions);
    loader.ConditionToken("VECTOR_EDITOR_ERROR_IN_SEGMENT_NAME");
    loader.ConditionDone();
    return 2;
  }
  const char* prefix = "LocalSegments";
  if (split.folder == "Segments" || split.folder == "LocalSegments") {
    const Dstring setting = KessSegEditAdmin::GetSettingName();
    resolved.exists = SegmentStoredOrOpen(*this, split.name, setting);
    if (resolved.exists || split.folder == "LocalSegments") split.folder = setting;
  }
  if (!resolved.exists && split.folder == "Segments") split.folder = Dstring();
  if (!resolved.exists && split.folder.length() == 0) {
    resolved.exists = SegmentStoredOrOpen(*this, split.name, split.folder);
    prefix = "GlobalSegments";
  }
  resolved.resolvedPath = prefix;
  resolved.resolvedPath += split.separator;
  resolved.resolvedPath += split.name;
  return 0;
}
