// parsercall_test.cpp - program messages run through ParserClass::Call against the test language
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "basetypes/dataparcel.h"
#include "dstringinspector.h"
#include "parser/chanlist.h"
#include "parserfixture.h"

namespace {

using Strings = std::vector<std::string>;

class CallTest : public ParserFixture {
protected:
  // Prepares answers for the queries the messages below use: 2.1 for SYST:ERR?, 2.2 for SYST:VERS?
  // and 8.11 for RANG:KILO?. Other queries can give back what an earlier set stored, as VAL
  // 17;VAL? shows, and HIGH? without either gives an empty response.
  CallTest() {
    app.Answer(2, 1, Parcel({DataItem(0L), DataItem(Dstring("No error"))}));
    app.Answer(2, 2, Parcel({DataItem(1.5)}));
    app.Answer(8, 11, Parcel({DataItem(11L)}));
  }
};

struct CallCase {
  // Becomes part of the test name, so it must be unique and consist of letters and digits.
  const char* name;
  const char* message;
  // 0 means success, and 1 that errors were handed to an application. -1 means that no application
  // could be found to take them.
  int result;
  const char* response;
  // The calls in the order they arrived. In "A Set c7 f0 3.1 m0 [s:TST u:2] (i:17)" A is the
  // application, c7 the client, f0 the flag, 3.1 opcode and subcode, and m0 the mask. The brackets
  // hold the handle name with the suffix values behind it, the parentheses the arguments.
  Strings events;
};

// GoogleTest finds this by its name and prints the message for a failed case instead of the raw
// bytes of the struct.
void PrintTo(const CallCase& c, std::ostream* out) { *out << c.message; }

// Adds the parameter to the existing fixture, so table cases and plain tests share the answers
// prepared in CallTest.
class CallCases : public CallTest, public ::testing::WithParamInterface<CallCase> {};

TEST_P(CallCases, ResultResponseAndApplicationCalls) {
  const CallCase& c = GetParam();
  // Must come first: it fills the response and the events that the next two lines check.
  EXPECT_EQ(Run(c.message), c.result);
  EXPECT_EQ(response, c.response);
  EXPECT_EQ(app.TakeEvents(), c.events);
}

// The first set of a message opens a transaction with Begin. A query, an SR call or the end of the
// message closes it with Complete, and an error gives Errors and then Abort. Queries alone open
// none. After a semicolon a header without a colon continues beside the last keyword, so the
// suffix of that keyword is dropped while those further up are kept. Optional nodes may be left
// out, and one that carries a suffix then counts as 1: DEL gives u:1 and CHAN3:DEL gives u:3.
const CallCase kCallCases[] = {
    {"SetThenQuery",
     "TST:CGR2:MOD3:CONN4:VAL 17;VAL?",
     0,
     "17",
     {"A Begin c7", "A Set c7 f0 3.1 m0 [s:TST u:2 u:3 u:4] (i:17)", "A Complete c7 TST",
      "A Query c7 f0 3.1 m0 [s:TST u:2 u:3 u:4] ()"}},
    {"SetCommandsOnlyCompleteAtTheEnd",
     "TST:DATA:NAME 'a';MODE RZ",
     0,
     "",
     {"A Begin c7", "A Set c7 f0 6.1 m0 [s:TST] (s:a)", "A Set c7 f0 6.3 m0 [s:TST] (u:1)",
      "A Complete c7 TST"}},
    {"ParserErrorAfterSetAborts",
     "TST:DATA:NAME 'a';:TST:NOPE",
     1,
     "",
     {"A Begin c7", "A Set c7 f0 6.1 m0 [s:TST] (s:a)", "A Errors c7 PARSER_UNEXPECTED_MNEMONIC",
      "A Abort c7"}},
    {"ConversionErrorAborts",
     "TST:DATA:NAME 'a';NAME",
     1,
     "",
     {"A Begin c7", "A Set c7 f0 6.1 m0 [s:TST] (s:a)", "A Errors c7 PARSER_ARGUMENTS_MISSING",
      "A Abort c7"}},
    {"WordOutsideTheEnumeration",
     "TST:DATA:MODE NRZI",
     1,
     "",
     {"A Errors c7 PARSER_ENUM_VALUE_NOT_VALID"}},
    {"SuffixValuesInPathOrder",
     "TST:CGR1:MOD2:CONN3:VAL 1",
     0,
     "",
     {"A Begin c7", "A Set c7 f0 3.1 m0 [s:TST u:1 u:2 u:3] (i:1)", "A Complete c7 TST"}},
    {"SuffixWithoutDigitsIsOne",
     "tst:cgr:mod2:conn3:val 1",
     0,
     "",
     {"A Begin c7", "A Set c7 f0 3.1 m0 [s:TST u:1 u:2 u:3] (i:1)", "A Complete c7 TST"}},
    {"OptionalNodesLeftOut",
     "TST:SOUR2:HIGH 1.5",
     0,
     "",
     {"A Begin c7", "A Set c7 f0 4.1 m0 [s:TST u:2] (d:1.5)", "A Complete c7 TST"}},
    {"OptionalNodesNamed",
     "TST:SOURCE2:VOLT:LEVEL:HIGH 1.5",
     0,
     "",
     {"A Begin c7", "A Set c7 f0 4.1 m0 [s:TST u:2] (d:1.5)", "A Complete c7 TST"}},
    {"OptionalSuffixNodeLeftOutGivesOne",
     "TST:DEL 2.5",
     0,
     "",
     {"A Begin c7", "A Set c7 f0 4.3 m0 [s:TST u:1] (f:2.5)", "A Complete c7 TST"}},
    {"OptionalSuffixNodeNamed",
     "TST:CHAN3:DEL 2.5",
     0,
     "",
     {"A Begin c7", "A Set c7 f0 4.3 m0 [s:TST u:3] (f:2.5)", "A Complete c7 TST"}},
    {"OptionalEndNodeCompletesTheHeader",
     "TST:OUTP2 ON;OUTP2?",
     0,
     "ON",
     {"A Begin c7", "A Set c7 f0 5.1 m0 [s:TST u:2] (u:1)", "A Complete c7 TST",
      "A Query c7 f0 5.1 m0 [s:TST u:2] ()"}},
    {"RelativeHeaderBesideTheLastKeyword",
     "TST:SOUR2:HIGH 1.5;LOW 0.5",
     0,
     "",
     {"A Begin c7", "A Set c7 f0 4.1 m0 [s:TST u:2] (d:1.5)",
      "A Set c7 f0 4.2 m0 [s:TST u:2] (d:0.5)", "A Complete c7 TST"}},
    {"RelativeHeaderDropsTheLastKeywordsSuffix",
     "TST:OUTP2 ON;OUTP3 OFF",
     0,
     "",
     {"A Begin c7", "A Set c7 f0 5.1 m0 [s:TST u:2] (u:1)", "A Set c7 f0 5.1 m0 [s:TST u:3] (u:0)",
      "A Complete c7 TST"}},
    {"QueryParameterGivenOrLeftOut",
     "TST:SOUR:HIGH? MAX;HIGH?",
     0,
     "",
     {"A Query c7 f0 4.1 m0 [s:TST u:1] (u:1)", "A Query c7 f0 4.1 m0 [s:TST u:1] ()"}},
    {"TwoAnswersJoinedBySemicolon",
     "TST:SYST:ERR?;VERS?",
     0,
     "0,\"No error\";1.5E+0",
     {"A Query c7 f0 2.1 m0 [s:TST] ()", "A Query c7 f0 2.2 m0 [s:TST] ()"}},
    {"ManyChildrenSearchedByName", "TST:RANG:KILO?", 0, "11", {"A Query c7 f0 8.11 m0 [s:TST] ()"}},
    {"CommonCommandBelowANamedHandle",
     ":TST:*RST",
     0,
     "",
     {"A Begin c7", "A Set c7 f0 1.2 m0 [s:TST] ()", "A Complete c7 TST"}},
    {"EmptyMessage", "", 0, "", {}},
    {"OnlyWhiteSpaceAndSemicolons", " ; ;", 0, "", {}},
    {"HandleAloneNamesNoCommand", "TST", 1, "", {"A Errors c7 PARSER_NO_END_NODE"}},
    {"UnknownFirstKeywordWithoutOptionalHandle", "NOPE?", -1, "", {}},
    {"SameHandleTwice",
     "TST:*RST;:TST:DATA:MODE DNRZ",
     0,
     "",
     {"A Begin c7", "A Set c7 f0 1.2 m0 [s:TST] ()", "A Set c7 f0 6.3 m0 [s:TST] (u:2)",
      "A Complete c7 TST"}},
    {"ListModeListsChildrenAndRunsNothing",
     ":L:TST:OUTP",
     0,
     "\"'[STATe] C(OFF,ON)|N','[STATe]? -C(OFF,ON)|1'\"",
     {}},
    {"ListModeTakesNoParameters",
     ":LIST:TST:OUTP 1",
     1,
     "\"'[STATe] C(OFF,ON)|N','[STATe]? -C(OFF,ON)|1'\"",
     {"A Errors c7 PARSER_UNEXPECTED_TOKEN"}},
    {"SrCall", ":SR:TST:OUTP2", 0, "SR 5.1", {"A SR c7 f0 5.1 [s:TST u:2]"}},
    {"SrAtSignReplacesTheLastSuffix", ":SR:TST:OUTP@", 0, "SR 5.1", {"A SR c7 f0 5.1 [s:TST s:@]"}},
    {"RcAnswerIsQuoted", ":RC:TST:DATA:NAME", 0, "\"RC 6.1\"", {"A RC c7 f0 6.1 [s:TST]"}},
    {"VcAnswerIsQuoted", ":VC:TST:DATA:NAME", 0, "\"VC 6.1\"", {"A VC c7 f0 6.1 [s:TST]"}},
    {"RcRefusesAQuery", ":RC:TST:OUTP2?", 1, "", {"A Errors c7 PARSER_UNEXPECTED_TOKEN"}},
    {"SrCompletesTheOpenTransaction",
     "TST:DATA:NAME 'a';:SR:TST:OUTP2;:TST:SYST:VERS?",
     0,
     "SR 5.1;1.5E+0",
     {"A Begin c7", "A Set c7 f0 6.1 m0 [s:TST] (s:a)", "A Complete c7 TST",
      "A SR c7 f0 5.1 [s:TST u:2]", "A Query c7 f0 2.2 m0 [s:TST] ()"}},
    {"CallModeNeedsAColonAndAKeyword", ":SR;", -1, "", {}},
};

// Names the tests after their rows, so a failure shows the row and not just an index.
INSTANTIATE_TEST_SUITE_P(Messages, CallCases, ::testing::ValuesIn(kCallCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CallTest, ApplicationResultsAreMergedNegativeFirst) {
  app.Returns(6, 1);
  EXPECT_EQ(Run("TST:DATA:NAME 'a'"), 1);
  // The result 1 for opcode 6 is still in force, so the set gives 1 and the query -5. The negative
  // one wins although it comes second.
  app.Returns(2, -5);
  EXPECT_EQ(Run("TST:DATA:NAME 'a';:TST:SYST:ERR?"), -5);
  // Now both results are negative, -9 from the set and -5 from the query, and the earlier one is
  // returned.
  app.Returns(6, -9);
  EXPECT_EQ(Run("TST:DATA:NAME 'a';:TST:SYST:ERR?"), -9);
}

TEST_F(CallTest, SecondHandleInOneMessageStopsWithMinusTwo) {
  RecordingApplication other(&parser, "B");
  // The third argument is the owning client, with 0 for a handle shared by all clients. The last
  // one is 1 for an optional handle, whose name may be left out of a message.
  ASSERT_EQ(Add("OWN", other, 0, 0), 0);
  EXPECT_EQ(Run("TST:*RST;:OWN:*RST"), -2);
  // The errors reach no application; the open transaction is aborted.
  EXPECT_EQ(app.TakeEvents(),
            (Strings{"A Begin c7", "A Set c7 f0 1.2 m0 [s:TST] ()", "A Abort c7"}));
  // The message stops before the second application gets any call, not even a Begin.
  EXPECT_TRUE(other.TakeEvents().empty());
}

TEST_F(CallTest, AnotherClientsHandleStopsWithMinusTwentyOne) {
  RecordingApplication other(&parser, "B");
  ASSERT_EQ(Add("MINE", other, 9, 0), 0);
  // Runs as the default client 7, while the handle belongs to client 9. The owner's own call
  // follows.
  EXPECT_EQ(Run("MINE:*RST"), -21);
  EXPECT_TRUE(other.TakeEvents().empty());
  EXPECT_EQ(Run("MINE:*RST", 9), 0);
  EXPECT_EQ(other.TakeEvents(),
            (Strings{"B Begin c9", "B Set c9 f0 1.2 m0 [s:MINE] ()", "B Complete c9 MINE"}));
  // A shared handle serves every client; a second handle is no misuse.
  EXPECT_EQ(Run("TST:*RST", 3), 0);
  EXPECT_EQ(Run("TST:*RST;:MINE:*RST"), -2);
}

// "_FBCA" of client 5 and "_FBCa" of client 6 are one keyword to the scanner: each client
// reaches its own handle, by its exact name or in any case, and the other's exact name is misuse.
TEST_F(CallTest, HandlesDifferingOnlyInCaseEachReachTheirOwnClient) {
  RecordingApplication other(&parser, "B");
  ASSERT_EQ(Add("_FBCA", other, 5, 0), 0);
  ConditionList conditions;
  // Gives the application behind TST a second name, owned by client 6. It must be accepted
  // although client 5 has a name that differs only in the case of one letter.
  ASSERT_EQ(parser.RegisterAlterApplicationHandle(6, "TST", "_FBCa", conditions), 0);
  struct Case {
    int client;
    const char* message;
    int result;
    Strings ownEvents;    // of application A, behind "_FBCa"
    Strings otherEvents;  // of application B, behind "_FBCA"
  };
  // The other spellings, _fbca and _FbCa, lead to the caller's own handle. The last two rows use
  // the exact name of the other client's handle and are refused before either application is
  // called.
  const Case cases[] = {
      {5, ":_FBCA:*RST", 0, {},
       {"B Begin c5", "B Set c5 f0 1.2 m0 [s:_FBCA] ()", "B Complete c5 _FBCA"}},
      {6, ":_FBCa:*RST", 0,
       {"A Begin c6", "A Set c6 f0 1.2 m0 [s:_FBCa] ()", "A Complete c6 _FBCa"}, {}},
      {5, ":_fbca:*RST", 0, {},
       {"B Begin c5", "B Set c5 f0 1.2 m0 [s:_FBCA] ()", "B Complete c5 _FBCA"}},
      {6, ":_FbCa:*RST", 0,
       {"A Begin c6", "A Set c6 f0 1.2 m0 [s:_FBCa] ()", "A Complete c6 _FBCa"}, {}},
      {6, ":_FBCA:*RST", -21, {}, {}},
      {5, ":_FBCa:*RST", -21, {}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.message, c.client), c.result) << c.client << " " << c.message;
    // TakeEvents empties the record, so each row sees just its own calls.
    EXPECT_EQ(app.TakeEvents(), c.ownEvents) << c.client << " " << c.message;
    EXPECT_EQ(other.TakeEvents(), c.otherEvents) << c.client << " " << c.message;
  }
  for (const int client : {5, 6}) {
    ParserApplication* application = nullptr;
    int opcode = 0;
    int subcode = 0;
    int mask = 0;
    DataParcel suffixes;
    // Compile resolves the header without running the command, so this checks that it chooses the
    // handle by client as Call does.
    EXPECT_EQ(parser.Compile(client, "_fbca:*RST", application, opcode, subcode, mask, suffixes,
                             conditions),
              0);
    // The cast gives both branches of the conditional one pointer type; the two application
    // classes would otherwise have none in common.
    EXPECT_EQ(application, client == 5 ? static_cast<ParserApplication*>(&other) : &app);
  }
  // The same list served the registration and both compiles, so none of them may have raised a
  // condition.
  EXPECT_EQ(conditions.length(), 0U);
}

TEST_F(CallTest, OptionalHandleNeedNotBeNamedAndTakesStrayErrors) {
  RecordingApplication meta(&parser, "M");
  ASSERT_EQ(Add("META", meta, 0, 1), 0);
  meta.Answer(1, 1, Parcel({DataItem(Dstring("vyr,38605"))}));
  // No handle is named, so both headers start at META. No answer is prepared there for 2.2, and
  // the response then holds the first answer without a semicolon behind it.
  EXPECT_EQ(Run("*IDN?;SYST:VERS?"), 0);
  EXPECT_EQ(response, "vyr,38605");
  EXPECT_EQ(meta.TakeEvents(),
            (Strings{"M Query c7 f0 1.1 m0 [s:META] ()", "M Query c7 f0 2.2 m0 [s:META] ()"}));
  // A common command after a relative header starts at the optional handle.
  EXPECT_EQ(Run(":DATA:NAME 'x';*RST"), 0);
  EXPECT_EQ(meta.TakeEvents(), (Strings{"M Begin c7", "M Set c7 f0 6.1 m0 [s:META] (s:x)",
                                        "M Set c7 f0 1.2 m0 [s:META] ()", "M Complete c7 META"}));
  // Errors before any handle is settled go to the one optional handle.
  EXPECT_EQ(Run("NOPE"), 1);
  EXPECT_EQ(meta.TakeEvents(), (Strings{"M Errors c7 PARSER_UNEXPECTED_MNEMONIC"}));
  EXPECT_EQ(meta.ErrorTokens(kClient), (Strings{"PARSER_UNEXPECTED_MNEMONIC"}));
  // TST is shared too but not optional, so it is not told of the error.
  EXPECT_TRUE(app.TakeEvents().empty());
}

TEST_F(CallTest, StrayErrorsGoNowhereWhenTheOptionalHandleIsAnotherClients) {
  RecordingApplication meta(&parser, "M");
  ASSERT_EQ(Add("META", meta, 9, 1), 0);
  // The optional handle belongs to client 9, so client 7 gets the result for errors that no
  // application takes. Client 9 gets 1 for the same message below.
  EXPECT_EQ(Run("NOPE"), -1);
  EXPECT_TRUE(meta.TakeEvents().empty());
  EXPECT_EQ(Run("NOPE", 9), 1);
}

TEST_F(CallTest, AliasHandleAnswersTheSameCommandsAndOutlivesTheOriginal) {
  ConditionList conditions;
  ASSERT_EQ(parser.RegisterAlterApplicationHandle(kClient, "TST", "MYTST", conditions), 0);
  // Runs while both names exist. The stored name is read again further down, after the original
  // handle is gone.
  EXPECT_EQ(Run("MYTST:DATA:NAME 'x';NAME?"), 0);
  EXPECT_EQ(response, "\"x\"");
  ASSERT_EQ(parser.UnregisterApplicationHandle(kClient, "TST", conditions), 0);
  // The alias keeps its own hold on the command tree and the application: the value set before the
  // removal is still there, and the prepared answer 11 is still reached.
  EXPECT_EQ(Run("MYTST:DATA:NAME?;:MYTST:RANG:KILO?"), 0);
  EXPECT_EQ(response, "\"x\";11");
  // The removed name is now an unknown keyword (-1), while the alias used by a client other than
  // its owner is misuse (-21).
  EXPECT_EQ(Run("TST:DATA:NAME?"), -1);
  // The alias belongs to the client that made it.
  EXPECT_EQ(Run("MYTST:DATA:NAME?", 3), -21);
}

TEST_F(CallTest, RecallCallRunsNestedAndLeavesTheEnclosingMessageIntact) {
  Dstring innerAnswer;
  // Starts at a value that the call is not expected to return, so a hook that did not run shows up
  // as 99.
  int innerResult = 99;
  bool once = false;
  app.During(2, [&](int client) {
    // ERR? and VERS? both have opcode 2 and run the hook. The flag limits the nested call to the
    // first of them.
    if (std::exchange(once, true)) return;
    // The 42 comes back as f42 in the nested calls, which tells them from those of the enclosing
    // message.
    innerResult = parser.RecallCall(client, 42, "TST:OUTP3 ON;OUTP3?", innerAnswer);
  });
  // VERS? is relative to SYST:ERR?, so the position of the enclosing message must survive the
  // nested one. If the nested header OUTP3 had replaced it, VERS? would not be found.
  EXPECT_EQ(Run("TST:CGR2:MOD3:CONN4:VAL 5;:TST:SYST:ERR?;VERS?"), 0);
  EXPECT_EQ(response, "0,\"No error\";1.5E+0");
  EXPECT_EQ(innerResult, 0);
  EXPECT_STREQ(innerAnswer.c_str(), "ON");
  // The nested message opens and completes a transaction of its own. That of the enclosing message
  // was completed before its first query, so the two do not overlap.
  EXPECT_EQ(app.TakeEvents(),
            (Strings{"A Begin c7", "A Set c7 f0 3.1 m0 [s:TST u:2 u:3 u:4] (i:5)",
                     "A Complete c7 TST", "A Query c7 f0 2.1 m0 [s:TST] ()", "A Begin c7",
                     "A Set c7 f42 5.1 m0 [s:TST u:3] (u:1)", "A Complete c7 TST",
                     "A Query c7 f42 5.1 m0 [s:TST u:3] ()", "A Query c7 f0 2.2 m0 [s:TST] ()"}));
}

TEST_F(CallTest, NestedErrorsStayWithTheNestedMessage) {
  int innerResult = 99;
  app.During(2, [&](int client) {
    Dstring answer;
    innerResult = parser.RecallCall(client, 1, "TST:NOPE", answer);
  });
  // The nested message fails with 1 while the enclosing query still succeeds with 0. The nested
  // error is found in the client's error list afterwards.
  EXPECT_EQ(Run("TST:SYST:VERS?"), 0);
  EXPECT_EQ(innerResult, 1);
  EXPECT_EQ(app.ErrorTokens(kClient), (Strings{"PARSER_UNEXPECTED_MNEMONIC"}));
}

TEST_F(CallTest, ThreadContextIsMadeAgainAfterThreadIsTerminating) {
  EXPECT_EQ(Run("TST:SYST:VERS?"), 0);
  // Drops the parser's context for this thread. The next Run has to build a new one and still give
  // the full answer.
  ParserClass::ThreadIsTerminating();
  EXPECT_EQ(Run("TST:SYST:VERS?"), 0);
  EXPECT_EQ(response, "1.5E+0");
}

// Keeps the handle name that leads the suffix values of its last query, read without writing.
class HandleKeepingApplication : public RecordingApplication {
public:
  using RecordingApplication::RecordingApplication;
  int Query(int client, int flag, int opcode, int subcode, int mask, DataParcel& suffixValues,
            DataParcel& arguments, DataParcel& output) override {
    // The const access reads the item without giving the parcel a private copy, so the kept handle
    // shares its text with the parser and the count in the test below means something.
    handle = std::as_const(suffixValues)[0].s();
    return RecordingApplication::Query(client, flag, opcode, subcode, mask, suffixValues,
                                       arguments, output);
  }
  Dstring handle;
};

// The handle name the thread's context keeps between messages goes with the context: a copy
// taken by the application is then the name's only holder.
TEST_F(CallTest, TheHandleNameKeptBetweenMessagesEndsWithTheThreadsContext) {
  HandleKeepingApplication keeper(&parser, "K");
  ASSERT_EQ(Add("KEEP", keeper, 0, 0), 0);
  keeper.Answer(2, 2, Parcel({DataItem(1.5)}));
  EXPECT_EQ(Run("KEEP:SYST:VERS?"), 0);
  // The second run finds a context that already holds the name from the first one.
  EXPECT_EQ(Run("KEEP:SYST:VERS?"), 0);
  ASSERT_EQ(keeper.handle, "KEEP");
  ParserClass::ThreadIsTerminating();
  // A name still held by a leftover context would make the count higher than 1.
  EXPECT_EQ(DstringInspector::RefCount(keeper.handle), 1u);
}

TEST_F(CallTest, HeadersRunAgainReachTheHandlesThatStandNow) {
  ConditionList conditions;
  RecordingApplication first(&parser, "M");
  ASSERT_EQ(Add("META", first, 0, 1), 0);
  first.Answer(1, 1, Parcel({DataItem(Dstring("first"))}));
  // The second run of each header may be served from what the first found.
  for (int run = 0; run < 2; ++run) {
    EXPECT_EQ(Run("*IDN?"), 0);
    EXPECT_EQ(response, "first");
    EXPECT_EQ(Run("TST:SYST:VERS?"), 0);
    EXPECT_EQ(response, "1.5E+0");
  }
  ASSERT_EQ(parser.UnregisterApplicationHandle(0, "META", conditions), 0);
  ASSERT_EQ(parser.UnregisterApplicationHandle(0, "TST", conditions), 0);
  // Both headers were resolved twice before. A result kept from those runs must not lead to the
  // removed handles, so they now fail like unknown keywords.
  EXPECT_EQ(Run("*IDN?"), -1);
  EXPECT_EQ(Run("TST:SYST:VERS?"), -1);
  // Handles of the same names, made again, answer through their new applications.
  RecordingApplication second(&parser, "N");
  ASSERT_EQ(Add("META", second, 0, 1), 0);
  second.Answer(1, 1, Parcel({DataItem(Dstring("second"))}));
  RecordingApplication other(&parser, "B");
  ASSERT_EQ(Add("TST", other, 0, 0), 0);
  // 2.5 differs from the 1.5 of the earlier TST, so the response tells which application answered.
  other.Answer(2, 2, Parcel({DataItem(2.5)}));
  EXPECT_EQ(Run("*IDN?"), 0);
  EXPECT_EQ(response, "second");
  EXPECT_EQ(Run("TST:SYST:VERS?"), 0);
  EXPECT_EQ(response, "2.5E+0");
  EXPECT_EQ(second.TakeEvents(), (Strings{"N Query c7 f0 1.1 m0 [s:META] ()"}));
  EXPECT_EQ(other.TakeEvents(), (Strings{"B Query c7 f0 2.2 m0 [s:TST] ()"}));
}

TEST_F(CallTest, AHandleNamedWithAnAsteriskIsNamedByACommonCommandHeader) {
  ConditionList conditions;
  RecordingApplication meta(&parser, "M");
  ASSERT_EQ(Add("META", meta, 0, 1), 0);
  meta.Answer(1, 1, Parcel({DataItem(Dstring("meta"))}));
  // Runs a common command before *STAR exists, so that whatever the parser keeps from this lookup
  // is in place when the new handle is added.
  EXPECT_EQ(Run("*IDN?"), 0);
  EXPECT_EQ(response, "meta");
  // Registered after common commands ran; its node binds no command of its own.
  RecordingApplication star(&parser, "S");
  ASSERT_EQ(parser.RegisterApplicationHandle(0, "*STAR", &star, 0, conditions), 0);
  // The lower-case name still leads to the new handle. Its node has no command, so the error goes
  // to that application and not to the optional META.
  EXPECT_EQ(Run("*star"), 1);
  EXPECT_EQ(star.TakeEvents(), (Strings{"S Errors c7 PARSER_NO_END_NODE"}));
  EXPECT_EQ(Run("*IDN?"), 0);
  EXPECT_EQ(response, "meta");
  EXPECT_TRUE(star.TakeEvents().empty());
}

TEST_F(CallTest, AKeywordAddedLaterIsFoundBeforeTheOptionalPathFoundBefore) {
  // DEL? first reaches 4.3 through the optional CHAN node that is left out. The loop runs it
  // twice, so the second run may use what the first one found.
  app.Answer(4, 3, Parcel({DataItem(0.5F)}));
  for (int run = 0; run < 2; ++run) {
    EXPECT_EQ(Run("TST:DEL?"), 0);
    EXPECT_EQ(response, "5.0E-1");
  }
  ConditionList conditions;
  // AddNode works below the reference node, and SetFunction and AddOutputFormat work on it. The
  // reference must therefore be at :TST first and be moved to the new node before the binding is
  // made.
  ASSERT_EQ(parser.SetRefNode(":TST", conditions), 0);
  ASSERT_EQ(parser.AddNode("DELay", 0, 0, conditions), 0);
  ASSERT_EQ(parser.SetRefNode(":TST:DELAY", conditions), 0);
  ASSERT_EQ(parser.SetFunction(ParserClass::QUERY_FUNCTION, &app, 9, 1, 0, conditions), 0);
  ASSERT_EQ(parser.AddOutputFormat(ParserClass::QUERY_PARAMETER, ParserClass::OUT_NR1, nullptr,
                                   conditions),
            0);
  app.Answer(9, 1, Parcel({DataItem(9L)}));
  // Discards the events of the loop, so the last check sees just the final query.
  app.TakeEvents();
  EXPECT_EQ(Run("TST:DEL?"), 0);
  EXPECT_EQ(response, "9");
  // The new DELay directly below the handle wins over the optional path: opcode 9.1 instead of
  // 4.3, and no suffix value for a left-out CHAN node.
  EXPECT_EQ(app.TakeEvents(), (Strings{"A Query c7 f0 9.1 m0 [s:TST] ()"}));
}

// An application whose DATA:EXPRession takes a channel list of pins, as the firmware takes
// its pin-list arguments: the expression reaches it as text and is parsed there.
class PinListApplication : public RecordingApplication {
public:
  using RecordingApplication::RecordingApplication;
  // Replaces the recording version, so these sets leave no Set event. Faults in the list go to the
  // client's error list, and the result of the parse becomes the result of the command.
  int Set(int client, int, int, int, int, DataParcel&, DataParcel& arguments) override {
    Dstring text;
    arguments[0].GetValue(text);
    ChanList pins;
    return pins.Expression(text, *ClientErrors(client));
  }
};

TEST_F(CallTest, AChannelListParameterNeedsAnEntryAfterEveryComma) {
  PinListApplication pinLists(&parser, "P");
  ASSERT_EQ(Add("PIN", pinLists, 0, 0), 0);
  struct Case {
    const char* list;
    int result;
    Strings tokens;
  };
  // The message itself is well formed in all three rows, so the 2 comes from the application's
  // Set. After a comma another entry is required, whether a single channel or a range stands
  // before it.
  const Case cases[] = {
      {"(@0101001,0101002)", 0, {}},
      {"(@0101001,)", 2, {"PARSER_UNEXPECTED_TOKEN"}},
      {"(@0101001:0101002,)", 2, {"PARSER_UNEXPECTED_TOKEN"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run((std::string("PIN:DATA:EXPR ") + c.list).c_str()), c.result) << c.list;
    EXPECT_EQ(pinLists.ErrorTokens(kClient), c.tokens) << c.list;
    // Empties the client's error list; otherwise the tokens of one row would be counted again in
    // the next.
    pinLists.ClientErrors(kClient)->length(0);
  }
}

}  // namespace
