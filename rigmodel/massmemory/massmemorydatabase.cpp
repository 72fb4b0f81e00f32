// massmemorydatabase.cpp - the database roots of the mass-memory name space and their catalog
#include <cstdlib>
#include <string_view>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "basetypes/dstringlist.h"
#include "rigmodel/kesssegeditadmin.h"
#include "rigmodel/massmemory.h"
#include "sessions/instrument/propertyvalues.h"
#include "settingsdb/kessdbinterface.h"

namespace {

// Answers catalog and information queries for the roots that live in the database or the segment
// editor instead of on a drive. DatabaseRootOf picks the root from the start of a path, and the
// result selects the source: the editor for Analyzer and Unrolled, the database for the others.
// ListCatalog writes the names below a root, CatalogInfo the five fields that describe a root or
// one object. Both append to the caller's answer without the enclosing parentheses. The order of
// this array is the order in which the roots are listed.
const char* const kMassMemoryRoots[] = {"Settings",       "Segments", "LocalSegments",
                                        "GlobalSegments", "Analyzer", "Unrolled"};

// Unrolled exists only while an environment variable of that name is set, even to an empty value;
// the other roots are unconditional.
bool MassMemoryRootAvailable(const char* root) {
  return std::string_view(root) != "Unrolled" || std::getenv("Unrolled") != nullptr;
}

// The path after its root and one separator character.
Dstring RestOfPath(const Dstring& path, const Dstring& root) {
  // "Settings" and "Settings\" both leave nothing; "Settings\A" has 10 characters against 8 + 1
  // and leaves "A".
  if (path.length() <= root.length() + 1) return Dstring();
  return Dstring(path.c_str() + root.length() + 1);
}

bool IsEditorRoot(const Dstring& root) { return root == "Analyzer" || root == "Unrolled"; }

// The segment editor's analyzer or unrolled segments; none without a segment editor.
ExState EditorNames(const Dstring& root, KessSegEditAdmin* editor, DstringList& names,
                    ConditionList& conditions) {
  // State 0 with no names makes the root look empty instead of failing the query.
  if (editor == nullptr) return 0;
  return root == "Analyzer" ? editor->ListAnalyzerSegments(names, conditions)
                            : editor->ListUnrolledSegments(names, conditions);
}

// The names below a database root other than the segment editor's.
ExState CatalogNames(const Dstring& root, KESS_DBInterface& database, const Dstring& setting,
                     DstringList& names, ConditionList& conditions) {
  if (root == "Settings") return database.ListOfObjectNames(names, conditions);
  if (root == "GlobalSegments") return database.ListOfObjectNames(Dstring(), names, conditions);
  // The segments of the current setting come first. LocalSegments ends with them, and what remains
  // is Segments, which merges in the global ones.
  ExState state = database.ListOfObjectNames(setting, names, conditions);
  if (root == "LocalSegments" || state != 0) return state;
  DstringList globals;
  state = database.ListOfObjectNames(Dstring(), globals, conditions);
  // A global segment hidden by a local one of the same name is listed once: locals A, B and
  // globals B, C give A, B, C.
  for (unsigned long i = 0; i < globals.length(); ++i)
    if (MassMemoryDatabase::ListContains(names, globals[i]) == 0) names.append(globals[i]);
  return state;
}

// The two zeros stand where a drive entry has its modification time and size, so both kinds of
// answer have five fields.
void AppendInfoFields(Dstring& answer, const char* kind, const char* attributes,
                      const char* kindClass) {
  Dstring fields;
  fields.sprintf("\"%s\",0,0,\"%s\",\"%s\"", kind, attributes, kindClass);
  answer += fields;
}

}  // namespace

// The root must be followed by the end of the path or a separator: "Segments/A" matches,
// "SegmentsOld" does not. Case counts. MassMemoryNT compares the result with the literal
// "NoDataBaseRoot" to send a path to the drives, so both spellings must stay the same.
Dstring MassMemoryDatabase::DatabaseRootOf(const Dstring& path) const {
  const std::string_view text(path.c_str(), path.length());
  for (const char* root : kMassMemoryRoots) {
    const std::string_view name(root);
    if (!MassMemoryRootAvailable(root) || text.substr(0, name.size()) != name) continue;
    if (text.size() == name.size() || text[name.size()] == '\\' || text[name.size()] == '/')
      return root;
  }
  return "NoDataBaseRoot";
}

void MassMemoryDatabase::AppendCatalogRoots(Dstring& text) const {
  bool first = true;
  for (const char* root : kMassMemoryRoots) {
    if (!MassMemoryRootAvailable(root)) continue;
    if (!first) text += ",";
    text += "\"";
    text += root;
    text += "\"";
    first = false;
  }
}

int MassMemoryDatabase::ListContains(const DstringList& names, const Dstring& text) {
  for (unsigned long i = 0; i < names.length(); ++i)
    if (names[i] == text) return 1;
  return 0;
}

// The database is dereferenced for each root but Analyzer and Unrolled, so it must not be null
// there. Any nonzero state of the listing becomes 2.
ExState MassMemoryDatabase::ListCatalog(const Dstring& path, KESS_DBInterface* database,
                                        KessSegEditAdmin* editor, const Dstring& setting,
                                        Dstring& answer, ConditionList& conditions) {
  const Dstring root = DatabaseRootOf(path);
  DstringList names;
  const ExState listed = IsEditorRoot(root) ? EditorNames(root, editor, names, conditions)
                                            : CatalogNames(root, *database, setting, names, conditions);
  if (listed != 0) return 2;
  // The names below a root are flat, so a longer path can never be listed; the lookup only decides
  // whether the refusal says "not a directory" or "does not exist".
  const Dstring rest = RestOfPath(path, root);
  if (rest.length() != 0) {
    return Refuse(conditions, ListContains(names, rest) != 0
                                  ? "KESS_MMEM_PATH_COMPONENT_IS_NOT_A_DIRECTORY"
                                  : "KESS_MMEM_PATH_COMPONENT_DOES_NOT_EXIST");
  }
  for (unsigned long i = 0; i < names.length(); ++i) {
    if (i > 0) answer += ",";
    answer += "\"";
    answer += names[i];
    answer += "\"";
  }
  return 0;
}

ExState MassMemoryDatabase::CatalogInfo(const Dstring& path, KESS_DBInterface* database,
                                        KessSegEditAdmin* editor, const Dstring& setting,
                                        Dstring& answer, ConditionList& conditions) {
  const Dstring root = DatabaseRootOf(path);
  // Only the bare root matches. "Settings\" goes on with an empty name and is refused below as a
  // missing object.
  if (path == root) {
    AppendInfoFields(answer,
                     root == "Analyzer"   ? "ANALYZERROOT"
                     : root == "Unrolled" ? "UNROLLEDROOT"
                                          : "DBROOT",
                     "", "");
    return 0;
  }
  const Dstring name = RestOfPath(path, root);
  if (IsEditorRoot(root)) {
    DstringList names;
    const ExState listed = EditorNames(root, editor, names, conditions);
    if (listed != 0) return listed;
    const bool analyzer = root == "Analyzer";
    if (ListContains(names, name) == 0)
      return Refuse(conditions, analyzer ? "KESS_MMEM_ANALYZER_SEGMENT_DOES_NOT_EXIST"
                                         : "KESS_MMEM_UNROLLED_SEGMENT_DOES_NOT_EXIST");
    AppendInfoFields(answer, analyzer ? "ANALYZEROBJECT" : "UNROLLEDOBJECT", "", "Segment");
    return 0;
  }
  if (root == "Settings") {
    if (name.length() == 0 || database->ObjectExists(name) == 0)
      return Refuse(conditions, "KESS_MMEM_DATABASE_OBJECT_DOES_NOT_EXIST");
    AppendInfoFields(answer, "DBOBJECT", "", "Setting");
    return 0;
  }
  // The same name is looked up under the current setting and under the empty setting name, which
  // holds the global segments. An empty name is never looked up.
  const bool local = name.length() != 0 && database->ObjectExists(name, setting, 1) != 0;
  const bool global = name.length() != 0 && database->ObjectExists(name, Dstring(), 1) != 0;
  // Null means not found under this root, while "" is a found segment with nothing to remark. A
  // name that exists both ways reads "Local" under Segments, "Hides Global" under LocalSegments
  // and "Eclipsed" under GlobalSegments.
  const char* attributes = nullptr;
  if (root == "Segments" && (local || global)) attributes = local ? "Local" : "Global";
  if (root == "LocalSegments" && local) attributes = global ? "Hides Global" : "";
  if (root == "GlobalSegments" && global) attributes = local ? "Eclipsed" : "";
  if (attributes == nullptr) return Refuse(conditions, "KESS_MMEM_DATABASE_OBJECT_DOES_NOT_EXIST");
  AppendInfoFields(answer, "DBOBJECT", attributes, "Segment");
  return 0;
}
