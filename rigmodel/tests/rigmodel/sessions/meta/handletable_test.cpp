// handletable_test.cpp - the handle table's entries and the questions asked of them
#include "sessions/meta/handletable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "basetypes/dstringlist.h"
#include "conditiontokens.h"
#include "parser/parserapplication.h"

namespace {

using Strings = std::vector<std::string>;

// The table never calls its applications' operations here; distinct addresses suffice.
ParserApplication* const kMeta = reinterpret_cast<ParserApplication*>(0x1000);
ParserApplication* const kKess = reinterpret_cast<ParserApplication*>(0x2000);
ParserApplication* const kLumi = reinterpret_cast<ParserApplication*>(0x3000);

class HandleTableTest : public ::testing::Test {
protected:
  static constexpr int kOwner = 5;
  static constexpr int kOther = 6;

  HandleTableTest() {
    table.AddHandleEntry(0, "VYR", "VYR_META_INSTRUMENT", "VYR_META_SYSTEM", kMeta, conditions);
    table.AddHandleEntry(0, "_S275XA", "S275XA", "S275XA", kLumi, conditions);
    table.AddHandleEntry(kOwner, "_A", "KESS", "SYS1", kKess, conditions);
    table.AddHandleEntry(kOwner, "_B", "KESS", "SYS1", kKess, conditions);
  }

  HandleTable table;
  ConditionList conditions;
};

TEST_F(HandleTableTest, HandlesAreListedInCreationOrder) {
  Dstring text;
  EXPECT_EQ(table.HandleListText(text, conditions), 0);
  EXPECT_EQ(text, "\"VYR\",\"_S275XA\",\"_A\",\"_B\"");
  EXPECT_EQ(table.Find("_B", kOwner), 3u);
  EXPECT_EQ(table.Find("_C", kOwner), HandleTable::kNotFound);
}

TEST_F(HandleTableTest, ANameIsTakenExactlyWhileItsEntryLasts) {
  struct Case {
    const char* name;
    bool taken;
  } const cases[] = {{"VYR", true}, {"_A", true}, {"_B", true}, {"_b", false}, {"_C", false}};
  for (const Case& c : cases) EXPECT_EQ(table.HasHandle(c.name), c.taken) << c.name;
  table.RemoveEntry(table.Find("_A", kOwner));
  EXPECT_FALSE(table.HasHandle("_A"));
  EXPECT_TRUE(table.HasHandle("_B"));
}

// Handle words arrive upper-cased, so a name differing only in case finds an entry, but an
// entry of exactly that name comes first.
TEST_F(HandleTableTest, ANameIsFoundExactlyFirstThenIgnoringCase) {
  table.AddHandleEntry(kOwner, "_Ca", "KESS", "SYS1", kKess, conditions);
  EXPECT_EQ(table.Find("_CA", kOwner), 4u);
  EXPECT_EQ(table.Find("_b", kOwner), 3u);
  table.AddHandleEntry(kOwner, "_CA", "KESS", "SYS1", kKess, conditions);
  EXPECT_EQ(table.Find("_CA", kOwner), 5u);
  EXPECT_EQ(table.Find("_Ca", kOwner), 4u);
  EXPECT_EQ(table.Find("_ca", kOwner), 4u) << "the first entry differing only in case";
}

// A client finds its own entries and every client's, never another client's; client 0 (the
// model itself) finds them all.
TEST_F(HandleTableTest, AClientFindsOnlyTheEntriesItReaches) {
  table.AddHandleEntry(kOther, "_Ca", "KESS", "SYS1", kKess, conditions);
  table.AddHandleEntry(kOwner, "_CA", "KESS", "SYS1", kKess, conditions);
  const struct {
    const char* name;
    int client;
    std::size_t index;
  } cases[] = {
      {"_CA", kOther, 4}, {"_CA", kOwner, 5}, {"_Ca", kOwner, 5}, {"_Ca", kOther, 4},
      {"_A", kOther, HandleTable::kNotFound}, {"_S275XA", kOther, 1}, {"VYR", kOther, 0},
      {"_A", 0, 2}, {"_Ca", 0, 4},
  };
  for (const auto& c : cases) EXPECT_EQ(table.Find(c.name, c.client), c.index) << c.name << " " << c.client;
}

TEST_F(HandleTableTest, SharingCountsEntriesFromOneOn) {
  EXPECT_TRUE(table.IsSharedApplication(2));
  EXPECT_FALSE(table.IsSharedApplication(1));
  table.RemoveEntry(3);
  EXPECT_FALSE(table.IsSharedApplication(2));
  table.AddHandleEntry(kOwner, "_M", "KESS", "SYS2", kMeta, conditions);
  EXPECT_FALSE(table.IsSharedApplication(3)) << "entry 0 never shares";
}

TEST_F(HandleTableTest, TheSystemHolderMustBeOfTheSameKind) {
  Dstring handle("untouched");
  ParserApplication* application = nullptr;
  EXPECT_EQ(table.FindSystemHolder("KESS", "SYS1", handle, application, conditions), 0);
  EXPECT_EQ(handle, "_A");
  EXPECT_EQ(application, kKess);
  EXPECT_EQ(table.FindSystemHolder("KESS", "S275XA", handle, application, conditions), 2);
  EXPECT_EQ(Tokens(conditions), Strings{"KESS_SYSTEM_ALLREADY_ALLOCATED_BY_ANOTHER_APPL"});
  handle = "untouched";
  application = nullptr;
  EXPECT_EQ(table.FindSystemHolder("KESS", "SYS2", handle, application, conditions), 0);
  EXPECT_EQ(handle, "untouched");
  EXPECT_EQ(application, nullptr);
}

TEST_F(HandleTableTest, UsageCountsTheHandlesOfASystem) {
  EXPECT_EQ(table.SystemUsage("SYS1"), 2u);
  EXPECT_TRUE(table.IsSystemUsed("SYS1"));
  EXPECT_FALSE(table.IsSystemUsed("SYS2"));
}

TEST(HandleTableEmpty, AnEmptyTableHasNoHandle) {
  HandleTable table;
  ConditionList conditions;
  Dstring text;
  DstringList names;
  EXPECT_EQ(table.HandleListText(text, conditions), 2);
  EXPECT_EQ(table.HandleNames(names, conditions), 2);
  EXPECT_EQ(Tokens(conditions), (Strings{"KESS_NO_HANDLE_AVAILABLE", "KESS_NO_HANDLE_AVAILABLE"}));
}

}  // namespace
