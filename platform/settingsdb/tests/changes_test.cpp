// changes_test.cpp - several saves and removals made one transaction by BeginChanges
#include <gtest/gtest.h>

#include "settingsdb/stsegment.h"
#include "settingsdb/stsetting.h"
#include "settingsdbtestsupport.h"

namespace {

void Save(KESS_DBInterface& db, const char* name, const char* folder, ConditionList& conditions) {
  STSegment* segment = nullptr;
  ASSERT_TRUE(db.GetObject(name, folder, segment, 1, 0));
  ASSERT_EQ(db.SaveObject(segment, conditions, 1), 0);
  db.PassBack(segment);
}

void SaveSetting(KESS_DBInterface& db, const char* name, ConditionList& conditions) {
  STSetting* setting = nullptr;
  ASSERT_TRUE(db.GetObject(name, setting, 1));
  ASSERT_EQ(db.SaveObject(setting, conditions, 1), 0);
  db.PassBack(setting);
}

}  // namespace

TEST(Changes, CommittedChangesStayAndDroppedOnesLeaveNothing) {
  SystemDatabase base;
  Save(base.db, "OLD", "SET1", base.conditions);
  for (bool commit : {false, true}) {
    ASSERT_EQ(base.db.BeginChanges(base.conditions), 0);
    ASSERT_EQ(base.db.RemoveObject("OLD", "SET1", base.conditions), 0);
    Save(base.db, "NEW", "SET1", base.conditions);
    SaveSetting(base.db, "SET1", base.conditions);
    if (commit) {
      ASSERT_EQ(base.db.CommitChanges(base.conditions), 0);
    } else {
      base.db.DropChanges();
    }
    EXPECT_EQ(base.db.ObjectExists("OLD", "SET1", 1), commit ? 0 : 1) << commit;
    EXPECT_EQ(base.db.ObjectExists("NEW", "SET1", 1), commit ? 1 : 0) << commit;
    STSetting* setting = nullptr;
    EXPECT_EQ(base.db.GetObject("SET1", setting, 2) != 0, commit) << commit;
    if (setting != nullptr) base.db.PassBack(setting);
  }
  EXPECT_EQ(base.conditions.length(), 0u);
}

TEST(Changes, OtherConnectionsSeeNothingBeforeTheCommit) {
  SystemDatabase base;
  auto other = base.OpenAnother();
  ASSERT_EQ(base.db.BeginChanges(base.conditions), 0);
  Save(base.db, "A", "SET1", base.conditions);
  EXPECT_EQ(other->ObjectExists("A", "SET1", 1), 0);
  ASSERT_EQ(base.db.CommitChanges(base.conditions), 0);
  EXPECT_EQ(other->ObjectExists("A", "SET1", 1), 1);
}

TEST(Changes, ASecondBeginAndAnUnboundInterfaceAreRefused) {
  SystemDatabase base;
  ASSERT_EQ(base.db.BeginChanges(base.conditions), 0);
  EXPECT_EQ(base.db.BeginChanges(base.conditions), 2);
  EXPECT_TRUE(HasCondition(base.conditions, kStorageError));
  EXPECT_EQ(base.db.CommitChanges(base.conditions), 0);
  KESS_DBInterface unbound(&base.manager);
  ConditionList conditions;
  EXPECT_EQ(unbound.BeginChanges(conditions), 2);
  EXPECT_TRUE(HasCondition(conditions, kNotBound));
}
