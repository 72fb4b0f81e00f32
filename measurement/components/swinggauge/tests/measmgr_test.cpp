// measmgr_test.cpp - the output level measurement manager over the recording platform: blocks of
// 200 records fetched until a short one, refusals and warnings, the points singly and as arrays,
// and the port-list check
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "com/safearray.h"
#include "com/variant.h"
#include "recordedmodel.h"
#include "winlite/msgbox.h"

namespace {

// The array getters pass this code on for an unknown terminal, while the single-point getters
// answer E_FAIL. The top bit is set, so it counts as negative, a failure, once cast.
constexpr std::int32_t kUnknownTerminal = static_cast<std::int32_t>(0xE0110006u);

class OlevMeasMgrTest : public RecordedModelTest {
 protected:
  void SetUp() override {
    RecordedModelTest::SetUp();
    // Creating the measurement empties the port list.
    Connect();
    CqzOLEVDataMgr& data = model.GetDataMgr();
    CqzOLEVDataPort* port = data.AddPort("Port", 1);
    first = data.AddTerminal(port, "A", 0, true);
    second = data.AddTerminal(port, "B", 1, true);
    // The pending flag decides which terminals a fetch asks for. One of each kind shows that the
    // second is skipped.
    first->SetDataPending(true);
    second->SetDataPending(false);
  }
  std::int32_t Fetch(bool& pending, bool& got) { return model.GetMeasMgr().GetFWSMeasData(pending, got); }
  // Counts the data queries alone, so other traffic on the platform does not disturb the expected
  // numbers.
  int DataCalls() const {
    int calls = 0;
    for (const std::string& name : platform.Names()) calls += name == "qx38655_measOutputLevelData_Q" ? 1 : 0;
    return calls;
  }

  CqzOLEVDataTerminal* first = nullptr;
  CqzOLEVDataTerminal* second = nullptr;
};

// The caption of the box that act shows, answered with answer.
std::string CaptionAsked(int answer, const std::function<void()>& act) {
  std::string caption;
  // The handler is shared by the whole program and this one refers to local variables, so the
  // previous handler must be back before the function returns. If act shows no box the caption
  // stays empty.
  winlite::MessageBoxHandler previous = winlite::SetMessageBoxHandler([&](const winlite::MessageBoxRequest& request) {
    caption = request.caption;
    return answer;
  });
  act();
  winlite::SetMessageBoxHandler(previous);
  return caption;
}

// An array's element (row, column), the first index running fastest.
VARIANT Element(const VARIANT& array, LONG row, LONG column) {
  // The indices count from 0, the row belonging to dimension 1 and the column to dimension 2.
  LONG at[2] = {row, column};
  VARIANT element;
  VariantInit(&element);
  SafeArrayGetElement(array.parray, at, &element);
  return element;
}

LONG Rows(const VARIANT& array) {
  // Starting from -1 makes a failed bound query come out as 0 rows. The sum below holds for arrays
  // whose lower bound is 0.
  LONG upper = -1;
  SafeArrayGetUBound(array.parray, 1, &upper);
  return upper + 1;
}

LONG Columns(const VARIANT& array) {
  LONG upper = -1;
  SafeArrayGetUBound(array.parray, 2, &upper);
  return upper + 1;
}

// A full block of 200 may have more behind it, so another query follows; a shorter one ends the
// fetch. Exactly 400 points therefore cost a third query that brings nothing. When the first block
// is empty the fetch still succeeds and clears the pending flag, but reports that no data came.
TEST_F(OlevMeasMgrTest, RecordsComeInBlocksOf200UntilAShortOneAndOnlyPendingTerminalsAreAsked) {
  struct Case {
    std::vector<std::int32_t> blocks;
    int calls;
    std::int32_t points;
    bool got;
  } cases[] = {{{200, 200, 50}, 3, 450, true}, {{200, 200, 0}, 3, 400, true}, {{0}, 1, 0, false}};
  for (const Case& c : cases) {
    first->DataClear();
    // The preceding fetch cleared the flag, and without setting it again the next case would send
    // no query.
    first->SetDataPending(true);
    platform.calls.clear();
    platform.deliveries.assign(c.blocks.begin(), c.blocks.end());
    bool pending = true;
    // Starting from the opposite of the expected answer shows that the fetch really writes it.
    bool got = !c.got;
    EXPECT_EQ(Fetch(pending, got), 0) << LastError();
    EXPECT_EQ(DataCalls(), c.calls);
    EXPECT_EQ(platform.calls.front(), "qx38655_measOutputLevelData_Q(7,3,1,0,200)") << "the second is not pending";
    EXPECT_EQ(first->GetPointCount(), c.points);
    EXPECT_EQ(got, c.got);
    EXPECT_FALSE(pending);
    EXPECT_FALSE(first->IsDataPending());
  }
}

TEST_F(OlevMeasMgrTest, ARefusedBlockKeepsWhatCameBeforeAndAWarnedOneIsLeftOut) {
  // The answers are used up in order: the first block is accepted and the second refused. The 200
  // stored points stay, yet got is false and the terminal remains pending, so a caller must not
  // take got = false to mean an empty terminal.
  platform.deliveries.assign({200, 200, 10});
  platform.Answer("qx38655_measOutputLevelData_Q", 0);
  platform.Answer("qx38655_measOutputLevelData_Q", kRefused);
  bool pending = false;
  bool got = true;
  EXPECT_LT(Fetch(pending, got), 0);
  EXPECT_FALSE(got);
  EXPECT_EQ(first->GetPointCount(), 200);
  EXPECT_TRUE(first->IsDataPending());
  EXPECT_NE(LastError().find("GetFWSMeasData function failed.\nUnable to retrieve data from firmware server"),
            std::string::npos)
      << LastError();

  // A warning (positive status) drops its block, the next full one is asked for all the same.
  first->DataClear();
  first->SetDataPending(true);
  platform.deliveries.assign({200, 30});
  // Status 1 applies to the block of 200, which is thrown away. The loop goes on because the block
  // was full, and the 30 points of the next one are all that is stored.
  platform.Answer("qx38655_measOutputLevelData_Q", 1);
  EXPECT_GE(Fetch(pending, got), 0);
  EXPECT_EQ(first->GetPointCount(), 30);
  EXPECT_TRUE(got);
}

TEST_F(OlevMeasMgrTest, PointsComeSinglyAndIndicesAtTheCountAreRefused) {
  platform.deliveries.assign({5});
  bool pending = false;
  bool got = false;
  ASSERT_EQ(Fetch(pending, got), 0);
  CqzOLEVMeasMgr& mgr = model.GetMeasMgr();
  double threshold = -1, compared = -1, errors = -1, zeros = -1, ones = -1;
  bool extrapolated = false;
  // Point 3 carries threshold 3 and 6 errors, split evenly between zeros and ones. The outputs
  // have distinct starting values so that an unwritten one shows.
  EXPECT_EQ(mgr.GetBERDataPoint(1, 0, 3, threshold, compared, errors, zeros, ones, extrapolated), S_OK);
  EXPECT_EQ(threshold, 3);
  EXPECT_EQ(compared, 1e9);
  EXPECT_EQ(errors, 6);
  EXPECT_EQ(zeros, 3);
  EXPECT_EQ(ones, 3);
  EXPECT_TRUE(extrapolated);

  // With five points the index 5 is the first one past the end. An unknown terminal is refused
  // with a text that names the port and the terminal.
  struct Refusal {
    std::int16_t terminal;
    std::int32_t index;
    const char* text;
  } refusals[] = {{0, 5, "GetBERDataPoint() - failed.\nInvalid data index: = 5"},
                  {0, -1, "GetBERDataPoint() - failed.\nInvalid data index: = -1"},
                  {7, 0, "GetBERDataPoint() - failed.\nInvalid terminal: PortId = 1  TermId = 7"}};
  for (const Refusal& r : refusals) {
    // The reset before each refusal proves that the outputs are left alone, so callers must look
    // at the result before using them.
    threshold = -1;
    EXPECT_EQ(mgr.GetBERDataPoint(1, r.terminal, r.index, threshold, compared, errors, zeros, ones, extrapolated),
              E_FAIL);
    EXPECT_EQ(threshold, -1) << "the outputs untouched";
    EXPECT_NE(LastError().find(r.text), std::string::npos) << LastError();
  }
  const std::int32_t derivatives = std::int32_t(first->GetAnalysis().Derivative().size());
  // Each getter checks the index against its own list, so the derivative list's size is already
  // out of range here, whatever the number of BER points.
  EXPECT_EQ(mgr.GetDerivativeBERDataPoint(1, 0, derivatives, threshold, errors, zeros, ones, extrapolated), E_FAIL);
  EXPECT_NE(LastError().find("GetDerivativeBERDataPoint() - failed.\nInvalid data index: = " +
                             std::to_string(derivatives)),
            std::string::npos);
  double q = 0;
  const std::int32_t measured = std::int32_t(first->GetAnalysis().MeasuredQ().size());
  EXPECT_EQ(mgr.GetQFactorDataPoint(1, 0, measured, threshold, q), E_FAIL);
  EXPECT_NE(LastError().find("GetQFactorDataPoint() - failed.\nInvalid data index"), std::string::npos);
}

TEST_F(OlevMeasMgrTest, ArraysHoldTheAskedRowsOfTheirOwnListsOnly) {
  platform.deliveries.assign({12});
  bool pending = false;
  bool got = false;
  ASSERT_EQ(Fetch(pending, got), 0);
  CqzOLEVMeasMgr& mgr = model.GetMeasMgr();
  VARIANT data;
  VariantInit(&data);
  std::int32_t returned = -1;

  // Every point with a count of -1; six columns, the last a flag.
  ASSERT_EQ(mgr.GetBERDataArray(1, 0, 0, -1, returned, &data), S_OK);
  EXPECT_EQ(returned, 12);
  // The elements are variants because a row mixes doubles with the extrapolated flag.
  EXPECT_EQ(data.vt, VT_ARRAY | VT_VARIANT);
  EXPECT_EQ(Rows(data), 12);
  EXPECT_EQ(Columns(data), 6);
  EXPECT_EQ(Element(data, 4, 0).dblVal, 4);
  EXPECT_EQ(Element(data, 4, 2).dblVal, 8);
  EXPECT_EQ(Element(data, 5, 5).vt, VT_BOOL);
  EXPECT_EQ(Element(data, 5, 5).boolVal, VARIANT_TRUE);
  EXPECT_EQ(Element(data, 4, 5).boolVal, VARIANT_FALSE);

  // A range past the end is cut to it; a start past the end gives nothing.
  VariantClear(&data);
  // Points 10 and 11 are left of the twelve, so the request for five gives two rows, and row 0 is
  // point 10, not point 0.
  ASSERT_EQ(mgr.GetBERDataArray(1, 0, 10, 5, returned, &data), S_OK);
  EXPECT_EQ(returned, 2);
  EXPECT_EQ(Element(data, 0, 0).dblVal, 10);
  VariantClear(&data);
  ASSERT_EQ(mgr.GetBERDataArray(1, 0, 12, 5, returned, &data), S_OK);
  EXPECT_EQ(returned, 0);
  // An empty range succeeds without making an array, so a caller has to check the returned count
  // before touching the array pointer.
  EXPECT_EQ(data.vt, VT_EMPTY);
  // A start before the first point, however far, gives nothing either.
  for (const std::int32_t start : {-1, INT32_MIN + 1, INT32_MIN}) {
    // The extreme values matter because start plus count, or start minus one, would overflow a
    // 32-bit integer. The range check has to settle a negative start before it does such
    // arithmetic.
    for (const std::int32_t count : {-1, 5, INT32_MAX}) {
      returned = -1;
      ASSERT_EQ(mgr.GetBERDataArray(1, 0, start, count, returned, &data), S_OK) << start << " " << count;
      EXPECT_EQ(returned, 0) << start << " " << count;
      EXPECT_EQ(data.vt, VT_EMPTY) << start << " " << count;
    }
  }

  // The derivative and Q lists are shorter than the BER points: never more rows than they hold.
  const std::int32_t derivatives = std::int32_t(first->GetAnalysis().Derivative().size());
  const std::int32_t measured = std::int32_t(first->GetAnalysis().MeasuredQ().size());
  // These two conditions give the request for 100 rows its meaning: the list is not empty, and
  // cutting at the 12 BER points would still read past its end.
  ASSERT_LT(derivatives, 12);
  ASSERT_GT(derivatives, 0);
  ASSERT_EQ(mgr.GetDerivativeBERDataArray(1, 0, 0, 100, returned, &data), S_OK);
  EXPECT_EQ(returned, derivatives);
  EXPECT_EQ(Columns(data), 5);
  VariantClear(&data);
  ASSERT_EQ(mgr.GetQFactorDataArray(1, 0, 0, 100, returned, &data), S_OK);
  EXPECT_EQ(returned, measured);
  // The Q list may be empty, and then there is no array whose columns could be counted.
  if (measured > 0) {
    EXPECT_EQ(Columns(data), 2);
  }

  VariantClear(&data);
  EXPECT_EQ(mgr.GetQFactorDataArray(1, 9, 0, -1, returned, &data), kUnknownTerminal);
  EXPECT_NE(LastError().find(" PortId = 1  TermId = 9"), std::string::npos) << LastError();
  std::int32_t available = 0;
  EXPECT_EQ(mgr.DataAvailable(1, 0, available), 0);
  EXPECT_EQ(available, 12);
  VariantClear(&data);
}

TEST_F(OlevMeasMgrTest, APortListCheckRebuildsTheListFromTheInstrumentOrIsDeclined) {
  // Declined: the data stay.
  model.SetSilentMode(false);
  // Answering No gives S_FALSE, which is still a success code, so a plain failure test does not
  // tell a declined check from a completed one. The instrument is not asked anything either.
  EXPECT_EQ(CaptionAsked(winlite::IDNO, [&] { EXPECT_EQ(model.GetMeasMgr().SyncPortList(), S_FALSE); }),
            "Port List Validation");
  EXPECT_EQ(model.GetDataMgr().GetTerminalCount(1), 2);
  EXPECT_TRUE(platform.calls.empty());

  // Silent: the default answer, Yes.
  model.SetSilentMode(true);
  // The rebuild asks for the port names, each port's species and type, and then its terminal
  // names. The replies are queued beforehand under the query they belong to.
  platform.Answer("qx38655_portNameList_Q", 0, "\"OUT\"");
  platform.Answer("qx38655_measPortSpecies_Q", 0, "ELEC");
  platform.Answer("qx38655_portType_Q", 0, "OUTPUT_PORT");
  platform.Answer("qx38655_terminalNameList_Q", 0, "\"Q1\",\"Q2\"");
  EXPECT_EQ(model.GetMeasMgr().SyncPortList(), 0) << LastError();
  EXPECT_EQ(model.GetDataMgr().GetPortCount(), 1);
  // The port's id is looked up by position, because the rebuild assigns it and the fixture's id of
  // 1 need not survive.
  EXPECT_EQ(model.GetDataMgr().GetTerminalCount(model.GetDataMgr().GetPortIdAt(0)), 2);
}

// A box that names no caption of its own (the export's disk-space warnings) is captioned with
// the component's name.
TEST_F(OlevMeasMgrTest, AMessageWithoutACaptionOfItsOwnIsCaptionedWithTheComponentsName) {
  // In silent mode the box would be answered with its default and there would be no caption to
  // compare.
  model.SetSilentMode(false);
  EXPECT_EQ(CaptionAsked(winlite::IDOK, [&] { model.ShowMessage("Disk full", "", winlite::MB_OK, winlite::IDOK); }),
            "swinggauge");
}

}  // namespace
