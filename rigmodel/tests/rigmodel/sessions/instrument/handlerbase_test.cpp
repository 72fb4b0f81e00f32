// handlerbase_test.cpp - names, pins, commands, firmware calls and the queue of the handler base
#include <string>
#include <vector>

#include "../../frameworkfixture.h"
#include "basetypes/dstringlist.h"
#include "containers/rwordered.h"
#include "hwengine/transactions/transactionengine.h"
#include "rigmodel/kessadmtransactionhdlg.h"
#include "rigmodel/rwdstring.h"
#include "rigmodel/transactionitem.h"

namespace {

using Handler = KessAdmTransActionHdlg;
using Strings = std::vector<std::string>;

std::vector<unsigned long> Numbers(const DataParcel& parcel) {
  std::vector<unsigned long> numbers;
  for (unsigned long i = 0; i < parcel.length(); ++i) numbers.push_back(parcel[i].u());
  return numbers;
}

TEST(PinReferences, PinNamesSplitIntoClockGroupModuleAndConnector) {
  struct Case {
    const char* pin;
    std::vector<unsigned long> numbers;
  };
  const Case cases[] = {{"1203045", {12, 3, 45}}, {"0102001", {1, 2, 1}}, {"010201", {}},
                        {"01020011", {}}, {"", {}}};
  for (const Case& c : cases) {
    DataParcel numbers;
    numbers.append(DataItem(99ul));
    Handler::SplitPinName(c.pin, numbers);
    EXPECT_EQ(Numbers(numbers), c.numbers) << c.pin;
  }
}

TEST(PinReferences, TerminalReferencesNeedExactlyThreeCommas) {
  struct Case {
    const char* text;
    std::vector<unsigned long> numbers;
  };
  const Case cases[] = {{"T1,1,2,3", {1, 2, 3}}, {"any text,0,12,4", {0, 12, 4}},
                        {"T1,1,2,3,9", {77}},    {"T1,1,2", {77}},
                        {"", {77}}};
  for (const Case& c : cases) {
    DataParcel numbers;
    numbers.append(DataItem(77ul));
    Handler::SplitTerminalReference(c.text, numbers);
    EXPECT_EQ(Numbers(numbers), c.numbers) << c.text;
  }
}

TEST(QuotedLists, NamesAreQuotedAndSeparatedByCommas) {
  DstringList names;
  Dstring out("kept");
  Handler::JoinQuotedList(names, out);
  EXPECT_EQ(out, "kept");
  names.append("x");
  Handler::JoinQuotedList(names, out);
  EXPECT_EQ(out, "\"x\"");
  names.append("b");
  names.append("c");
  Handler::JoinQuotedList(names, out);
  EXPECT_EQ(out, "\"x\",\"b\",\"c\"");
}

TEST(RwDstring, TextsLiveInOrderedCollectionsAndGoWithThem) {
  RWOrdered texts(4);
  texts.append(new RWDstring("0102001"));
  texts.append(new RWDstring("0102002"));
  EXPECT_EQ(static_cast<RWDstring*>(texts[1])->text, "0102002");
  texts.clearAndDestroy();
  EXPECT_EQ(texts.entries(), 0u);
}

class HandlerBase : public FrameworkFixture {
protected:
  void SetUp() override {
    ASSERT_TRUE(Start());
    Handler::SetCurrent(&app.context);
  }
  DataParcel Header(std::initializer_list<unsigned long> numbers) {
    DataParcel header;
    header.append(DataItem(Dstring("_T")));
    for (unsigned long number : numbers) header.append(DataItem(number));
    return header;
  }
};

TEST_F(HandlerBase, ConstructCommandBuildsTheHeaderOrRefusesAndLeavesTheOutput) {
  Dstring out("old");
  EXPECT_EQ(Handler::ConstructCommand(&parser, kTestOpCode, kHighLevel, Header({1, 2, 3}), out,
                                      conditions),
            0);
  DataParcel numbers;
  for (unsigned long n : {1ul, 2ul, 3ul}) numbers.append(DataItem(n));
  EXPECT_EQ(out, parser.ConstructCommand("_T", kTestOpCode, kHighLevel, numbers, 0));
  Dstring unchanged("old");
  EXPECT_EQ(Handler::ConstructCommand(&parser, 77, 1, Header({}), unchanged, conditions), 2);
  EXPECT_EQ(unchanged, "old");
  EXPECT_EQ(ConditionTokens(), Strings{"KESS_ADM_INVALID_COMMAND"});
}

TEST_F(HandlerBase, FirmwareCallsMoveTheSessionsConditionsWhenTheyFail) {
  DataParcel value;
  EXPECT_EQ(Handler::GetProperty("NO_SUCH_PROPERTY", "0102001", value, conditions), 2);
  EXPECT_EQ(conditions.length(), 1u);
  ConditionList again;
  EXPECT_EQ(Handler::GetProperty("HIL", "0102001", value, again), 0);
  EXPECT_EQ(again.length(), 0u);
  int exists = -1;
  EXPECT_EQ(Handler::ExistProperty("HIL", "0102001", exists, again), 0);
  EXPECT_EQ(exists, 1);
}

TEST_F(HandlerBase, PropertyLimitsByKind) {
  // Within one transaction only the first set of a property counts.
  ASSERT_EQ(firmware.BeginTransaction(session), 0);
  ASSERT_EQ(firmware.SetHLimOfProperty("HIL", "0102001", One(5.0f), session), 0);
  ASSERT_EQ(firmware.EndTransaction(VcRcNewRecord, session), 0);
  ASSERT_EQ(firmware.BeginTransaction(session), 0);
  ASSERT_EQ(firmware.SetLLimOfProperty("HIL", "0102001", One(-2.0f), session), 0);
  ASSERT_EQ(firmware.EndTransaction(VcRcNewRecord, session), 0);
  const float expected[] = {5.0f, -2.0f, 5.0f, -2.0f};
  for (int kind = 0; kind < 4; ++kind) {
    DataParcel value;
    EXPECT_EQ(Handler::GetPropertyLimit("HIL", "0102001", kind == 3 ? 9 : kind, value,
                                        conditions),
              0);
    ASSERT_EQ(value.length(), 1u);
    EXPECT_FLOAT_EQ(value[0].f(), expected[kind]) << kind;
  }
}

TEST_F(HandlerBase, TheQueueKeepsItemsInOrderUntilReleased) {
  EXPECT_EQ(app.transaction.End("_T", conditions), 0);  // no transaction open: nothing
  app.transaction.Begin(conditions);
  DataParcel input = Header({1});
  DataParcel side = One(2.0f);
  Handler::QueueTransActionItem(0, 25, 14, input, side, &app.handler, conditions);
  app.transaction.Begin(conditions);  // a second begin keeps what is queued
  Handler::QueueTransActionItem(0, 25, 15, input, side, &app.handler, conditions);
  EXPECT_EQ(Handler::QueuedItemCount(), 2u);
  EXPECT_EQ(Handler::QueuedItemAt(1)->subCode, 15);
  EXPECT_EQ(Handler::QueuedItemAt(2), nullptr);
  EXPECT_EQ(Handler::IsHandlerQueued(&app.handler), 1);
  EXPECT_EQ(Handler::IsHandlerQueued(&app.scheme), 0);
  Handler::QueuedItemAt(0)->list1.append(new RWDstring("working"));
  Handler::ReleaseQueuedItems();
  EXPECT_EQ(Handler::QueuedItemCount(), 0u);
}

TEST_F(HandlerBase, TheContextHoldsItsReferencesAndNames) {
  EXPECT_EQ(Handler::GetSettingName(), "UNTITLED");
  EXPECT_EQ(Handler::GetSystemName(), "DEMO");
  EXPECT_EQ(Handler::GetFirmwareInterface(), &firmware);
  EXPECT_EQ(Handler::GetSessionId(), session);
  EXPECT_EQ(Handler::GetParser(), &parser);
  EXPECT_EQ(Handler::GetConfiguration(), &app.configuration);
  EXPECT_EQ(Handler::NextUid(), 100);
  EXPECT_EQ(Handler::NextUid(), 101);
  EXPECT_EQ(app.configuration.GetMuxSignal(), "");
  app.configuration.SetMuxSignals("0102001", "0103001");
  EXPECT_EQ(app.configuration.GetDemuxSignal(), "0103001");
}

TEST_F(HandlerBase, PauseIsRequestedOnlyByANonZeroValue) {
  ASSERT_EQ(Commit("CONNECT", "0102001", One(0ul)), 0);
  EXPECT_EQ(Handler::RequestPauseIf("CONNECT", "0102001", conditions), 0);
  EXPECT_EQ(app.context.pause, 0);
  ASSERT_EQ(Commit("CONNECT", "0102001", One(1ul)), 0);
  EXPECT_EQ(Handler::RequestPauseIf("CONNECT", "0102001", conditions), 0);
  EXPECT_EQ(app.context.pause, 2);
  EXPECT_EQ(Handler::RequestPauseIf("NO_SUCH_PROPERTY", "0102001", conditions), 0);
}

}  // namespace
