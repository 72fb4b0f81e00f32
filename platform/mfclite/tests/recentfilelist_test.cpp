// recentfilelist_test.cpp - the profile below the program's registry key and the recent-file
// lists kept in its sections
#include <gtest/gtest.h>

#include "mfclite/crecentfilelist.h"
#include "mfclite/profile.h"
#include "registry/scopedregistryroot.h"

namespace {

using mfclite::CRecentFileList;

TEST(ProfileTest, ValuesLiveBelowTheMakerAndApplicationAndMissingOnesGiveTheDefaults) {
  registry::ScopedRegistryRoot registry;
  mfclite::SetRegistryKey("Velmora", "Velmora 38605 Measurement");
  EXPECT_EQ(mfclite::GetProfileRoot(), "Software\\Velmora\\Velmora 38605 Measurement");
  EXPECT_EQ(mfclite::GetProfileInt("Settings", "Count", 7), 7);
  EXPECT_EQ(mfclite::GetProfileString("Settings", "Name", "none"), "none");
  ASSERT_TRUE(mfclite::WriteProfileInt("Settings", "Count", 3));
  ASSERT_TRUE(mfclite::WriteProfileString("Settings", "Name", "Bench"));
  EXPECT_EQ(mfclite::GetProfileInt("Settings", "Count", 7), 3);
  EXPECT_EQ(mfclite::GetProfileString("Settings", "Name", "none"), "Bench");
  // A value of the other type reads as missing.
  EXPECT_EQ(mfclite::GetProfileInt("Settings", "Name", 7), 7);
  EXPECT_FALSE(mfclite::WriteProfileInt("", "Count", 1));
}

TEST(RecentFileListTest, FilesComeFirstOnceWithinTheSizeAndSurviveInTheirSection) {
  registry::ScopedRegistryRoot registry;
  mfclite::SetRegistryKey("Velmora", "Velmora 38605 Measurement");
  CRecentFileList list(30000, "Measurement Recent File List", "File%d", 3, 30);
  list.ReadList();
  EXPECT_EQ(list.GetCount(), 0);
  for (const char* path : {"/data/a.mcp", "/data/b.mcp", "/data/A.MCP", "/data/c.mcp", "/data/d.mcp"}) list.Add(path);
  ASSERT_EQ(list.GetCount(), 3);
  EXPECT_EQ(list[0], "/data/d.mcp");
  EXPECT_EQ(list[1], "/data/c.mcp");
  EXPECT_EQ(list[2], "/data/A.MCP");
  EXPECT_EQ(list[3], "");
  // An entry added again moves to the front, also when given by reference into the list.
  list.Add(list[2]);
  EXPECT_EQ(list[0], "/data/A.MCP");
  EXPECT_EQ(list[1], "/data/d.mcp");
  list.Add(list[2]);
  list.Add(list[2]);
  ASSERT_EQ(list.GetCount(), 3);
  EXPECT_EQ(list[0], "/data/d.mcp");
  EXPECT_EQ(list[2], "/data/A.MCP");
  ASSERT_TRUE(list.WriteList());
  EXPECT_EQ(mfclite::GetProfileString("Measurement Recent File List", "File1", ""), "/data/d.mcp");

  list.Remove(0);
  list.Remove(9);
  ASSERT_TRUE(list.WriteList());
  CRecentFileList again(30000, "Measurement Recent File List", "File%d", 10, 30);
  again.ReadList();
  ASSERT_EQ(again.GetCount(), 2);
  EXPECT_EQ(again[0], "/data/c.mcp");
  EXPECT_EQ(mfclite::GetProfileString("Measurement Recent File List", "File3", "gone"), "gone");
}

TEST(RecentFileListTest, DisplayNamesAreFileNamesCutFromTheLeftToTheirLength) {
  CRecentFileList list(0, "List", "File%d", 4, 12);
  list.Add("/data/bench/an-eye-measurement.mcp");
  list.Add("C:\\Data\\Eye1.mcp");
  EXPECT_EQ(list.GetDisplayName(0), "Eye1.mcp");
  EXPECT_EQ(list.GetDisplayName(1), "...ement.mcp");
  EXPECT_EQ(list.GetDisplayName(5), "");
}

}  // namespace
