// profile_test.cpp - the profile of a system: parameters set, read, removed, listed and stored
#include <gtest/gtest.h>

#include "basetypes/dataparcel.h"
#include "basetypes/dstringlist.h"
#include "settingsdb/stprofile.h"
#include "settingsdbtestsupport.h"

namespace {

}  // namespace

// Follows the parameters of a profile from memory to storage and back. Changes act on the
// handed-out profile at once, but another interface sees them only after SaveObject. The second
// test saves a parameter under one system and expects it to be absent under another in the same
// database.
TEST(Profile, ParametersAreStoredOnlyBySaveObject) {
  SystemDatabase base;
  STProfile* profile = nullptr;
  ASSERT_TRUE(base.db.GetObject(profile));
  DstringList names;
  profile->ListOfParameter(names);
  EXPECT_EQ(names.length(), 0u);
  EXPECT_EQ(profile->SetParameter("Parameter2", Text("(two)")), 0);
  EXPECT_EQ(profile->SetParameter("Parameter1", Text("(one)")), 0);
  EXPECT_EQ(profile->SetParameter("Parameter3", Text("(three)")), 0);
  EXPECT_EQ(profile->RemoveParameter("Parameter3"), 0);
  EXPECT_NE(profile->RemoveParameter("Parameter3"), 0);
  ASSERT_EQ(base.db.SaveObject(profile, base.conditions), 0);
  // Set after the save and dropped with the pass-back, so the second interface must not find it.
  profile->SetParameter("Unsaved", Text("x"));
  EXPECT_EQ(base.db.PassBack(profile), 1);

  auto fresh = base.OpenAnother();
  ASSERT_TRUE(fresh->GetObject(profile));
  profile->ListOfParameter(names);
  ASSERT_EQ(names.length(), 2u);
  // Parameter2 was set first, so the expected order is that of the names and not that of
  // insertion.
  EXPECT_STREQ(names[0].c_str(), "Parameter1");
  EXPECT_STREQ(names[1].c_str(), "Parameter2");
  // Filled beforehand to show that a failed GetParameter leaves the caller's value as it was.
  DataParcel value = Text("untouched");
  EXPECT_NE(profile->GetParameter("Unsaved", value), 0);
  EXPECT_STREQ(value[0].s().c_str(), "untouched");
  ASSERT_EQ(profile->GetParameter("Parameter2", value), 0);
  EXPECT_STREQ(value[0].s().c_str(), "(two)");
  fresh->PassBack(profile);
}

TEST(Profile, EachSystemHasItsOwnProfile) {
  SystemDatabase base("SYSTEM1");
  STProfile* profile = nullptr;
  ASSERT_TRUE(base.db.GetObject(profile));
  profile->SetParameter("GRID", Text("(1)"));
  ASSERT_EQ(base.db.SaveObject(profile, base.conditions), 0);
  base.db.PassBack(profile);
  auto other = base.OpenAnother("SYSTEM2");
  ASSERT_TRUE(other->GetObject(profile));
  DataParcel value;
  EXPECT_NE(profile->GetParameter("GRID", value), 0);
  other->PassBack(profile);
}
