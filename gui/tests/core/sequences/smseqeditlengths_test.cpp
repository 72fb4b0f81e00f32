// smseqeditlengths_test.cpp - the length rules of the serial tester's standard editor: the
// tables of granularities, minimum and maximum block lengths, and factors below 1 counting 1
#include <gtest/gtest.h>

#include "basetypes/dstring.h"
#include "sequences/smseqeditlengths.h"

namespace {

using namespace smseqedit;

// Checks the length arithmetic of the editor with plain numbers, without server or model. A factor
// and a port multiplier give a granularity for each port, these combine into one for the block,
// and typed lengths are rounded up to it. The later tests cover the decisions built on this: when
// a multiplier counts as changed, which length a new factor brings, and which typed texts are
// counts.
TEST(SmseqeditLengthsTest, BlockLengthsFollowTheGranularityOfTheFactorAndTheAutoBitSyncSegments) {
  // Factor 4 without automatic bit-sync segments: 13 becomes 16.
  const unsigned long plain[] = {PortGranularity(4.0, 1.0, 0, 1)};
  const unsigned long g4 = BlockGranularity(4.0, plain, 1);
  EXPECT_EQ(4u, g4);
  unsigned changed = 0;
  EXPECT_EQ(16u, RoundUpToGranularity(13, g4, changed));
  EXPECT_EQ(1u, changed);
  // The flag still holds 1 from the call before; a length that already fits must set it back to 0,
  // not leave it.
  EXPECT_EQ(16u, RoundUpToGranularity(16, g4, changed));
  EXPECT_EQ(0u, changed);
  EXPECT_EQ(4u, RoundUpToGranularity(0, g4, changed)) << "0 is no length";
  EXPECT_EQ(1u, changed);

  // One segment of "2^7-1" under automatic bit sync: 4 × 127 = 508; 1000 becomes 1016.
  EXPECT_EQ(127u, AbsMultiplier("2^7-1"));
  const unsigned long abs[] = {PortGranularity(4.0, 1.0, 0, AbsMultiplier("2^7-1")), plain[0]};
  EXPECT_EQ(508u, abs[0]);
  const unsigned long g = BlockGranularity(4.0, abs, 2);
  // The ports ask for 508 and 4. As 508 = 127 × 4 is a multiple of both, it serves the whole
  // block.
  EXPECT_EQ(508u, g);
  // 1000 lies between 508 and 2 × 508 = 1016, so it goes up to the second multiple.
  EXPECT_EQ(1016u, RoundUpToGranularity(1000, g, changed));
  EXPECT_EQ(508u, MinBlockLength(4.0, 0, 127)) << "a multiple of 127 and 4, at least 128";
  EXPECT_EQ(128u, MinBlockLength(4.0, 1, 1)) << "memory under automatic bit sync: 32 x m";
  EXPECT_EQ(4u, MinBlockLength(4.0, 0, 1));
  EXPECT_DOUBLE_EQ(4.0 * 1048576.0, MaxBlockLength(4.0));

  // The port multiplier scales the granularity.
  EXPECT_EQ(8u, PortGranularity(4.0, 2.0, 1, 1));
  // 4 × 2.5 = 10: the port multiplier keeps its fraction; cut to 2 it would give 8.
  EXPECT_EQ(10u, PortGranularity(4.0, 2.5, 1, 1));
}

TEST(SmseqeditLengthsTest, FactorsAndGranularitiesBelowOneCountAsOne) {
  const struct Case {
    const char* what;
    double m;
    double f;
  } cases[] = {{"m 0", 0.0, 1.0}, {"m 0.4", 0.4, 1.0}, {"f 0.2", 1.0, 0.2}, {"m and f 0", 0.0, 0.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each factor in the table is 1 or less, and 0 must not get through, since lengths are rounded
    // to multiples of the result.
    EXPECT_EQ(1u, TruncatedFactor(c.m));
    const unsigned long g = PortGranularity(c.m, c.f, 1, 1);
    EXPECT_EQ(1u, g);
    const unsigned long zero[] = {0};
    EXPECT_EQ(1u, BlockGranularity(c.m, zero, 1));
    unsigned changed = 0;
    EXPECT_EQ(7u, RoundUpToGranularity(7, g, changed));
    EXPECT_EQ(1u, RoundUpToGranularity(1, 0, changed)) << "a granularity of 0 counts as 1";
    // With the factor raised to 1, the rule 32 × m gives 32 and not 0.
    EXPECT_EQ(32u, MinBlockLength(c.m, 1, 1));
  }
  // An exponent that is no number, like a name of another form, gives the neutral multiplier 1.
  EXPECT_EQ(1u, AbsMultiplier("2^x-1"));
  EXPECT_EQ(1u, AbsMultiplier("PRBS"));
}

TEST(SmseqeditLengthsTest, AMultiplierMovedByLessThanOne2048thIsNoChange) {
  EXPECT_FALSE(IsMultiplierChange(4.0, 4.0));
  // The difference of 0.0004 is below 1/2048, about 0.00049, and is ignored in both directions.
  EXPECT_FALSE(IsMultiplierChange(2.0, 2.0004));
  EXPECT_FALSE(IsMultiplierChange(2.0004, 2.0));
  // Exactly 1/2048 already counts as a change.
  EXPECT_TRUE(IsMultiplierChange(2.0, 2.0 + 1.0 / 2048));
  EXPECT_TRUE(IsMultiplierChange(1.0, 2.0));
  EXPECT_TRUE(IsMultiplierChange(2.0, 1.0));
}

TEST(SmseqeditLengthsTest, AMultiplexChangeSetsTheLeastLengthOnARiseAndKeepsTheOldOneOnAFall) {
  const struct Case {
    double before, now;
    unsigned long old, least;
    bool shows, absOnly;
    // A user is told only on a rise where the least length exceeds the old one, a column shows
    // lengths and absOnly is false. From 16 to 32 is told, from 80 to 32 is not.
    bool act, tell;
    // On a rise this is the least length even if the old one was greater: 80 becomes 32. On a fall
    // the old length stays, unless absOnly is set. It is 0 when nothing is done.
    unsigned long length;
    unsigned requested;
  } cases[] = {
      {4.0, 4.05, 16, 32, true, false, false, false, 0, 0},  // 0.1 or less: nothing
      {4.0, 3.95, 16, 32, true, false, false, false, 0, 0},
      {4.0, 8.0, 16, 32, true, false, true, true, 32, 1},    // rise beyond the old length: told
      {4.0, 8.0, 16, 32, false, false, true, false, 32, 1},  // no column shows a length: silent
      {4.0, 8.0, 80, 32, true, false, true, false, 32, 1},   // the least length below the old one
      {8.0, 4.0, 80, 16, true, false, true, false, 80, 0},   // fall: the old length, not requested
      // Only automatic bit-sync PRxS segments: a rise is not told, a fall takes the new least.
      {4.0, 8.0, 508, 1016, true, true, true, false, 1016, 1},
      {8.0, 4.0, 1016, 508, true, true, true, false, 508, 0},
  };
  for (const Case& c : cases) {
    const MuxChangeStep step = OnMuxChange(c.before, c.now, c.old, c.least, c.shows, c.absOnly);
    EXPECT_EQ(c.act, step.act) << c.before << " -> " << c.now;
    EXPECT_EQ(c.tell, step.tell) << c.before << " -> " << c.now << " old " << c.old;
    EXPECT_EQ(c.length, step.length) << c.before << " -> " << c.now;
    EXPECT_EQ(c.requested, step.requested) << c.before << " -> " << c.now;
  }
}

TEST(SmseqeditLengthsTest, ATypedCountIsDigitsOnlyWithinRange) {
  const struct Case {
    const char* text;
    // Needed beside the value, because "0" is a count and gives the same 0 as a refused text.
    bool count;
    unsigned long value;
  } cases[] = {{"112", true, 112},      {"0", true, 0},       {"", false, 0},  {"12x", false, 0},
               {" 12", false, 0},       {"-3", false, 0},     {"+3", false, 0}, {"1.5", false, 0},
               {"99999999999999999999", false, 0}};
  for (const Case& c : cases) {
    // Set to 0 for each row, so a refused text that had stored something, such as the 12 of "12x",
    // would be noticed. The row of twenty nines is refused because it exceeds even a 64-bit
    // number.
    unsigned long value = 0;
    EXPECT_EQ(c.count, ParseCount(c.text, value)) << c.text;
    EXPECT_EQ(c.value, value) << c.text << ": nothing is stored for a text that is no count";
  }
  unsigned long value = 0;
  // A null text is refused like an empty one.
  EXPECT_FALSE(ParseCount(nullptr, value));
}

}  // namespace
