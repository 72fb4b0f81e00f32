// segment_test.cpp - segment shape, coding, parameters and data through a save; copies; the size limit
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "settingsdb/segconstants.h"
#include "settingsdb/segfunctions.h"
#include "settingsdb/stsegment.h"
#include "settingsdbtestsupport.h"

namespace {

// 100 bytes of "a" with 0x00 at 20 and 90 and 0xFF at 99.
std::string TestBuffer() {
  // The zero bytes would cut the data short wherever it was handled as a C string, and the 0xFF in
  // the last place shows that the end arrives too.
  std::string buffer(100, 'a');
  buffer[20] = '\0';
  buffer[90] = '\0';
  buffer[99] = '\xff';
  return buffer;
}

}  // namespace

// The declared shape and the number of bytes in the stream are independent here: width 3 and
// length 100 are stored next to a buffer of 100 bytes, and neither is adjusted to the other.
TEST(Segment, ShapeCodingTypeAndDataReadBackExactly) {
  SystemDatabase base;
  STSegment* segment = nullptr;
  ASSERT_TRUE(base.db.GetObject("SEGIN", "SET1", segment, 1, 0));
  segment->SetSemantic(1);
  segment->SetWidth(3);
  segment->SetLength(100);
  segment->SetCoding("01X");
  SegSetType(segment, SegTypePrbs);
  const std::string buffer = TestBuffer();
  segment->GetByteStream().put(buffer.data(), buffer.size());
  ASSERT_EQ(base.db.SaveObject(segment, base.conditions, 1), 0);
  base.db.PassBack(segment);

  auto fresh = base.OpenAnother();
  ASSERT_TRUE(fresh->GetObject("SEGIN", "SET1", segment, 2, 0));
  EXPECT_EQ(segment->GetSemantic(), 1);
  EXPECT_EQ(segment->GetWidth(), 3u);
  EXPECT_EQ(segment->GetLength(), 100u);
  EXPECT_TRUE(segment->GetCoding() == STCString("01X"));
  // Follows from the coding that was loaded: three characters need 2 bits.
  EXPECT_EQ(segment->GetCoding_bitsUsed(), 2u);
  EXPECT_EQ(SegGetType(segment), SegTypePrbs);
  EXPECT_EQ(ReadAll(segment->GetByteStream()), buffer);
  fresh->PassBack(segment);
}

TEST(Segment, ParametersKeepTheirOrderAndKinds) {
  STSegment segment;
  segment.SetParameter("StringType", STCString("IamAString"));
  segment.SetParameter("UnsignedInteger", 1234UL);
  segment.SetParameter("Integer", 4567L);
  segment.SetParameter("Float", 123.4567f);
  segment.SetParameter("Double", 23456.4567876567);
  segment.SetParameter("Double1", 23456.4567876567);
  EXPECT_EQ(segment.RemParameter("Double1"), 0);
  // The first removal succeeded, so the name is gone and a second one reports failure with a
  // nonzero result.
  EXPECT_NE(segment.RemParameter("Double1"), 0);
  segment.SetParameter("Integer", 1L);  // replaced in place
  // An empty name is refused and must not add an entry; the count of five below depends on it.
  EXPECT_NE(segment.SetParameter("", 1L), 0);

  STCStringList names;
  segment.ListOfParaNames(names);
  // Six names were set and one removed, while setting "Integer" again added none. The check must
  // stop the test on a mismatch, because the loop indexes an array of five names.
  ASSERT_EQ(names.length(), 5u);
  const char* expected[] = {"StringType", "UnsignedInteger", "Integer", "Float", "Double"};
  const int kinds[] = {STSegment::kText, STSegment::kUnsigned, STSegment::kSigned, STSegment::kFloat,
                       STSegment::kDouble};
  for (std::size_t i = 0; i < names.length(); ++i) {
    EXPECT_TRUE(names[i] == STCString(expected[i])) << i;
    EXPECT_EQ(segment.TypeOfParameter(expected[i]), kinds[i]) << i;
  }
  EXPECT_EQ(segment.NrOfParaEntries(), 5u);
  EXPECT_EQ(segment.TypeOfParameter("Double1"), STSegment::kNoParameter);
  long value = 99;
  EXPECT_EQ(segment.GetParameter("Integer", value), 0);
  EXPECT_EQ(value, 1);
  STCString text("untouched");
  // The kinds are not converted into each other: reading a signed number as text fails and leaves
  // the caller's variable alone.
  EXPECT_NE(segment.GetParameter("Integer", text), 0);  // another kind
  EXPECT_TRUE(text == STCString("untouched"));
}

// Each part gets a value that differs from its empty state first, so a part that Clear forgot
// would show up.
TEST(Segment, ClearEmptiesEverything) {
  STSegment segment;
  segment.SetWidth(2);
  segment.SetLength(8);
  segment.SetCoding(SegCoding01);
  segment.SetSemantic(2);
  SegSetType(&segment, SegTypeMemory);
  segment.SetParameter("A", 1L);
  segment.GetByteStream().put("ab", 2);
  segment.Clear();
  EXPECT_EQ(segment.GetWidth(), 0u);
  EXPECT_EQ(segment.GetLength(), 0u);
  EXPECT_EQ(segment.GetSemantic(), 0);
  EXPECT_EQ(SegGetType(&segment), SegTypeNone);
  EXPECT_TRUE(segment.GetCoding().empty());
  EXPECT_EQ(segment.NrOfParaEntries(), 0u);
  EXPECT_EQ(segment.GetByteStream().length(), 0u);
}

TEST(Segment, SaveObjectAsOverwritesItsTargetAndLeavesTheSource) {
  SystemDatabase base;
  STSegment* target = nullptr;
  ASSERT_TRUE(base.db.GetObject("TARGET", "SET2", target, 1, 0));
  target->SetParameter("Old", 1L);
  // The temporary string lives until the end of this statement, so the pointer is valid while put
  // reads it. The 5000 bytes are far longer than the later "short", which would expose an old
  // tail.
  target->GetByteStream().put(std::string(5000, 'T').data(), 5000);
  ASSERT_EQ(base.db.SaveObject(target, base.conditions, 1), 0);
  base.db.PassBack(target);

  STSegment* source = nullptr;
  ASSERT_TRUE(base.db.GetObject("SOURCE", "", source, 1, 0));
  source->SetWidth(1);
  source->GetByteStream().put("short", 5);
  // The source has no parameters, so the target's "Old" must disappear: the copy replaces the
  // whole record and does not merge into it.
  ASSERT_EQ(base.db.SaveObjectAs("TARGET", "SET2", source, base.conditions, 1), 0);
  base.db.PassBack(source);

  EXPECT_EQ(base.db.ObjectExists("SOURCE", "", 1), 0);  // only the copy was stored
  auto fresh = base.OpenAnother();
  ASSERT_TRUE(fresh->GetObject("TARGET", "SET2", target, 2, 0));
  EXPECT_EQ(ReadAll(target->GetByteStream()), "short");
  EXPECT_EQ(target->GetWidth(), 1u);
  EXPECT_EQ(target->NrOfParaEntries(), 0u);
  // The stored copy carries the name it was saved under, not that of its source.
  EXPECT_STREQ(target->GetName().c_str(), "TARGET");
  fresh->PassBack(target);
}

// The limit applies to the declared size, width × length × bits per state / 8, as no bytes are put
// here. Sixteen states take 4 bits, so 4 × 2^31 × 4 / 8 is exactly 4 GiB and passes, while width 5
// makes 5 GiB and fails. In the last case width × length alone still just fits 64 bits; the 10
// bits for 1024 states push it over.
TEST(Segment, ASegmentBeyondTheDataLimitIsRefusedAndNotStored) {
  struct Case {
    unsigned int width;
    unsigned int length;
    std::size_t codingCharacters;
    bool stored;
  } cases[] = {
      {3, 100, 2, true},
      {4, 1u << 31, 16, true},            // exactly 4 GiB declared
      {5, 1u << 31, 16, false},           // one row more
      {3, UINT_MAX, 16, false},           // 3 × 2 GiB
      {UINT_MAX, UINT_MAX, 1024, false},  // the product does not fit 64 bits
  };
  for (const Case& c : cases) {
    // A database for each case, so that neither a stored "BIG" nor a condition from an earlier
    // case can influence the checks.
    SystemDatabase base;
    STSegment* segment = nullptr;
    ASSERT_TRUE(base.db.GetObject("BIG", "", segment, 1, 0));
    segment->SetWidth(c.width);
    segment->SetLength(c.length);
    // The coding repeats one character, and the expected sizes hold only because the characters
    // are counted, not the different ones among them.
    segment->SetCoding(STCString(std::string(c.codingCharacters, 'c').c_str()));
    const ExState state = base.db.SaveObject(segment, base.conditions, 1);
    EXPECT_EQ(state, c.stored ? 0 : 2) << c.width << " x " << c.length;
    EXPECT_EQ(HasCondition(base.conditions, kObjectTooLarge), !c.stored);
    EXPECT_EQ(base.db.ObjectExists("BIG", "", 1), c.stored ? 1 : 0);
    base.db.PassBack(segment);
  }
}
