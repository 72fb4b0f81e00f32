// transactionengine_test.cpp - begin, sets, handler passes, drivers, commit, rollback and reset
#include "hwengine/transactions/transactionengine.h"

#include <climits>

#include "../describedsystemfixture.h"
#include "../transactiondoubles.h"
#include "containers/rwset.h"
#include "hwengine/objectmodel/pin.h"
#include "hwengine/objectmodel/property.h"
#include "hwengine/objectmodel/singleparameterdrivers.h"

namespace {

using Strings = std::vector<std::string>;
using modulebus::RegisterWrite;

// The engine of system "SYS", whose instrument DG1 it unlocks after a transaction.
class Transactions : public DescribedSystemFixture {
protected:
  bool Dg1Locked() const { return dg1->IsLocked() != 0; }
};

TEST_F(Transactions, BeginWhileAnyTransactionIsOpenAnswers3AndChangesNothing) {
  EXPECT_EQ(engine.Begin(kSession), 0);
  EXPECT_EQ(engine.Begin(kOther), 3);
  EXPECT_EQ(engine.Begin(kSession), 3);
  EXPECT_EQ(engine.GetOwner(), kSession);
  EXPECT_EQ(conditions.length(), 0u);
}

TEST_F(Transactions, OwnerAndOutsideChecksTellTheSessionsApart) {
  struct Case {
    int owner;  // -1: no transaction open
    int caller;
    ExState ownerCheck;
    std::vector<std::string> ownerTokens;
    ExState outsideCheck;
    std::vector<std::string> outsideTokens;
  };
  const Case cases[] = {
      {-1, kSession, 2, {"FWFW_NO_TRANSACTION"}, 0, {}},
      {kOther, kSession, 2, {"FWFW_WRONG_TRANSACTION"}, 3, {}},
      {kSession, kSession, 0, {}, 2, {"FWFW_WRONG_TRANSACTION"}},
  };
  for (const Case& c : cases) {
    TransactionEngine fresh(system);
    if (c.owner >= 0) fresh.Begin(c.owner);
    ConditionList ownerList;
    ConditionList outsideList;
    EXPECT_EQ(fresh.OwnerCheck(c.caller, ownerList), c.ownerCheck) << c.owner;
    EXPECT_EQ(Tokens(ownerList), c.ownerTokens) << c.owner;
    EXPECT_EQ(fresh.OutsideCheck(c.caller, outsideList), c.outsideCheck) << c.owner;
    EXPECT_EQ(Tokens(outsideList), c.outsideTokens) << c.owner;
  }
}

TEST_F(Transactions, TheFirstValueWinsUnlessOverwritten) {
  Property* a = Float("A");
  engine.Begin(kSession);
  EXPECT_EQ(Set(a, 1.0f), 0);
  EXPECT_EQ(Set(a, 2.0f), 0);
  EXPECT_FLOAT_EQ(a->NewValue().f(), 1.0f);
  EXPECT_EQ(conditions.length(), 0u);
  EXPECT_EQ(Set(a, 3.0f, true), 0);
  EXPECT_FLOAT_EQ(a->NewValue().f(), 3.0f);
  EXPECT_EQ(engine.CurrentChangeSet().entries(), 1u);
  EXPECT_EQ(engine.End(kSession, VcRcNewRecord, conditions), 0);
  EXPECT_FLOAT_EQ(a->CurrentValue().f(), 3.0f);
  EXPECT_EQ(a->GetValueState(), kStateUnchanged);
  // A new transaction takes a new first value.
  engine.Begin(kSession);
  Set(a, 4.0f);
  EXPECT_FLOAT_EQ(a->NewValue().f(), 4.0f);
}

TEST_F(Transactions, ARefusedValueStillEntersTheChangeSetAndTheEndWarns) {
  Property* a = Float("A", nullptr, new ScriptedDriver("d", log));
  engine.Begin(kSession);
  EXPECT_EQ(engine.Set(*a, One(Dstring("x")), TransactionEngine::kSetNewValue, false, conditions),
            2);
  EXPECT_EQ(engine.CurrentChangeSet().entries(), 1u);
  EXPECT_EQ(engine.Check(kSession, conditions), 0);
  EXPECT_EQ(engine.End(kSession, VcRcNewRecord, conditions), 1);
  EXPECT_EQ(ConditionTokens(), (Strings{"FWFW_WRONG_TYPE_OF_ITEM", "FWFW_WARN_ERR_DURING_SET",
                                        "FWFW_WARN_ERR_DURING_SET"}));
  EXPECT_EQ(log, Strings{"d:E"});
}

TEST_F(Transactions, LimitSetsChangeOnlyTheirLimit) {
  Property* a = Float("A");
  engine.Begin(kSession);
  EXPECT_EQ(engine.Set(*a, One(-1.0f), TransactionEngine::kSetLowLimit, false, conditions), 0);
  EXPECT_FLOAT_EQ(a->LowLimit().f(), -1.0f);
  EXPECT_FLOAT_EQ(a->HighLimit().f(), 0.0f);
  EXPECT_EQ(engine.Set(*a, One(5.0f), TransactionEngine::kSetHighLimit, true, conditions), 0);
  EXPECT_FLOAT_EQ(a->HighLimit().f(), 5.0f);
  EXPECT_FLOAT_EQ(a->LowLimit().f(), -1.0f);
}

TEST_F(Transactions, HandlersRunByLevelAndLowerLevelsSeeDerivedProperties) {
  auto* high = new LoggingHandler(2, "h2", log);
  Property* a = Float("A", high);
  Property* b = Float("B", new LoggingHandler(1, "h1", log));
  Float("C", new LoggingHandler(0, "h0", log));
  high->Derive(b, One(7.0f));
  engine.Begin(kSession);
  Set(a, 1.0f);
  EXPECT_EQ(engine.End(kSession, VcRcNewRecord, conditions), 0);
  EXPECT_EQ(log, (Strings{"h2", "h1"}));
  EXPECT_FLOAT_EQ(b->CurrentValue().f(), 7.0f);
  EXPECT_EQ(b->GetValueState(), kStateUnchanged);
}

TEST_F(Transactions, AHandlerRefusalStopsAfterItsLevelAndRollsBackWithoutDrivers) {
  Property* a = Float("A", new LoggingHandler(2, "h2", log, 2), new ScriptedDriver("d", log));
  Float("B", new LoggingHandler(1, "h1", log));
  Property* b = pin->FindPinProperty("B");
  engine.Begin(kSession);
  Set(a, 1.0f);
  Set(b, 2.0f);
  EXPECT_EQ(engine.End(kSession, VcRcNewRecord, conditions), 2);
  EXPECT_EQ(log, Strings{"h2"});
  EXPECT_FLOAT_EQ(a->NewValue().f(), 0.0f);
  EXPECT_FLOAT_EQ(b->NewValue().f(), 0.0f);
  EXPECT_EQ(a->GetValueState(), kStateUnchanged);
}

TEST_F(Transactions, CheckedHandlersAreNotRunAgainUntilTheNextSet) {
  Property* a = Float("A", new LoggingHandler(0, "h", log));
  Property* b = Float("B");
  engine.Begin(kSession);
  Set(a, 1.0f);
  EXPECT_EQ(engine.Check(kSession, conditions), 0);
  EXPECT_EQ(engine.End(kSession, VcRcNewRecord, conditions), 0);
  EXPECT_EQ(log, Strings{"h"});
  engine.Begin(kSession);
  Set(a, 2.0f);
  engine.Check(kSession, conditions);
  Set(b, 1.0f);
  engine.End(kSession, VcRcNewRecord, conditions);
  EXPECT_EQ(log, (Strings{"h", "h", "h"}));
}

TEST_F(Transactions, UnfinishedDriversAreCalledAgainUntilDone) {
  Property* a = Float("A", nullptr, new ScriptedDriver("slow", log, 3));
  Property* b = Float("B", nullptr, new ScriptedDriver("fast", log, 1));
  engine.Begin(kSession);
  Set(a, 1.0f);
  Set(b, 1.0f);
  EXPECT_EQ(engine.End(kSession, VcRcNewRecord, conditions), 0);
  Strings expected = {"slow:E", "fast:E", "slow:G", "slow:G"};
  if (log.front() == "fast:E") expected = {"fast:E", "slow:E", "slow:G", "slow:G"};
  EXPECT_EQ(log, expected);
}

TEST_F(Transactions, InactiveDriversAreSkipped) {
  auto* driver = new ScriptedDriver("d", log);
  driver->SetActive(0);
  Property* a = Float("A", nullptr, driver);
  engine.Begin(kSession);
  Set(a, 1.0f);
  EXPECT_EQ(engine.End(kSession, VcRcNewRecord, conditions), 0);
  EXPECT_TRUE(log.empty());
  EXPECT_FLOAT_EQ(a->CurrentValue().f(), 1.0f);
}

TEST_F(Transactions, ADriverThatNeverFinishesTimesOutOnlyWithTimeOutsEnabled) {
  struct Case {
    unsigned long timeOutsEnabled;
    int calls;
    ExState result;
    Strings tokens;
  };
  const Case cases[] = {
      // The drivers run again after the rollback and time out once more.
      {1, INT_MAX, 2,
       {"FWFW_HWDRIVER_TIMEOUT", "FWFW_HWDRIVER_TIMEOUT", "FWFW_STRANGE_ERR_AFTER_ROLLBACK"}},
      {0, 12, 0, {}},  // finishes after its 12th call, long past the time-out
  };
  for (const Case& c : cases) {
    auto* driver = new ScriptedDriver("d", log, c.calls);
    driver->SetTimeOut(0.02);
    Property* a = Float("A", nullptr, driver);
    io.SetTimeOutEnabled(c.timeOutsEnabled);
    engine.SetGoAgainDelay(0.005f);
    ConditionList list;
    engine.Begin(kSession);
    Set(a, 1.0f);
    EXPECT_EQ(engine.End(kSession, VcRcNewRecord, list), c.result) << c.timeOutsEnabled;
    EXPECT_EQ(Tokens(list), c.tokens) << c.timeOutsEnabled;
  }
}

TEST_F(Transactions, ADriverFailureOnTheModuleRollsBackAndWritesTheOldValueAgain) {
  struct Case {
    unsigned long failures;
    Strings tokens;
    std::vector<RegisterWrite> writes;
  };
  const std::uint32_t one = 0x3F800000;  // 1.0f
  const Case cases[] = {
      {1, {"FW_MOD_IO_WEXL_ERROR"}, {{40, 0}}},
      {2, {"FW_MOD_IO_WEXL_ERROR", "FW_MOD_IO_WEXL_ERROR", "FWFW_STRANGE_ERR_AFTER_ROLLBACK"}, {}},
  };
  for (const Case& c : cases) {
    auto* driver = new NoPinSingleParameterHardwareDriver("LEVEL", 40, 0);
    Property* level = Float("LEVEL", nullptr, driver);
    ASSERT_EQ(driver->Link(conditions), 0);
    // The first transaction writes 1.0 and commits it.
    engine.Begin(kSession);
    Set(level, 1.0f);
    ASSERT_EQ(engine.End(kSession, VcRcNewRecord, conditions), 0);
    bus.ClearLog();
    // The next one fails on the bus and puts 1.0 back.
    bus.FailNext(modulebus::Op::WriteRegister, "bus error", c.failures);
    ConditionList list;
    engine.Begin(kSession);
    Set(level, 5.0f);
    EXPECT_EQ(engine.End(kSession, VcRcNewRecord, list), 2) << c.failures;
    std::vector<std::string> tokens = Tokens(list);
    EXPECT_EQ(tokens, c.tokens) << c.failures;
    EXPECT_FLOAT_EQ(level->NewValue().f(), 1.0f);
    EXPECT_FLOAT_EQ(level->CurrentValue().f(), 1.0f);
    EXPECT_EQ(level->GetValueState(), kStateUnchanged);
    std::vector<RegisterWrite> writes = c.writes;
    for (RegisterWrite& write : writes) write.value = one;
    EXPECT_EQ(Writes(), writes) << c.failures;
    EXPECT_FALSE(Dg1Locked());
  }
}

TEST_F(Transactions, TheEndUnlocksTheModulesItLocked) {
  auto* driver = new NoPinSingleParameterHardwareDriver("LEVEL", 40, 0);
  Property* level = Float("LEVEL", nullptr, driver);
  ASSERT_EQ(driver->Link(conditions), 0);
  engine.Begin(kSession);
  Set(level, 2.0f);
  EXPECT_EQ(engine.End(kSession, VcRcNewRecord, conditions), 0);
  EXPECT_EQ(Writes(), (std::vector<RegisterWrite>{{40, 0x40000000}}));
  EXPECT_FALSE(Dg1Locked());
  EXPECT_FALSE(module.IsLocked());
}

TEST_F(Transactions, AnEmptyTransactionEndsWithoutUnlocking) {
  engine.Begin(kSession);
  EXPECT_EQ(engine.End(kSession, VcRcNewRecord, conditions), 0);
  EXPECT_TRUE(bus.Log().empty());
  EXPECT_EQ(engine.GetOwner(), TransactionEngine::kNoOwner);
}

TEST_F(Transactions, TheEndModeDecidesWhichSetStaysTheLastTransactions) {
  Property* a = Float("A");
  Property* b = Float("B");
  engine.Begin(kSession);
  Set(a, 1.0f);
  engine.End(kSession, VcRcNewRecord, conditions);
  EXPECT_EQ(engine.PreviousChangeSet().entries(), 1u);
  engine.Begin(kSession);
  Set(a, 2.0f);
  Set(b, 2.0f);
  engine.End(kSession, VcRcKeepRecord, conditions);
  EXPECT_EQ(engine.PreviousChangeSet().entries(), 1u);
  EXPECT_EQ(engine.CurrentChangeSet().entries(), 0u);
  engine.Begin(kSession);
  Set(a, 3.0f);
  Set(b, 3.0f);
  engine.End(kSession, VcRcNewRecord, conditions);
  EXPECT_EQ(engine.PreviousChangeSet().entries(), 2u);
}

TEST_F(Transactions, AbortRollsBackWithoutDrivers) {
  Property* a = Float("A", nullptr, new ScriptedDriver("d", log));
  engine.Begin(kSession);
  Set(a, 1.0f);
  EXPECT_EQ(engine.Abort(kOther, conditions), 2);
  EXPECT_EQ(engine.Abort(kSession, conditions), 0);
  EXPECT_EQ(engine.Abort(kSession, conditions), 2);
  EXPECT_EQ(ConditionTokens(), (Strings{"FWFW_WRONG_TRANSACTION", "FWFW_NO_TRANSACTION"}));
  EXPECT_TRUE(log.empty());
  EXPECT_FLOAT_EQ(a->NewValue().f(), 0.0f);
  EXPECT_EQ(a->GetValueState(), kStateUnchanged);
  EXPECT_EQ(engine.CurrentChangeSet().entries(), 0u);
}

TEST_F(Transactions, ResetChoosesPropertiesByTheirCategories) {
  struct Case {
    bool hard;
    bool plain;
    bool noStoreRecall;
    bool resetOnRecall;
  };
  const Case cases[] = {{false, true, false, true}, {true, true, true, true}};
  for (const Case& c : cases) {
    Pin* at = DescribedPin(c.hard ? "HARD" : "SOFT", 2);
    Property* plain = Flagged("PLAIN", kCatTiming, at);
    Property* noStore = Flagged("NO_STORE", kCatNoStoreRecall, at);
    Property* both = Flagged("BOTH", kCatNoStoreRecall | kCatResetOnRecall, at);
    engine.Begin(kSession);
    EXPECT_EQ(engine.Reset(kSession, c.hard, conditions), 0);
    EXPECT_EQ(plain->GetValueState() == kStateReset, c.plain) << c.hard;
    EXPECT_EQ(noStore->GetValueState() == kStateReset, c.noStoreRecall) << c.hard;
    EXPECT_EQ(both->GetValueState() == kStateReset, c.resetOnRecall) << c.hard;
    EXPECT_EQ(engine.IsChangedInTransaction(*plain), c.plain) << c.hard;
    EXPECT_EQ(engine.IsChangedInTransaction(*noStore), c.noStoreRecall) << c.hard;
    engine.Abort(kSession, conditions);
  }
  EXPECT_EQ(engine.Reset(kSession, true, conditions), 2);
}

TEST_F(Transactions, ABypassSetWritesAtOnceWithoutStampOrCommit) {
  auto* driver = new NoPinSingleParameterHardwareDriver("LEVEL", 40, 0);
  Property* level = Float("LEVEL", new LoggingHandler(0, "h", log), driver);
  ASSERT_EQ(driver->Link(conditions), 0);
  EXPECT_EQ(engine.BypassSet(*level, One(2.0f), conditions), 0);
  EXPECT_EQ(log, Strings{"h"});
  EXPECT_EQ(Writes(), (std::vector<RegisterWrite>{{40, 0x40000000}}));
  EXPECT_EQ(level->GetChangeStamp(), 0u);
  EXPECT_EQ(level->GetValueState(), kStateChanged);
  EXPECT_EQ(engine.CurrentChangeSet().entries(), 0u);
}

}  // namespace
