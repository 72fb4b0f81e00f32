// filepickcatalog_test.cpp - the file picker's roots, path, filter and order, and its listings
// on the real firmware server
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "segments/filepickcatalog.h"
#include "../scriptedgui.h"
#include "segmentserver.h"

namespace {

DstringList ListOf(std::initializer_list<const char*> names) {
  DstringList list;
  for (const char* name : names) list.append(name);
  return list;
}

std::string Joined(const DstringList& list) {
  std::string text;
  for (unsigned long i = 0; i < list.length(); ++i) text += std::string(i ? "," : "") + list[i].c_str();
  return text;
}

// The names in the picker's order by the column.
std::string SortedNames(std::vector<CFileInfo> entries, int column, bool reverse) {
  std::stable_sort(entries.begin(), entries.end(), [column, reverse](const CFileInfo& a, const CFileInfo& b) {
    return PickEntryBefore(a, b, column, reverse);
  });
  std::string names;
  for (const auto& e : entries) names += std::string(names.empty() ? "" : ",") + e.GetItemName().c_str();
  return names;
}

CFileInfo Entry(const char* name, OBJ_TYPE type, unsigned long size = 0) {
  CFileInfo entry;
  entry.SetItemName(name);
  entry.SetItemType(type);
  entry.SetItemSize(size);
  return entry;
}

TEST(FilePickRoots, EachModeKeepsItsOwnRoots) {
  const DstringList offered =
      ListOf({"C:", "D:", "/", "Settings", "Segments", "LocalSegments", "GlobalSegments", "Analyzer", "Unrolled", "X"});
  const struct {
    FilePickMode mode;
    bool unrolled;
    const char* roots;
  } cases[] = {
      {FP_OPEN_FILE, false, "C:/,D:/,/"},
      {FP_EXPORT_SETTING, false, "C:/,D:/,/"},
      {FP_OPEN_SETTING, false, "Settings/"},
      {FP_SELECT_SEGMENT, false, "Segments/,LocalSegments/,GlobalSegments/"},
      {FP_OPEN_SEGMENT, true, "Segments/,LocalSegments/,GlobalSegments/,Unrolled/"},
      {FP_OPEN_SEGMENT_OR_ANALYZER, false, "Segments/,LocalSegments/,GlobalSegments/,Analyzer/"},
      {FP_OPEN_SEGMENT_OR_ANALYZER, true, "Segments/,LocalSegments/,GlobalSegments/,Analyzer/,Unrolled/"},
      {FP_SAVE_SEGMENT, true, "LocalSegments/,GlobalSegments/"},
      {FP_DELETE_SEGMENT, false, "LocalSegments/,GlobalSegments/"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.roots, Joined(FitPickRoots(c.mode, offered, c.unrolled))) << c.mode << " " << c.unrolled;
  EXPECT_STREQ("/", DefaultPickRoot(ListOf({"C:/", "/"})).c_str());
  EXPECT_STREQ("C:/", DefaultPickRoot(ListOf({"D:/"})).c_str());
}

TEST(FilePickPath, SplitsInitialPathsAndBuildsFullPaths) {
  const struct {
    const char* initial;
    std::initializer_list<const char*> roots;
    const char* components;
    const char* current;
    const char* full;
  } cases[] = {
      {"c:\\data\\sub", {"C:/", "D:/"}, "C:/,data,sub", "C:/data/sub", "C:/data/sub/x"},
      {"X:/a", {"C:/"}, "C:/,a", "C:/a", "C:/a/x"},
      {"/", {"C:/", "/"}, "/", "/", "/x"},
      {"", {"D:/"}, "C:/", "C:/", "C:/x"},
      {"Settings", {"Settings/"}, "Settings/", "Settings/", "Settings/x"},
      {"LocalSegments/dir/", {"LocalSegments/"}, "LocalSegments/,dir", "LocalSegments/dir", "LocalSegments/dir/x"},
  };
  for (const auto& c : cases) {
    FilePickPath path;
    DstringList roots;
    for (const char* root : c.roots) roots.append(root);
    path.Start(c.initial, roots);
    EXPECT_EQ(c.components, Joined(path.Components())) << c.initial;
    EXPECT_STREQ(c.current, path.Current().c_str()) << c.initial;
    EXPECT_STREQ(c.full, path.FullPath("x").c_str()) << c.initial;
  }
  FilePickPath path;
  path.Start("C:/a", ListOf({"C:/"}));
  path.Enter("b");
  EXPECT_STREQ("C:/a/b", path.Current().c_str());
  EXPECT_TRUE(path.Up());
  EXPECT_TRUE(path.Up());
  EXPECT_FALSE(path.Up()) << "the root stays";
  EXPECT_STREQ("C:/", path.Current().c_str());
}

TEST(FilePickPath, RootsComboShowsThePathBelowItsRoot) {
  const DstringList roots = ListOf({"C:/", "D:/"});
  FilePickPath path;
  path.Start("c:\\data\\sub", roots);
  std::string shown;
  for (const PickRootElement& e : PickRootElements(roots, path))
    shown += std::string(e.text.c_str()) + " " + e.icon + " " + std::to_string(e.indent) + ";";
  EXPECT_EQ("C:/ icoDrive 0;data icoFolderSm 10;sub icoFolderOpen 20;D:/ icoDrive 0;", shown);
  path.Reset(roots);
  EXPECT_EQ(2u, PickRootElements(roots, path).size()) << "at a root only the roots";
}

TEST(FilePickFilter, PatternsAdmitWholeFileNamesAndEveryDirectory) {
  FilePickFilter filter;
  filter.Set("(Settings)  *.set;;*.seq");
  EXPECT_EQ(".*\\.set,.*\\.seq", Joined(filter.Expressions())) << "empty patterns are skipped";
  EXPECT_TRUE(filter.Admits(Entry("a.set", OBJ_FILE)));
  EXPECT_TRUE(filter.Admits(Entry("b.seq", OBJ_FILE)));
  EXPECT_FALSE(filter.Admits(Entry("a.set.bak", OBJ_FILE))) << "the match must cover the whole name";
  EXPECT_FALSE(filter.Admits(Entry("aset", OBJ_FILE)));
  EXPECT_TRUE(filter.Admits(Entry("anything", OBJ_DIR)));
  filter.Set("a?c");
  EXPECT_TRUE(filter.Admits(Entry("ac", OBJ_FILE)));
  EXPECT_TRUE(filter.Admits(Entry("abc", OBJ_FILE)));
  EXPECT_FALSE(filter.Admits(Entry("abbc", OBJ_FILE)));
  filter.Set("");
  EXPECT_FALSE(filter.Admits(Entry("a", OBJ_FILE))) << "no pattern, no file";
  EXPECT_TRUE(filter.Admits(Entry("a", OBJ_DBOBJECT)));
  filter.Set("(Broken)  a(b");
  EXPECT_EQ(".*\\..*", Joined(filter.Expressions())) << "an uncompilable pattern becomes *.*";
  EXPECT_TRUE(filter.Admits(Entry("x.y", OBJ_FILE)));
}

TEST(FilePickOrder, KindsComeFirstThenTheColumnReversedOnRequest) {
  const std::vector<CFileInfo> entries = {Entry("b", OBJ_FILE, 10), Entry("z", OBJ_DIR, 0),
                                          Entry("a", OBJ_FILE, 30), Entry("c", OBJ_FILE, 20)};
  EXPECT_EQ("z,a,c,b", SortedNames(entries, 4, true)) << "size descending, the directory before the files";
  EXPECT_EQ("z,b,c,a", SortedNames(entries, 4, false));
  EXPECT_EQ("z,a,b,c", SortedNames(entries, 2, false));
  EXPECT_EQ("z,c,b,a", SortedNames(entries, 2, true));
}

FilePickPath PathIn(const char* initial) {
  FilePickPath path;
  path.Start(initial, ListOf({"C:/", "/", "Settings/"}));
  return path;
}

TEST(FilePickRecord, SelectionTakesTheFirstOrEveryNodeAndFillsTheNameField) {
  const FilePickPath path = PathIn("C:/data");
  const struct {
    FP_SELECT_MODE mode;
    const char* filenames;
    const char* field;
  } cases[] = {{FP_SELECT_SINGLE, "C:/data/a", "a"}, {FP_SELECT_MULTIPLE, "C:/data/a,C:/data/b,C:/data/c", "a;b;c"}};
  for (const auto& c : cases) {
    FilePickData record;
    record.SetSelectionMode(c.mode);
    record.AddFilename("old");
    Dstring field = "typed";
    PickSelection(record, path, {"a", "b", "c"}, field);
    DstringList names;
    for (unsigned long i = 0; i < record.GetNumFilenames(); ++i) names.append(record.GetFilename(i));
    EXPECT_EQ(c.filenames, Joined(names)) << c.mode;
    EXPECT_STREQ(c.field, field.c_str()) << c.mode;
  }
}

TEST(FilePickRecord, ConfirmationsWriteTheirOwnParts) {
  const FilePickPath path = PathIn("Settings");
  FilePickData typed;
  typed.SetInitialPath("elsewhere");
  PickConfirmOk(typed, path, "x");
  ASSERT_EQ(1u, typed.GetNumFilenames());
  EXPECT_STREQ("Settings/x", typed.GetFilename(0).c_str()) << "an empty list gets the typed name";
  EXPECT_STREQ("Settings/x", typed.GetSaveFilename().c_str());
  EXPECT_STREQ("Settings/", typed.GetInitialPath().c_str()) << "OK writes the current directory back";

  FilePickData several;
  several.SetSelectionMode(FP_SELECT_MULTIPLE);
  Dstring field;
  PickSelection(several, path, {"a", "b"}, field);
  PickConfirmOk(several, path, field);
  EXPECT_EQ(2u, several.GetNumFilenames());
  EXPECT_STREQ("Settings/a", several.GetSaveFilename().c_str()) << "several: the first entry";

  FilePickData node;
  node.SetInitialPath("kept");
  PickConfirmNode(node, PathIn("/"), "x");
  EXPECT_STREQ("/x", node.GetSaveFilename().c_str());
  EXPECT_STREQ("kept", node.GetInitialPath().c_str()) << "only OK writes the initial path";

  FilePickData key;
  key.AddFilename("C:/old");
  EXPECT_FALSE(PickTypedName(key, path, "*.set")) << "a pattern is a custom filter";
  EXPECT_STREQ("C:/old", key.GetFilename(0).c_str());
  EXPECT_TRUE(PickTypedName(key, path, "y"));
  ASSERT_EQ(1u, key.GetNumFilenames());
  EXPECT_STREQ("Settings/y", key.GetFilename(0).c_str());
  EXPECT_STREQ("Settings/y", key.GetSaveFilename().c_str());

  for (OBJ_TYPE type : {OBJ_UNKNOWN, OBJ_DBROOT, OBJ_DBDIR, OBJ_DIR, OBJ_ANALYZERROOT}) EXPECT_TRUE(PickContainer(type));
  for (OBJ_TYPE type : {OBJ_DBOBJECT, OBJ_DRIVE, OBJ_FILE, OBJ_ANALYZEROBJECT}) EXPECT_FALSE(PickContainer(type));
}

class FilePickServerTest : public SegmentServerTest {
protected:
  // The mode's roots as the instrument gives them; a failure is added with its messages.
  static DstringList Roots(FilePickMode mode) {
    ConditionList conditions;
    DstringList roots;
    EXPECT_EQ(0, ReadPickRoots(mode, roots, conditions)) << Messages(conditions);
    return roots;
  }
};

TEST_F(FilePickServerTest, ListsSegmentsWithOneNodeQueryEachAndStopsAtAFailingPath) {
  MakeSegment("PICKA", "01", 8, 64);
  MakeSegment("PICKB", "01", 8, 128);
  ConditionList conditions;
  const DstringList roots = Roots(FP_SAVE_SEGMENT);
  EXPECT_EQ("LocalSegments/,GlobalSegments/", Joined(roots));
  FilePickPath path;
  path.Start("LocalSegments", roots);
  FilePickFilter filter;
  std::vector<CFileInfo> entries;
  Mark();
  ASSERT_EQ(0, ListPickDirectory(path, filter, entries, conditions)) << Messages(conditions);
  EXPECT_EQ(1, CountInLog("MMEM:LIST? \"LocalSegments/\""));
  EXPECT_EQ(static_cast<int>(entries.size()), CountInLog("MMEM:INF?"));
  std::vector<std::string> names;
  for (const auto& e : entries) {
    names.push_back(e.GetItemName().c_str());
    EXPECT_EQ(OBJ_DBOBJECT, e.GetItemType()) << e.GetItemName().c_str();
  }
  EXPECT_NE(names.end(), std::find(names.begin(), names.end(), "PICKA"));
  EXPECT_NE(names.end(), std::find(names.begin(), names.end(), "PICKB"));
  EXPECT_TRUE(PickPathExists(path.FullPath("PICKA")));
  EXPECT_FALSE(PickPathExists(path.FullPath("NOSUCH")));

  path.Enter("NOSUCH");
  ConditionList failed;
  EXPECT_NE(0, ListPickDirectory(path, filter, entries, failed));
  EXPECT_NE(0, failed.length());
  EXPECT_TRUE(entries.empty());
}

TEST_F(FilePickServerTest, FileModesTakeTheInstrumentsDrivesAndFilterTheirFiles) {
  const std::filesystem::path drive = std::filesystem::path(DriveC()) / "pick";
  std::filesystem::create_directories(drive / "sub");
  for (const char* name : {"a.set", "b.seq", "c.txt", "ac", "abc"}) std::ofstream(drive / name) << name;
  ConditionList conditions;
  const DstringList roots = Roots(FP_OPEN_FILE);
  EXPECT_EQ("C:/", Joined(roots));
  FilePickPath path;
  path.Start("c:\\pick", roots);
  const struct {
    const char* filter;
    const char* names;
  } cases[] = {
      {"(Settings)  *.set;*.seq", "sub,a.set,b.seq"},
      {"a?c", "sub,abc,ac"},
      {"(All Files)  *", "sub,a.set,abc,ac,b.seq,c.txt"},
  };
  for (const auto& c : cases) {
    FilePickFilter filter;
    filter.Set(c.filter);
    std::vector<CFileInfo> entries;
    ASSERT_EQ(0, ListPickDirectory(path, filter, entries, conditions)) << Messages(conditions);
    EXPECT_EQ(c.names, SortedNames(entries, 2, false)) << c.filter;
  }
  FilePickFilter all;
  all.Set("*");
  std::vector<CFileInfo> entries;
  ASSERT_EQ(0, ListPickDirectory(path, all, entries, conditions)) << Messages(conditions);
  for (const auto& e : entries) {
    const std::string name = e.GetItemName().c_str();
    EXPECT_EQ(name == "sub" ? OBJ_DIR : OBJ_FILE, e.GetItemType()) << name;
    if (name != "sub") {
      EXPECT_EQ(name.size(), e.GetItemSize()) << name;
    }
    EXPECT_NE(0, e.GetItemDate()) << name;
  }
  EXPECT_TRUE(PickPathExists(path.FullPath("a.set")));
  // Only saving a file asks before overwriting an existing one.
  FilePickData record;
  record.SetMode(FP_SAVE_FILE);
  EXPECT_TRUE(PickOverwriteAsked(record, path, "a.set"));
  EXPECT_FALSE(PickOverwriteAsked(record, path, "new.set"));
  record.SetMode(FP_EXPORT_SETTING);
  EXPECT_FALSE(PickOverwriteAsked(record, path, "a.set"));
  std::filesystem::remove_all(drive);
}

class FilePickScriptedTest : public ScriptedGuiTest {};

TEST_F(FilePickScriptedTest, AFailingNodeQueryEndsTheListingAndKeepsTheNodesBefore) {
  Script(":_GUI:MMEM:LIST? \"Settings/\"", {{0, "(\".\",\"a\",\"b\",\"c\")"}});
  Script(":_GUI:MMEM:INF? \"Settings/a\"", {{0, "(\"DBOBJECT\",86400,12,\"rw\",\"Setting\")"}});
  Script(":_GUI:MMEM:INF? \"Settings/b\"", {{1, ""}});
  Script(":_GUI:SYST:ERR?", {{0, "0,\"No error\""}});
  FilePickPath path;
  path.Start("Settings", ListOf({"Settings/"}));
  std::vector<CFileInfo> entries;
  ConditionList conditions;
  EXPECT_EQ(1, ListPickDirectory(path, FilePickFilter(), entries, conditions)) << Messages(conditions);
  ASSERT_EQ(1u, entries.size());
  EXPECT_STREQ("a", entries[0].GetItemName().c_str());
  EXPECT_EQ(OBJ_DBOBJECT, entries[0].GetItemType());
  EXPECT_EQ(86400, entries[0].GetItemDate());
  EXPECT_EQ(12u, entries[0].GetItemSize());
  EXPECT_STREQ("rw", entries[0].GetItemAttrib().c_str());
  EXPECT_STREQ("Setting", entries[0].GetDBClass().c_str());
  for (const std::string& command : Commands()) EXPECT_EQ(std::string::npos, command.find("Settings/c")) << command;
}

}  // namespace
