// measmgr_test.cpp - the eye measurement manager over fakes of the model: blocks of 200 fetched
// while they come back full, points given out as a variant array or one at a time
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#include "com/memory.h"
#include "com/safearray.h"
#include "com/variant.h"
#include "fakemodel.h"
#include "fakeplatform.h"
#include "irisgauge/qzEYEMeasMgr.h"

namespace {

using Manager = CqzEYEMeasMgr_t<FakeModel, FakeTerminal>;

// Members are built in declaration order and destroyed in reverse: plug takes the model's address
// and manager takes both model and plug, so neither may move above what it is given. GoogleTest
// makes a new fixture for each test, so points, locks and error text don't carry over.
class MeasMgrTest : public ::testing::Test {
 protected:
  FakePlatform platform;
  FakeModel model;
  CqzEYEPlugNPlay plug{&model, FakePlatform::Calls(), FakePlatform::EyeCalls()};
  Manager manager{model, plug};
};

TEST_F(MeasMgrTest, BlocksAreAskedForWhileTheyComeBackFull) {
  // A block of 200 leads to another query and a shorter one ends the fetch. With {200, 200, 50}
  // the third block is short, giving three queries and three appends. With {200, 0} the empty
  // second block is queried but not appended. An empty first block ends the fetch at once, leaves
  // the data pending and never reaches the 5.
  const struct {
    std::vector<std::int32_t> deliveries;
    int queries;
    int appends;
    bool newData;
    bool pending;
  } cases[] = {
      {{200, 0}, 2, 1, true, false},
      {{200, 200, 50}, 3, 3, true, false},
      {{0, 5}, 1, 0, false, true},
  };
  for (const auto& c : cases) {
    FakePlatform fresh;
    fresh.deliveries.assign(c.deliveries.begin(), c.deliveries.end());
    FakeTerminal terminal(1, 1);
    // Both flags start as the opposite of what is expected, so a fetch that leaves one unwritten
    // fails the case.
    bool pending = !c.pending;
    bool newData = !c.newData;
    EXPECT_EQ(manager.FetchTerminalData(terminal, pending, newData), 0);
    EXPECT_EQ(static_cast<int>(fresh.calls.size()), c.queries);
    EXPECT_EQ(terminal.appends, c.appends);
    EXPECT_EQ(newData, c.newData);
    EXPECT_EQ(pending, c.pending);
    EXPECT_EQ(terminal.IsDataPending(), c.pending);
  }
}

TEST_F(MeasMgrTest, AFetchCoversTheInvolvedTerminalsUnderOneLock) {
  // With no terminals the fetch still has to write both flags, hence the start at true.
  bool pending = true;
  bool newData = true;
  EXPECT_EQ(manager.GetFWSMeasData(pending, newData), 0);
  EXPECT_FALSE(pending);
  EXPECT_FALSE(newData);

  // Both references are used after the second Add, so Add must leave earlier terminals where they
  // are.
  FakeTerminal& involved = model.dataMgr.Add(1, 1);
  FakeTerminal& left = model.dataMgr.Add(1, 2);
  left.involved = false;
  platform.deliveries = {3};
  EXPECT_EQ(manager.GetFWSMeasData(pending, newData), 0);
  EXPECT_TRUE(newData);
  EXPECT_FALSE(pending);
  EXPECT_EQ(involved.GetPointCount(), 3);
  EXPECT_EQ(left.GetPointCount(), 0);
  EXPECT_EQ(model.dataMgr.newDataCount, 1);
  EXPECT_EQ(model.locks, 0);

  // newData is still true from the fetch before, so the false below shows that a failing fetch
  // resets it.
  involved.pending = true;
  platform.Answer("qx38655_measEyeDiagramData_Q", -1);
  EXPECT_EQ(manager.GetFWSMeasData(pending, newData), CqzEYEPlugNPlay::kFailureCode);
  EXPECT_FALSE(newData);
  EXPECT_EQ(model.lastText, "GetFWSMeasData function failed.\nUnable to retrieve data from firmware server");
}

TEST_F(MeasMgrTest, PointsComeOutAsAPointsByValuesArray) {
  FakeTerminal& terminal = model.dataMgr.Add(2, 1);
  // Each point's delay encodes its index and its flag is set on odd indexes, so an element read
  // back tells which point it came from.
  for (int point = 0; point < 25; ++point)
    terminal.points.push_back({{point * 1e-12, 1e-3, 1e6, 2, 1, 1}, point % 2 == 1});
  // With 25 points, a count of -1 from 10 runs to the end: 25 - 10 = 15. The count 0x7FFFFFFF
  // gives the same 15, though 10 added to it would overflow 32 bits. A start past the end or below
  // zero succeeds with no points.
  const struct {
    std::int32_t first;
    std::int32_t count;
    std::int32_t returned;
  } cases[] = {{10, -1, 15}, {10, 0x7FFFFFFF, 15}, {0, 5, 5}, {30, -1, 0}, {-1, 3, 0}, {24, 1, 1}};
  for (const auto& c : cases) {
    VARIANT data;
    VariantInit(&data);
    std::int32_t returned = -1;
    EXPECT_EQ(manager.GetMeasData(2, 1, c.first, c.count, returned, &data), 0);
    EXPECT_EQ(returned, c.returned) << c.first << " " << c.count;
    if (returned == 0) {
      EXPECT_EQ(data.vt, VT_EMPTY);
      continue;
    }
    ASSERT_EQ(data.vt, VT_ARRAY | VT_VARIANT);
    // Dimension 1 runs over the points and dimension 2 over seven values, six numbers and then the
    // flag, so its upper bound is 6.
    LONG upper = 0;
    SafeArrayGetUBound(data.parray, 1, &upper);
    EXPECT_EQ(upper, returned - 1);
    SafeArrayGetUBound(data.parray, 2, &upper);
    EXPECT_EQ(upper, 6);
    // Indexes go in dimension order, point then value. Row 0 is the first point asked for, not
    // point 0 of the terminal.
    LONG delay[2] = {0, 0};
    VARIANT element;
    VariantInit(&element);
    ASSERT_EQ(SafeArrayGetElement(data.parray, delay, &element), S_OK);
    EXPECT_EQ(element.vt, VT_R8);
    EXPECT_DOUBLE_EQ(element.dblVal, c.first * 1e-12);
    LONG flag[2] = {0, 6};
    ASSERT_EQ(SafeArrayGetElement(data.parray, flag, &element), S_OK);
    EXPECT_EQ(element.vt, VT_BOOL);
    EXPECT_EQ(element.boolVal, c.first % 2 == 1 ? VARIANT_TRUE : VARIANT_FALSE);
    VariantClear(&data);
  }
  std::int32_t returned = 0;
  VARIANT data;
  VariantInit(&data);
  EXPECT_EQ(manager.GetMeasData(9, 9, 0, 1, returned, &data), Manager::kUnknownTerminal);
  EXPECT_EQ(model.lastText, " PortId = 9  TermId = 9");
}

// An array whose descriptor or data cannot be had leaves nothing behind and reports the failure.
TEST_F(MeasMgrTest, PointsThatFindNoArrayReportTheFailure) {
  FakeTerminal& terminal = model.dataMgr.Add(2, 1);
  terminal.points.assign(3, {{1e-12, 1e-3, 1e6, 2, 1, 1}, false});
  for (long allowed : {0L, 1L}) {
    VARIANT data;
    VariantInit(&data);
    std::int32_t returned = -1;
    // Cleared on each pass, so the second can't succeed on the text left by the first.
    model.lastText.clear();
    com::testing::FailAllocationsAfter(allowed);
    EXPECT_EQ(manager.GetMeasData(2, 1, 0, -1, returned, &data), E_OUTOFMEMORY) << allowed;
    com::testing::FailAllocationsAfter(-1);
    EXPECT_EQ(returned, 0) << allowed;
    EXPECT_EQ(data.vt, VT_EMPTY) << allowed;
    EXPECT_EQ(model.lastCode, E_OUTOFMEMORY) << allowed;
    EXPECT_EQ(model.lastText, SafeArrayFailure("CqzEYEMeasMgr")) << allowed;
  }
}

// A filling that fails part way leaves an array its owner can clear: the filling has ended and
// the rows not filled are empty, whatever the memory held before.
TEST(MeasDataArray, AFillingThatFailsPartWayLeavesTheRowsNotFilledEmpty) {
  constexpr std::int32_t kRows = 6;
  constexpr std::int32_t kFilled = 3;
  constexpr int kColumns = 3;
  const std::size_t bytes = kRows * kColumns * sizeof(VARIANT);
  void* dirty = std::malloc(bytes);
  ASSERT_NE(dirty, nullptr);
  // The block is soiled and freed in the array's data size, so the allocator may hand the same
  // memory to the array and an element never initialised would show.
  std::memset(dirty, 0xA5, bytes);
  std::free(dirty);
  VARIANT data;
  VariantInit(&data);
  std::int32_t returned = -1;
  const auto fill = [](std::int32_t index, double* numbers, bool& flag) {
    if (index == kFilled) throw std::runtime_error("no such point");
    numbers[0] = index;
    numbers[1] = -index;
    flag = true;
  };
  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // arguments.
  EXPECT_THROW((FillMeasDataArray<2, true>(QzMeasDataRange(kRows, 0, -1), returned, &data, fill)),
               std::runtime_error);
  EXPECT_EQ(returned, 0);
  ASSERT_EQ(data.vt, VT_ARRAY | VT_VARIANT);
  // The first dimension varies fastest, so a column's rows lie together: row 4 of column 1 is
  // element 4 + 1 * 6 = 10.
  const auto* elements = static_cast<const VARIANT*>(data.parray->pvData);
  for (int column = 0; column < kColumns; ++column)
    for (std::int32_t row = 0; row < kRows; ++row)
      EXPECT_EQ(elements[row + column * kRows].vt, row < kFilled ? (column < 2 ? VT_R8 : VT_BOOL) : VT_EMPTY)
          << row << ", " << column;
  // Clearing fails while an array is still locked, so S_OK shows that the lock was given back
  // despite the exception.
  EXPECT_EQ(VariantClear(&data), S_OK);
  EXPECT_EQ(data.vt, VT_EMPTY);
}

TEST_F(MeasMgrTest, OnePointFollowsTheDisplayUnits) {
  FakeTerminal& terminal = model.dataMgr.Add(1, 1);
  terminal.points.push_back({{3e-9, 1e-3, 1e6, 4, 3, 1}, true});
  terminal.points.push_back({{4e-9, 0, 1e6, 0, 0, 0}, false});
  terminal.optimalDelay = 1e-9;
  model.context.unitType = 0;
  model.context.relativeDelay = 1;
  model.period = 2e-9;
  model.thresholdUnit = 2;
  double delay = 0, threshold = 0, compared = 0, errors = 0, zeros = 0, ones = 0;
  bool extrapolated = false;
  ASSERT_EQ(manager.GetEYEDataPoint(1, 1, 0, delay, threshold, compared, errors, zeros, ones, extrapolated), 0);
  // Relative to the optimal delay and in periods: (3e-9 - 1e-9) / 2e-9 = 1.
  EXPECT_DOUBLE_EQ(delay, 1.0);
  EXPECT_NEAR(threshold, 0.0, 1e-12);
  EXPECT_EQ(compared, 1e6);
  EXPECT_EQ(errors, 4);
  EXPECT_EQ(ones, 1);
  EXPECT_TRUE(extrapolated);
  ASSERT_EQ(manager.GetEYEDataPoint(1, 1, 1, delay, threshold, compared, errors, zeros, ones, extrapolated), 0);
  // A threshold of 0 comes out as the finite value -90.
  EXPECT_EQ(threshold, -90.0);
  // Two points make index 2 the first invalid one.
  EXPECT_EQ(manager.GetEYEDataPoint(1, 1, 2, delay, threshold, compared, errors, zeros, ones, extrapolated), E_FAIL);
  EXPECT_EQ(model.lastText, "GetEYEDataPoint() - failed.\nInvalid data index: = 2");
  // An unknown terminal gives E_FAIL here, where GetMeasData returns kUnknownTerminal.
  EXPECT_EQ(manager.GetEYEDataPoint(1, 3, 0, delay, threshold, compared, errors, zeros, ones, extrapolated), E_FAIL);
  EXPECT_EQ(model.lastText, "GetEYEDataPoint() - failed.\nInvalid terminal: PortId = 1  TermId = 3");
}

}  // namespace
