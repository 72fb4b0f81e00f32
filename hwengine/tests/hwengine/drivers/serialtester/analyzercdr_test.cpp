// analyzercdr_test.cpp - the CDR range list read from the analyzer front end at link time
#include "hwengine/drivers/analyzercdr.h"

#include <cstdint>
#include <vector>

#include "../../driverfixture.h"
#include "../../networkfixture.h"
#include "hwengine/objectmodel/factoryregistry.h"

namespace {

using modulebus::RegisterWrite;
using Bytes = std::vector<std::uint8_t>;
using Ranges = std::vector<std::pair<double, double>>;

constexpr std::uint32_t kListBlock = 0x40010E25;
// Top taken when register 272 reads 0. The ranges are compared exactly as doubles, so the float
// rounding has to be repeated here: 1.35e10 is no multiple of the float step of 1024 at this size
// and becomes 13500000256.
const double kTop = static_cast<float>(1 / 7.407407407407407e-11);
const Ranges kDefault = {{2.115e9, 3.21e9}, {4.23e9, 6.42e9}, {9.9e9, 1.09e10}};

// A range block: 22 bytes of head, the count of values, then each float big-endian.
Bytes Block(int count, const std::vector<float>& values) {
  // The count sits in bytes 22 and 23, high byte first, so -2 goes out as FF FE and a block of 24
  // zero bytes reads as a count of 0. It counts single values, two for each range, and need not
  // match the values that follow.
  Bytes bytes(22, 0);
  bytes.push_back(static_cast<std::uint8_t>((count >> 8) & 0xFF));
  bytes.push_back(static_cast<std::uint8_t>(count & 0xFF));
  for (float value : values) {
    const std::uint32_t word = Bits(value);
    for (int shift = 24; shift >= 0; shift -= 8)
      bytes.push_back(static_cast<std::uint8_t>(word >> shift));
  }
  return bytes;
}

class AnalyzerCdr : public NetworkFixture {
protected:
  // Prepares the block and the top before linking. The log is cleared last, so Writes() afterwards
  // holds what Link itself did.
  ExState LinkWith(const Bytes& block, float highest) {
    AnswerBlock(module, 402, kListBlock, block);
    module.SetRegister(272, Bits(highest));
    bus.ClearLog();
    return cdr->Link(conditions);
  }
  Ranges Read() const {
    Ranges ranges;
    for (const CdrRange& range : cdr->GetRanges()) ranges.emplace_back(range.low, range.high);
    EXPECT_EQ(cdr->GetRangeCount(), ranges.size());
    return ranges;
  }

  // Must be declared before `cdr`, whose initializer anchors the property at this pin.
  Pin* pin = AddPin("IN", 1);
  RdPropAnalyzerCDR* cdr = static_cast<RdPropAnalyzerCDR*>(
      Anchor(new RdPropAnalyzerCDR("S2349_CDR_RANGE", DIuintT, nullptr, "", 0, 0x1000), {pin}));
};

// One property is linked again for each case, so a fallback must also replace the list left by the
// case before. With a top of 13.5 GHz the pair 14..15 GHz starts above it and is dropped, while
// 9..14 GHz starts below it and has its high edge lowered. One bad pair discards the whole list,
// including the good 2..3 GHz pair before it.
TEST_F(AnalyzerCdr, TheListIsCutAtTheHighestFrequencyOrFallsBackToTheStandardRanges) {
  const float f2 = 2e9f, f3 = 3e9f, f9 = 9e9f, f14 = 14e9f, f15 = 15e9f;
  struct Case {
    const char* name;
    Bytes block;
    float highest;  // 0: the module gives none
    Ranges expected;
  } const cases[] = {
      {"range above the top ends the list", Block(4, {f2, f3, f14, f15}), 0.0f, {{f2, f3}}},
      {"high edge lowered to the top", Block(4, {f2, f3, f9, f14}), 0.0f, {{f2, f3}, {f9, kTop}}},
      {"the module's own top", Block(4, {f2, f3, f9, f14}), 1e10f, {{f2, f3}, {f9, 1e10f}}},
      {"reversed pair", Block(4, {f2, f3, f3, f2}), 0.0f, kDefault},
      {"equal edges", Block(2, {f2, f2}), 0.0f, kDefault},
      {"odd count", Block(3, {f2, f3, f9}), 0.0f, kDefault},
      {"negative count", Block(-2, {f2, f3}), 0.0f, kDefault},
      {"pairs beyond the block", Block(4, {f2, f3}), 0.0f, kDefault},
      {"no list in the block", Bytes(24, 0), 0.0f, kDefault},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LinkWith(c.block, c.highest), 0) << c.name;
    EXPECT_EQ(Read(), c.expected) << c.name;
  }
}

// The whole sequence is compared, so an extra, missing or reordered write fails the test.
TEST_F(AnalyzerCdr, OnlineTheLinkSelectsThePinThenReadsTheListAndTheTop) {
  ASSERT_EQ(LinkWith(Block(2, {2e9f, 3e9f}), 0.0f), 0);
  EXPECT_EQ(Writes(), (std::vector<RegisterWrite>{{127, 1}, {402, kListBlock}, {32, 4},
                                                  {400, 12}, {32, 4}}));
}

// The module still has a 2..3 GHz list ready, so finding the standard ranges shows that it was not
// used.
TEST_F(AnalyzerCdr, OfflineTheStandardRangesStandWithoutAnyAccess) {
  instrument.SetIoPathToken(IoPathOffline, 1);
  EXPECT_EQ(LinkWith(Block(2, {2e9f, 3e9f}), 0.0f), 0);
  EXPECT_TRUE(Writes().empty());
  EXPECT_EQ(Read(), kDefault);
}

TEST_F(AnalyzerCdr, AFailedReadLeavesTheStandardRangesAndFailsTheLink) {
  bus.FailNext(modulebus::Op::ReadBlock, "bus fault", 10);
  EXPECT_EQ(LinkWith(Block(2, {2e9f, 3e9f}), 0.0f), 2);
  EXPECT_FALSE(ConditionTokens().empty());
  EXPECT_EQ(Read(), kDefault);
}

TEST_F(AnalyzerCdr, TheRowFactoryMakesTheProperty) {
  PropertyFactory factory = FactoryRegistry::Global().FindProperty("RdPropAnalyzerCDR");
  ASSERT_NE(factory, nullptr);
  Property* made = factory("S2349_CDR_RANGE", DIuintT, nullptr, "", 0, 0x1000);
  EXPECT_NE(dynamic_cast<RdPropAnalyzerCDR*>(made), nullptr);
  // The property was not anchored to a pin, so the test still owns it.
  delete made;
}

}  // namespace
