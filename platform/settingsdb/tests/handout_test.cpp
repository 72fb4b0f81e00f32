// handout_test.cpp - shared, counted hand-outs; records stored only by a save; local and global segments
#include <gtest/gtest.h>

#include <string>

#include "basetypes/dstringlist.h"
#include "settingsdb/stsegment.h"
#include "settingsdb/stsetting.h"
#include "settingsdbtestsupport.h"

namespace {

// Stores a segment whose data is one byte.
void StoreSegment(KESS_DBInterface& db, const char* name, const char* folder, char marker) {
  ConditionList conditions;
  STSegment* segment = nullptr;
  ASSERT_TRUE(db.GetObject(name, folder, segment, 1, 0));
  // Reset before the put, so that the marker is the only byte even if the segment was stored
  // before.
  segment->GetByteStream().reset();
  segment->GetByteStream().put(&marker, 1);
  ASSERT_EQ(db.SaveObject(segment, conditions, 1), 0);
  ASSERT_TRUE(db.PassBack(segment));
}

// The result starts as 0, which the table of cases below uses for "not found", so no real marker
// may be 0.
char Marker(STSegment* segment) {
  char marker = 0;
  // All hand-outs of a record share one stream and with it the read position, so the position is
  // set explicitly.
  segment->GetByteStream().setPointer(STByteStream::kRead, 0);
  segment->GetByteStream().get(&marker, 1);
  return marker;
}

}  // namespace

// Two hand-outs of one live record return the same pointer and count two, so two pass-backs
// succeed and the third is refused. The record was never saved, so it disappears with the last
// valid pass-back.
TEST(Handout, GetObjectSharesTheLiveRecordAndPassBackCountsDown) {
  SystemDatabase base;
  STSetting* first = nullptr;
  STSetting* second = nullptr;
  ASSERT_TRUE(base.db.GetObject("SHARED", first, 1));
  ASSERT_TRUE(base.db.GetObject("SHARED", second, 2));  // live, though not stored yet
  EXPECT_EQ(first, second);
  first->SetSequence("unsaved", base.conditions);
  EXPECT_EQ(base.db.PassBack(first), 1);
  EXPECT_EQ(base.db.PassBack(second), 1);
  EXPECT_EQ(base.db.PassBack(second), 0);  // repeated pass-back
  STSetting stranger;
  EXPECT_EQ(base.db.PassBack(&stranger), 0);  // never handed out
  EXPECT_EQ(base.db.PassBack(nullptr), 0);
  // Released without a save: the name is still unknown.
  STSetting* again = nullptr;
  // Mode 2 finds the name neither among the live records nor in storage, and the pointer stays
  // null.
  EXPECT_EQ(base.db.GetObject("SHARED", again, 2), 0);
  EXPECT_EQ(again, nullptr);
}

TEST(Handout, ThreeHandOutsOfOneSegmentNeedThreePassBacks) {
  SystemDatabase base;
  STSegment* segments[3] = {};
  // The loop variable is a reference to the pointer, so each GetObject fills its element of the
  // array.
  for (STSegment*& segment : segments) ASSERT_TRUE(base.db.GetObject("SEGA", "S", segment, 1, 1));
  EXPECT_EQ(segments[0], segments[1]);
  EXPECT_EQ(segments[1], segments[2]);
  for (STSegment* segment : segments) EXPECT_EQ(base.db.PassBack(segment), 1);
  EXPECT_EQ(base.db.PassBack(segments[0]), 0);
}

TEST(Handout, ARecordOfModeOneIsStoredOnlyBySaveObject) {
  SystemDatabase base;
  // A second interface on the same database does not share the live records of the first, so it
  // sees FRESH only once that is stored.
  auto other = base.OpenAnother();
  STSetting* setting = nullptr;
  ASSERT_TRUE(base.db.GetObject("FRESH", setting, 1));
  DstringList names;
  base.db.ListOfObjectNames(names, base.conditions);
  // Listings and existence go by storage: the live but unsaved record is neither listed nor
  // reported as existing.
  EXPECT_EQ(names.length(), 0u);
  EXPECT_EQ(base.db.ObjectExists("FRESH"), 0);
  STSetting* elsewhere = nullptr;
  EXPECT_EQ(other->GetObject("FRESH", elsewhere, 2), 0);

  ASSERT_EQ(base.db.SaveObject(setting, base.conditions, 1), 0);
  EXPECT_EQ(base.db.ObjectExists("FRESH"), 1);
  EXPECT_EQ(other->GetObject("FRESH", elsewhere, 2), 1);
  other->PassBack(elsewhere);
  base.db.PassBack(setting);
}

TEST(Handout, ReadingAMissingRecordGivesNothing) {
  SystemDatabase base;
  STSetting* setting = nullptr;
  STSegment* segment = nullptr;
  // Mode 2 only reads and creates nothing, unlike mode 1.
  EXPECT_EQ(base.db.GetObject("NOPE", setting, 2), 0);
  EXPECT_EQ(base.db.GetObject("NOPE", "F", segment, 2, 0), 0);
  EXPECT_EQ(base.db.GetObject("NOPE", setting, 3), 0);  // no such mode
  EXPECT_EQ(base.db.LookForObject("NOPE", "F", segment), 0);
}

TEST(Handout, LookForObjectFindsASegmentHandedOutButNeverSaved) {
  SystemDatabase base;
  STSegment* created = nullptr;
  ASSERT_TRUE(base.db.GetObject("__NULL__", "SET1", created, 1, 0));
  STSegment* found = nullptr;
  // A successful look-up is a hand-out of its own. The record is now counted twice and needs both
  // pass-backs below, although the two pointers are equal.
  ASSERT_EQ(base.db.LookForObject("__NULL__", "SET1", found), 1);
  EXPECT_EQ(found, created);
  EXPECT_EQ(base.db.PassBack(found), 1);
  EXPECT_EQ(base.db.PassBack(created), 1);
  EXPECT_EQ(base.db.LookForObject("__NULL__", "SET1", found), 0);  // gone with the last pass-back
}

TEST(Handout, ALocalSegmentHidesTheGlobalOneOfTheSameName) {
  SystemDatabase base;
  StoreSegment(base.db, "BOTH", "", 'g');
  StoreSegment(base.db, "BOTH", "SET1", 'l');
  StoreSegment(base.db, "GLOBALONLY", "", 'G');
  struct Case {
    const char* name;
    const char* folder;
    char marker;       // 0: not found
    // The marker shows which data was loaded and the folder shows which record was returned. BOTH
    // asked for in SET2 has no local segment, so the global one with 'g' and an empty folder is
    // expected.
    const char* from;  // folder of the record found
  } cases[] = {
      {"BOTH", "SET1", 'l', "SET1"},
      {"BOTH", "", 'g', ""},
      {"BOTH", "SET2", 'g', ""},
      {"GLOBALONLY", "SET1", 'G', ""},
      {"NONE", "SET1", 0, nullptr},
  };
  for (const Case& c : cases) {
    STSegment* segment = nullptr;
    const int found = base.db.LookForObject(c.name, c.folder, segment);
    ASSERT_EQ(found, c.marker != 0 ? 1 : 0) << c.name << " in " << c.folder;
    // Nothing was handed out in this case, so there is no segment to inspect or pass back.
    if (found == 0) continue;
    EXPECT_EQ(Marker(segment), c.marker) << c.name << " in " << c.folder;
    EXPECT_STREQ(segment->GetFolder().c_str(), c.from);
    EXPECT_EQ(base.db.PassBack(segment), 1);
  }
}

TEST(Handout, SaveRefusesARecordThatWasNotHandedOut) {
  SystemDatabase base;
  // Both objects are built directly and not obtained from GetObject, so the interface does not
  // know them and refuses each save with 2.
  STSetting setting;
  STSegment segment;
  EXPECT_EQ(base.db.SaveObject(&setting, base.conditions, 1), 2);
  EXPECT_EQ(base.db.SaveObject(&segment, base.conditions, 1), 2);
  EXPECT_EQ(base.db.SaveObjectAs("X", "", &segment, base.conditions, 1), 2);
  EXPECT_TRUE(HasCondition(base.conditions, kUnknownObject));
  EXPECT_EQ(base.db.ObjectExists("X", "", 1), 0);
}

TEST(Handout, AnUnboundInterfaceHandsOutNothingAndReports) {
  TempDir dir;
  STLibClientMgr manager(Dstring(dir.File("db.sqlite3").c_str()));
  // InitDsrIntf is deliberately not called. GetObject and ObjectExists have no condition list and
  // can only answer 0, while the calls with a list return 2 and add kNotBound.
  KESS_DBInterface db(&manager);
  ConditionList conditions;
  STSetting* setting = nullptr;
  STProfile* profile = nullptr;
  DstringList names;
  EXPECT_EQ(db.GetObject("A", setting, 1), 0);
  EXPECT_EQ(db.GetObject(profile), 0);
  EXPECT_EQ(db.ObjectExists("A"), 0);
  EXPECT_EQ(db.ListOfObjectNames(names, conditions), 2);
  EXPECT_EQ(db.RemoveObject("A", conditions), 2);
  EXPECT_TRUE(HasCondition(conditions, kNotBound));
}
