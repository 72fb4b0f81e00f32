// handles_test.cpp - creating and destroying instrument handles through the meta application
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "../../modelfixture.h"

namespace {

using Strings = std::vector<std::string>;

class HandleTest : public ModelFixture {
protected:
  // Connects only, so each test starts with the meta handle VYR and no instrument handle.
  void SetUp() override { ASSERT_EQ(Connect(), 0); }

  // HANDle:CREate? of name for kind and system; the status, the answer in answer.
  int Create(const std::string& name, const char* system = "SYS1", const char* kind = "KESS",
             int client = kClient) {
    // The name goes in as a bare word, kind and system as strings, for example GEN,"KESS","SYS1".
    const std::string message =
        ":VYR:INST:HAND:CRE? " + name + ",\"" + kind + "\",\"" + system + "\"";
    return Run(message.c_str(), client);
  }

  // The name must be a bare word here as well; in quotes it is an invalid argument.
  int Destroy(const std::string& name, int client = kClient) {
    return Run((":VYR:INST:HAND:DEST " + name).c_str(), client);
  }

  // Sends a message of its own and so overwrites answer. An earlier answer has to be read before
  // this call.
  std::string Usage(const char* system) {
    Run((std::string(":VYR:INST:RES:USAG? \"") + system + "\"").c_str());
    return answer;
  }

  // Creates handles of base on SYS1 until the naming has gone past "Z" to the lower-case
  // letters; the names in creation order, the last one "_" + base + "a".
  Strings CreateUntilLowerCase(const std::string& base, int client = kClient) {
    Strings created;
    const std::string lowerCase = "_" + base + "a";
    // The loop ends at the first lower-case name. The size check stops it if the naming does not
    // get there, in which case the names created so far are returned and the failure is recorded.
    while (created.empty() || created.back() != lowerCase) {
      if (Create(base, "SYS1", "KESS", client) != 0 || created.size() > 300) {
        ADD_FAILURE() << "no lower-case name after " << created.size() << " handles";
        break;
      }
      created.push_back(answer);
    }
    return created;
  }
};

TEST_F(HandleTest, NamesAreNormalised) {
  struct Case {
    const char* requested;
    const char* created;
  };
  // The handles stay while the loop goes on, so the expected names must not collide. A digit at
  // the end becomes X, which is why GEN1 does not clash with the _GEN before it.
  const Case cases[] = {
      {"GEN", "_GEN"},
      {"GEN1", "_GENX"},
      {"_ABCDEFGHIJK", "_ABCDEFGHIJK"},  // 12 characters with the underscore
      {"XBCDEFGHIJK", "_XBCDEFGHIJK"},   // 11 without it become 12
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Create(c.requested), 0) << c.requested;
    EXPECT_EQ(answer, c.created) << c.requested;
  }
}

// Each further request for the same name adds one more letter A to it, and the list shows the
// handles in order of creation after the meta handle.
TEST_F(HandleTest, ATakenNameGetsLetters) {
  Strings created;
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(Create("GEN"), 0);
    created.push_back(answer);
  }
  EXPECT_EQ(created, (Strings{"_GEN", "_GENA", "_GENAA"}));
  EXPECT_EQ(Run(":VYR:INST:HAND:LIST?"), 0);
  EXPECT_EQ(answer, "\"VYR\",\"_GEN\",\"_GENA\",\"_GENAA\"");
}

// _LONGNAME01X already has 12 characters and no room for a letter. The next name is cut back and
// takes B, giving _LONB, and from there it grows again as usual.
TEST_F(HandleTest, AFullLengthTakenNameIsShortenedWithTheNextLetter) {
  Strings created;
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(Create("_LONGNAME012"), 0);
    created.push_back(answer);
  }
  EXPECT_EQ(created, (Strings{"_LONGNAME01X", "_LONB", "_LONBB"}));
}

// Each case breaks one rule. Twelve letters without an underscore would need 13 characters. OTHER
// is no application name at all, while S275XA is accepted as a name but gives no application. The
// tokens are read after each request, so each case sees only its own.
TEST_F(HandleTest, RefusedRequestsCreateNothing) {
  struct Case {
    const char* name;
    const char* system;
    const char* kind;
    const char* token;
  };
  const Case cases[] = {
      {"ABCDEFGHIJKL", "SYS1", "KESS", "KESS_INVALID_HANDLE_NAME_LENGTH"},
      {"GEN", "SYS9", "KESS", "KESS_INVALID_RESOURCE_NAME"},
      {"GEN", "SYS1", "OTHER", "KESS_INVALID_APPLICATION_NAME"},
      {"GEN", "SYS1", "S275XA", "KESS_APPLICATION_NOT_CREATED"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Create(c.name, c.system, c.kind), 2) << c.name;
    EXPECT_EQ(answer, "") << c.name;
    EXPECT_EQ(ErrorTokens("VYR"), Strings{c.token}) << c.name;
  }
  EXPECT_EQ(Run(":VYR:INST:HAND:LIST?"), 0);
  EXPECT_EQ(answer, "\"VYR\"");
}

// The limit counts the handles of both systems together but not the meta handle: with 3 allowed,
// VYR stands in the list beside three others. Destroying one makes room again.
TEST_F(HandleTest, HandlesPastTheLimitAreRefusedUntilOneIsDestroyed) {
  setenv("VYRKESSMAXHANDLES", "3", 1);
  for (const char* name : {"A", "B", "C"}) EXPECT_EQ(Create(name), 0) << name;
  for (const char* system : {"SYS1", "SYS2"}) {
    EXPECT_EQ(Create("D", system), 2) << system;
    EXPECT_EQ(ErrorTokens("VYR"), Strings{"KESS_TOO_MANY_HANDLES"}) << system;
  }
  EXPECT_EQ(Run(":VYR:INST:HAND:LIST?"), 0);
  EXPECT_EQ(answer, "\"VYR\",\"_A\",\"_B\",\"_C\"");
  EXPECT_EQ(Destroy("_B"), 0);
  EXPECT_EQ(Create("D"), 0);
  EXPECT_EQ(answer, "_D");
  // The environment belongs to the whole process, so later tests would otherwise run with this
  // limit.
  unsetenv("VYRKESSMAXHANDLES");
}

// One client holds at most the limit less an eighth of it: the rest stays for the others.
TEST_F(HandleTest, OneClientCannotTakeTheHandlesTheOthersNeed) {
  // With 16 handles one client may hold 16 - 16/8 = 14, so its 15th is refused. The other client
  // takes the remaining two, and its third request meets the limit of 16 itself. After _O is
  // destroyed 15 are in use, yet the first client stays at its 14.
  setenv("VYRKESSMAXHANDLES", "16", 1);
  constexpr int kOther = kClient + 1;
  for (int i = 0; i < 14; ++i) ASSERT_EQ(Create("H"), 0) << i;
  EXPECT_EQ(Create("H"), 2);
  EXPECT_EQ(ErrorTokens("VYR"), Strings{"KESS_TOO_MANY_HANDLES"});
  for (const char* name : {"O", "P"}) EXPECT_EQ(Create(name, "SYS1", "KESS", kOther), 0) << name;
  // The limit itself holds for all clients together.
  EXPECT_EQ(Create("Q", "SYS1", "KESS", kOther), 2);
  EXPECT_EQ(Destroy("_O", kOther), 0);
  EXPECT_EQ(Create("H"), 2) << "the first client's share is still used up";
  unsetenv("VYRKESSMAXHANDLES");
}

// SYST? alone answers like SYST:RES?. Only the system of the new handle is reported as used.
TEST_F(HandleTest, ANewHandleReachesAnApplicationOnItsSystem) {
  ASSERT_EQ(Create("GEN"), 0);
  EXPECT_EQ(Run(":_GEN:IDN?"), 0);
  EXPECT_EQ(answer, "Velmora Technologies,R2340A,0,Rev. 5.69");
  EXPECT_EQ(Run(":_GEN:SYST:RES?;:_GEN:SYST?"), 0);
  EXPECT_EQ(answer, "SYS1;SYS1");
  EXPECT_EQ(Run(":VYR:INST:RES:USED? \"SYS1\";USED? \"SYS2\""), 0);
  EXPECT_EQ(answer, "TRUE;FALS");
}

// The usage counts handles, not applications. The first destroyed handle is gone at once (-1)
// while the other works on; only when the count reaches 0 is the system given up, and a new handle
// can then start on it again.
TEST_F(HandleTest, TwoHandlesOfOneSystemShareOneApplication) {
  ASSERT_EQ(Create("ONE"), 0);
  ASSERT_EQ(Create("TWO"), 0);
  EXPECT_EQ(Usage("SYS1"), "2");
  ASSERT_EQ(Destroy("_ONE"), 0);
  EXPECT_EQ(Usage("SYS1"), "1");
  EXPECT_EQ(Run(":_ONE:IDN?"), -1);
  EXPECT_EQ(Run(":_TWO:SYST:RES?"), 0) << "the application and its system stay";
  EXPECT_EQ(answer, "SYS1");
  ASSERT_EQ(Destroy("_TWO"), 0);
  EXPECT_EQ(Usage("SYS1"), "0");
  EXPECT_EQ(Create("THREE"), 0) << "the system was freed with its last handle";
  EXPECT_EQ(Run(":_THREE:SYST:RES?"), 0);
}

TEST_F(HandleTest, EachSystemGetsItsOwnApplication) {
  ASSERT_EQ(Create("A", "SYS1"), 0);
  ASSERT_EQ(Create("B", "SYS2"), 0);
  EXPECT_EQ(Run(":_A:SYST:RES?"), 0);
  EXPECT_EQ(answer, "SYS1");
  EXPECT_EQ(Run(":_B:SYST:RES?"), 0);
  EXPECT_EQ(answer, "SYS2");
}

// The handler refuses the meta handle and an unknown one with 2, while the string already fails in
// the parser with 1. All three leave their token in the queue of VYR, in order.
TEST_F(HandleTest, DestroyRefusals) {
  EXPECT_EQ(Destroy("VYR"), 2);
  EXPECT_EQ(Destroy("_NONE"), 2);
  EXPECT_EQ(Run(":VYR:INST:HAND:DEST \"_GEN\""), 1) << "a string is not a handle word";
  EXPECT_EQ(ErrorTokens("VYR"),
            (Strings{"KESS_CAN_NOT_DELETE_META_HANDLE", "KESS_INVALID_HANDLE",
                     "PARSER_INVALID_ARGUMENT"}));
}

// Status 1 comes from a mnemonic unknown to MEAS. A message that no longer reached it would give a
// different status.
TEST_F(HandleTest, AHandleDestroyedByClientZeroLeavesTheMeasurementManager) {
  ASSERT_EQ(Create("GEN", "SYS1", "KESS", 0), 0);
  ASSERT_EQ(Destroy("_GEN", 0), 0);
  EXPECT_EQ(Run(":MEAS:NOSUCH?"), 1) << "a message still reaches MEAS";
}

// Another client gets -21, unlike the -1 for a handle that does not exist.
TEST_F(HandleTest, AHandleBelongsToTheClientThatCreatedIt) {
  ASSERT_EQ(Create("GEN"), 0);
  EXPECT_EQ(Run(":_GEN:IDN?", kClient + 1), -21);
  EXPECT_EQ(Run(":_GEN:IDN?"), 0);
}

// A client destroys only its own handles: another client's is no handle of its.
TEST_F(HandleTest, AnotherClientsHandleCannotBeDestroyed) {
  // To the other client the handle does not exist: it gets the token of an unknown handle, and in
  // its own queue. The owner can still use the handle and destroy it.
  ASSERT_EQ(Create("GEN"), 0);
  constexpr int kOther = kClient + 1;
  EXPECT_EQ(Destroy("_GEN", kOther), 2);
  EXPECT_EQ(ErrorTokens("VYR", kOther), Strings{"KESS_INVALID_HANDLE"});
  EXPECT_EQ(Run(":_GEN:SYST:RES?"), 0);
  EXPECT_EQ(answer, "SYS1");
  EXPECT_EQ(Destroy("_GEN"), 0);
}

// "_ABCa" of one client and "_ABCA" of another: commands and the destruction of the words,
// which arrive upper-cased, each reach the client's own handle.
TEST_F(HandleTest, HandlesDifferingOnlyInCaseStayWithTheirClients) {
  constexpr int kOther = kClient + 1;
  // The other client creates names up to _ABCa and then frees _ABCA. _ABC is still taken, so the
  // first client's request for ABC receives exactly the freed name. The two handles now differ
  // only in case and belong to different clients.
  ASSERT_GT(CreateUntilLowerCase("ABC", kOther).size(), 200U);
  ASSERT_EQ(Destroy("_ABCA", kOther), 0);
  ASSERT_EQ(Create("ABC"), 0);
  ASSERT_EQ(answer, "_ABCA");
  EXPECT_EQ(Run(":_ABCa:SYST:RES?", kOther), 0);
  EXPECT_EQ(Run(":_ABCA:SYST:RES?"), 0);
  EXPECT_EQ(Run(":_ABCA:SYST:RES?", kOther), -21);
  EXPECT_EQ(Destroy("_ABCa", kOther), 0);
  EXPECT_EQ(Run(":_ABCa:SYST:RES?", kOther), -21) << "only the other client's _ABCA is left";
  EXPECT_EQ(Run(":_ABCA:SYST:RES?"), 0) << "the other client destroyed its own handle";
  EXPECT_EQ(Destroy("_ABCA", kOther), 2);
  EXPECT_EQ(Run(":_ABCA:SYST:RES?"), 0);
  // Two commands met a handle of the other client and one destroy found none of its own, which
  // accounts for the three tokens.
  EXPECT_EQ(ErrorTokens("VYR", kOther),
            (Strings{"ERR_HDL_MISUSE", "ERR_HDL_MISUSE", "KESS_INVALID_HANDLE"}));
}

// After "Z" the naming goes on with lower-case letters, while the parser hands handle words
// over upper-cased and knows a dead client's handles by their own names.
TEST_F(HandleTest, ADyingClientTakesItsLowerCaseHandlesAlong) {
  // More than 200 handles come before the first lower-case name, so the client dies with a long
  // list that contains both kinds.
  const Strings created = CreateUntilLowerCase("FBC");
  ASSERT_GT(created.size(), 200U);
  instrument.ClientDied(kClient);
  constexpr int kOther = kClient + 1;
  EXPECT_EQ(Run(":VYR:INST:HAND:LIST?", kOther), 0);
  EXPECT_EQ(answer, "\"VYR\"");
  EXPECT_EQ(Usage("SYS1"), "0");
  EXPECT_EQ(Run(":_FBCa:SYST:RES?", kOther), -1);
  // The name and the system must be free for another client, which would fail if anything of the
  // dead client had stayed behind.
  EXPECT_EQ(Create("GEN", "SYS1", "KESS", kOther), 0);
  EXPECT_EQ(answer, "_GEN");
  EXPECT_EQ(ErrorTokens("VYR", kOther), Strings{"ERR_NO_HDL"}) << "only the gone handle failed";
}

// Destroys in order of creation, so _ABCA goes while _ABCa still exists. Taking the wrong one of
// the two would make a later destroy fail.
TEST_F(HandleTest, EveryHandleIsDestroyedByItsOwnName) {
  const Strings created = CreateUntilLowerCase("ABC");
  for (const std::string& name : created) EXPECT_EQ(Destroy(name), 0) << name;
  EXPECT_EQ(ErrorTokens("VYR"), Strings{});
  EXPECT_EQ(Usage("SYS1"), "0");
  EXPECT_EQ(Run(":_ABCa:SYST:RES?"), -1);
}

TEST_F(HandleTest, ALowerCaseHandleHoldingASystemTakesASecondName) {
  const Strings created = CreateUntilLowerCase("ABC");
  // Destroys all but the last name, which leaves _ABCa as the only handle on SYS1. Writing i + 1
  // on the left avoids the unsigned wrap of size() - 1 for an empty list.
  for (std::size_t i = 0; i + 1 < created.size(); ++i) ASSERT_EQ(Destroy(created[i]), 0);
  ASSERT_EQ(Usage("SYS1"), "1");
  // Finding the application for a second name goes through the handle that holds the system, here
  // one with a lower-case letter.
  EXPECT_EQ(Create("TWO"), 0) << "the holder _ABCa is found for the second name";
  EXPECT_EQ(Run(":_TWO:SYST:RES?"), 0);
  EXPECT_EQ(answer, "SYS1");
  EXPECT_EQ(Destroy("_ABCa"), 0);
  EXPECT_EQ(Run(":_TWO:SYST:RES?"), 0) << "the application stays with its other handle";
  EXPECT_EQ(ErrorTokens("VYR"), Strings{});
  EXPECT_EQ(Run(":VYR:INST:HAND:LIST?"), 0);
  EXPECT_EQ(answer, "\"VYR\",\"_TWO\"");
}

// Each handle has its own error queue: the failed query leaves nothing in the queue of VYR.
TEST_F(HandleTest, ErrorsOfAnInstrumentHandleAreReadOnThatHandle) {
  ASSERT_EQ(Create("GEN"), 0);
  EXPECT_EQ(Run(":_GEN:NOSUCH?"), 1);
  EXPECT_EQ(NextError("VYR"), "0,\"No error\"");
  EXPECT_EQ(ErrorTokens("_GEN"), Strings{"PARSER_UNEXPECTED_MNEMONIC"});
}

}  // namespace
