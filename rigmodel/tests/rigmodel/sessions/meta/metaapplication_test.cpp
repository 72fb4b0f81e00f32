// metaapplication_test.cpp - the meta application's commands, its error queue and its tree
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "../../modelfixture.h"
#include "meta_language.h"
#include "parser/commandtreetables.h"

namespace {

using Strings = std::vector<std::string>;

class MetaTest : public ModelFixture {
protected:
  void SetUp() override { ASSERT_EQ(Connect(), 0); }
};

struct QueryCase {
  const char* message;
  int status;
  const char* answer;
};

TEST_F(MetaTest, QueriesAnswerWhatTheInstrumentOffers) {
  const QueryCase cases[] = {
      {":VYR:IDN?", 0, "Velmora Technologies,Velmora 38655,0,0"},
      {"VYR:INSTRUMENT:LIST?", 0, "\"KESS\",\"S275XA\""},
      {":VYR:INST:RES:LIST? \"\"", 0, "\"SYS1\",\"SYS2\""},
      {":VYR:INST:RES:USED? \"SYS1\"", 0, "FALS"},
      {":VYR:INST:RES:USAG? \"SYS1\"", 0, "0"},
      {":VYR:INST:HAND:LIST?", 0, "\"VYR\""},
      {":VYR:SYST:ERR?", 0, "0,\"No error\""},
      {":VYR:IDN?;:VYR:INST:HAND:LIST?", 0,
       "Velmora Technologies,Velmora 38655,0,0;\"VYR\""},
  };
  for (const QueryCase& c : cases) {
    EXPECT_EQ(Run(c.message), c.status) << c.message;
    EXPECT_EQ(answer, c.answer) << c.message;
  }
}

TEST_F(MetaTest, CallModesAnswerNothingAndSucceed) {
  const QueryCase cases[] = {
      {":VC:VYR:INST:HAND:DEST", 0, "\"\""},  // the parser quotes value-change answers
      {":RC:VYR:INST:HAND:DEST", 0, "\"\""},
      {":SR:VYR:INST:HAND:DEST", 0, ""},
  };
  for (const QueryCase& c : cases) {
    EXPECT_EQ(Run(c.message), c.status) << c.message;
    EXPECT_EQ(answer, c.answer) << c.message;
  }
  EXPECT_EQ(NextError("VYR"), "0,\"No error\"");
}

TEST_F(MetaTest, TheErrorQueueGivesFailuresInOrderThenNoError) {
  EXPECT_EQ(Run(":VYR:INST:HAND:DEST _NONE"), 2);
  EXPECT_EQ(Run(":VYR:INST:HAND:DEST VYR"), 2);
  EXPECT_EQ(Run(":VYR:INST:HAND:CRE? GEN,\"KESS\",\"NOSYS\""), 2);
  EXPECT_EQ(answer, "");
  EXPECT_EQ(ErrorTokens("VYR"), (Strings{"KESS_INVALID_HANDLE", "KESS_CAN_NOT_DELETE_META_HANDLE",
                                         "KESS_INVALID_RESOURCE_NAME"}));
  EXPECT_EQ(NextError("VYR"), "0,\"No error\"") << "an empty queue answers again and again";
}

TEST_F(MetaTest, AQueueEntryCarriesTheConditionsIdAndText) {
  ASSERT_EQ(Run(":VYR:INST:HAND:CRE? GEN,\"KESS\",\"NOSYS\""), 2);
  const std::string entry = NextError("VYR");
  EXPECT_EQ(entry.rfind("-300,\"Device-specific error;50117 ", 0), 0u) << entry;
  EXPECT_NE(entry.find("NOSYS"), std::string::npos) << entry;
}

TEST_F(MetaTest, EachClientHasItsOwnQueue) {
  ASSERT_EQ(Run(":VYR:INST:HAND:DEST _NONE", 1), 2);
  EXPECT_EQ(NextError("VYR", 2), "0,\"No error\"");
  EXPECT_EQ(ErrorTokens("VYR", 1), Strings{"KESS_INVALID_HANDLE"});
}

TEST_F(MetaTest, ParserErrorsGoToTheQueueOfTheMessagesHandle) {
  EXPECT_EQ(Run(":VYR:NOSUCH?"), 1);
  EXPECT_EQ(ErrorTokens("VYR"), Strings{"PARSER_UNEXPECTED_MNEMONIC"});
}

TEST_F(MetaTest, AMessageOnAnUnknownHandleReachesNoApplication) {
  EXPECT_EQ(Run(":_NONE:IDN?"), -1);
  // The parser's own conditions go nowhere; the code is queued on the meta handle.
  EXPECT_EQ(ErrorTokens("VYR"), Strings{"ERR_NO_HDL"});
}

TEST_F(MetaTest, SettingTransferRefusesAHandleThatDoesNotExist) {
  EXPECT_EQ(Run(":VYR:MMEM:SETT:EXP? _GEN"), 1);
  EXPECT_EQ(answer, "");
  EXPECT_EQ(Run(":VYR:MMEM:SETT:EXP _GEN,\"file.txt\",NDEL"), 1);
  EXPECT_EQ(Run(":VYR:MMEM:SETT:IMP _GEN,\"file.txt\""), 1);
  EXPECT_EQ(ErrorTokens("VYR"), Strings(3, "KESS_NO_SUCH_HANDLE"));
}

// The meta command table: query or set, op code, sub code of every header.
TEST(MetaLanguage, GeneratedTreeHoldsExactlyTheMetaCommands) {
  const CommandTreeTables& t = meta_language;
  EXPECT_EQ(t.nodes, 17);
  EXPECT_EQ(t.bindings, 12);
  EXPECT_EQ(t.inputFormatCount, 17);
  EXPECT_EQ(t.outputFormatCount, 10);
  EXPECT_EQ(t.steps, 3 * t.nodes + t.bindings + t.inputFormatCount + t.outputFormatCount);
  std::set<std::tuple<int, int, int>> bindings;
  for (int i = 0; i < t.bindings; ++i)
    bindings.insert({t.functionTypes[i], t.opCodes[2 * i], t.opCodes[2 * i + 1]});
  const std::set<std::tuple<int, int, int>> expected = {
      {1, 1, 1}, {1, 2, 1}, {1, 3, 1}, {1, 4, 1}, {1, 5, 1}, {1, 6, 1},
      {1, 7, 1}, {0, 1, 1}, {1, 8, 1}, {0, 3, 1}, {1, 9, 1}, {0, 2, 1}};
  EXPECT_EQ(bindings, expected);
}

}  // namespace
