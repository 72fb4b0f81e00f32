// folders_test.cpp - setting folders, removal, existence, listings, namespaces and name rules
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basetypes/dstringlist.h"
#include "settingsdb/stsegment.h"
#include "settingsdb/stsetting.h"
#include "settingsdbtestsupport.h"

namespace {

// Checks how settings, folders and segments relate by storing empty records and then asking for
// existence, listings and removal. The two store helpers create a record with mode 1, save it and
// pass it back, so what the tests query afterwards comes from storage and not from a live
// hand-out. An empty folder name stands for the global segments. The last two tests try the limits
// of names: unusual bytes must be kept as they are, while empty, overlong or NUL-carrying names
// are refused with a condition.
void StoreSetting(KESS_DBInterface& db, const Dstring& name) {
  ConditionList conditions;
  STSetting* setting = nullptr;
  ASSERT_TRUE(db.GetObject(name, setting, 1));
  ASSERT_EQ(db.SaveObject(setting, conditions, 1), 0);
  db.PassBack(setting);
}

// No data is put into the segment, since these tests ask only whether it exists and under which
// name.
void StoreSegment(KESS_DBInterface& db, const Dstring& name, const Dstring& folder) {
  ConditionList conditions;
  STSegment* segment = nullptr;
  ASSERT_TRUE(db.GetObject(name, folder, segment, 1, 0));
  ASSERT_EQ(db.SaveObject(segment, conditions, 1), 0);
  db.PassBack(segment);
}

// Copies by length and not up to a NUL, so a name is compared with all its bytes.
std::vector<std::string> Names(const DstringList& list) {
  std::vector<std::string> names;
  for (unsigned long i = 0; i < list.length(); ++i) names.emplace_back(list[i].c_str(), list[i].length());
  return names;
}

// Takes pointer and length so that a NUL inside the bytes becomes part of the text; the invalid
// name "a\0b" depends on this.
Dstring Binary(const std::string& bytes) {
  Dstring text;
  text.setbin(bytes.data(), bytes.size());
  return text;
}

}  // namespace

TEST(Folders, RemovingASettingRemovesItsFolderButNotTheGlobalSegments) {
  SystemDatabase base;
  StoreSetting(base.db, "SET1");
  StoreSegment(base.db, "A", "SET1");
  StoreSegment(base.db, "B", "SET1");
  StoreSegment(base.db, "A", "");
  StoreSegment(base.db, "A", "SET2");
  // Takes A and B in SET1 along with the setting. The global A and the A in SET2 share a name with
  // a removed segment but must stay.
  ASSERT_EQ(base.db.RemoveObject("SET1", base.conditions), 0);
  EXPECT_EQ(base.db.ObjectExists("SET1"), 0);
  EXPECT_EQ(base.db.ObjectExists("A", "SET1", 1), 0);
  EXPECT_EQ(base.db.ObjectExists("B", "SET1", 1), 0);
  EXPECT_EQ(base.db.ObjectExists("A", "", 1), 1);
  EXPECT_EQ(base.db.ObjectExists("A", "SET2", 1), 1);
}

TEST(Folders, AFolderWithoutASettingExistsAndCanBeRemoved) {
  SystemDatabase base;
  StoreSegment(base.db, "X", "UNTITLED");
  // The one-name form answers 1 for a folder that merely holds a segment, although no setting of
  // that name was saved.
  EXPECT_EQ(base.db.ObjectExists("UNTITLED"), 1);
  DstringList settings;
  base.db.ListOfObjectNames(settings, base.conditions);
  EXPECT_TRUE(Names(settings).empty());  // only settings are listed
  ASSERT_EQ(base.db.RemoveObject("UNTITLED", base.conditions), 0);
  EXPECT_EQ(base.db.ObjectExists("UNTITLED"), 0);
}

TEST(Folders, RemovingWhatIsNotStoredReports) {
  SystemDatabase base;
  EXPECT_EQ(base.db.RemoveObject("NOSUCH", base.conditions), 2);
  EXPECT_TRUE(HasCondition(base.conditions, kSettingMissing));
  // Both forms return 2, and only the condition tells a missing setting from a missing segment.
  EXPECT_EQ(base.db.RemoveObject("NOSUCH", "SET1", base.conditions), 2);
  EXPECT_TRUE(HasCondition(base.conditions, kSegmentMissing));
}

TEST(Folders, ListingsComeInByteOrder) {
  SystemDatabase base;
  for (const char* name : {"SETB", "SETA", "SETC"}) StoreSetting(base.db, name);
  for (const char* name : {"Z", "A", "M"}) StoreSegment(base.db, name, "SETA");
  StoreSegment(base.db, "G", "");
  DstringList list;
  ASSERT_EQ(base.db.ListOfObjectNames(list, base.conditions), 0);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"SETA", "SETB", "SETC"}));
  // The same list is passed again without being emptied. Expecting three names and not six shows
  // that a listing replaces the former content.
  ASSERT_EQ(base.db.ListOfObjectNames("SETA", list, base.conditions), 0);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"A", "M", "Z"}));
  ASSERT_EQ(base.db.ListOfObjectNames("", list, base.conditions), 0);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"G"}));
  EXPECT_EQ(base.db.ObjectExists("A", "SETA", 1), 1);
  EXPECT_EQ(base.db.ObjectExists("A", "SETA", 0), 0);  // only kind 1 names a segment
}

TEST(Folders, EverySystemHasItsOwnNamespace) {
  SystemDatabase base("SYSTEM1");
  StoreSetting(base.db, "SET1");
  StoreSegment(base.db, "A", "");
  auto second = base.OpenAnother("S275XA");
  EXPECT_EQ(second->ObjectExists("SET1"), 0);
  EXPECT_EQ(second->ObjectExists("A", "", 1), 0);
  StoreSetting(*second, "SET1");
  // Both systems hold a SET1 at this point, so the removal has to be limited to the system of the
  // second interface.
  ASSERT_EQ(second->RemoveObject("SET1", base.conditions), 0);
  EXPECT_EQ(base.db.ObjectExists("SET1"), 1);
}

TEST(Folders, NamesReachTheStorageAsTheyAre) {
  SystemDatabase base;
  // The quote would end a string literal if the name were pasted into an SQL statement. The name
  // must be stored and found as plain data.
  const Dstring tricky("x'); DROP TABLE settings; --");
  // 255 bytes is the longest name accepted; the next test refuses 256.
  const Dstring longest = Binary(std::string(255, 'n'));
  const Dstring binary = Binary("\xff\x01 a");
  for (const Dstring& name : {tricky, longest, binary}) {
    StoreSetting(base.db, name);
    StoreSegment(base.db, name, name);
    EXPECT_EQ(base.db.ObjectExists(name), 1);
    EXPECT_EQ(base.db.ObjectExists(name, name, 1), 1);
  }
  DstringList list;
  ASSERT_EQ(base.db.ListOfObjectNames(list, base.conditions), 0);
  EXPECT_EQ(list.length(), 3u);
  // "x" is the part of the first name before its quote, so a name cut off there would be found
  // here.
  EXPECT_EQ(base.db.ObjectExists("x"), 0);
}

TEST(Folders, InvalidNamesAreRefusedWithACondition) {
  SystemDatabase base;
  // In turn an empty name, one with a NUL inside and one a byte too long. The explicit length 3 is
  // needed because a plain literal would end at the NUL.
  const Dstring invalid[] = {Dstring(), Binary(std::string("a\0b", 3)), Binary(std::string(256, 'n'))};
  for (const Dstring& name : invalid) {
    ConditionList conditions;
    STSetting* setting = nullptr;
    STSegment* segment = nullptr;
    EXPECT_EQ(base.db.GetObject(name, setting, 1), 0);
    EXPECT_EQ(base.db.GetObject(name, "", segment, 1, 0), 0);
    EXPECT_EQ(base.db.LookForObject(name, "", segment), 0);
    EXPECT_EQ(base.db.ObjectExists(name), 0);
    EXPECT_EQ(base.db.RemoveObject(name, conditions), 2);
    EXPECT_EQ(base.db.RemoveObject(name, "", conditions), 2);
    // A properly handed-out segment is used, so that the refusal below is due to the new name and
    // not to an unknown record.
    ASSERT_TRUE(base.db.GetObject("OK", "", segment, 1, 0));
    EXPECT_EQ(base.db.SaveObjectAs(name, "", segment, conditions, 1), 2);
    base.db.PassBack(segment);
    KESS_DBInterface unbound(&base.manager);
    EXPECT_EQ(unbound.InitDsrIntf(name, conditions), 2);
    // Four calls of this round took the list: two removals, SaveObjectAs and InitDsrIntf. The
    // other calls report only through their return value.
    EXPECT_EQ(conditions.length(), 4u);
    for (unsigned long i = 0; i < conditions.length(); ++i) EXPECT_EQ(conditions[i].tokenId, kInvalidName);
  }
  // A folder may be empty, but not carry a NUL or exceed 255 bytes.
  for (const Dstring& folder : {invalid[1], invalid[2]}) {
    ConditionList conditions;
    DstringList list;
    STSegment* segment = nullptr;
    EXPECT_EQ(base.db.GetObject("OK", folder, segment, 1, 0), 0);
    EXPECT_EQ(base.db.ListOfObjectNames(folder, list, conditions), 2);
    EXPECT_TRUE(HasCondition(conditions, kInvalidName));
  }
}
