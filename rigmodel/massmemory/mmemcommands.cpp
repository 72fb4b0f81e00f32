// mmemcommands.cpp - the :MMEMory catalog queries and the segment load, save and text export
#include <regex>
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "basetypes/dstring.h"
#include "rigmodel/kessconfiguration.h"
#include "rigmodel/massmemory.h"
#include "rigmodel/vectorparser.h"
#include "sessions/instrument/propertyvalues.h"

namespace {

// Carries out the catalog queries and the loading, saving and text export of segments. The two
// browsing queries share Browse, which builds the mass memory for one query and calls List or Info
// on it through a member pointer. The segment commands check names with CheckSegmentPath,
// upper-case them afterwards and leave the work to VectorParser. The name check must come first,
// since it looks for "Settings" in mixed case.
Dstring Upper(Dstring text) {
  text.toUpper();
  return text;
}

// The parser's kind letters of the given parameters: "S" a text, "E" an expression.
std::string ParameterKinds(const DataParcel& side) {
  Dstring tag;
  // The first item's tag speaks for the whole list, one letter per parameter: LoadSegment compares
  // it with "ESS" and indexes it by position.
  if (side.length() > 0) side[0].GetTag(tag);
  return std::string(tag.c_str(), tag.length());
}

using MassMemoryCall = ExState (MassMemory::*)(const Dstring&, KESS_DBInterface*, KessSegEditAdmin*,
                                               const Dstring&, Dstring&, ConditionList&);

// The answer of a browsing query: the initial answer, or the mass memory's answer of the path.
ExState Browse(MassMemoryCall call, const char* initial, const DataParcel& side, DataParcel& output,
               ConditionList& conditions) {
  Dstring answer(initial);
  Dstring path;
  if (side.length() > 0 && side[0].GetValue(path) == 0) {
    MassMemoryDatabase catalog;
    // The drive table is read from the environment for each query that has a path, so it is never
    // stale.
    MassMemoryNT memory(catalog, DriveTable::FromSettings());
    Dstring text;
    const ExState state = (memory.*call)(
        path, KessAdmTransActionHdlg::GetDbInterface(), KessAdmTransActionHdlg::GetSegmentEditor(),
        KessAdmTransActionHdlg::GetSettingName(), text, conditions);
    // A failed call leaves output without an item; any lower state is answered as 0.
    if (state >= 2) return state;
    answer = text;
  }
  output.append(DataItem(answer));
  return 0;
}

ExState RefuseSegmentName(const Dstring& name, ConditionList& conditions) {
  return Refuse(conditions, "KESS_SPECIFIED_PATH_NOT_SUPPORTED_OR_NAME_INVALID", name);
}

}  // namespace

// Returns 1 for a usable name and 2 otherwise, and cuts a path down to its last part in place:
// "Settings\Demo" becomes "Demo". An empty name passes. "Settings\9x" fails after name has already
// become "9x", so callers keep a copy for their error message.
int KessConfiguration::CheckSegmentPath(Dstring& name) {
  std::string text(name.c_str(), name.length());
  if (text.empty()) return 1;
  const std::size_t separator = text.find_last_of("\\/");
  if (separator != std::string::npos) {
    if (!std::regex_search(text, std::regex(" *Settings"))) return 2;
    text = text.substr(separator + 1);
    name = Dstring(text.c_str());
  }
  // Letters, digits and underscores after a leading letter: "A_1" passes, "_A" and "1A" do not.
  return std::regex_match(text, std::regex("^[A-Za-z]+[A-Za-z0-9_]*$")) ? 1 : 2;
}

ExState KessConfiguration::QueryMmemList(const DataParcel& side, DataParcel& output,
                                         ConditionList& conditions) {
  return Browse(&MassMemory::List, "(\"\")", side, output, conditions);
}

ExState KessConfiguration::QueryMmemInfo(const DataParcel& side, DataParcel& output,
                                         ConditionList& conditions) {
  return Browse(&MassMemory::Info, "(\"\",0,0,\"\",\"\")", side, output, conditions);
}

ExState KessConfiguration::QuerySegmentText(const DataParcel& side, DataParcel& output,
                                            ConditionList& conditions) {
  Dstring folder = TextAt(side, 0);
  const Dstring original = folder;
  if (CheckSegmentPath(folder) != 1) return RefuseSegmentName(original, conditions);
  Dstring text;
  // The empty file name and the 1 ask for the segment as text; SaveSegment passes a file name and
  // 0 instead.
  const ExState state = VectorParser().ExportVectors(
      Dstring(), conditions, GetDbInterface(), text, 1, GetSegmentEditor(), Upper(folder),
      Upper(side.length() > 1 ? TextAt(side, 1) : Dstring()));
  if (state >= 2) return state;
  output.append(DataItem(Dstring(("(" + std::string(text.c_str(), text.length()) + ")").c_str())));
  return state;
}

// The parameters are the source, a number and a segment name. With two, the second is the name if
// its kind is S and the number otherwise; what is not given stays 1 or empty.
ExState KessConfiguration::LoadSegment(const DataParcel& side, ConditionList& conditions) {
  const std::string kinds = ParameterKinds(side);
  unsigned long number = 1;
  Dstring name;
  if (side.length() == 3) {
    // In both forms the second of three parameters is a text where the number belongs.
    if (kinds == "ESS" || kinds == "SSS")
      return Refuse(conditions, "KESS_INVALID_PARAMETER_COMBINATION");
    side[1].GetValue(number);
    name = TextAt(side, 2);
  } else if (side.length() == 2) {
    if (kinds.size() > 1 && kinds[1] == 'S')
      name = TextAt(side, 1);
    else
      side[1].GetValue(number);
  }
  // Checked before upper-casing: the folder form must still contain "Settings".
  const Dstring given = name;
  if (CheckSegmentPath(name) != 1) return RefuseSegmentName(given, conditions);
  name.toUpper();
  // Set before parsing, so an import that fails later has marked the sequence as changed too; a
  // refused name has not.
  SetSequenceChanged();
  const Dstring source = TextAt(side, 0);
  // A text as source names a file, while an expression is itself the vector text.
  if (!kinds.empty() && kinds[0] == 'S') {
    return VectorParser().ParseVectorsFromFile(source, conditions, GetDbInterface(),
                                               static_cast<int>(number), name, GetSettingName());
  }
  std::string text(source.c_str(), source.length());
  // The first and last characters, the parentheses of an expression, are blanked without changing
  // the length: "(abc)" becomes " abc ". The size test keeps a one-character text from being
  // handled twice.
  if (!text.empty()) text.front() = ' ';
  if (text.size() > 1) text.back() = ' ';
  return VectorParser().ParseVectorsFromString(Dstring(text.c_str()), conditions, GetDbInterface(),
                                               static_cast<int>(number), name, GetSettingName());
}

// The target is either one "folder\name" or "folder/name" parameter, or the folder and the name as
// separate second and third parameters.
ExState KessConfiguration::SaveSegment(const DataParcel& side, ConditionList& conditions) {
  const Dstring fileName = TextAt(side, 0);
  const std::string second = side.length() > 1 ? TextAt(side, 1).c_str() : "";
  std::string folder = second;
  std::string name;
  bool split = false;
  if (const std::size_t at = second.find('\\'); at != std::string::npos) {
    folder = second.substr(0, at);
    name = second.substr(at + 1);
    split = true;
  } else if (const std::size_t slash = second.find('/'); slash != std::string::npos) {
    folder = second.substr(0, slash);
    name = second.substr(slash + 1);
    split = true;
    // With the current setting DEMO, "LocalSegments/S1" is saved as S1 in folder DEMO;
    // GlobalSegments becomes the empty folder, which CheckSegmentPath accepts.
    if (folder == "LocalSegments") folder = GetSettingName().c_str();
    if (folder == "GlobalSegments") folder.clear();
  }
  Dstring folderName(folder.c_str());
  if (side.length() > 2) {
    // The name has already come from the second parameter, so a third would contradict it.
    if (split) return RefuseSegmentName(folderName, conditions);
    name = TextAt(side, 2).c_str();
  }
  if (CheckSegmentPath(folderName) != 1)
    return RefuseSegmentName(Dstring(folder.c_str()), conditions);
  // ExportVectors needs a text to write to; nothing reads it here because the result goes to the
  // file.
  Dstring scratch;
  return VectorParser().ExportVectors(fileName, conditions, GetDbInterface(), scratch, 0,
                                      GetSegmentEditor(), Upper(folderName),
                                      Upper(Dstring(name.c_str())));
}
