// segmentparams_test.cpp - segment type, generator parameters and whole records against the real
// firmware server, and the pool's create, open and type read
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "panelcore/smallrecords.h"
#include "segments/vyrsegmentds.h"
#include "segments/vyrsegmentpool.h"
#include "segmentserver.h"

namespace {

using SegmentParamsTest = SegmentServerTest;

// Base 0 is hexadecimal and 1 is binary, with the target given before the source. The text is
// converted in place, and the result tells whether a conversion took place. No server is needed,
// so this test does without the fixture.
TEST(SegmentConvertBase, HexadecimalAndBinaryDigitsConvertBothWays) {
  struct Case {
    long target, source;
    const char* text;
    unsigned converted;
    const char* result;
  };
  // Binary digits are taken in fours from the left and a rest is dropped: 101010101 gives AA and
  // loses its last 1, while 111 gives an empty text and still counts as converted. Equal bases, an
  // empty text and the unknown base 2 leave the text as it was and return 0.
  const Case cases[] = {{1, 0, "a5", 1, "10100101"},     {1, 0, "F0", 1, "11110000"},
                        {0, 1, "101010101", 1, "AA"},    {0, 1, "111", 1, ""},
                        {0, 0, "a5", 0, "a5"},           {1, 1, "01", 0, "01"},
                        {1, 0, "", 0, ""},               {2, 0, "a5", 0, "a5"}};
  for (const Case& c : cases) {
    Dstring text = c.text;
    EXPECT_EQ(c.converted, VyrSegmentDs::ConvertBase(c.target, c.source, text)) << c.text;
    EXPECT_STREQ(c.result, text.c_str()) << c.text;
  }
}

TEST_F(SegmentParamsTest, GeneratorParametersAreWrittenAndReadBack) {
  ConditionList conditions;
  SegmentProperties record;
  record.mName = "LocalSegments/GEN";
  record.mKind = SEGMENT_PRBS;
  unsigned editNumber = 0;
  ASSERT_EQ(0, VyrSegmentPool::Create(&record, editNumber, conditions)) << Messages(conditions);
  ASSERT_NE(0u, editNumber);
  // Create leaves the segment open under the edit number. It is saved and closed here before a
  // data source opens it by name.
  ASSERT_EQ(0, VyrSegmentPool::Save(editNumber, conditions));
  ASSERT_EQ(0, VyrSegmentPool::Close(editNumber, conditions));
  KindView view;
  ASSERT_EQ(0, VyrSegmentPool::RegisterView(record.mName, &view, conditions));
  VyrSegmentDs* ds = VyrSegmentPool::GetSegmentDsByNameAndView(record.mName, &view);
  ASSERT_EQ(0, ds->Open(conditions)) << Messages(conditions);

  ASSERT_EQ(0, ds->SetPRxSPolynom("2^7-1", conditions)) << Messages(conditions);
  ASSERT_EQ(0, ds->SetPRxSLogic(PRXS_INVERTED, conditions));
  ASSERT_EQ(0, ds->SetPRxSSubType(PRXS_EXTENDED_ONE, conditions));
  ASSERT_EQ(0, ds->SetPRxSExtendedNumber(12, conditions));
  ASSERT_EQ(0, ds->SetPRxSDensity(DENSITY_7_8, conditions));
  ASSERT_EQ(0, ds->SetPRxSErrors(3, conditions));
  ASSERT_EQ(0, ds->SetSFI5Headers("F0", 0, conditions)) << Messages(conditions);
  // Each of the seven setters tells the view once, including density and error count, which are
  // kept although the sub type is an extended one.
  EXPECT_EQ(std::vector<int>(7, SEGMENT_MOD_PARAMETERS), view.kinds);
  EXPECT_EQ(1u, ds->IsDirty());

  // The variables start with values other than the expected ones, for instance base 5 where 0 must
  // come back, so a getter that returned 0 without writing its result would be noticed.
  SegmentType type = SEGMENT_MEM;
  Dstring polynom, framing, header;
  PRxSLogic logic = PRXS_NORMAL;
  PRxSSubType subType = PRXS_PURE;
  PRxSDensity density = DENSITY_1_2;
  long number = 0, errors = 0, base = 5;
  ASSERT_EQ(0, ds->GetType(type, conditions));
  ASSERT_EQ(0, ds->GetPRxSPolynom(polynom, conditions));
  ASSERT_EQ(0, ds->GetPRxSLogic(logic, conditions));
  ASSERT_EQ(0, ds->GetPRxSSubType(subType, conditions));
  ASSERT_EQ(0, ds->GetPRxSExtendedNumber(number, conditions));
  ASSERT_EQ(0, ds->GetPRxSDensity(density, conditions));
  ASSERT_EQ(0, ds->GetPRxSErrors(errors, conditions));
  ASSERT_EQ(0, ds->GetSFI5Headers(framing, header, base, conditions)) << Messages(conditions);
  EXPECT_EQ(SEGMENT_PRBS, type);
  EXPECT_STREQ("2^7-1", polynom.c_str());
  EXPECT_EQ(PRXS_INVERTED, logic);
  EXPECT_EQ(PRXS_EXTENDED_ONE, subType);
  EXPECT_EQ(12, number);
  EXPECT_EQ(DENSITY_7_8, density);
  EXPECT_EQ(3, errors);
  EXPECT_STREQ("F0", header.c_str()) << "sent as binary digits, shown in hexadecimal";
  EXPECT_EQ(0, base);

  // The whole record in one notification.
  view.kinds.clear();
  // The kind is not set here, and the record still turns the PRBS segment into a memory one: the
  // kind reads back as 1, and the pool reports SEGMENT_MEM at the end.
  SegmentProperties memory;
  memory.mName = record.mName;
  memory.mCoding = "0 x1";
  memory.mWidth = 3;
  memory.mLength = 10;
  ASSERT_EQ(0, ds->SetProperties(&memory, conditions)) << Messages(conditions);
  EXPECT_EQ(std::vector<int>{SEGMENT_MOD_PARAMETERS}, view.kinds);
  SegmentProperties read;
  ASSERT_EQ(0, ds->GetProperties(&read, conditions)) << Messages(conditions);
  EXPECT_EQ(1ul, read.mKind);
  EXPECT_STREQ("0 x1", read.mCoding.c_str());
  EXPECT_EQ(3ul, read.mWidth);
  EXPECT_EQ(10ul, read.mLength);
  EXPECT_STREQ(record.mName.c_str(), read.mName.c_str());

  // Saved before the source is closed and released, because the pool's type read further down has
  // no open source to ask and must find the new kind in the stored segment.
  ASSERT_EQ(0, ds->Save(conditions));
  EXPECT_EQ(0u, ds->IsDirty());
  ds->Close(conditions);
  EXPECT_EQ(0, VyrSegmentPool::UnregisterView(ds, &view, conditions));
  SegmentType pooled = SEGMENT_PRBS;
  ASSERT_EQ(0, VyrSegmentPool::GetType(record.mName, pooled, conditions));
  EXPECT_EQ(SEGMENT_MEM, pooled);
}

TEST_F(SegmentParamsTest, CreateReplacesASegmentAndCleansUpWhenItsPropertiesFail) {
  ConditionList conditions;
  const Dstring name = MakeSegment("REPL", "01", 2, 4);
  SegmentProperties record;
  record.mName = name;
  // Coding, width and length all differ from the 2 x 4 segment just made under this name, so
  // anything kept from the old one would show.
  record.mCoding = "0 x1";
  record.mWidth = 5;
  record.mLength = 7;
  unsigned editNumber = 0;
  ASSERT_EQ(0, VyrSegmentPool::Create(&record, editNumber, conditions)) << Messages(conditions);
  ASSERT_EQ(0, VyrSegmentPool::Save(editNumber, conditions));
  ASSERT_EQ(0, VyrSegmentPool::Close(editNumber, conditions));
  SegmentProperties read;
  read.mName = name;
  ASSERT_EQ(0, VyrSegmentPool::Open(name, &read, editNumber, conditions)) << Messages(conditions);
  EXPECT_EQ(5ul, read.mWidth) << "the old segment was replaced";
  EXPECT_EQ(7ul, read.mLength);
  EXPECT_STREQ("0 x1", read.mCoding.c_str());
  ASSERT_EQ(0, VyrSegmentPool::Close(editNumber, conditions));

  SegmentProperties bad;
  bad.mName = "LocalSegments/BADCODING";
  // This coding is refused only once the segment has been made, so Create has to remove it again.
  bad.mCoding = "ab";
  ConditionList refused;
  EXPECT_NE(0, VyrSegmentPool::Create(&bad, editNumber, refused));
  EXPECT_NE(0u, refused.length());
  // The variable held the number from the Open above, so 0 means that a failed Create clears it
  // and leaves no number to save or close.
  EXPECT_EQ(0u, editNumber);
  unsigned exists = 1;
  ASSERT_EQ(0, VyrSegmentPool::Exists(bad.mName, exists, conditions));
  EXPECT_EQ(0u, exists) << "the half-made segment is gone";
}

}  // namespace
