// datapoint_test.cpp - eye data point values, arithmetic, order and record
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "com/stream.h"
#include "com/unknown.h"
#include "irisgauge/qzEYEDataPoint.h"
#include "irisgauge/qzEYEPlugNPlay.h"

namespace {

// The two constructors treat the fourth value differently. A record keeps its stored total of 7
// although its kinds add up to 2 + 3 = 5; the six plain values ignore the 7 and use the sum.
TEST(EyeDataPoint, RecordKeepsStoredErrorsWhileSixValuesSumTheKinds) {
  const _ViEyeDiagramData record{{1e-9, 0.2, 1000.0, 7.0, 2.0, 3.0}, true};
  const CqzEYEDataPoint fromRecord(record);
  EXPECT_EQ(fromRecord.GetErrors(AllErrors), 7.0);
  EXPECT_TRUE(fromRecord.IsExtrapolated());
  const CqzEYEDataPoint fromValues(1e-9, 0.2, 1000.0, 7.0, 2.0, 3.0, false);
  EXPECT_EQ(fromValues.GetErrors(AllErrors), 5.0);
  EXPECT_DOUBLE_EQ(fromValues.GetBER(ErrorsIf1s), 3e-3);
  // By index, 0 is the delay, 1 the threshold and 2 the BER, here 5 / 1000. Index 3 gives 0
  // instead of failing.
  EXPECT_EQ(fromValues.GetValue(0), 1e-9);
  EXPECT_EQ(fromValues.GetValue(1), 0.2);
  EXPECT_DOUBLE_EQ(fromValues.GetValue(2), 5e-3);
  EXPECT_EQ(fromValues.GetValue(3), 0.0);
}

TEST(EyeDataPoint, BerWithoutBitsIsNanOrInfinite) {
  // With no compared bits the division goes through unguarded: 0 / 0 is NaN, 1 / 0 is infinite.
  EXPECT_TRUE(std::isnan(CqzEYEDataPoint(0, 0, 0, 0, 0, 0, false).GetBER()));
  EXPECT_TRUE(std::isinf(CqzEYEDataPoint(0, 0, 0, 0, 1, 0, false).GetBER()));
}

TEST(EyeDataPoint, ScaledAndSummedPointsInterpolatePositionAndBer) {
  const CqzEYEDataPoint p(1.0, 2.0, 100.0, 0, 4.0, 0, false);   // BER 0.04
  const CqzEYEDataPoint q(3.0, 6.0, 1000.0, 0, 0, 10.0, true);  // BER 0.01
  // The BERs are weighted, not the errors and bits: 0.25 * 0.04 + 0.75 * 0.01 = 0.0175, whatever
  // the number of bits behind each point. One extrapolated part makes the sum extrapolated.
  const CqzEYEDataPoint mid = p * 0.25 + q * 0.75;
  EXPECT_DOUBLE_EQ(mid.GetDelay(), 2.5);
  EXPECT_DOUBLE_EQ(mid.GetThreshold(), 5.0);
  EXPECT_DOUBLE_EQ(mid.GetBER(), 0.25 * 0.04 + 0.75 * 0.01);
  EXPECT_TRUE(mid.IsExtrapolated());
  // Scaling leaves the compared bits alone.
  EXPECT_EQ((p * 2.0).GetComparedBits(), 100.0);

  // A NaN or infinite BER stays so through the arithmetic instead of turning into a number.
  const CqzEYEDataPoint nan(0, 0, 0, 0, 0, 0, false);
  const CqzEYEDataPoint inf(0, 0, 0, 0, 1, 0, false);
  EXPECT_TRUE(std::isnan((nan * 0.5 + p * 0.5).GetBER()));
  EXPECT_TRUE(std::isinf((inf * 0.5 + p * 0.5).GetBER()));
  // NaN wins over infinity when both meet in one sum.
  EXPECT_TRUE(std::isnan((nan * 0.5 + inf * 0.5).GetBER()));
}

TEST(EyeDataPoint, OrderByDelayThenThresholdThenBer) {
  // The last case has 1 error in 10 bits against 2 in 20. Both give 0.1, so the points are equal
  // although their counts differ.
  struct Case {
    CqzEYEDataPoint a, b;
    bool less, equal;
  } cases[] = {
      {{1, 9, 1, 0, 0, 0, false}, {2, 0, 1, 0, 0, 0, false}, true, false},
      {{1, 1, 1, 0, 0, 0, false}, {1, 2, 1, 0, 0, 0, false}, true, false},
      {{1, 1, 10, 0, 1, 0, false}, {1, 1, 10, 0, 2, 0, false}, true, false},
      {{1, 1, 10, 0, 2, 0, false}, {1, 1, 10, 0, 1, 0, false}, false, false},
      {{1, 1, 10, 0, 1, 0, false}, {1, 1, 20, 0, 2, 0, false}, false, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.a < c.b, c.less);
    EXPECT_EQ(c.a == c.b, c.equal);
  }
}

TEST(EyeDataPoint, RecordRoundTripKeepsValuesFlagAndCategory) {
  IStream* stream = nullptr;
  ASSERT_EQ(CreateStreamOnMemory(&stream), S_OK);
  // The fourth value is not used: after loading, the total is 3 + 4 = 7.
  CqzEYEDataPoint point(2e-10, -0.1, 5e8, 0, 3, 4, true);
  point.SetDataCategory(ErrorsIf1s);
  ASSERT_EQ(point.PersistSave(stream), S_OK);
  // The size of the stream shows that saving writes exactly kRecordSize bytes.
  STATSTG stat{};
  stream->Stat(&stat, STATFLAG_NONAME);
  EXPECT_EQ(stat.cbSize.QuadPart, CqzEYEDataPoint::kRecordSize);
  // Saving leaves the position at the end, so loading needs it moved back to the start.
  stream->Seek(LARGE_INTEGER{0}, STREAM_SEEK_SET, nullptr);
  CqzEYEDataPoint loaded;
  ASSERT_EQ(loaded.PersistLoad(stream), S_OK);
  EXPECT_EQ(loaded.GetDelay(), 2e-10);
  EXPECT_EQ(loaded.GetThreshold(), -0.1);
  EXPECT_EQ(loaded.GetErrors(AllErrors), 7.0);
  EXPECT_TRUE(loaded.IsExtrapolated());
  EXPECT_EQ(loaded.GetDataCategory(), ErrorsIf1s);
  // Nothing left: a further read fails instead of inventing a point.
  EXPECT_TRUE(FAILED(loaded.PersistLoad(stream)));
  stream->Release();
}

}  // namespace
