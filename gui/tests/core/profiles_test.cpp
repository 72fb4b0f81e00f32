// profiles_test.cpp - the typed-value profiles: system profile and setting profile on the real
// server, the registry under a temporary root, the volatile store
#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "guiserver.h"
#include "panelcore/coresources.h"
#include "panelcore/dirtyflagds.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/profiles.h"
#include "parser/lisplist.h"
#include "registry/registry.h"
#include "registry/scopedregistryroot.h"
#include "scriptedgui.h"

namespace {

using ProfilesTest = GuiServerTest;

// Writes a value of each type first and reads them back afterwards, so each key must keep its own
// value and type beside the others. The conditions are shared by the calls, and their count is
// checked once after the reads.
TEST_F(ProfilesTest, EveryTypeRoundTripsThroughTheSystemProfile) {
  ConditionList conditions;
  ASSERT_EQ(0, VYRSystemProfile::SetValue("L", -12L, conditions));
  ASSERT_EQ(0, VYRSystemProfile::SetValue("U", 12ul, conditions));
  ASSERT_EQ(0, VYRSystemProfile::SetValue("S", Dstring("a \"quoted\" text"), conditions));
  ASSERT_EQ(0, VYRSystemProfile::SetValue("F", 1.25f, conditions));
  ASSERT_EQ(0, VYRSystemProfile::SetValue("D", 1.5, conditions));
  ASSERT_EQ(0, VYRSystemProfile::SetValue("TINY", 1e-7, conditions));
  DataParcel parcel;
  parcel.append(DataItem(3L));
  parcel.append(DataItem(Dstring("x")));
  ASSERT_EQ(0, VYRSystemProfile::SetValue("P", parcel, conditions));
  LispList list;
  list.append(DataItem(1L));
  list.appendlist(list);
  ASSERT_EQ(0, VYRSystemProfile::SetValue("LL", list, conditions));

  // The variables start with values other than the expected ones, so a read that returns 0 without
  // writing is noticed; tiny starts at 1 because 0 is its expected result.
  long l = 0;
  unsigned long u = 0;
  Dstring s;
  float f = 0;
  double d = 0, tiny = 1;
  EXPECT_EQ(0, VYRSystemProfile::GetValue("L", l, conditions));
  EXPECT_EQ(0, VYRSystemProfile::GetValue("U", u, conditions));
  EXPECT_EQ(0, VYRSystemProfile::GetValue("S", s, conditions));
  EXPECT_EQ(0, VYRSystemProfile::GetValue("F", f, conditions));
  EXPECT_EQ(0, VYRSystemProfile::GetValue("D", d, conditions));
  EXPECT_EQ(0, VYRSystemProfile::GetValue("TINY", tiny, conditions));
  EXPECT_EQ(-12, l);
  EXPECT_EQ(12u, u);
  EXPECT_EQ("a \"quoted\" text", s);
  EXPECT_FLOAT_EQ(1.25f, f);
  EXPECT_DOUBLE_EQ(1.5, d);
  EXPECT_EQ(0.0, tiny);  // written with six decimals
  DataParcel parcelBack;
  EXPECT_EQ(0, VYRSystemProfile::GetValue("P", parcelBack, conditions));
  EXPECT_EQ(2u, parcelBack.length());
  LispList listBack;
  EXPECT_EQ(0, VYRSystemProfile::GetValue("LL", listBack, conditions));
  EXPECT_TRUE(listBack == list);
  EXPECT_EQ(0u, conditions.length());

  Dstring stored;
  // Asks the server directly, past the profile's own reading, to see the stored text: 1.5 is kept
  // as 1.500000 with the suffix d. The same six decimals turn 1e-7 into zero.
  EXPECT_EQ(0, FrontdeskInst::Call(Cmd(":CONF:PROF? \"D\""), stored, conditions));
  EXPECT_EQ("(1.500000d)", stored);
  EXPECT_EQ(1, VYRSystemProfile::GetValue("D", l, conditions));  // another kind: 1, no condition
  EXPECT_EQ(0u, conditions.length());
  // Unlike the mismatched type before it, a parcel of two items read as a single value also adds a
  // condition.
  EXPECT_EQ(1, VYRSystemProfile::GetValue("P", l, conditions));  // two items
  ASSERT_EQ(1u, conditions.length());
  EXPECT_EQ(61010, conditions[0].tokenId);
  int exists = 0;
  EXPECT_EQ(0, VYRSystemProfile::Exists("D", exists, conditions));
  EXPECT_EQ(1, exists);
  // The result tells whether the question could be answered, and exists holds the answer, so a
  // missing key still returns 0.
  EXPECT_EQ(0, VYRSystemProfile::Exists("NONE", exists, conditions));
  EXPECT_EQ(0, exists);
}

TEST_F(ProfilesTest, SettingProfileKeepsTypedValuesAndWritesThemToTheSetting) {
  ConditionList conditions;
  // Loads the cache from the setting before anything is changed in it.
  ASSERT_EQ(0, VYRSettingProfile::Read(conditions));
  ASSERT_EQ(0, VYRSettingProfile::SetValue("k", 12L, conditions));
  // SetValue changes the cached values and marks them dirty; Write clears the mark once they are
  // in the setting.
  EXPECT_EQ(1, VYRSettingProfile::IsDirty());
  long l = 0;
  unsigned long u = 0;
  EXPECT_EQ(0, VYRSettingProfile::GetValue("k", l, conditions));
  EXPECT_EQ(12, l);
  // The value was stored as a signed long, so reading it as unsigned gives 1 even though 12 would
  // fit.
  EXPECT_EQ(1, VYRSettingProfile::GetValue("k", u, conditions));
  ASSERT_EQ(0, VYRSettingProfile::SetValue("k", 13L, conditions));
  ASSERT_EQ(0, VYRSettingProfile::SetValue("s", Dstring("text"), conditions));
  ASSERT_EQ(0, VYRSettingProfile::Write(conditions));
  EXPECT_EQ(0, VYRSettingProfile::IsDirty());
  Dstring stored;
  EXPECT_EQ(0, FrontdeskInst::Call(Cmd(":CONF:CSET:PROF:EXPR?"), stored, conditions));
  // The version number comes first, then each key followed by its value in a list of its own. The
  // key k appears once with 13, so the second SetValue replaced the 12.
  EXPECT_EQ("(2.0E+0f,\"k\",(13i),\"s\",(\"text\"))", std::string(stored.c_str()));
  // Reads the setting again, so that finding s afterwards shows it came back from the server's
  // text.
  ASSERT_EQ(0, VYRSettingProfile::Read(conditions));
  int exists = 0;
  VYRSettingProfile::Exists("s", exists, conditions);
  EXPECT_EQ(1, exists);
  EXPECT_EQ(0u, conditions.length());
}

using SettingProfileScriptTest = ScriptedGuiTest;

TEST_F(SettingProfileScriptTest, VersionCasesAndTheRereadOnChange) {
  struct Case {
    const char* answer;
    int result;
    // Zero stands for a case in which no condition is expected.
    long condition;
  } cases[] = {{"()", 0, 0}, {"(1.0f,\"k\",(1i))", 1, 61020}, {"((2.0f))", 1, 61020}, {"(2.0f,\"k\",(1i))", 0, 0}};
  // An empty list is accepted as a profile without values. Version 1.0 is refused, and so is a
  // version wrapped in a list of its own, since the first item must be the number itself. Version
  // 2.0 is accepted and leaves k in the cache for the check after the loop.
  for (const Case& c : cases) {
    Script("_GUI:CONF:CSET:PROF:EXPR?", {{0, c.answer}});
    ConditionList conditions;
    EXPECT_EQ(c.result, VYRSettingProfile::Read(conditions)) << c.answer;
    EXPECT_EQ(c.condition == 0 ? 0u : 1u, conditions.length()) << c.answer;
    if (c.condition != 0) {
      EXPECT_EQ(c.condition, conditions[0].tokenId);
      // A refused text leaves only the version in the cache: the k of the 1.0 text is not taken
      // over.
      EXPECT_EQ("(2.0E+0f)", std::string(VYRSettingProfile::Cache().asExpression(0).c_str()));
    }
  }
  // A text that does not parse changes no cache.
  Script("_GUI:CONF:CSET:PROF:EXPR?", {{0, "(2.0f,"}});
  ConditionList conditions;
  EXPECT_NE(0, VYRSettingProfile::Read(conditions));
  // Still the content of the last case in the loop.
  EXPECT_EQ("(2.0E+0f,\"k\",(1i))", std::string(VYRSettingProfile::Cache().asExpression(0).c_str()));

  // The dirty flags naming the profile, or everything, read it again.
  VYRSettingProfile::Init();
  Script("_GUI:CONF:CSET:PROF:EXPR?", {{0, "(2.0f,\"k\",(2i))"}});
  // One answer for each UpdateFromFW below: the first names the profile's command, the second
  // names everything.
  Script("_GUI:DFL?", {{0, "\":CONF:CSET:PROF:EXPR\""}, {0, "\"ALL\""}});
  EXPECT_EQ(0, CoreSources::mDirtyFlagDs->UpdateFromFW(conditions));
  long value = 0;
  VYRSettingProfile::GetValue("k", value, conditions);
  EXPECT_EQ(2, value);
  // Scripted only now, so a value of 3 can come only from a read made after this point.
  Script("_GUI:CONF:CSET:PROF:EXPR?", {{0, "(2.0f,\"k\",(3i))"}});
  EXPECT_EQ(0, CoreSources::mDirtyFlagDs->UpdateFromFW(conditions));
  EXPECT_EQ(0, CoreSources::mDirtyFlagDs->Update(conditions));
  VYRSettingProfile::GetValue("k", value, conditions);
  EXPECT_EQ(3, value);
  VYRSettingProfile::End();

  // A key position that holds no text, and a key without a list value.
  Script("_GUI:CONF:CSET:PROF:EXPR?", {{0, "(2.0f,(1i),(2i))"}});
  VYRSettingProfile::Read(conditions);
  // Drops what Read may have reported, so that the count below concerns GetValue alone.
  conditions.remove();
  // The item in the key's place is the list (1i), which cannot be compared with a name; this is
  // reported as 61021 and not passed over as a missing key.
  EXPECT_EQ(1, VYRSettingProfile::GetValue("k", value, conditions));
  ASSERT_EQ(1u, conditions.length());
  EXPECT_EQ(61021, conditions[0].tokenId);
  Script("_GUI:CONF:CSET:PROF:EXPR?", {{0, "(2.0f,\"k\",5i)"}});
  VYRSettingProfile::Read(conditions);
  conditions.remove();
  // The key is found, but 5i stands there bare where a list such as (5i) is needed, which has a
  // condition of its own.
  EXPECT_EQ(1, VYRSettingProfile::GetValue("k", value, conditions));
  ASSERT_EQ(1u, conditions.length());
  EXPECT_EQ(61022, conditions[0].tokenId);
}

TEST(RegistryProfile, TypedTextsUnderATemporaryRoot) {
  // Stands before the first registry call, so that the keys below are made under the temporary
  // root for as long as this object lives.
  registry::ScopedRegistryRoot root;
  const auto hive = registry::Hive::LocalMachine;
  ConditionList conditions;
  ASSERT_EQ(0, VYRRegistryProfile::SetValue(hive, "Software\\Test", "L", 12L, conditions));
  // Written as plain text to put an unsigned value into the registry by hand; x12 below it is a
  // text that is no number.
  ASSERT_EQ(0, VYRRegistryProfile::SetValue(hive, "Software\\Test", "U", Dstring("12u"), conditions));
  ASSERT_EQ(0, VYRRegistryProfile::SetValue(hive, "Software\\Test", "X", Dstring("x12"), conditions));
  ASSERT_EQ(0, VYRRegistryProfile::SetValue(hive, "Software\\Test", "D", 1.5, conditions));
  Dstring text;
  EXPECT_EQ(0, VYRRegistryProfile::GetValue(hive, "Software\\Test", "L", text, conditions));
  // Numbers are stored as text with a type suffix, so the long 12 reads as 12i when asked for as
  // text.
  EXPECT_EQ("12i", text);
  long l = 0;
  EXPECT_EQ(0, VYRRegistryProfile::GetValue(hive, "Software\\Test", "L", l, conditions));
  EXPECT_EQ(12, l);
  // Set back so that the 12 read from L cannot pass for the value of U.
  l = 0;
  // The registry profile reads the unsigned text 12u into a long, whereas the setting profile
  // returns 1 for a long read as unsigned.
  EXPECT_EQ(0, VYRRegistryProfile::GetValue(hive, "Software\\Test", "U", l, conditions));
  EXPECT_EQ(12, l);
  double d = 0;
  EXPECT_EQ(0, VYRRegistryProfile::GetValue(hive, "Software\\Test", "D", d, conditions));
  EXPECT_DOUBLE_EQ(1.5, d);
  EXPECT_EQ(0u, conditions.length());
  // A text that does not read as a number gives 1 and a condition whose message quotes the text.
  EXPECT_EQ(1, VYRRegistryProfile::GetValue(hive, "Software\\Test", "X", l, conditions));
  ASSERT_EQ(1u, conditions.length());
  EXPECT_EQ(61031, conditions[0].tokenId);
  EXPECT_NE(std::string::npos, std::string(conditions[0].message.c_str()).find("x12"));

  int exists = 0;
  VYRRegistryProfile::Exists(hive, "Software\\Test", "L", exists, conditions);
  EXPECT_EQ(1, exists);
  EXPECT_EQ(0, VYRRegistryProfile::DeleteValue(hive, "Software\\Test", "L", conditions));
  VYRRegistryProfile::Exists(hive, "Software\\Test", "L", exists, conditions);
  EXPECT_EQ(0, exists);
  // The condition from reading X is still in the list and would spoil the count below.
  conditions.remove();
  // A missing value has another condition than an unreadable one, and its message carries the
  // registry's status name.
  EXPECT_EQ(1, VYRRegistryProfile::GetValue(hive, "Software\\Test", "L", l, conditions));
  ASSERT_EQ(1u, conditions.length());
  EXPECT_EQ(61030, conditions[0].tokenId);
  EXPECT_NE(std::string::npos, std::string(conditions[0].message.c_str()).find(registry::StatusName(registry::Status::NotFound)));
  // Succeeds although U, X and D are still stored under the key.
  EXPECT_EQ(0, VYRRegistryProfile::DeleteKey(hive, "Software\\Test", conditions));
}

TEST(VolatileEnvironment, ResultsOfTheTypedReads) {
  // The store is shared by the whole program, so the test empties it before use and again at its
  // end.
  VolatileEnv::Clear();
  VolatileEnv::SetValue("n", 12L);
  long l = 0;
  EXPECT_EQ(0, VolatileEnv::GetValue("n", l));
  EXPECT_EQ(12, l);
  unsigned long u = 0;
  // Returns 1 for a value of another type, the same as for an unknown name; only the parcel with
  // two items gives -1.
  EXPECT_EQ(1, VolatileEnv::GetValue("n", u));
  EXPECT_EQ(1, VolatileEnv::GetValue("unknown", l));
  DataParcel two;
  two.append(DataItem(1L));
  two.append(DataItem(2L));
  VolatileEnv::SetValue("two", two);
  EXPECT_EQ(-1, VolatileEnv::GetValue("two", l));
  // Setting a name again replaces its type along with its value: n held a long until here.
  VolatileEnv::SetValue("n", Dstring("now a text"));
  Dstring s;
  EXPECT_EQ(0, VolatileEnv::GetValue("n", s));
  EXPECT_EQ("now a text", s);
  EXPECT_EQ(1, VolatileEnv::Exists("n"));
  VolatileEnv::Clear();
  EXPECT_EQ(0, VolatileEnv::Exists("n"));
}

}  // namespace
