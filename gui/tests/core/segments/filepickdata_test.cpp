// filepickdata_test.cpp - the file picker's transfer record and tree entry as plain values
#include <gtest/gtest.h>

#include "segments/filepickdata.h"

namespace {

TEST(FilePickData, FiltersAppendNamesClearAndCopiesKeepTheirOwnLists) {
  FilePickData record;
  EXPECT_EQ(FP_OPEN_FILE, record.GetMode());
  EXPECT_EQ(FP_SELECT_SINGLE, record.GetSelectionMode());
  EXPECT_EQ(0u, record.GetNumFilters());
  record.ClearFilenameList();
  EXPECT_EQ(0u, record.GetNumFilenames()) << "clearing an empty list does nothing";
  record.SetFilter("(All Files)  *");
  record.SetFilter("(Segments)  *.seg;*.s?");
  ASSERT_EQ(2u, record.GetNumFilters());
  EXPECT_STREQ("(Segments)  *.seg;*.s?", record.GetFilter(1).c_str());
  EXPECT_STREQ("", record.GetFilter(2).c_str()) << "past the end";
  record.AddFilename("LocalSegments/A");
  record.SetInitialPath("LocalSegments");
  record.SetMode(FP_OPEN_SEGMENT);

  FilePickData copy = record;
  copy.AddFilename("LocalSegments/B");
  copy.SetFilter("(More)  *");
  EXPECT_EQ(1u, record.GetNumFilenames()) << "the copy has its own lists";
  EXPECT_EQ(2u, record.GetNumFilters());
  EXPECT_EQ(2u, copy.GetNumFilenames());
  EXPECT_STREQ("LocalSegments/B", copy.GetFilename(1).c_str());
  EXPECT_EQ(FP_OPEN_SEGMENT, copy.GetMode());
  EXPECT_STREQ("LocalSegments", copy.GetInitialPath().c_str());
  copy.ClearFilenameList();
  EXPECT_EQ(0u, copy.GetNumFilenames());
  EXPECT_STREQ("", copy.GetFilename(0).c_str());
  EXPECT_STREQ("LocalSegments/A", record.GetFilename(0).c_str());
}

TEST(CFileInfo, StartsEmptyAndTellsKindsByTheInstrumentsWords) {
  const CFileInfo fresh;
  EXPECT_EQ(OBJ_UNKNOWN, fresh.GetItemType());
  EXPECT_EQ(0u, fresh.GetItemSize());
  EXPECT_EQ(0, fresh.GetItemDate());
  EXPECT_STREQ("", fresh.GetItemName().c_str());
  EXPECT_STREQ("", fresh.GetDBClass().c_str());
  const struct {
    const char* word;
    OBJ_TYPE type;
  } words[] = {{"DBROOT", OBJ_DBROOT},       {"DBDIR", OBJ_DBDIR},         {"DBOBJECT", OBJ_DBOBJECT},
               {"DRIVE", OBJ_DRIVE},         {"DIR", OBJ_DIR},             {"FILE", OBJ_FILE},
               {"ANALYZERROOT", OBJ_ANALYZERROOT}, {"ANALYZEROBJECT", OBJ_ANALYZEROBJECT},
               {"file", OBJ_UNKNOWN},        {"", OBJ_UNKNOWN}};
  for (const auto& w : words) EXPECT_EQ(w.type, CFileInfo::TypeOfWord(w.word)) << w.word;
  CFileInfo entry;
  entry.SetItemName("CLK1");
  entry.SetItemSize(4096);
  CFileInfo copy = entry;
  copy.SetItemName("CLK2");
  EXPECT_STREQ("CLK1", entry.GetItemName().c_str());
  EXPECT_EQ(4096u, copy.GetItemSize());
}

}  // namespace
