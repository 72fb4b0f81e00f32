// strefitems_test.cpp - copies of the settings database's reference records keep them equal
#include <gtest/gtest.h>

#include "settingsdb/strefitems.h"

namespace {

TEST(ReferenceRecords, SegmentReferencesCopyAndAssignEveryMember) {
  KESS_STSegmentRefItem original;
  original.name = Dstring("_PrbsN");
  original.system = Dstring("S275XA");
  original.identifier = 7;
  original.kind = 0xFFFFFFFFu;

  const KESS_STSegmentRefItem copy(original);
  KESS_STSegmentRefItem assigned;
  assigned.name = Dstring("other");
  KESS_STSegmentRefItem& result = (assigned = original);
  EXPECT_EQ(&result, &assigned);
  const KESS_STSegmentRefItem& assignedView = assigned;
  for (const KESS_STSegmentRefItem* item : {&copy, &assignedView}) {
    EXPECT_STREQ(item->name.c_str(), "_PrbsN");
    EXPECT_STREQ(item->system.c_str(), "S275XA");
    EXPECT_EQ(item->identifier, 7u);
    EXPECT_EQ(item->kind, 0xFFFFFFFFu);
    EXPECT_EQ(item->name.c_str(), original.name.c_str()) << "the buffer is shared";
  }
}

TEST(ReferenceRecords, SettingAndProfileReferencesCopyAndAssignEveryMember) {
  KESS_STSettingRefItem setting;
  setting.name = Dstring("S275XA");
  setting.identifier = 3;
  setting.kind = 4;
  const KESS_STSettingRefItem copy(setting);
  KESS_STSettingRefItem assigned;
  assigned = setting;
  const KESS_STSettingRefItem& assignedView = assigned;
  for (const KESS_STSettingRefItem* item : {&copy, &assignedView}) {
    EXPECT_STREQ(item->name.c_str(), "S275XA");
    EXPECT_EQ(item->identifier, 3u);
    EXPECT_EQ(item->kind, 4u);
  }

  KESS_STProfileRefItem profile;
  profile.identifier = 11;
  profile.kind = 12;
  KESS_STProfileRefItem other;
  KESS_STProfileRefItem& result = (other = profile);
  EXPECT_EQ(&result, &other);
  EXPECT_EQ(other.identifier, 11u);
  EXPECT_EQ(other.kind, 12u);
}

}  // namespace
