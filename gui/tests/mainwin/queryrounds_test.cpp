// queryrounds_test.cpp - a walk's queries sent in rounds: the response units taken apart, and on
// the demonstration system the same answers, failures and conditions as asked one at a time
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "guiserver.h"
#include "mainwin/queryrounds.h"
#include "panelcore/frontdeskinst.h"

namespace {

struct SplitCase {
  const char* response;
  std::size_t count;
  bool split;
  std::vector<std::string> units;
};

TEST(SplitResponseUnitsTest, SeparatorsInsideStringsBlocksAndExpressionsStayInTheirUnit) {
  const SplitCase cases[] = {
      {"01;03", 2, true, {"01", "03"}},
      {"\"R2318A\";1;0;\"0102001\",\"0102002\"", 4, true, {"\"R2318A\"", "1", "0", "\"0102001\",\"0102002\""}},
      {"\"a;b\";'c;d';\"say \"\"x;y\"\"\"", 3, true, {"\"a;b\"", "'c;d'", "\"say \"\"x;y\"\"\""}},
      {"#13a;b;c", 2, true, {"#13a;b", "c"}},
      {"(SEQ,\"x;y\",(BLOCK,1));2", 2, true, {"(SEQ,\"x;y\",(BLOCK,1))", "2"}},
      {"R2316A;;;\"R2318A\"", 4, true, {"R2316A", "", "", "\"R2318A\""}},
      {"", 1, true, {""}},
      {"x;", 2, true, {"x", ""}},
      {"01;03", 3, false, {}},
      {"01;03", 1, false, {}},
      {"\"open", 1, false, {}},
  };
  for (const SplitCase& c : cases) {
    std::vector<Dstring> units;
    EXPECT_EQ(c.split, SplitResponseUnits(c.response, c.count, units)) << c.response;
    if (!c.split) continue;
    std::vector<std::string> texts;
    for (const Dstring& unit : units) texts.emplace_back(unit.c_str());
    EXPECT_EQ(c.units, texts) << c.response;
  }
}

class QueryRoundsTest : public GuiServerTest {
protected:
  static Dstring Asked(const char* tail) {
    ConditionList conditions;
    Dstring answer;
    EXPECT_EQ(0, FrontdeskInst::Call(Cmd(tail), answer, conditions)) << tail;
    return answer;
  }

  // Every connector of the generator and analyzer modules: what the resource list asks for them.
  static int WalkConnectors(QueryRounds& rounds, std::vector<std::string>& seen, ConditionList& conditions) {
    seen.clear();
    for (const char* module : {":CGR1:MOD2", ":CGR1:MOD3"}) {
      Dstring names;
      const int listed = rounds.Ask(Cmd(module) + ":CNAM?", names, conditions);
      if (listed == QueryRounds::kPending) continue;
      if (listed != 0) return listed;
      for (const char* connector : {":CONN1", ":CONN2"}) {
        const Dstring path = Cmd(module) + connector;
        std::vector<Dstring> answers;
        const int asked = rounds.AskEach({path + ":TNAM?", path + ":TYPE?"}, answers, conditions);
        if (asked == QueryRounds::kPending) continue;
        if (asked != 0) return asked;
        seen.push_back(std::string(names.c_str()) + "|" + answers[0].c_str() + "|" + answers[1].c_str());
      }
    }
    return 0;
  }

  // Asks first, then the query that depends on its answer, then second: one at a time, the walk
  // would end on the first failure among them in that order.
  static int WalkInOrder(QueryRounds& rounds, const char* first, const char* dependent, const char* second,
                         ConditionList& conditions) {
    Dstring answer;
    const int asked = rounds.Ask(Cmd(first), answer, conditions);
    if (asked != 0 && asked != QueryRounds::kPending) return asked;
    if (asked == 0) {
      const int result = rounds.Ask(Cmd(dependent), answer, conditions);
      if (result != 0 && result != QueryRounds::kPending) return result;
    }
    return rounds.Ask(Cmd(second), answer, conditions);
  }
};

TEST_F(QueryRoundsTest, AWalkGetsTheAnswersOfSingleQueriesInOneMessagePerRound) {
  std::vector<std::string> single;
  for (const char* module : {":CGR1:MOD2", ":CGR1:MOD3"})
    for (const char* connector : {":CONN1", ":CONN2"}) {
      const std::string path = std::string(module) + connector;
      single.push_back(std::string(Asked((std::string(module) + ":CNAM?").c_str()).c_str()) + "|" +
                       Asked((path + ":TNAM?").c_str()).c_str() + "|" + Asked((path + ":TYPE?").c_str()).c_str());
    }
  // Connectors outside every port answer their terminal's name with nothing at all.
  EXPECT_EQ("\"0102001\",\"0102002\"||R2316A", single[0]);

  Mark();
  QueryRounds rounds;
  ConditionList conditions;
  std::vector<std::string> walked;
  EXPECT_EQ(0, rounds.Run(conditions, [&](QueryRounds& r, ConditionList& c) { return WalkConnectors(r, walked, c); }));
  EXPECT_EQ(single, walked);
  EXPECT_EQ(0u, conditions.length());
  Asked(":SYST?");  // one message of its own after the walk's
  // The two module queries, then the eight connector queries.
  EXPECT_EQ(3, CountInLog(" --> ")) << LogSinceMark();
  EXPECT_EQ(2, CountInLog(":CNAM?")) << LogSinceMark();
  EXPECT_EQ(4, CountInLog(":TNAM?")) << LogSinceMark();
}

struct FailureCase {
  const char* dependent;
  const char* second;
  const char* failing;  // the query asked alone that the walk's result and conditions must match
};

TEST_F(QueryRoundsTest, AWalkEndsOnTheFailureItWouldMeetAskingOneQueryAtATime) {
  const FailureCase cases[] = {
      // The dependent query comes in a later round, but before the failing second query.
      {":CGR1:MOD2:CONN9:TNAM?", ":CGR1:MOD9:TYPE?", ":CGR1:MOD2:CONN9:TNAM?"},
      {":CGR1:MOD2:CONN1:TNAM?", ":CGR1:MOD9:TYPE?", ":CGR1:MOD9:TYPE?"},
      {":CGR1:MOD2:CONN9:TNAM?", ":CGR1:MOD3:TYPE?", ":CGR1:MOD2:CONN9:TNAM?"},
  };
  // The two failures are told apart by their conditions.
  ConditionList connector, module;
  Dstring ignored;
  FrontdeskInst::Call(Cmd(":CGR1:MOD2:CONN9:TNAM?"), ignored, connector);
  FrontdeskInst::Call(Cmd(":CGR1:MOD9:TYPE?"), ignored, module);
  ASSERT_GT(connector.length(), 0u);
  ASSERT_GT(module.length(), 0u);
  EXPECT_STRNE(connector[0].message.c_str(), module[0].message.c_str());
  for (const FailureCase& c : cases) {
    ConditionList alone;
    Dstring answer;
    const int expected = FrontdeskInst::Call(Cmd(c.failing), answer, alone);
    ASSERT_NE(0, expected) << c.failing;
    ASSERT_GT(alone.length(), 0u) << c.failing;

    QueryRounds rounds;
    ConditionList conditions;
    const int result = rounds.Run(conditions, [&](QueryRounds& r, ConditionList& walked) {
      return WalkInOrder(r, ":CGR1:MOD2:CNAM?", c.dependent, c.second, walked);
    });
    EXPECT_EQ(expected, result) << c.failing;
    ASSERT_EQ(alone.length(), conditions.length()) << c.failing;
    for (unsigned long i = 0; i < alone.length(); ++i)
      EXPECT_STREQ(alone[i].message.c_str(), conditions[i].message.c_str()) << c.failing;
  }
}

}  // namespace
