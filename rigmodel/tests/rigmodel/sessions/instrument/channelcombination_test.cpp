// channelcombination_test.cpp - partner pins of combined channels and the connector walk
#include <functional>
#include <string>
#include <vector>

#include "../../frameworkfixture.h"
#include "basetypes/dstringlist.h"
#include "dstringtexts.h"
#include "hwengine/transactions/transactionengine.h"
#include "rigmodel/kessadmtransactionhdlg.h"

namespace {

using Handler = KessAdmTransActionHdlg;
using Strings = std::vector<std::string>;

// GEN1 is module 2 of clock group 1 with the connectors 0102001 to 0102004, single-connector
// channels unless a test says otherwise.
class ChannelCombination : public FrameworkFixture {
protected:
  void SetUp() override {
    ASSERT_TRUE(Start());
    Handler::SetCurrent(&app.context);
  }
  void FrontEnd(const char* pin, const char* type = "FE_R2316A") {
    ASSERT_EQ(Commit("PRODNO", pin, One(Dstring(type))), 0) << pin;
  }
  // The demonstration generator's front ends take no channel add: the walk over partners is
  // tested with the firmware's hardware checks off.
  void ChecksOff() {
    ASSERT_EQ(firmware.BeginTransaction(session), 0);
    EXPECT_EQ(firmware.SetErrorCheckFlag(0, session), 0);
    ASSERT_EQ(firmware.EndTransaction(VcRcKeepRecord, session), 0);
  }
  ExState InTransaction(const std::function<ExState()>& step) {
    ExState state = Handler::BeginTransaction(conditions);
    state = std::max(state, step());
    return std::max(state, Handler::EndTransaction(VcRcNewRecord, conditions));
  }
};

TEST_F(ChannelCombination, ModeZeroHasNoPartners) {
  DstringList partners;
  partners.append("stale");
  EXPECT_EQ(Handler::ListCacPartnerPins("0102004", 0, partners, conditions), 0);
  EXPECT_EQ(partners.length(), 0u);
  EXPECT_EQ(conditions.length(), 0u);
}

TEST_F(ChannelCombination, AHeadPinCombinesTheChannelsBelowIt) {
  FrontEnd("0102004");
  struct Case {
    int mode;
    Strings partners;
  };
  const Case cases[] = {{3, {"0102003", "0102002", "0102001"}}, {1, {"0102003"}},
                        {2, {"0102003"}}};
  for (const Case& c : cases) {
    DstringList partners;
    EXPECT_EQ(Handler::ListCacPartnerPins("0102004", c.mode, partners, conditions), 0);
    EXPECT_EQ(Texts(partners), c.partners) << c.mode;
  }
}

TEST_F(ChannelCombination, APinWithoutFrontEndLeadsNoCombination) {
  for (const char* pin : {"0102004", "0102003"}) FrontEnd(pin, "");
  DstringList partners;
  EXPECT_EQ(Handler::ListCacPartnerPins("0102004", 1, partners, conditions), 2);
  EXPECT_EQ(ConditionTokens(), Strings{"FW_ERR_CAC_MODE"});
  int head = 1;
  EXPECT_EQ(Handler::CheckCacHeadPin(head, "0102003", 1, conditions), 0);
  EXPECT_EQ(head, 0);
}

TEST_F(ChannelCombination, TheSecondConnectorOfATwoConnectorChannelIsNoHead) {
  for (const char* pin : {"0102004", "0102003"}) FrontEnd(pin);
  ASSERT_EQ(Commit("NR_OF_CONNECTORS", "0102004", One(2ul)), 0);
  int head = 1;
  EXPECT_EQ(Handler::CheckCacHeadPin(head, "0102003", 1, conditions), 0);
  EXPECT_EQ(head, 0);
  EXPECT_EQ(Handler::CheckCacHeadPin(head, "0102004", 1, conditions), 0);
  EXPECT_EQ(head, 1);
}

TEST_F(ChannelCombination, PinsInsideACombinedGroupOfAnR2396AAreBlocked) {
  app.configuration.moduleTypes[1] = "R2396A";
  for (const char* pin : {"0102004", "0102003", "0102002", "0102001"}) FrontEnd(pin);
  ChecksOff();
  ASSERT_EQ(Commit("CONNTYPE", "0102004", One(2ul)), 0);
  ASSERT_EQ(Commit("CAC_MODE", "0102004", One(1ul)), 0);
  struct Case {
    const char* pin;
    int blocked;
  };
  const Case cases[] = {{"0102004", 0}, {"0102003", 1}, {"0102002", 0}};
  for (const Case& c : cases) {
    int blocked = -1;
    Dstring head;
    EXPECT_EQ(Handler::CheckPinBlocked(blocked, c.pin, head, conditions), 0) << c.pin;
    EXPECT_EQ(blocked, c.blocked) << c.pin;
    int connectable = -1;
    EXPECT_EQ(Handler::IsPinConnectable(connectable, c.pin, conditions), 0);
    EXPECT_EQ(connectable, 1 - c.blocked) << c.pin;
  }
}

TEST_F(ChannelCombination, PinsWithoutFrontEndOrOfCertainFrontEndsAreBlocked) {
  FrontEnd("0102003", "FE_R2317");
  FrontEnd("0102002");
  struct Case {
    const char* pin;
    int blocked;
  };
  const Case cases[] = {{"0102004", 1}, {"0102003", 1}, {"0102002", 0}};
  for (const Case& c : cases) {
    int blocked = -1;
    Dstring head;
    EXPECT_EQ(Handler::CheckPinBlocked(blocked, c.pin, head, conditions), 0);
    EXPECT_EQ(blocked, c.blocked) << c.pin;
  }
}

TEST_F(ChannelCombination, TheWalkRefusesPinsOutsideTheConfiguration) {
  struct Case {
    const char* pin;
    const char* token;
  };
  const Case cases[] = {{"010201", "KESS_WRONG_PIN_NAME_FORMAT"},
                        {"0202001", "KESS_INVALID_CLOCK_GROUP_SUFFIX"},
                        {"0002001", "KESS_INVALID_CLOCK_GROUP_SUFFIX"},
                        {"0104001", "KESS_CFG_INVALID_MODULE_SUFFIX"}};
  for (const Case& c : cases) {
    conditions.length(0);
    int blocked = -1;
    Dstring head;
    EXPECT_EQ(Handler::CheckPinBlocked(blocked, c.pin, head, conditions), 2) << c.pin;
    EXPECT_EQ(ConditionTokens(), Strings{c.token}) << c.pin;
  }
}

TEST_F(ChannelCombination, APartnerLeavingACombinationGetsItsDefaultsBack) {
  struct Case {
    const char* frontEnd;
    double format;
  };
  // R1 (2) stands for a format the partner was given; an R2316A partner goes back to RZ.
  const Case cases[] = {{"FE_R2316A", 1.0}, {"FE_S2346A", 2.0}};
  for (const Case& c : cases) {
    FrontEnd("0102003", c.frontEnd);
    ASSERT_EQ(Commit("FORMat", "0102003", One(2ul)), 0)
        << testing::PrintToString(ConditionTokens());
    ASSERT_EQ(Commit("SIGNAL_PERFORMANCE", "0102003", One(1ul)), 0);
    EXPECT_EQ(InTransaction([&] { return Handler::ResetCacPartner("0102003", conditions); }), 0);
    EXPECT_DOUBLE_EQ(Value("FORMat", "0102003"), c.format) << c.frontEnd;
    EXPECT_DOUBLE_EQ(Value("SIGNAL_PERFORMANCE", "0102003"), 0.0) << c.frontEnd;
  }
}

TEST_F(ChannelCombination, ANewModeCopiesTheHeadsSettingsToItsPartners) {
  FrontEnd("0102004");
  ASSERT_EQ(Commit("FORMat", "0102004", One(2ul)), 0);
  ASSERT_EQ(Commit("DATA_MODE", "0102004", One(3ul)), 0);
  ASSERT_EQ(Commit("GAMUX", "0102004", One(4.0f)), 0);
  EXPECT_EQ(InTransaction([&] { return Handler::ApplyCacMode("0102004", 3, conditions); }), 0)
      << testing::PrintToString(ConditionTokens());
  for (const char* partner : {"0102003", "0102002", "0102001"}) {
    EXPECT_DOUBLE_EQ(Value("FORMat", partner), 2.0) << partner;
    EXPECT_DOUBLE_EQ(Value("DATA_MODE", partner), 3.0) << partner;
    EXPECT_DOUBLE_EQ(Value("GAMUX", partner), 4.0) << partner;
  }
}

TEST_F(ChannelCombination, ASetOnACombiningPinReachesItsPartners) {
  FrontEnd("0102004");
  ChecksOff();
  ASSERT_EQ(Commit("CONNTYPE", "0102004", One(2ul)), 0);
  ASSERT_EQ(Commit("CAC_MODE", "0102004", One(1ul)), 0);
  EXPECT_EQ(InTransaction([&] {
              return Handler::SetOnCacPartners("HIL", "0102004", One(1.5f), conditions);
            }),
            0);
  EXPECT_DOUBLE_EQ(Value("HIL", "0102003"), 1.5);
  EXPECT_DOUBLE_EQ(Value("HIL", "0102002"), 1.0);  // its reset value
}

TEST_F(ChannelCombination, PartnersOfANewModeLoseTheirPortTerminals) {
  FrontEnd("0102004");
  FrontEnd("0102003");
  ASSERT_EQ(Commit("TERMINAL", "0102003", One(Dstring("T3,0,2,3"))), 0);
  EXPECT_EQ(InTransaction([&] {
              return app.handler.ApplyCacTerminals("0102004", 1, "_T", conditions);
            }),
            0)
      << testing::PrintToString(ConditionTokens());
  EXPECT_EQ(app.scheme.cleared, Strings{"0,2,3"});
  EXPECT_EQ(Text("TERMINAL", "0102003"), "");
}

}  // namespace
