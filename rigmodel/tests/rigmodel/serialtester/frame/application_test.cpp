// application_test.cpp - the serial tester's lock, routing, transactions and dirty lists
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "../fixture.h"
#include "basetypes/conditionlist.h"
#include "basetypes/dataitem.h"
#include "basetypes/dataparcel.h"
#include "conditiontokens.h"
#include "hwengine/exportednames.h"
#include "serialtester/frame/interfacelock.h"

namespace {

using Strings = std::vector<std::string>;
using namespace std::chrono_literals;

// Generator and analyzer workers that record what reaches them.
class LumiRoutingTest : public LumiFixture {
protected:
  void SetUp() override {
    ASSERT_TRUE(Start());
    generatorWorker = std::make_unique<RecordingWorker>(lumi.get(), "gen", log);
    analyzerWorker = std::make_unique<RecordingWorker>(lumi.get(), "ana", log);
    settingWorker = std::make_unique<RecordingWorker>(lumi.get(), "set", log);
    lumi->PlugWorker(LumiApplication::kGeneratorSlot, generatorWorker.get());
    lumi->PlugWorker(LumiApplication::kAnalyzerSlot, analyzerWorker.get());
    lumi->PlugWorker(LumiApplication::kSettingSlot, settingWorker.get());
  }
  void TearDown() override { lumi.reset(); }

  std::unique_ptr<RecordingWorker> generatorWorker, analyzerWorker, settingWorker;
};

TEST_F(LumiRoutingTest, OpCodesOneToFourGoToTheModuleOfTheirPin) {
  struct Case {
    const char* command;
    const char* worker;  // nullptr: refused for its pin
  };
  const Case cases[] = {
      {":_A:SOUR:PATT:EADD:RATE 0.5", "gen"},   // no suffix: pin 1
      {":_A:PATT:EADD:RATE 0.5", "gen"},        // SOURce left out
      {":_A:SOUR3:PATT:EADD:RATE 0.5", "gen"},
      {":_A:SOUR11:PATT:EADD:RATE 0.5", "gen"},
      {":_A:SOUR7:PATT:EADD:RATE 0.5", "ana"},
      {":_A:SOUR4:PATT:EADD:RATE 0.5", nullptr},
      {":_A:SOUR8:PATT:EADD:RATE 0.5", nullptr},
      {":_A:OUTP2:COUP AC", "gen"},
      {":_A:OUTP8:COUP AC", "ana"},
      {":_A:OUTP3:COUP AC", nullptr},
      {":_A:INP:COUP AC", "ana"},
      {":_A:INP6:COUP AC", "gen"},
      {":_A:INP7:COUP AC", nullptr},
      {":_A:SENS10:GATE:MODE SING", "ana"},
      {":_A:SENS6:GATE:MODE SING", "gen"},
      {":_A:SENS3:GATE:MODE SING", nullptr},
  };
  for (const Case& c : cases) {
    log.clear();
    const int status = Call(kA, c.command);
    if (c.worker == nullptr) {
      EXPECT_EQ(status, 1) << c.command;
      EXPECT_EQ(TakeErrors(kA),
                Strings{"LUMI_APP_WORKER__KEYWORD_PINNUMBER_COMBINATION_NOT_SUPPORTED"})
          << c.command;
      EXPECT_TRUE(log.empty()) << c.command << ": nothing is queued";
    } else {
      EXPECT_EQ(status, 0) << c.command << " " << ::testing::PrintToString(TakeErrors(kA));
      ASSERT_FALSE(log.empty()) << c.command;
      EXPECT_EQ(log[0].substr(0, 3), c.worker) << c.command;
    }
  }
}

TEST_F(LumiRoutingTest, ARefusedPinNamesCommandKeywordAndPin) {
  EXPECT_EQ(Call(kA, ":_A:SOUR4:PATT:EADD:RATE?"), 1);
  ConditionList* list = lumi->ClientErrors(kA);
  ASSERT_EQ(list->length(), 1u);
  const std::string text = (*list)[0].message.c_str();
  EXPECT_NE(text.find("query"), std::string::npos) << text;
  EXPECT_NE(text.find(":SOURce"), std::string::npos) << text;
  EXPECT_NE(text.find("4"), std::string::npos) << text;
  EXPECT_NE(text.find(":PATT:EADD:RATE"), std::string::npos) << text;
}

TEST_F(LumiRoutingTest, QueriesAnswerAtOnceFromTheWorkerOfThePin) {
  EXPECT_EQ(Call(kA, ":_A:SOUR7:TRIG:PRBS?"), 0);
  EXPECT_EQ(answer, "ana");
  EXPECT_EQ(log, Strings{"ana query 1.55"});
  EXPECT_EQ(Call(kA, ":_A:SENS6:EYE:ALIG:MESS?"), 0);
  EXPECT_EQ(answer, "gen");
}

TEST_F(LumiRoutingTest, OneTransactionChecksEveryItemRefreshesEachWorkerOnceThenExecutes) {
  EXPECT_EQ(Call(kA, ":_A:SOUR:PATT:EADD:RATE 0.5;:_A:SOUR7:PATT:MDEN 0.5;"
                     ":_A:SOUR2:VOLT:OFFS 0.1"),
            0)
      << ::testing::PrintToString(TakeErrors(kA));
  const Strings expected = {"gen check 1.14",  "ana check 1.17",   "gen check 1.39",
                            "gen refresh 1.14", "ana refresh 1.17", "gen execute 1.14",
                            "ana execute 1.17", "gen execute 1.39"};
  EXPECT_EQ(log, expected);
}

TEST_F(LumiRoutingTest, AFailedCheckExecutesNothingAndRollsTheFirmwareBack) {
  generatorWorker->refusedCheck = 39;
  // The beeper's state is written in the same transaction before the refusal.
  EXPECT_EQ(Call(kA, ":_A:SYST:BEEP:STAT ON;:_A:SOUR:VOLT:OFFS 0.1"), 1);
  EXPECT_EQ(TakeErrors(kA), Strings{"KESS_CFG_INVALID_FUNCTION_SUBCODE"});
  EXPECT_EQ(log, Strings{"gen check 1.39"});
  EXPECT_EQ(Call(kA, ":_A:SYST:BEEP:STAT?"), 0);
  EXPECT_EQ(answer, "0") << "the transaction was aborted";

  log.clear();
  generatorWorker->refusedCheck = -1;
  generatorWorker->refusedExecute = 39;
  EXPECT_EQ(Call(kA, ":_A:SOUR:VOLT:OFFS 0.1;:_A:SOUR:VOLT:HIGH 1"), 1);
  EXPECT_EQ(log, (Strings{"gen check 1.39", "gen check 1.37", "gen refresh 1.39",
                          "gen execute 1.39"}))
      << "the first failing Execute ends the run";
}

TEST_F(LumiRoutingTest, ACommandThatMustStandAloneRefusesCompany) {
  EXPECT_EQ(Call(kA, ":_A:*RST;:_A:*RST"), 1);
  EXPECT_EQ(TakeErrors(kA), Strings{"KESS_ONLY_ONE_CMD_IN_PROGRAM_MSG_ALLOWED"});
  EXPECT_TRUE(log.empty()) << "nothing is checked or executed";
  EXPECT_EQ(Call(kA, ":_A:RST"), 0);
  EXPECT_EQ(log, (Strings{"set check 11.6", "set refresh 11.6", "set execute 11.6"}));
  log.clear();
  EXPECT_EQ(Call(kA, ":_A:SENS:PATT:TRAC ON;:_A:SOUR:PATT:EADD:RATE 1"), 1)
      << "SENSe:PATTern:TRACk must stand alone too";
  EXPECT_EQ(TakeErrors(kA), Strings{"KESS_ONLY_ONE_CMD_IN_PROGRAM_MSG_ALLOWED"});
}

TEST_F(LumiRoutingTest, DirtyListsTellOtherClientsWhatChangedAfterTheCommit) {
  EXPECT_EQ(Call(kA, ":_A:SOUR:PATT:EADD:RATE 0.5;:_A:SENS:GATE:MODE SING"), 0);
  EXPECT_EQ(Call(kA, ":_A:DLIST?"), 0) << ::testing::PrintToString(TakeErrors(kA));
  EXPECT_EQ(answer, "\"\"") << "not in the client's own list";
  EXPECT_EQ(Call(kB, ":_B:DLIST?"), 0);
  EXPECT_EQ(answer, "\":SENS1:GATE:MODE;:SOUR1:PATT:EADD:RATE\"");
  EXPECT_EQ(Call(kB, ":_B:DLIST?"), 0);
  EXPECT_EQ(answer, "\"\"") << "read once";

  generatorWorker->refusedCheck = 14;
  EXPECT_EQ(Call(kA, ":_A:SOUR:PATT:EADD:RATE 0.5"), 1);
  EXPECT_EQ(Call(kB, ":_B:DLIST?"), 0);
  EXPECT_EQ(answer, "\"\"") << "a failed transaction marks nothing";

  EXPECT_EQ(Call(kA, ":_A:*RST"), 0);
  EXPECT_EQ(Call(kA, ":_A:SOUR7:PATT:MDEN 0.5"), 0);
  EXPECT_EQ(Call(kB, ":_B:DLIST?"), 0);
  EXPECT_EQ(answer, "\"ALL\"");
  EXPECT_EQ(Call(kB, ":_B:DLIST?"), 0);
  EXPECT_EQ(answer, "\"\"");
}

TEST_F(LumiRoutingTest, AMessageWithASyntaxErrorRunsNoneOfItsCommands) {
  EXPECT_EQ(Call(kA, ":_A:SOUR:PATT:EADD:RATE 0.5;:_A:NOSUCH 1"), 1);
  EXPECT_TRUE(log.empty()) << "the queued item was dropped";
  EXPECT_EQ(Call(kB, ":_B:DLIST?"), 0);
  EXPECT_EQ(answer, "\"\"") << "and marked nothing for the others";
  EXPECT_EQ(Call(kA, ":_A:SOUR:PATT:EADD:RATE 0.5"), 0);
  EXPECT_EQ(log.size(), 3u) << "the next message has a queue of its own";
}

TEST_F(LumiRoutingTest, CouplingsAndSuffixRangesAreRefusedAfterTheLockCheck) {
  DataParcel header;
  header.append(DataItem(Dstring("_A")));
  Dstring text;
  EXPECT_EQ(lumi->CallVC(kA, 0, 1, 14, header, text), 1);
  EXPECT_EQ(lumi->CallRC(kA, 0, 1, 14, header, text), 1);
  EXPECT_EQ(lumi->CallSR(kA, 0, 1, 14, header, text), 1);
  EXPECT_EQ(TakeErrors(kA), (Strings{"LUMI_APP_FRAME__NO_SUPPORT_FOR_VALUE_COUPLING",
                                     "LUMI_APP_FRAME__NO_SUPPORT_FOR_RANGE_COUPLING",
                                     "LUMI_APP_FRAME__NO_SUPPORT_FOR_SUFFIX_RANGE"}));
  EXPECT_EQ(Call(kB, ":_B:SYST:CLI:LOCK"), 0);
  EXPECT_EQ(lumi->CallVC(kA, 0, 1, 14, header, text), -19);
  EXPECT_EQ(Call(kB, ":_B:SYST:CLI:UNL"), 0);
}

TEST_F(LumiRoutingTest, WorkersWithoutAnImplementationRefuseTheirCommands) {
  lumi->PlugWorker(LumiApplication::kGeneratorSlot, nullptr);
  lumi->PlugWorker(LumiApplication::kTestSlot, nullptr);
  EXPECT_EQ(Call(kA, ":_A:SOUR:PATT:EADD:RATE 0.5"), 1);
  EXPECT_EQ(TakeErrors(kA), Strings{"KESS_FUNCTION_NOT_AVAILABLE"});
  EXPECT_EQ(Call(kA, ":_A:TEST:EXEC? ALL,ALL,ALL,ALL,ALL"), 1);
  EXPECT_EQ(TakeErrors(kA), Strings{"KESS_FUNCTION_NOT_AVAILABLE"});
  EXPECT_EQ(Call(kA, ":_A:SOUR:PATT:EADD:RATE?"), 1);
  EXPECT_EQ(TakeErrors(kA), Strings{"KESS_FUNCTION_NOT_AVAILABLE"});
}

class LumiLockTest : public LumiFixture {
protected:
  void SetUp() override {
    ASSERT_TRUE(Start());
    ConditionList conditions;
    ASSERT_LT(parser.RegisterAlterApplicationHandle(kA, "_S275XA", "_AA", conditions), 2)
        << ::testing::PrintToString(Tokens(conditions));
  }
  // Runs message on a thread of its own, as the server runs each client.
  std::future<int> CallLater(int client, std::string message) {
    return std::async(std::launch::async, [this, client, message] {
      Dstring text;
      const int status = parser.Call(client, message.c_str(), text);
      ParserClass::ThreadIsTerminating();
      return status;
    });
  }
};

TEST_F(LumiLockTest, LockRefusesOtherClientsAndTheClientsOtherHandles) {
  EXPECT_EQ(Call(kA, ":_A:SYST:CLI:LOCK"), 0);
  EXPECT_EQ(Call(kA, ":_A:SYST:CLI?"), 0);
  EXPECT_EQ(answer, "\"_A\"");
  EXPECT_EQ(Call(kB, ":_B:SYST:BEEP:VOL 3"), -19);
  EXPECT_EQ(Call(kB, ":_B:SYST:ERR?"), -19);
  EXPECT_EQ(Call(kA, ":_AA:SYST:BEEP:VOL 3"), -19);
  EXPECT_EQ(Call(kA, ":_A:SYST:BEEP:VOL 3"), 0);
  EXPECT_EQ(Call(kA, ":_A:SYST:CLI:UNL"), 0);
  EXPECT_EQ(Call(kB, ":_B:SYST:BEEP:VOL 3"), 0);
}

TEST_F(LumiLockTest, BlockMakesOtherClientsWaitAndTheClientsOtherHandleFail) {
  EXPECT_EQ(Call(kA, ":_A:SYST:CLI:BLOC"), 0);
  EXPECT_EQ(Call(kA, ":_AA:SYST:BEEP:VOL 3"), -22);
  std::future<int> waiting = CallLater(kB, ":_B:SYST:BEEP:VOL 7");
  EXPECT_EQ(waiting.wait_for(200ms), std::future_status::timeout) << "B waits for the block";
  EXPECT_EQ(Call(kA, ":_A:SYST:CLI:UNL"), 0);
  EXPECT_EQ(waiting.get(), 0);
  EXPECT_EQ(Call(kA, ":_A:SYST:BEEP:VOL?"), 0);
  EXPECT_EQ(answer, "7");
}

TEST_F(LumiLockTest, ARefusedPinReleasesTheBlockOfItsCommand) {
  // Each command holds the block until it ends; a query refused for its pin must give it back.
  std::future<int> refused = CallLater(kA, ":_A:SOUR4:PATT:EADD:RATE?");
  EXPECT_EQ(refused.get(), 1);
  std::future<int> other = CallLater(kB, ":_B:SYST:BEEP:VOL?");
  ASSERT_EQ(other.wait_for(5s), std::future_status::ready) << "B is not held up";
  EXPECT_EQ(other.get(), 0);
}

// SYSTem:INTerface:LOCK keeps the firmware session on the locking client's thread.
TEST_F(LumiLockTest, AClientDyingWithTheInterfaceLockStopsNobody) {
  std::promise<void> die;
  std::future<void> dieSignal = die.get_future();
  std::promise<void> locked;
  std::thread holder([&] {
    Dstring text;
    EXPECT_EQ(parser.Call(kA, ":_A:SYST:INT:LOCK", text), 0);
    locked.set_value();
    dieSignal.wait();
    lumi->ClientDied(kA, "_A");
    ParserClass::ThreadIsTerminating();
  });
  locked.get_future().wait();

  lumi->InterfaceLock().Give();  // from a thread that does not hold it: nothing
  std::future<int> waiting = CallLater(kB, ":_B:SYST:BEEP:STAT ON");
  EXPECT_EQ(waiting.wait_for(200ms), std::future_status::timeout)
      << "the firmware session belongs to A";
  die.set_value();
  ASSERT_EQ(waiting.wait_for(10s), std::future_status::ready) << "A's death freed the session";
  EXPECT_EQ(waiting.get(), 0);
  holder.join();

  std::atomic<bool> done{false};
  std::thread transaction([&] {
    LumiFirmwareAccess& access = lumi->FirmwareAccess();
    ConditionList conditions;
    access.BeginTransaction(conditions);
    access.EndTransaction(conditions);
    done = true;
  });
  transaction.join();
  EXPECT_TRUE(done) << "another thread reaches the session";
}

TEST_F(LumiLockTest, TheInterfaceLockHolderWorksOnWhileOthersWait) {
  EXPECT_EQ(Call(kA, ":_A:SYST:INT:LOCK"), 0);
  std::future<int> waiting = CallLater(kB, ":_B:SYST:BEEP:MODE?");
  EXPECT_EQ(waiting.wait_for(200ms), std::future_status::timeout);
  EXPECT_EQ(Call(kA, ":_A:SYST:BEEP:STAT ON"), 0) << "the holder is not blocked by the waiter";
  EXPECT_EQ(Call(kA, ":_A:SYST:INT:UNL"), 0);
  ASSERT_EQ(waiting.wait_for(10s), std::future_status::ready);
  EXPECT_EQ(waiting.get(), 0);
}

}  // namespace

namespace {

// Reads the generator's run-stop request and stop depth while its item is checked.
class RunStopProbe : public LumiTransActionAware {
public:
  using LumiTransActionAware::LumiTransActionAware;
  ExState Query(LumiTransActionItem&, DataParcel&, ConditionList&) override { return 0; }
  ExState Check(LumiTransActionItem&, ConditionList& conditions) override {
    FirmwareAccess().GetPropertyUInt(prNameLUMI_RUN_STOP_REQUEST, "PG Data Out", requestSeen,
                                     conditions, 1);
    depthSeen = FirmwareAccess().StopDepth(LumiFirmwareAccess::kGenerator);
    return 0;
  }
  ExState Execute(LumiTransActionItem&, ConditionList&) override { return 0; }
  unsigned long requestSeen = 99;
  int depthSeen = -1;
};

class LumiRunStopTest : public LumiFixture {};

TEST_F(LumiRunStopTest, AFrequencyCommandStopsTheGeneratorAroundItsTransaction) {
  ASSERT_TRUE(Start());
  RunStopProbe probe(lumi.get());
  lumi->PlugWorker(LumiApplication::kGeneratorSlot, &probe);
  LumiFirmwareAccess& access = lumi->FirmwareAccess();
  EXPECT_EQ(Call(kA, ":_A:SOUR:FREQ 2.5E9"), 0) << ::testing::PrintToString(TakeErrors(kA));
  EXPECT_EQ(probe.requestSeen, 2u) << "the set command asked for the stop";
  EXPECT_EQ(probe.depthSeen, 0) << "the stop comes after the items ran";
  unsigned long request = 99;
  ConditionList conditions;
  EXPECT_LT(access.GetPropertyUInt(prNameLUMI_RUN_STOP_REQUEST, "PG Data Out", request, conditions), 2);
  EXPECT_EQ(request, 0u) << "the request is withdrawn after the restart";
  EXPECT_EQ(access.StopDepth(LumiFirmwareAccess::kGenerator), 0);
  EXPECT_EQ(access.RunState(LumiFirmwareAccess::kGenerator), LumiFirmwareAccess::kRunning)
      << "stopped for the commit, then restarted";
  lumi.reset();
}

}  // namespace
