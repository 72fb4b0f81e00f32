// signalpropertyaccess_test.cpp - properties by signal name: sets, reads, texts and signal names
#include "hwengine/transactions/signalpropertyaccess.h"

#include "../describedsystemfixture.h"
#include "../transactiondoubles.h"
#include "basetypes/dstringlist.h"
#include "dstringtexts.h"
#include "hwengine/objectmodel/pin.h"
#include "hwengine/objectmodel/property.h"
#include "hwengine/transactions/signaltable.h"

namespace {

using Strings = std::vector<std::string>;

// Pins DG1:Q and DG1:R with the float properties PERIOD and DELAY at Q and LEVEL at R.
class SignalAccess : public DescribedSystemFixture {
protected:
  SignalAccess() {
    r = DescribedPin("R", 2);
    period = Float("PERIOD");
    delay = Float("DELAY");
    level = Float("LEVEL", nullptr, nullptr, r);
  }

  ExState SetBy(const char* property, const char* signal, float value, bool overwrite = false) {
    return access.Set(property, signal, One(value), TransactionEngine::kSetNewValue, overwrite,
                      kSession, conditions);
  }

  SignalPropertyAccess access{system};
  Pin* r = nullptr;
  Property* period = nullptr;
  Property* delay = nullptr;
  Property* level = nullptr;
};

TEST_F(SignalAccess, PropertiesAreFoundBySignalNameOrSystemName) {
  engine.Begin(kSession);
  EXPECT_EQ(access.DefineSignal("CLK", "DG1:Q", kSession, conditions), 0);
  EXPECT_EQ(SetBy("PERIOD", "CLK", 2.0f), 0);
  EXPECT_EQ(SetBy("LEVEL", "DG1:R", 1.5f), 0);
  EXPECT_EQ(SetBy("PERIOD", "DG1:Q", 9.0f), 0);  // same property: the first value stays
  EXPECT_EQ(engine.End(kSession, VcRcNewRecord, conditions), 0);
  EXPECT_FLOAT_EQ(period->CurrentValue().f(), 2.0f);
  EXPECT_FLOAT_EQ(level->CurrentValue().f(), 1.5f);
  EXPECT_EQ(conditions.length(), 0u);
}

TEST_F(SignalAccess, ABoundSignalNameIsLookedUpBeforeSystemNames) {
  // DefineSignal refuses names with ":", so only the table itself can bind a name that is
  // also a system name.
  engine.Begin(kSession);
  EXPECT_EQ(access.DefineSignal("DG1:R", "DG1:Q", kSession, conditions), 2);
  EXPECT_EQ(ConditionTokens(), Strings{"FWFW_BAD_CONSTRUCTED_NAME"});
  EXPECT_EQ(access.FindSignal("DG1:R"), r);
  EXPECT_EQ(system.GetSignals().Bind("DG1:R", *pin, conditions), 0);
  EXPECT_EQ(access.FindSignal("DG1:R"), pin);
}

TEST_F(SignalAccess, LookupFailuresNameWhatIsMissing) {
  struct Case {
    const char* property;
    const char* signal;
    Strings tokens;
    ExState end;  // a missing property counts as a failed set of the transaction
  };
  const Case cases[] = {
      {"PERIOD", "NOSUCH", {"FWFW_SIGNAL_NOT_FOUND"}, 0},
      {"NOSUCH", "DG1:Q", {"FWFW_SIGNAL_PROPERTY_NOT_FOUND"}, 1},
  };
  for (const Case& c : cases) {
    ConditionList list;
    engine.Begin(kSession);
    EXPECT_EQ(access.Set(c.property, c.signal, One(1.0f), TransactionEngine::kSetNewValue, false,
                         kSession, list),
              2);
    EXPECT_EQ(Tokens(list), c.tokens) << c.property;
    ConditionList endList;
    EXPECT_EQ(engine.End(kSession, VcRcNewRecord, endList), c.end) << c.property;
  }
  DataParcel answer;
  EXPECT_EQ(access.Read(SignalPropertyAccess::kCurrentValue, "NOSUCH", "DG1:Q", answer,
                        conditions),
            2);
  EXPECT_EQ(answer.length(), 0u);
}

TEST_F(SignalAccess, SetsNeedTheSessionsOwnTransaction) {
  EXPECT_EQ(SetBy("PERIOD", "DG1:Q", 1.0f), 2);
  engine.Begin(kOther);
  EXPECT_EQ(SetBy("PERIOD", "DG1:Q", 1.0f), 2);
  EXPECT_EQ(ConditionTokens(), (Strings{"FWFW_NO_TRANSACTION", "FWFW_WRONG_TRANSACTION"}));
  EXPECT_EQ(period->GetValueState(), kStateUndefined);
}

TEST_F(SignalAccess, ReadsAppendTheChosenValue) {
  // A property takes one set per transaction, whatever the set changes.
  engine.Begin(kSession);
  access.Set("PERIOD", "DG1:Q", One(8.0f), TransactionEngine::kSetHighLimit, false, kSession,
             conditions);
  engine.End(kSession, VcRcNewRecord, conditions);
  engine.Begin(kSession);
  access.Set("PERIOD", "DG1:Q", One(1.0f), TransactionEngine::kSetLowLimit, false, kSession,
             conditions);
  engine.End(kSession, VcRcNewRecord, conditions);
  engine.Begin(kSession);
  SetBy("PERIOD", "DG1:Q", 4.0f);
  struct Case {
    SignalPropertyAccess::ReadKind kind;
    float value;
  };
  const Case cases[] = {{SignalPropertyAccess::kCurrentValue, 0.0f},
                        {SignalPropertyAccess::kNewValue, 4.0f},
                        {SignalPropertyAccess::kHighLimit, 8.0f},
                        {SignalPropertyAccess::kLowLimit, 1.0f},
                        {SignalPropertyAccess::kHighMax, 8.0f},
                        {SignalPropertyAccess::kLowMax, 1.0f}};
  for (const Case& c : cases) {
    DataParcel answer;
    EXPECT_EQ(access.Read(c.kind, "PERIOD", "DG1:Q", answer, conditions), 0) << c.kind;
    ASSERT_EQ(answer.length(), 1u) << c.kind;
    EXPECT_FLOAT_EQ(answer[0].f(), c.value) << c.kind;
  }
  DataParcel forced;
  EXPECT_EQ(access.Read(SignalPropertyAccess::kForcedValue, "PERIOD", "DG1:Q", forced,
                        conditions),
            2);
  EXPECT_EQ(ConditionTokens(), Strings{"FW_FORCE_OPTION_NOT_SUPPORTED"});
}

TEST_F(SignalAccess, ExistPropertyNeverComplains) {
  EXPECT_EQ(access.ExistProperty("PERIOD", "DG1:Q"), 1);
  EXPECT_EQ(access.ExistProperty("LEVEL", "DG1:Q"), 0);
  EXPECT_EQ(access.ExistProperty("PERIOD", "NOSUCH"), 0);
  EXPECT_EQ(conditions.length(), 0u);
}

TEST_F(SignalAccess, DefineSignalBindsRefusesAndRebinds) {
  engine.Begin(kSession);
  struct Case {
    const char* signal;
    const char* pinName;
    ExState result;
    Strings tokens;
  };
  const Case cases[] = {
      {"CLK", "DG1:Q", 0, {}},
      {"CLK", "DG1:Q", 0, {}},  // the same name again
      {"A:B", "DG1:Q", 2, {"FWFW_BAD_CONSTRUCTED_NAME"}},
      {"DATA", "DG1:NOSUCH", 2, {"FWFW_RESOURCE_NOT_FOUND"}},
      {"OTHER", "DG1:Q", 2, {"FWFW_PIN_ALREADY_BOUND"}},
      {"CLK", "DG1:R", 1, {"FWFW_REBINDING_SIGNAL"}},
  };
  for (const Case& c : cases) {
    ConditionList list;
    EXPECT_EQ(access.DefineSignal(c.signal, c.pinName, kSession, list), c.result) << c.signal;
    EXPECT_EQ(Tokens(list), c.tokens) << c.signal;
  }
  // The name moved to R; Q answers to its system name again.
  EXPECT_EQ(access.FindSignal("CLK"), r);
  EXPECT_FALSE(pin->HasSignalName());
  EXPECT_STREQ(pin->GetName().c_str(), "DG1:Q");
  EXPECT_STREQ(r->GetName().c_str(), "CLK");
}

TEST_F(SignalAccess, UndefineSignalNeedsTheOwnerAndAKnownName) {
  engine.Begin(kSession);
  access.DefineSignal("CLK", "DG1:Q", kSession, conditions);
  EXPECT_EQ(access.UndefineSignal("CLK", kOther, conditions), 2);
  EXPECT_EQ(access.FindSignal("CLK"), pin);
  EXPECT_EQ(access.UndefineSignal("NOSUCH", kSession, conditions), 2);
  EXPECT_EQ(access.UndefineSignal("CLK", kSession, conditions), 0);
  EXPECT_EQ(access.FindSignal("CLK"), nullptr);
  EXPECT_FALSE(pin->HasSignalName());
  EXPECT_EQ(ConditionTokens(), (Strings{"FWFW_WRONG_TRANSACTION", "FWFW_SIGNAL_NOT_DEFINED"}));
}

TEST_F(SignalAccess, ListsFollowSystemNamesAndDictionaryOrder) {
  DescribedPin("A", 3);
  engine.Begin(kSession);
  access.DefineSignal("CLK", "DG1:R", kSession, conditions);
  DstringList signals;
  signals.append(Dstring("stale"));
  EXPECT_EQ(access.ListSignals(signals, kSession, conditions), 0);
  EXPECT_EQ(Texts(signals), (Strings{"DG1:A", "DG1:Q", "CLK"}));
  DstringList properties;
  EXPECT_EQ(access.ListPropertiesOfSignal(properties, "DG1:Q", kSession, conditions), 0);
  EXPECT_EQ(Texts(properties), (Strings{"DELAY", "PERIOD"}));
}

TEST_F(SignalAccess, ScpiTextsOfTheLastTransaction) {
  engine.Begin(kSession);
  EXPECT_EQ(access.SetScpiText("PERIOD", "DG1:Q", "PER 2", true, kSession, conditions), 0);
  EXPECT_STREQ(period->GetScpiText().c_str(), "PER 2");
  access.SetScpiText("PERIOD", "DG1:Q", "UNIT S", true, kSession, conditions);
  EXPECT_STREQ(period->GetScpiText().c_str(), "PER 2;UNIT S");
  access.SetScpiText("LEVEL", "DG1:R", "LEV 1", false, kSession, conditions);
  Dstring texts("stale");
  EXPECT_EQ(access.GetScpiTexts(texts, false, kSession, conditions), 0);
  EXPECT_STREQ(texts.c_str(), "");  // no transaction ended yet
  SetBy("PERIOD", "DG1:Q", 1.0f);
  SetBy("DELAY", "DG1:Q", 1.0f);  // no text
  engine.End(kSession, VcRcNewRecord, conditions);
  engine.Begin(kSession);
  EXPECT_EQ(access.GetScpiTexts(texts, false, kSession, conditions), 0);
  EXPECT_STREQ(texts.c_str(), "PER 2;UNIT S");
  EXPECT_EQ(access.GetScpiTexts(texts, false, kOther, conditions), 2);
}

TEST_F(SignalAccess, LinkedScpiTextsIncludePropertiesSharingAHandler) {
  auto* handler = new LoggingHandler(0, "h", log);
  Property* a = Float("A", handler);
  Property* b = Float("B", handler);
  a->SetScpiText("A 1");
  b->SetScpiText("B 1");
  engine.Begin(kSession);
  SetBy("A", "DG1:Q", 1.0f);
  engine.End(kSession, VcRcNewRecord, conditions);
  engine.Begin(kSession);
  Dstring plain;
  Dstring linked;
  access.GetScpiTexts(plain, false, kSession, conditions);
  access.GetScpiTexts(linked, true, kSession, conditions);
  EXPECT_STREQ(plain.c_str(), "A 1");
  // The order follows the set and is not fixed.
  const std::string both = linked.c_str();
  EXPECT_TRUE(both == "A 1;B 1" || both == "B 1;A 1") << both;
}

TEST_F(SignalAccess, AttributesAreSetInsideAndReadOutsideTheOwnTransaction) {
  engine.Begin(kSession);
  EXPECT_EQ(access.SetAttribute("PERIOD", "DG1:Q", "(\"s\",-12,0,-9,1.0d)", kSession, conditions),
            0);
  Dstring text;
  EXPECT_EQ(access.GetAttribute("PERIOD", "DG1:Q", text, kSession, conditions), 2);
  EXPECT_EQ(access.GetAttribute("PERIOD", "DG1:Q", text, kOther, conditions), 3);
  engine.End(kSession, VcRcNewRecord, conditions);
  EXPECT_EQ(access.GetAttribute("PERIOD", "DG1:Q", text, kOther, conditions), 0);
  EXPECT_STREQ(text.c_str(), "(\"s\",-12,0,-9,1.0d)");
  EXPECT_EQ(ConditionTokens(), Strings{"FWFW_WRONG_TRANSACTION"});
}

TEST_F(SignalAccess, ABypassSetByNameNeedsNoTransaction) {
  EXPECT_EQ(access.SetBypassingTransaction("PERIOD", "DG1:Q", One(3.0f), conditions), 0);
  EXPECT_FLOAT_EQ(period->NewValue().f(), 3.0f);
  EXPECT_EQ(access.SetBypassingTransaction("NOSUCH", "DG1:Q", One(3.0f), conditions), 2);
  EXPECT_EQ(ConditionTokens(), Strings{"FWFW_SIGNAL_PROPERTY_NOT_FOUND"});
}

}  // namespace
