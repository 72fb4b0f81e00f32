// parserclass_test.cpp - tree building through the reference node, handles and dead clients
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "conditiontokens.h"
#include "parserfixture.h"

namespace {

using P = ParserClass;
using Strings = std::vector<std::string>;

// Each test starts with TST already built by ParserFixture and with an empty condition list. Paths
// without a leading colon are resolved from the parser's reference node, so the order of
// SetRefNode calls decides what the later calls act on.
class BuildTest : public ParserFixture {
protected:
  // The binding a header names, as "op.sub", or "none".
  std::string BindingOf(const char* header) {
    // Stays null unless Compile finds a function for the header, so "none" covers both a header
    // that does not compile and a node with nothing bound. Compile's result is not needed for
    // that, and its conditions go to a separate list to keep them out of the test's own checks.
    ParserApplication* application = nullptr;
    int opcode = -7;
    int subcode = -7;
    int mask = 0;
    DataParcel suffixes;
    ConditionList ignored;
    parser.Compile(kClient, header, application, opcode, subcode, mask, suffixes, ignored);
    if (!application) return "none";
    return std::to_string(opcode) + "." + std::to_string(subcode);
  }

  // Collects over the whole test: tokens of several failing calls stand in call order until
  // remove() empties the list.
  ConditionList conditions;
};

// AddNode leaves the reference node where it was. The first SetFunction after adding EXTRa
// therefore binds 40.2 to TST, and EXTRa gets 40.3 only once it has been made the reference node
// itself.
TEST_F(BuildTest, SetFunctionBindsTheReferenceNodeNotTheNodeJustAdded) {
  ASSERT_EQ(parser.SetRefNode(":TST", conditions), 0);
  ASSERT_EQ(parser.AddNode("EXTRa", 0, 0, conditions), 0);
  ASSERT_EQ(parser.SetFunction(P::QUERY_FUNCTION, &app, 40, 2, 0, conditions), 0);
  EXPECT_EQ(BindingOf("TST?"), "40.2");
  EXPECT_EQ(BindingOf("TST:EXTRA?"), "none");
  // The short form "EXTR" and the long form "EXTRA" in the header below reach the same node.
  ASSERT_EQ(parser.SetRefNode("EXTR", conditions), 0);
  ASSERT_EQ(parser.SetFunction(P::QUERY_FUNCTION, &app, 40, 3, 0, conditions), 0);
  EXPECT_EQ(BindingOf("TST:EXTRA?"), "40.3");
  EXPECT_EQ(conditions.length(), 0u);
}

// A leading colon starts at the root, ".." goes up one level and an empty path selects the root.
// Each Exists call uses a relative path that fits the new position: ERR from SYST, SYST:ERR from
// TST, TST from the root.
TEST_F(BuildTest, ReferencePathsRelativeAbsoluteAndParent) {
  ASSERT_EQ(parser.SetRefNode(":TST:SYST", conditions), 0);
  EXPECT_EQ(parser.Exists("ERR"), 1);
  ASSERT_EQ(parser.SetRefNode("..", conditions), 0);
  EXPECT_EQ(parser.Exists("SYST:ERR"), 1);
  ASSERT_EQ(parser.SetRefNode("", conditions), 0);  // the root
  EXPECT_EQ(parser.Exists("TST"), 1);
  EXPECT_EQ(conditions.length(), 0u);
}

// A failed SetRefNode returns 2 without moving: the relative path "TST" is still found from the
// root.
TEST_F(BuildTest, ParentOfTheRootIsNotFoundAndTheReferenceNodeStays) {
  ASSERT_EQ(parser.SetRefNode(":", conditions), 0);
  EXPECT_EQ(parser.SetRefNode("..", conditions), 2);
  EXPECT_EQ(Tokens(conditions), (Strings{"PARSER_NODE_NOT_FOUND"}));
  EXPECT_EQ(parser.Exists("TST"), 1);
}

TEST_F(BuildTest, TwoDotsFollowedByMoreAreAKeyword) {
  ASSERT_EQ(parser.SetRefNode(":TST:SYST", conditions), 0);
  // ".." means the parent only when it is the whole path. DATA does exist beside SYST, so going up
  // and then down would have returned 0; instead ".." is looked up as a keyword below SYST, and
  // the message quotes it.
  EXPECT_EQ(parser.SetRefNode("..:DATA", conditions), 2);
  ASSERT_EQ(Tokens(conditions), (Strings{"PARSER_NODE_NOT_FOUND"}));
  EXPECT_NE(std::string(conditions[0].message.c_str()).find("\"..\""), std::string::npos)
      << conditions[0].message.c_str();
  EXPECT_EQ(parser.Exists("ERR"), 1);  // still at SYSTem
}

// Uses no fixture, because ParserFixture's constructor already sets a reference node.
TEST(BuildWithoutReferenceNode, EveryBuildingStepNeedsAReferenceNode) {
  ParserClass fresh;
  RecordingApplication application(&fresh, "A");
  ConditionList conditions;
  // The lambdas capture by reference, so all of them report into the one list that the loop
  // empties before each step. Without that, the tokens of earlier steps would add up and the
  // comparison with a single token would fail.
  const std::function<ExState()> steps[] = {
      [&] { return fresh.AddNode("NEW", 0, 0, conditions); },
      [&] { return fresh.SetRefNode("TST", conditions); },
      [&] { return fresh.SetFunction(P::COMMAND_FUNCTION, &application, 1, 1, 0, conditions); },
      [&] {
        return fresh.AddInputFormat(P::COMMAND_PARAMETER, P::IN_DECIMAL, nullptr, P::DT_INT32,
                                    conditions);
      },
      [&] { return fresh.AddOutputFormat(P::QUERY_PARAMETER, P::OUT_NR1, nullptr, conditions); },
      [&] { return fresh.RemoveLanguageTree("X", conditions); },
  };
  for (const auto& step : steps) {
    conditions.remove();
    EXPECT_EQ(step(), 2);
    EXPECT_EQ(Tokens(conditions), (Strings{"PARSER_NO_REF_NODE"}));
  }
  // With no reference node, Exists simply answers 0.
  EXPECT_EQ(fresh.Exists("X"), 0);
}

// A negative number is refused in either code position, and so is a parameter type outside the
// expected values. The final check shows that the refused SetFunction calls left no command bound
// at SYST.
TEST_F(BuildTest, InvalidCodesAndParameterTypesAreRefused) {
  ASSERT_EQ(parser.SetRefNode(":TST:SYST", conditions), 0);
  EXPECT_EQ(parser.SetFunction(P::COMMAND_FUNCTION, &app, 5, -1, 0, conditions), 2);
  EXPECT_EQ(parser.SetFunction(P::COMMAND_FUNCTION, &app, -1, 5, 0, conditions), 2);
  EXPECT_EQ(parser.AddInputFormat(static_cast<P::ParameterType>(7), P::IN_DECIMAL, nullptr,
                                  P::DT_INT32, conditions),
            2);
  EXPECT_EQ(Tokens(conditions), (Strings{"PARSER_INVALID_OPCOD", "PARSER_INVALID_OPCOD",
                                         "PARSER_INVALID_PARAMETER_TYPE"}));
  EXPECT_EQ(BindingOf("TST:SYST"), "none");
}

// "DATA" is relative to TST, while the checks afterwards use absolute paths because the reference
// node is gone. It is cleared even though TST, the node it stood on, remains in the tree; AddNode
// then fails.
TEST_F(BuildTest, RemoveLanguageTreeTakesTheSubtreeAndClearsTheReferenceNode) {
  ASSERT_EQ(parser.SetRefNode(":TST", conditions), 0);
  EXPECT_EQ(parser.RemoveLanguageTree("DATA", conditions), 0);
  EXPECT_EQ(parser.Exists(":TST:DATA"), 0);
  EXPECT_EQ(parser.Exists(":TST:SYST:ERR"), 1);
  EXPECT_EQ(Run("TST:DATA:NAME 'x'"), 1);
  EXPECT_EQ(parser.AddNode("NEW", 0, 0, conditions), 2);
  EXPECT_EQ(Tokens(conditions), (Strings{"PARSER_NO_REF_NODE"}));
}

TEST_F(BuildTest, RemoveLanguageTreeOfAMissingPathStillClearsTheReferenceNode) {
  ASSERT_EQ(parser.SetRefNode(":TST", conditions), 0);
  EXPECT_EQ(parser.RemoveLanguageTree("NOPE", conditions), 2);
  // SYST exists below TST, so this would succeed had the reference node survived the failed
  // removal.
  EXPECT_EQ(parser.SetRefNode("SYST", conditions), 2);
  EXPECT_EQ(Tokens(conditions), (Strings{"PARSER_NODE_NOT_FOUND", "PARSER_NO_REF_NODE"}));
}

// Add registers the handle before it sets a reference node, so it works on the emptied tree. Its
// result of 0 also shows that the old TST is gone, since a name still in use is refused.
TEST_F(BuildTest, RemovingTheRootEmptiesTheTreeAndKeepsTheParserUsable) {
  EXPECT_EQ(parser.RemoveLanguageTree(":", conditions), 0);
  EXPECT_EQ(parser.Exists(":TST"), 0);
  EXPECT_EQ(Add("TST", app, 0, 0), 0);
  EXPECT_EQ(Run("TST:SYST:VERS?"), 0);
}

// Exists takes no condition list: a missing keyword and a path such as "..:x" both just give 0.
TEST_F(BuildTest, ExistsReportsNothing) {
  EXPECT_EQ(parser.Exists(":TST:NOPE"), 0);
  EXPECT_EQ(parser.Exists("..:x"), 0);
  EXPECT_EQ(parser.Exists(":TST:CGR:MOD:CONN:VAL"), 1);
}

class HandleTest : public BuildTest {};

// Both registration calls apply the same rule. The alias call names the existing TST as its
// source, so its refusal comes from the new name alone. Names that merely begin with a reserved
// word, such as LISTS or SRX, pass.
TEST_F(HandleTest, NamesThatReadAsCallModesOrSuffixesAreRefused) {
  for (const char* name : {"", "L", "LIST", "SR", "RC", "VC", "GEN1", "_GEN0"}) {
    conditions.remove();
    EXPECT_EQ(parser.RegisterApplicationHandle(0, name, &app, 0, conditions), 2) << name;
    EXPECT_EQ(parser.RegisterAlterApplicationHandle(0, "TST", name, conditions), 2) << name;
    EXPECT_EQ(Tokens(conditions), (Strings{"PARSER_INVALID_HANDLE", "PARSER_INVALID_HANDLE"}));
  }
  for (const char* name : {"LISTS", "SRX", "_GENX", "Vyr"})
    EXPECT_EQ(parser.RegisterApplicationHandle(0, name, &app, 0, conditions), 0) << name;
}

TEST_F(HandleTest, ExistingNamesAndKeywordsBelowOptionalHandlesAreTaken) {
  RecordingApplication meta(&parser, "M");
  // The flag 1 makes META optional in headers, so the keywords built below it can start a message.
  // That is why SYST is refused as a handle name further down although no handle is called that.
  ASSERT_EQ(Add("META", meta, 0, 1), 0);
  EXPECT_EQ(parser.RegisterApplicationHandle(0, "TST", &app, 0, conditions), 2);
  EXPECT_EQ(parser.RegisterApplicationHandle(0, "SYST", &app, 0, conditions), 2);
  EXPECT_EQ(parser.RegisterAlterApplicationHandle(0, "TST", "META", conditions), 2);
  EXPECT_EQ(parser.RegisterAlterApplicationHandle(0, "NOPE", "NEW", conditions), 2);
  EXPECT_EQ(Tokens(conditions), (Strings{"PARSER_HANDLE_EXISTS", "PARSER_HANDLE_EXISTS",
                                         "PARSER_HANDLE_EXISTS", "PARSER_HANDLE_NOT_FOUND"}));
}

TEST_F(HandleTest, AnyClientMayUnregisterAHandle) {
  RecordingApplication other(&parser, "B");
  ASSERT_EQ(Add("MINE", other, 9, 0), 0);
  // Gives the parser a valid reference node away from MINE, so the failing AddNode at the end can
  // be put down to the unregister calls.
  ASSERT_EQ(parser.SetRefNode(":TST", conditions), 0);
  EXPECT_EQ(parser.UnregisterApplicationHandle(3, "MINE", conditions), 0);
  EXPECT_EQ(parser.Exists(":MINE"), 0);
  EXPECT_EQ(parser.UnregisterApplicationHandle(3, "MINE", conditions), 2);
  EXPECT_EQ(Tokens(conditions), (Strings{"PARSER_HANDLE_NOT_FOUND"}));
  // Unregistering leaves no reference node.
  EXPECT_EQ(parser.AddNode("X", 0, 0, conditions), 2);
}

// Starts from a bare parser, since the fixture's TST belongs to owner 0 and would count among the
// shared handles that decide who is told.
class ClientDiedTest : public ::testing::Test {
protected:
  // The fatal assertion leaves just this helper; the calling test carries on after a failed
  // registration.
  void Register(const char* handle, RecordingApplication& application, int owner) {
    ConditionList conditions;
    ASSERT_EQ(parser.RegisterApplicationHandle(owner, handle, &application, 0, conditions), 0);
  }

  // Declared before the applications, so it is constructed before them and destroyed after them;
  // they hold its address.
  ParserClass parser;
  RecordingApplication first{&parser, "S1"};
  RecordingApplication second{&parser, "S2"};
  RecordingApplication third{&parser, "S3"};
  RecordingApplication own{&parser, "D"};
};

// For each handle of client 5, in order of registration, the third shared application, the
// handle's own and the first shared one are told. The second shared application hears nothing, and
// OTHER is left out because client 6 owns it.
TEST_F(ClientDiedTest, EveryHandleOfTheClientGoesToThreeApplications) {
  Register("ONE", first, 0);
  Register("Mine", own, 5);
  Register("TWO", second, 0);
  Register("OTHER", own, 6);
  Register("THREE", third, 0);
  Register("MORE", own, 5);
  parser.ClientDied(5);
  // Each handle is announced by the name it was registered with.
  EXPECT_EQ(third.TakeEvents(), (Strings{"S3 Died c5 Mine", "S3 Died c5 MORE"}));
  EXPECT_EQ(own.TakeEvents(), (Strings{"D Died c5 Mine", "D Died c5 MORE"}));
  EXPECT_EQ(first.TakeEvents(), (Strings{"S1 Died c5 Mine", "S1 Died c5 MORE"}));
  EXPECT_TRUE(second.TakeEvents().empty());
}

// The second shared handle stands in for the missing one of the client, so its application is told
// too, with the name as registered, "Two".
TEST_F(ClientDiedTest, ClientWithoutHandlesIsAnnouncedWithTheSecondSharedName) {
  Register("ONE", first, 0);
  Register("Two", second, 0);
  Register("THREE", third, 0);
  parser.ClientDied(5);
  EXPECT_EQ(third.TakeEvents(), (Strings{"S3 Died c5 Two"}));
  EXPECT_EQ(second.TakeEvents(), (Strings{"S2 Died c5 Two"}));
  EXPECT_EQ(first.TakeEvents(), (Strings{"S1 Died c5 Two"}));
}

TEST_F(ClientDiedTest, WithTwoSharedHandlesAClientWithoutHandlesIsAnnouncedToNobody) {
  Register("ONE", first, 0);
  Register("TWO", second, 0);
  Register("MINE", own, 5);
  parser.ClientDied(6);
  EXPECT_TRUE(first.TakeEvents().empty());
  EXPECT_TRUE(second.TakeEvents().empty());
  parser.ClientDied(5);
  // The second shared handle's application takes the third one's place.
  EXPECT_EQ(second.TakeEvents(), (Strings{"S2 Died c5 MINE"}));
  EXPECT_EQ(own.TakeEvents(), (Strings{"D Died c5 MINE"}));
  EXPECT_EQ(first.TakeEvents(), (Strings{"S1 Died c5 MINE"}));
}

// An application that releases the client's handle when told it died.
class ReleasingApplication : public RecordingApplication {
public:
  using RecordingApplication::RecordingApplication;
  // Records the event first, then calls back into the parser's handles while ClientDied is still
  // working through them.
  void ClientDied(int client, const Dstring& handle) override {
    RecordingApplication::ClientDied(client, handle);
    ConditionList conditions;
    ReleaseHandle(client, handle, conditions);
  }
};

// MORE must still be announced after MINE has been withdrawn in the middle of the same ClientDied
// call.
TEST_F(ClientDiedTest, HandlesReleasedByTheApplicationsAreGone) {
  ReleasingApplication releasing(&parser, "R");
  Register("ONE", first, 0);
  Register("MINE", releasing, 5);
  Register("MORE", releasing, 5);
  parser.ClientDied(5);
  EXPECT_EQ(releasing.TakeEvents(), (Strings{"R Died c5 MINE", "R Release c5 MINE",
                                             "R Died c5 MORE", "R Release c5 MORE"}));
  EXPECT_EQ(parser.Exists(":MINE"), 0);
  EXPECT_EQ(parser.Exists(":MORE"), 0);
  EXPECT_EQ(parser.Exists(":ONE"), 1);
}

// "_GENa" and "_GENA" are one keyword to the command scanner but two handles: each is
// announced, found and withdrawn by its own name.
TEST_F(ClientDiedTest, HandlesDifferingOnlyInCaseStayApart) {
  ReleasingApplication releasing(&parser, "R");
  Register("ONE", first, 0);
  // Registered before "_GENa", so a search that ignored case would meet the other client's handle
  // first.
  Register("_GENA", own, 6);
  Register("_GENa", releasing, 5);
  Register("_GENaa", releasing, 5);
  parser.ClientDied(5);
  EXPECT_EQ(releasing.TakeEvents(),
            (Strings{"R Died c5 _GENa", "R Release c5 _GENa", "R Died c5 _GENaa",
                     "R Release c5 _GENaa"}));
  EXPECT_TRUE(own.TakeEvents().empty());
  EXPECT_EQ(parser.Exists(":_GENA"), 1) << "the other client's handle stays";
  EXPECT_EQ(parser.Exists(":_GENAA"), 0);
  ConditionList conditions;
  // Exists cannot tell the two spellings apart, so unregistering by exact name confirms which
  // handle was left.
  EXPECT_EQ(parser.UnregisterApplicationHandle(6, "_GENA", conditions), 0);
  EXPECT_EQ(parser.Exists(":_GENA"), 0);
}

}  // namespace
