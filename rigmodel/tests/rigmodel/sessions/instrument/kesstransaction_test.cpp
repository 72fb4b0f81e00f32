// kesstransaction_test.cpp - implicit transactions and dispatch of an instrument application
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../modelfixture.h"
#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "basetypes/dataparcel.h"
#include "basetypes/dstringlist.h"
#include "conditiontokens.h"
#include "hwengine/firmwareinterface/firmwareinterface.h"
#include "hwengine/transactions/transactionengine.h"
#include "parser/parserclass.h"
#include "rigmodel/dirtyflaglist.h"
#include "rigmodel/kesscommandcontext.h"
#include "rigmodel/kessconfiguration.h"
#include "rigmodel/transactionitem.h"
#include "rigmodel/vyrinstkess.h"
#include "settingsdb/stlibclientmgr.h"

namespace {

using Strings = std::vector<std::string>;

// Builds the text that both the handlers and the expected logs use: Entry("set", 28, 12) gives
// "set 28.12".
std::string Entry(const char* what, int op, int sub) {
  return std::string(what) + " " + std::to_string(op) + "." + std::to_string(sub);
}

// A handler of the configuration kind that queues its set commands, logs every call of the
// dispatch and of the transaction, and refuses where it is told to.
class RecordingHandler : public KessConfiguration {
public:
  // Keeps a reference only, so the log must outlive the handler. Handlers given the same log write
  // into one sequence, which makes the order of calls across them testable.
  explicit RecordingHandler(Strings& log) : log_(log) {}

  // The log entry comes before the refusal, so a refused set still shows as "set 28.14" but has no
  // "execute" after it. An accepted set does no work here: it queues an item naming this handler,
  // and the transaction later comes back through ExecuteItem and CheckItem.
  ExState SetCommand(int op, int sub, DataParcel& input, DataParcel& side,
                     ConditionList& conditions) override {
    log_.push_back(Entry("set", op, sub));
    if (sub == refusedSet) return Refuse(conditions);
    return QueueTransActionItem(0, op, sub, input, side, this, conditions);
  }
  // Logs first, like SetCommand, so the expected logs contain the execution that fails as well as
  // those that succeed.
  ExState ExecuteItem(TransActionItem* item, ConditionList& conditions) override {
    log_.push_back(Entry("execute", item->opCode, item->subCode));
    return item->subCode == refusedExecution ? Refuse(conditions) : 0;
  }
  ExState CheckItem(TransActionItem* item, ConditionList&) override {
    log_.push_back(Entry("check", item->opCode, item->subCode));
    return 0;
  }
  // Connector states answer ON, numeric values 2.5.
  ExState QueryCommand(int op, int sub, DataParcel&, DataParcel&, DataParcel& output,
                       ConditionList&) override {
    log_.push_back(Entry("query", op, sub));
    // The type of the item matters: the unsigned long 1 is answered as ON for a connector state,
    // while the double below comes out as 2.5E+0.
    if (op == 25) {
      output.append(DataItem(1ul));
    } else {
      output.append(DataItem(2.5));
    }
    return 0;
  }

  // One clock group whose clock module signal is the given one.
  unsigned GetEntryCount() const override { return 1; }
  unsigned GetEntryData(unsigned) const override { return 1; }
  unsigned GetConnectorCount(unsigned, unsigned) const override { return 0; }
  Dstring GetModuleTypeText(unsigned, unsigned) const override { return "R2350B"; }
  // Returns the member itself whatever the indices, so a test can change the clock module signal
  // between two messages by assigning clockSignal.
  Dstring& GetEntryString(unsigned, unsigned) override { return clockSignal; }
  const Dstring* GetConnectorName(unsigned, unsigned, unsigned) override { return nullptr; }

  // Sub code whose set is refused, compared without the op code: 14 refuses 28.14 and would refuse
  // 25.14 too. With -1 no set of these tests is refused.
  int refusedSet = -1;
  // Sub code whose execution fails, compared in the same way. The set is still queued, so the
  // failure appears only when the transaction completes.
  int refusedExecution = -1;
  Dstring clockSignal;

private:
  // Gives a refusal both of its parts: a condition that can be read back as a token, and the
  // status 2. The sender of the message sees status 1 for it, not 2.
  static ExState Refuse(ConditionList& conditions) {
    ConditionListLoader loader(conditions);
    loader.ConditionToken("KESS_ADM_SERIOUS_EXECUTE_ERROR");
    loader.ConditionDone();
    return 2;
  }

  Strings& log_;
};

// Collects registrations, removals and marks in one list in order of arrival. Init and MarkAll
// leave no trace, so a test cannot conclude from marks that they were not called.
class RecordingDirtyFlags : public DirtyFlagList {
public:
  void Init(int, const Dstring&, KessConfiguration*, KessSchemeGeneral*, ParserClass*,
            SequenceParser*) override {}
  void Register(int, const Dstring& handle) override {
    marks.push_back("register " + Text(handle));
  }
  void Remove(int, const Dstring& handle) override { marks.push_back("remove " + Text(handle)); }
  void Mark(const Dstring& handle, int op, int sub) override {
    marks.push_back(Text(handle) + " " + std::to_string(op) + "." + std::to_string(sub));
  }
  void MarkAll() override {}
  // A fixed answer that does not depend on the marks. It shows only that the dirty flag query of a
  // message reaches this list.
  ExState Query(const Dstring&, DataParcel& output, ConditionList&) override {
    output.append(DataItem(Dstring("ALL")));
    return 0;
  }

  Strings marks;

private:
  // Copies by pointer and length, so the result does not depend on where a terminating zero
  // stands.
  static std::string Text(const Dstring& text) { return std::string(text.c_str(), text.length()); }
};

// An instrument application on system SYS1 behind the handle _T, built on its own parser as
// the meta application builds it, with recording handlers for the configuration and the
// firmware properties.
class KessTransactionTest : public ModelFixture {
protected:
  // The systems must be read into the firmware before the application starts on SYS1. The
  // recorders are put in after Startup, so nothing that Startup does through its handlers or dirty
  // flags gets into log or marks, and the tests can compare both as complete lists.
  void SetUp() override {
    Describe(kTwoSystems, kTwoSystemsInstruments);
    ASSERT_TRUE(ReadSystems(firmware));
    kess = std::make_unique<VyrInstKess>(kClient, &firmware, &parser, &clientManager);
    int state = 0;
    ConditionList conditions;
    // Statuses 0 and 1 both count as a successful start; 2 and above end the set-up.
    ASSERT_LT(kess->Startup(kClient, "_T", "KESS", "SYS1", &state, conditions), 2);
    kess->SetHandler(KessHandlerGroup::Configuration, &configuration);
    kess->SetHandler(KessHandlerGroup::Firmware, &connectors);
    kess->SetDirtyFlagList(&dirtyFlags);
  }

  // The handle is released while the application still exists, and the application goes while the
  // parser, the firmware and the recorders it was given are still alive.
  void TearDown() override {
    ConditionList conditions;
    kess->ReleaseHandle(kClient, "_T", conditions);
    kess.reset();
  }

  // Sends the message straight to the parser, without the meta application. The response is
  // replaced on each call, so a test that needs an earlier answer must look at it first.
  int Call(const char* message) {
    Dstring text;
    const int status = parser.Call(kClient, message, text);
    response.assign(text.c_str(), text.length());
    return status;
  }

  // Declared ahead of the two handlers, which take a reference to it when they are constructed.
  Strings log;
  RecordingHandler configuration{log};
  RecordingHandler connectors{log};
  RecordingDirtyFlags dirtyFlags;
  ParserClass parser;
  FirmwareInterface firmware;
  STLibClientMgr clientManager;
  // Declared after the parser, the firmware, the client manager and the recorders: members are
  // destroyed in reverse order, so the application would go before what it points to.
  std::unique_ptr<VyrInstKess> kess;
  std::string response;
};

// Two sets queue up as 28.12 and 28.13 and nothing is executed yet. The query needs their effect,
// so the transaction completes first, executing both items before checking either. The last set
// then starts a transaction of its own, which completes with the end of the message.
TEST_F(KessTransactionTest, TheSetsOfAMessageCompleteBeforeItsNextQuery) {
  EXPECT_EQ(Call(":_T:SGEN:GLOB:PER 1E-9;:_T:SGEN:GLOB:FREQ 1E9;:_T:SGEN:GLOB:PER?;"
                 ":_T:SGEN:GLOB:MUX 2"),
            0);
  EXPECT_EQ(response, "2.5E+0");
  EXPECT_EQ(log, (Strings{"set 28.12", "set 28.13", "execute 28.12", "execute 28.13",
                          "check 28.12", "check 28.13", "query 28.62", "set 28.14",
                          "execute 28.14", "check 28.14"}));
}

// One message that fails, with the exact handler calls it may cause and the error tokens it leaves
// for the client.
struct FailedMessage {
  const char* name;
  const char* message;
  Strings log;
  Strings tokens;
};

class KessFailedMessages : public KessTransactionTest,
                           public ::testing::WithParamInterface<FailedMessage> {};

// A parser error drops the queued sets; a refused set leaves the others of its message to
// complete; a failed execution rolls back. The next message starts afresh in every case.
TEST_P(KessFailedMessages, EndTheTransactionWithTheMessage) {
  // Both refusals are set for every case, but only a message with sub code 14 (MUX) or 15 (DOFF)
  // meets them. PER is 12 and passes, so each case has one good set ahead of its failure.
  configuration.refusedSet = 14;
  configuration.refusedExecution = 15;
  EXPECT_EQ(Call(GetParam().message), 1);
  EXPECT_EQ(log, GetParam().log);
  EXPECT_EQ(Tokens(*kess->ClientErrors(kClient)), GetParam().tokens);
  // Without this the next comparison would still contain the calls of the failed message.
  log.clear();
  EXPECT_EQ(Call(":_T:SGEN:GLOB:PER?"), 0);
  EXPECT_EQ(log, Strings{"query 28.62"}) << "nothing of the failed message is left";
  EXPECT_EQ(Call(":_T:SGEN:GLOB:PER 1E-9"), 0);
  // The log is not cleared after the query, so the expected list starts with it. A set left over
  // from the failed message would show as a further execute or check.
  EXPECT_EQ(log, (Strings{"query 28.62", "set 28.12", "execute 28.12", "check 28.12"}));
}

// The expected logs show how far each message got. After the parser error nothing is executed. The
// refused MUX does not keep PER from being executed and checked. For the missing module PER has
// been executed but not checked when the message fails. When DOFF fails in execution, neither item
// is checked.
INSTANTIATE_TEST_SUITE_P(
    Messages, KessFailedMessages,
    ::testing::Values(
        FailedMessage{"ParserError", ":_T:SGEN:GLOB:PER 1E-9;:_T:NOSUCH 1", {"set 28.12"},
                      {"PARSER_UNEXPECTED_MNEMONIC"}},
        FailedMessage{"HandlerRefusesASet", ":_T:SGEN:GLOB:PER 1E-9;:_T:SGEN:GLOB:MUX 3",
                      {"set 28.12", "set 28.14", "execute 28.12", "check 28.12"},
                      {"KESS_ADM_SERIOUS_EXECUTE_ERROR"}},
        FailedMessage{"MeasurementOfAMissingModule",
                      ":_T:SGEN:GLOB:PER 1E-9;:_T:MOD2:CONN1:CAL:ZDEL:MEAS",
                      {"set 28.12", "execute 28.12"},
                      {"KESS_CFG_INVALID_MODULE_SUFFIX"}},
        FailedMessage{"ExecutionFails", ":_T:SGEN:GLOB:PER 1E-9;:_T:SGEN:GLOB:DOFF 0",
                      {"set 28.12", "set 28.15", "execute 28.12", "execute 28.15"},
                      {"KESS_ADM_SERIOUS_EXECUTE_ERROR"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The messages run one after another against the same list, which is compared only once after the
// forced read. Of all of them just the PER set and the forced read may have left a mark.
TEST_F(KessTransactionTest, SetCommandsMarkTheDirtyFlagsOfTheOtherHandles) {
  EXPECT_EQ(Call(":_T:SGEN:GLOB:PER 1E-9"), 0);
  EXPECT_EQ(Call(":_T:CONF:PROF \"A\",(1)"), 0) << "a profile value changes no setting";
  EXPECT_EQ(Call(":_T:SYST:TEST:MOD DET"), 0) << "nor does a module test";
  EXPECT_EQ(Call(":_T:DIAG:LADD1:LREG1 5"), 0) << "nor a diagnosis command";
  EXPECT_EQ(Call(":_T:MOD1:CONN1:OUTP? NFOR;:_T:MOD1:CONN1:OUTP?"), 0);
  EXPECT_EQ(response, "ON;ON");
  EXPECT_EQ(Call(":_T:MOD1:CONN1:OUTP? FORC"), 0) << "a forced read may change the state";
  EXPECT_EQ(dirtyFlags.marks, (Strings{"_T 28.12", "_T 25.28"}));
  EXPECT_EQ(Call(":_T:DFL?"), 0);
  EXPECT_EQ(response, "\"ALL\"");
  // Only the last entry is compared below, so it does not matter here what adding the handle
  // records before the removal.
  kess->AddHandle(kClient, "_U");
  kess->ForgetHandle(kClient, "_U");
  EXPECT_EQ(dirtyFlags.marks.back(), "remove _U");
}

// The operation complete query needs a clock module signal that the firmware knows, so the test
// takes a name from the firmware itself. The unknown name at the end shows that the signal is
// really used: the query then fails and answers nothing instead of 1.
TEST_F(KessTransactionTest, OperationCompleteWritesTheClockModuleAndAnswersOne) {
  DstringList signals;
  const KessCommandContext& context = *KessAdmTransActionHdlg::Current();
  // The signals are listed inside a firmware transaction, which is ended again before the parser
  // is called.
  ASSERT_LT(firmware.BeginTransaction(context.session), 2);
  ASSERT_LT(firmware.ListSignals(signals, context.session), 2);
  firmware.EndTransaction(VcRcKeepRecord, context.session);
  ASSERT_GT(signals.length(), 0u);
  configuration.clockSignal = signals[0];
  EXPECT_EQ(Call(":_T:OPC?;:_T:*OPC?"), 0);
  EXPECT_EQ(response, "1;1");
  configuration.clockSignal = "NO:SUCH";
  EXPECT_EQ(Call(":_T:OPC?"), 1);
  EXPECT_EQ(response, "");
}

// Begin and complete must alternate. The second call of each kind returns 1 and leaves one
// condition, and the abort with nothing open adds none, which gives exactly two equal tokens.
TEST_F(KessTransactionTest, ASecondBeginOrACompletionWithoutOneIsAnInternalError) {
  EXPECT_EQ(kess->BeginTransaction(kClient), 0);
  EXPECT_EQ(kess->BeginTransaction(kClient), 1);
  EXPECT_EQ(kess->CompleteTransaction(kClient, "_T"), 0);
  EXPECT_EQ(kess->CompleteTransaction(kClient, "_T"), 1);
  kess->AbortTransaction(kClient);
  EXPECT_EQ(Tokens(*kess->ClientErrors(kClient)), Strings(2, "KESS_INTERNAL_TRANSACTION"));
}

}  // namespace
