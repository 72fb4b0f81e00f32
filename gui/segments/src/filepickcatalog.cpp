// filepickcatalog.cpp - the picker's listings on the instrument and the order of their entries
#include <cstdlib>
#include <cstring>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/scpiquote.h"
#include "parser/parserexpression.h"
#include "segments/filepickcatalog.h"

namespace {

// Sends the query on the path and parses its answer into flat items.
int QueryItems(const char* query, const Dstring& path, DataParcel& items, ConditionList& conditions) {
  const Dstring command = ":" + FrontdeskInst::GetAppHandle() + query + ScpiQuoted(path);
  Dstring answer;
  if (int result = FrontdeskInst::Call(command, answer, conditions)) return result;
  ParserExpression reader(answer, conditions);
  return reader.Parse(items) < 0 ? -1 : 0;
}

Dstring TextOf(const DataItem& item) { return item.ValueType() == DIstringT ? item.s() : Dstring(); }

long NumberOf(const DataItem& item) {
  if (item.ValueType() == DIintT) return item.i();
  if (item.ValueType() == DIdoubleT) return static_cast<long>(item.d());
  return 0;
}

int ReadNode(const Dstring& fullPath, const Dstring& name, CFileInfo& entry, ConditionList& conditions) {
  FWBlocker blocker("FilepickFilePick::DisplayDir", conditions);
  if (int result = blocker.Block()) return result;
  DataParcel items;
  if (int result = QueryItems(":MMEM:INF? ", fullPath, items, conditions)) return result;
  entry.SetItemName(name);
  if (items.length() > 0) entry.SetItemType(CFileInfo::TypeOfWord(TextOf(items[0])));
  if (items.length() > 1) entry.SetItemDate(NumberOf(items[1]));
  if (items.length() > 2) entry.SetItemSize(static_cast<unsigned long>(NumberOf(items[2])));
  if (items.length() > 3) entry.SetItemAttrib(TextOf(items[3]));
  if (items.length() > 4) entry.SetDBClass(TextOf(items[4]));
  return 0;
}

}  // namespace

int ReadPickRoots(FilePickMode mode, DstringList& roots, ConditionList& conditions) {
  const bool unrolled = std::getenv("Unrolled") != nullptr;
  DstringList names;
  switch (mode) {
    case FP_OPEN_FILE: case FP_SAVE_FILE: case FP_DELETE_FILE: case FP_IMPORT_SETTING: case FP_EXPORT_SETTING: {
      DataParcel items;
      if (int result = QueryItems(":MMEM:LIST? ", "", items, conditions)) return result;
      for (unsigned long i = 0; i < items.length(); ++i) names.append(TextOf(items[i]));
      break;
    }
    default:
      for (const char* name : {"Settings", "Segments", "LocalSegments", "GlobalSegments", "Analyzer", "Unrolled"})
        names.append(name);
  }
  roots = FitPickRoots(mode, names, unrolled);
  return 0;
}

int ListPickDirectory(const FilePickPath& path, const FilePickFilter& filter, std::vector<CFileInfo>& entries,
                      ConditionList& conditions) {
  entries.clear();
  DataParcel names;
  if (int result = QueryItems(":MMEM:LIST? ", path.Current(), names, conditions)) return result;
  for (unsigned long i = 0; i < names.length(); ++i) {
    const Dstring name = TextOf(names[i]);
    if (name == "." || name == "..") continue;
    CFileInfo entry;
    if (int result = ReadNode(path.FullPath(name), name, entry, conditions)) return result;
    if (filter.Admits(entry)) entries.push_back(entry);
  }
  return 0;
}

bool PickPathExists(const Dstring& fullPath) {
  // A missing path is an expected answer here, not an error to log.
  Dstring answer;
  return FrontdeskInst::Probe(":" + FrontdeskInst::GetAppHandle() + ":MMEM:INF? " + ScpiQuoted(fullPath), answer) == 0;
}

bool PickEntryBefore(const CFileInfo& a, const CFileInfo& b, int column, bool reverse) {
  if (a.GetItemType() != b.GetItemType()) return a.GetItemType() < b.GetItemType();
  const CFileInfo& first = reverse ? b : a;
  const CFileInfo& second = reverse ? a : b;
  switch (column) {
    case 1: return std::strcmp(first.GetItemIconName().c_str(), second.GetItemIconName().c_str()) < 0;
    case 2: return std::strcmp(first.GetItemName().c_str(), second.GetItemName().c_str()) < 0;
    case 4: return first.GetItemSize() < second.GetItemSize();
    case 5: case 6: return first.GetItemDate() < second.GetItemDate();
    default: return false;
  }
}
