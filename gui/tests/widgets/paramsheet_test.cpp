// paramsheet_test.cpp - the lines of the parameter sheet of each segment type and subtype, and
// the properties record's defaults
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panelcore/smallrecords.h"
#include "segments/editor/paramedit.h"
#include "segments/segmentproperties.h"

namespace {

// The value under a label; empty when the label is not there.
std::string ValueOf(const std::vector<ParamSheetLine>& lines, const char* label) {
  for (std::size_t i = 0; i + 1 < lines.size(); ++i)
    if (lines[i].kind == ParamSheetLine::Kind::Label && lines[i].text == label) return lines[i + 1].text;
  return {};
}

TEST(ParamSheet, SubTypeTextsPerTypeAndSubType) {
  struct Case {
    unsigned long kind, subType, errors, density;
    const char* text;
  };
  const Case cases[] = {
      {SEGMENT_PRWS, PRXS_DENSITY, 0, DENSITY_7_8, "PRWS with variable mark density of 7/8"},
      {SEGMENT_PRBS, PRXS_DENSITY, 0, DENSITY_1_8, "PRBS with variable mark density of 1/8"},
      {SEGMENT_PRBS, PRXS_DENSITY, 0, 9, "PRBS with variable mark density of unknown"},
      {SEGMENT_SFI5, PRXS_PURE, 0, 3, "Pure PRWS"},
      {SEGMENT_PRBS, PRXS_PURE, 0, 3, "Pure PRBS"},
      {SEGMENT_PRBS, PRXS_ERRORED, 12, 3, "PRBS with 12 inserted errors"},
      {SEGMENT_PRBS, PRXS_EXTENDED_ZERO, 0, 3, "unknown"},
  };
  for (const Case& c : cases) {
    SegmentProperties p;
    p.mKind = c.kind;
    p.mPrxsSubType = c.subType;
    p.mErrors = c.errors;
    p.mDensity = c.density;
    EXPECT_EQ(c.text, ValueOf(ParamSheetLines(p), "SubType:")) << c.kind << " " << c.subType;
  }
}

TEST(ParamSheet, LinesOfMemoryGeneratedAndUnknownTypes) {
  using K = ParamSheetLine::Kind;
  using Lines = std::vector<ParamSheetLine>;
  SegmentProperties memory;
  EXPECT_EQ((Lines{{K::Label, "Type:"}, {K::Value, "MEMORY"}, {K::Description, "Pattern Data"},
                   {K::Label, "Coding:"}, {K::Value, "01"}, {K::Label, "Width:"}, {K::Value, "8"},
                   {K::Label, "Length:"}, {K::Value, "80"}}),
            ParamSheetLines(memory));
  SegmentProperties prws;
  prws.mKind = SEGMENT_PRWS;
  prws.mLogic = PRXS_INVERTED;
  EXPECT_EQ((Lines{{K::Label, "Type:"}, {K::Value, "PRWS"}, {K::Description, "Pseudo Random Word Stream"},
                   {K::Label, "Polynom:"}, {K::Value, "2^15-1"}, {K::Label, "Logic:"}, {K::Value, "Inverted"},
                   {K::Label, "SubType:"}, {K::Value, "Pure PRWS"}}),
            ParamSheetLines(prws));
  SegmentProperties odd;
  odd.mKind = 7;
  EXPECT_EQ((Lines{{K::Label, "Type:"}, {K::Value, "unknown"}}), ParamSheetLines(odd));
  odd.mKind = SEGMENT_SFI5;
  odd.mLogic = 5;
  EXPECT_EQ("Serdes Framer Interface 5", ParamSheetLines(odd)[2].text);
  EXPECT_EQ("unknown", ValueOf(ParamSheetLines(odd), "Logic:"));
}

TEST(ParamSheet, DefaultRecordIsAnEightTraceMemorySegment) {
  const SegmentProperties p;
  EXPECT_EQ(Dstring(""), p.mName);
  EXPECT_EQ(static_cast<unsigned long>(SEGMENT_MEM), p.mKind);
  EXPECT_EQ(Dstring("01"), p.mCoding);
  EXPECT_EQ(8u, p.mWidth);
  EXPECT_EQ(80u, p.mLength);
  EXPECT_EQ(Dstring("2^15-1"), p.mPolynomial);
  EXPECT_EQ(static_cast<unsigned long>(PRXS_NORMAL), p.mLogic);
  EXPECT_EQ(static_cast<unsigned long>(PRXS_PURE), p.mPrxsSubType);
  EXPECT_EQ(0u, p.mErrors);
  EXPECT_EQ(static_cast<unsigned long>(DENSITY_1_2), p.mDensity);
  EXPECT_EQ(Dstring("F6F62828"), p.mSfi5Framing);
  EXPECT_EQ(Dstring("AAAAAAAA"), p.mSfi5ExpansionHeader);
  EXPECT_EQ(0u, p.mExpansionHeaderBinary);
}

}  // namespace
