// segfunctions_test.cpp - segment type and the generated-stream values read from a segment's parameters
#include <gtest/gtest.h>

#include <string>

#include "settingsdb/segconstants.h"
#include "settingsdb/segfunctions.h"
#include "settingsdb/stsegment.h"

// Runs the Seg helper functions on segments that live only in memory, with no database involved.
// Most of the work is in turning parameter texts, which may be wrapped in parentheses and quotes,
// into numbers or small codes. The tables pair a text with the getter that reads it and the value
// expected, and build a new segment for each row so that no parameter carries over. A missing
// parameter, an unknown word and a null segment are separate cases with their own results.
TEST(SegFunctions, TypeIsStoredAndANullSegmentHasNone) {
  STSegment segment;
  EXPECT_EQ(SegGetType(&segment), SegTypeNone);
  SegSetType(&segment, SegTypePrws);
  EXPECT_EQ(SegGetType(&segment), SegTypePrws);
  EXPECT_EQ(SegGetType(nullptr), SegTypeNone);
  SegSetType(nullptr, 2);  // ignored
}

// A polynomial text yields its exponent, so "2^5-1" in parentheses and either kind of quote gives
// 5, while "2^7" without the "-1" gives 0. Densities come back in eighths: "1/4" is 2 and "3/4" is
// 6. The fraction "5/8" is not among the accepted ones and gives 0.
TEST(SegFunctions, ParameterTextsInEveryWrittenFormReadAsValues) {
  struct Case {
    const char* parameter;
    const char* text;
    unsigned long (*read)(const STSegment*);
    unsigned long expected;
  } cases[] = {
      {SegPolynomS, "('2^5-1')", SegGetPolynom, 5},
      {SegPolynomS, "(\"2^31-1\")", SegGetPolynom, 31},
      {SegPolynomS, Prbs2_07_1, SegGetPolynom, 7},
      {SegPolynomS, "2^7", SegGetPolynom, 0},
      {SegPolynomS, "(\"x^7-1\")", SegGetPolynom, 0},
      {SegPRxSErrorsS, "(12)", SegGetPRxSErrValue, 12},
      {SegPRxSErrorsS, "(twelve)", SegGetPRxSErrValue, 0},
      {SegPRxSDensityS, "(\"1/8\")", SegGetPRxSMarkerValue, 1},
      {SegPRxSDensityS, "(\"1/4\")", SegGetPRxSMarkerValue, 2},
      {SegPRxSDensityS, "(\"1/2\")", SegGetPRxSMarkerValue, 4},
      {SegPRxSDensityS, "(\"3/4\")", SegGetPRxSMarkerValue, 6},
      {SegPRxSDensityS, "(\"7/8\")", SegGetPRxSMarkerValue, 7},
      {SegPRxSDensityS, "(\"5/8\")", SegGetPRxSMarkerValue, 0},
      {SegPrxsBitRepetitionS, "(2)", SegGetPrxsBitRepetition, 2},
  };
  for (const Case& c : cases) {
    STSegment segment;
    segment.SetParameter(c.parameter, STCString(c.text));
    EXPECT_EQ(c.read(&segment), c.expected) << c.parameter << " = " << c.text;
  }
}

TEST(SegFunctions, WordParametersAndTheirDefaults) {
  // A missing parameter and an unknown word are not the same: without a type the result is the
  // default 1, but "(ODD)" gives 0. Parentheses are optional, as the bare "ERRORED" shows. For
  // rotating, presence alone counts, so the empty "()" gives 1.
  struct Case {
    const char* parameter;
    const char* text;  // null: the parameter is missing
    int (*read)(const STSegment*);
    int expected;
  } cases[] = {
      {SegPRxSTypeS, "(PURE)", SegGetPRxSType, 1},
      {SegPRxSTypeS, "ERRORED", SegGetPRxSType, 2},
      {SegPRxSTypeS, "(DENSITY)", SegGetPRxSType, 3},
      {SegPRxSTypeS, "(EXTENDED)", SegGetPRxSType, 4},
      {SegPRxSTypeS, "(ODD)", SegGetPRxSType, 0},
      {SegPRxSTypeS, nullptr, SegGetPRxSType, 1},
      {SegPRxSLogicS, "(NORMAL)", SegGetPRxSLogic, 1},
      {SegPRxSLogicS, "(INVERTED)", SegGetPRxSLogic, 2},
      {SegPRxSLogicS, nullptr, SegGetPRxSLogic, 1},
      {SegRotatingS, "()", SegGetRotating, 1},
      {SegRotatingS, nullptr, SegGetRotating, 0},
  };
  for (const Case& c : cases) {
    STSegment segment;
    // Leaving the parameter out is what reaches the default; an empty text would be a parameter
    // that exists.
    if (c.text != nullptr) segment.SetParameter(c.parameter, STCString(c.text));
    EXPECT_EQ(c.read(&segment), c.expected) << c.parameter << " = " << (c.text ? c.text : "(missing)");
  }
  STSegment empty;
  EXPECT_EQ(SegGetPRxSMarkerValue(&empty), 4u);  // half density when not set
  EXPECT_EQ(SegGetPolynom(nullptr), 0u);
}

// These getters must accept a parameter of a number kind as well as text such as "(12)".
TEST(SegFunctions, NumbersStoredAsNumbersReadToo) {
  STSegment segment;
  segment.SetParameter(SegPRxSErrorsS, 7L);
  segment.SetParameter(SegPrxsBitRepetitionS, 3UL);
  EXPECT_EQ(SegGetPRxSErrValue(&segment), 7u);
  EXPECT_EQ(SegGetPrxsBitRepetition(&segment), 3u);
  // Replaces the 7 set above. The getter returns an unsigned value, so a negative number becomes 0
  // and does not wrap round to a huge count.
  segment.SetParameter(SegPRxSErrorsS, -7L);
  EXPECT_EQ(SegGetPRxSErrValue(&segment), 0u);
}

// One parameter gives the length of the run and the other chooses which output receives it. With
// length 40, "(ONE)" gives 0 zeros and 40 ones, a missing choice counts as zeros, and an unknown
// word leaves both at 0.
TEST(SegFunctions, ExtendedRunIsOfZerosOrOfOnes) {
  struct Case {
    const char* which;
    unsigned long zeros;
    unsigned long ones;
  } cases[] = {{"(ZERO)", 40, 0}, {"(ONE)", 0, 40}, {nullptr, 40, 0}, {"(TWO)", 0, 0}};
  for (const Case& c : cases) {
    STSegment segment;
    segment.SetParameter(SegPRxSNumberS, STCString("(40)"));
    if (c.which != nullptr) segment.SetParameter(SegPRxSWhichS, STCString(c.which));
    // Starting at 99 proves that both outputs are written, including the one that has no run.
    unsigned long zeros = 99, ones = 99;
    SegGetPRxSExtendedRun(&segment, zeros, ones);
    EXPECT_EQ(zeros, c.zeros) << (c.which ? c.which : "(missing)");
    EXPECT_EQ(ones, c.ones) << (c.which ? c.which : "(missing)");
  }
}

TEST(SegFunctions, Sfi5SegmentStartsWithTheDefaultHeaders) {
  STSegment segment;
  SegInitSFI5(&segment);
  EXPECT_EQ(SegGetType(&segment), SegTypeSfi5);
  EXPECT_TRUE(SegGetFramingBytes(&segment) == STCString("11110110111101100010100000101000"));
  EXPECT_TRUE(SegGetExpHeader(&segment) == STCString("10101010101010101010101010101010"));
  // A parameter set later replaces the default header, and the getter strips the parentheses and
  // quotes.
  segment.SetParameter(SegFramingBytesS, STCString("(\"0101\")"));
  EXPECT_TRUE(SegGetFramingBytes(&segment) == STCString("0101"));
  // The default headers come from SegInitSFI5 and not from the getter, so a segment without that
  // call has an empty one.
  STSegment plain;
  EXPECT_TRUE(SegGetExpHeader(&plain).empty());
}

// The result is the number of bits needed to number the states: 2 states take 1 bit, 3 take 2, 16
// take 4 and 17 take 5. A single state still takes 1, and an empty coding takes 0.
TEST(SegFunctions, CodingBitsFollowTheNumberOfStates) {
  struct Case {
    const char* coding;
    unsigned int bits;
  } cases[] = {{"", 0}, {"0", 1}, {SegCoding01, 1}, {SegCoding0x1, 2}, {SegCoding0_X1, 2},
               {UploadSegCoding0K1R, 2}, {"01z lhx", 3}, {"0123456789abcdef", 4}, {"0123456789abcdefg", 5}};
  for (const Case& c : cases) {
    STSegment segment;
    segment.SetCoding(c.coding);
    EXPECT_EQ(segment.GetCoding_bitsUsed(), c.bits) << c.coding;
  }
}
