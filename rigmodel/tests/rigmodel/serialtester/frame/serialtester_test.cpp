// serialtester_test.cpp - the shared serial tester handle and its second names
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../fixture.h"

namespace {

using Strings = std::vector<std::string>;

class SerialTesterTest : public ModelFixture {
protected:
  // The folders are set up in the constructor, which runs before a test body can call Describe or
  // Connect. The base class is complete by then, so directory is usable.
  SerialTesterTest() { OwnSerialTesterFolders(directory); }
};

const char* const kSerialTester = "SYSTEM S275XA { COMPONENTS { S2758A_GEN S2758A_ANA } }\n";
const char* const kSerialTesterInstruments =
    "INSTRUMENT S2758A_GEN = S2346A { CONNECT offline { FRONTENDS_offline = { FE_S2346A_LUMI } } }\n"
    "INSTRUMENT S2758A_ANA = S2349A { CONNECT offline { FRONTENDS_offline = { FE_S2349A_LUMI } } }\n";

TEST_F(SerialTesterTest, ASerialTesterDescriptionStartsTheSharedHandle) {
  Describe(kSerialTester, kSerialTesterInstruments);
  ASSERT_EQ(Connect(), 0);
  EXPECT_EQ(Run(":VYR:INST:HAND:LIST?"), 0);
  EXPECT_EQ(answer, "\"VYR\",\"_S275XA\"");
  EXPECT_EQ(Run(":VYR:INST:HAND:CRE? LT,\"S275XA\",\"S275XA\""), 0);
  EXPECT_EQ(answer, "_LT");
  // KESS as the first name is accepted because the second name, S275XA, is the one that selects
  // the application.
  EXPECT_EQ(Run(":VYR:INST:HAND:CRE? LK,\"KESS\",\"S275XA\""), 0) << "the system decides";
  EXPECT_EQ(Run(":VYR:INST:RES:USAG? \"S275XA\""), 0);
  // Three users fit the handles so far: _S275XA, which was there after Connect, plus _LT and _LK.
  EXPECT_EQ(answer, "3");
  EXPECT_EQ(Run(":_LT:*IDN?"), 0) << "the alias leads to the serial tester, whose tree is its own";
  EXPECT_EQ(answer.rfind("Velmora Technologies,S275", 0), 0u) << answer;
  EXPECT_EQ(Run(":VYR:INST:HAND:DEST _LT"), 0);
  // _LT was destroyed by command just before, so _LK is the handle that the client's death has to
  // remove.
  instrument.ClientDied(kClient);
  EXPECT_EQ(Run(":VYR:INST:HAND:LIST?"), 0);
  EXPECT_EQ(answer, "\"VYR\",\"_S275XA\"") << "the dead client's handle _LK went too";
  EXPECT_EQ(Run(":_LT:IDN?"), -1);
  EXPECT_EQ(Run(":VYR:INST:HAND:CRE? LT,\"S275XA\",\"S275XA\""), 0) << "the name is free again";
}

TEST_F(SerialTesterTest, ASerialTesterBesideOtherSystemsIsNotStarted) {
  // Both descriptions are joined, so the serial tester is one system among several. Then VYR
  // stands alone in the handle list, and creating LT fails with status 2, the reason being left in
  // VYR's own errors.
  Describe(std::string(kSerialTester) + kTwoSystems,
           std::string(kSerialTesterInstruments) + kTwoSystemsInstruments);
  ASSERT_EQ(Connect(), 0);
  EXPECT_EQ(Run(":VYR:INST:HAND:LIST?"), 0);
  EXPECT_EQ(answer, "\"VYR\"");
  EXPECT_EQ(Run(":VYR:INST:HAND:CRE? LT,\"S275XA\",\"S275XA\""), 2);
  EXPECT_EQ(ErrorTokens("VYR"), Strings{"KESS_APPLICATION_NOT_CREATED"});
}

}  // namespace
