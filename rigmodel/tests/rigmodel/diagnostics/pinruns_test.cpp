// pinruns_test.cpp - the pin-run listing of :CONFiguratio:PPN? on the demo system
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../demomodelfixture.h"

namespace {

using Strings = std::vector<std::string>;

class PinRunsTest : public DemoModelFixture {
 protected:
  static constexpr int kOtherClient = 12;

  std::string Query(const char* argument, int client = kClient, const char* handle = "_GEN") {
    EXPECT_EQ(Run((std::string(":") + handle + ":CONF:PPN? " + argument).c_str(), client), 0)
        << argument;
    return answer;
  }
  // Every record of one STARt and the NEXT queries up to "()".
  Strings Listing() {
    Strings records;
    for (std::string record = Query("STAR"); record != "()" && records.size() < 1000;
         record = Query("NEXT"))
      records.push_back(record);
    return records;
  }
};

TEST_F(PinRunsTest, StartAndNextWalkTheRunsOnce) {
  EXPECT_EQ(Query("NEXT"), "()") << "nothing listed yet";
  const Strings records = Listing();
  ASSERT_GE(records.size(), 3u);
  for (const std::string& record : records) EXPECT_EQ(record.rfind("(\"", 0), 0u) << record;
  EXPECT_EQ(Query("NEXT"), "()") << "after the last record the listing is empty";
  EXPECT_EQ(Query("STAR"), records[0]);
  EXPECT_EQ(Query("STAR"), records[0]) << "a second STARt lists anew";
  EXPECT_EQ(Query("NEXT"), records[1]);
  EXPECT_EQ(Listing(), records);
}

// Two clients list at once through one handle that serves both.
TEST_F(PinRunsTest, ClientsListingAtOnceKeepTheirOwnCursors) {
  const Strings records = Listing();
  ASSERT_GE(records.size(), 3u);
  ASSERT_EQ(Run(":VYR:INST:HAND:CRE? SHARED,\"KESS\",\"DEMO\"", 0), 0);
  EXPECT_EQ(Query("STAR", kClient, "_SHARED"), records[0]);
  EXPECT_EQ(Query("STAR", kOtherClient, "_SHARED"), records[0]);
  EXPECT_EQ(Query("NEXT", kClient, "_SHARED"), records[1]);
  EXPECT_EQ(Query("NEXT", kOtherClient, "_SHARED"), records[1]);
  EXPECT_EQ(Query("NEXT", kOtherClient, "_SHARED"), records[2]);
  EXPECT_EQ(Query("NEXT", kClient, "_SHARED"), records[2]);
}

}  // namespace
