// bercounters_test.cpp - the counters of a terminal and a port, the elapsed-time text and the
// column moves of the bit-error-rate grid
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "basetypes/dataparcel.h"
#include "display/headless.h"
#include "oikit/ndmsw.h"
#include "resultviews/bercounters.h"
#include "resultviews/gridpanel.h"

namespace {

std::string Ratio(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%e", value);
  return text;
}

TEST(BerCounters, ReadingsGiveIntervalAndTotalRatios) {
  CErrTerminal t;
  t.Reset(100);
  t.SetBitsErrors(0, 0);
  EXPECT_EQ(t.totalRatio, kNoRatio);
  EXPECT_EQ(t.intervalRatio, kNoRatio);
  t.SetBitsErrors(600, 1);
  t.SetBitsErrors(1000, 2);
  EXPECT_EQ(t.intervalBits, 400);
  EXPECT_EQ(t.intervalErrors, 1);
  EXPECT_EQ(Ratio(t.intervalRatio), "2.500000e-03");
  EXPECT_EQ(Ratio(t.totalRatio), "2.000000e-03");
  // The instrument's counters restarted: the interval is the whole reading.
  t.SetBitsErrors(100, 0);
  EXPECT_EQ(t.intervalBits, 100);
  EXPECT_EQ(t.intervalErrors, 0);
  EXPECT_EQ(t.Value(5), 0.0);
}

TEST(BerCounters, ElapsedTimeCountsFromTheResetAndASecondBackIsZero) {
  CErrTerminal t;
  t.Reset(1000);
  t.UpdateTermTime(1061);
  EXPECT_EQ(t.elapsedTime, 61);
  t.UpdateTermTime(999);
  EXPECT_EQ(t.elapsedTime, 0);
  t.UpdateTermTime(998);
  EXPECT_EQ(t.elapsedTime, -2);
}

// A port's resets read the kit's clock: on a backend of the test's own, whatever ran before.
class BerPortCounters : public testing::Test {
 protected:
  void SetUp() override { CORE_SetNDApp("resultwin_tests", &backend_); }
  display::HeadlessBackend backend_;
};

TEST_F(BerPortCounters, AnswerPairsBeyondTheTerminalsAndATrailingSingleAreLeftOut) {
  CPort port;
  port.CreateTerminals(2);
  DataParcel items;
  for (double value : {10.0, 1.0, 20.0, 2.0, 30.0, 3.0, 40.0}) items.append(DataItem(value));
  port.ApplyCounts(items, 5);
  ASSERT_EQ(port.GetNumTerminals(), 2u);
  EXPECT_EQ(port.Terminal(0).totalBits, 10.0);
  EXPECT_EQ(port.Terminal(1).totalErrors, 2.0);
  // A single value at the end of a short answer touches nothing.
  DataParcel single;
  single.append(DataItem(7.0));
  port.ApplyCounts(single, 6);
  EXPECT_EQ(port.Terminal(0).totalBits, 10.0);
  // An empty answer gives no pairs.
  port.ApplyCounts(DataParcel(), 7);
  EXPECT_EQ(port.Terminal(1).totalBits, 20.0);
  port.ResetTerminal(1);
  EXPECT_EQ(port.Terminal(1).totalBits, 0.0);
  EXPECT_EQ(port.Terminal(1).totalRatio, kNoRatio);
  EXPECT_EQ(port.Terminal(0).totalBits, 10.0);
}

TEST(BerElapsedText, DayFormFromOneDayAndNegativeAsZero) {
  const struct {
    long seconds;
    const char* text;
  } cases[] = {{0, "00:00:00"}, {3661, "01:01:01"}, {86399, "23:59:59"}, {90061, "1d 01:01:01"}, {-5, "00:00:00"}};
  for (const auto& c : cases) EXPECT_EQ(FormatElapsed(c.seconds), c.text) << c.seconds;
}

TEST(BerColumnMove, AColumnGoesBeforeOrAfterTheTarget) {
  const struct {
    int from, to;
    bool right;
    GridPanel::ColumnOrder order;
  } cases[] = {
      {0, 2, true, {1, 2, 0, 3, 4, 5, 6}},  {0, 2, false, {1, 0, 2, 3, 4, 5, 6}},
      {5, 0, false, {5, 0, 1, 2, 3, 4, 6}}, {5, 0, true, {0, 5, 1, 2, 3, 4, 6}},
      {2, 5, true, {0, 1, 3, 4, 5, 2, 6}},  {3, 3, false, {0, 1, 2, 3, 4, 5, 6}},
  };
  for (const auto& c : cases) {
    GridPanel::ColumnOrder order{0, 1, 2, 3, 4, 5, 6};
    GridPanel::MoveColumn(order, c.from, c.to, c.right);
    EXPECT_EQ(order, c.order) << c.from << "->" << c.to << (c.right ? " right" : " left");
  }
}

}  // namespace
