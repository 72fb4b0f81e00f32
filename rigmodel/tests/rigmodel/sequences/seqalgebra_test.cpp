// seqalgebra_test.cpp - conditions, output words, states and their serialised form
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "basetypes/dstring.h"
#include "rigmodel/sequences/seqstate.h"

namespace {

// The reference the fast overlap test must agree with: every input vector up to `used`.
bool OverlapsByEnumeration(const InputCondition& a, const InputCondition& b) {
  for (uint32_t v = 0; v <= a.used; ++v)
    if ((v & a.care) == a.pattern && (v & b.care) == b.pattern) return true;
  return false;
}

std::string Hex(const Dstring& bytes) {
  std::string text;
  char pair[3];
  for (unsigned long i = 0; i < bytes.length(); ++i) {
    std::snprintf(pair, sizeof pair, "%02x", static_cast<unsigned char>(bytes[i]));
    text += pair;
  }
  return text;
}

TEST(InputConditionAlgebra, ComplementAndAndOverrideFollowTheirFormulas) {
  const InputCondition always = InputCondition::Always(255);
  EXPECT_EQ(always.Complement(), always);
  const InputCondition one = InputCondition::Bit(255, 0, 1);
  const InputCondition zero = InputCondition::Bit(255, 0, 0);
  EXPECT_EQ(one.Complement(), zero);
  InputCondition both = one;
  both.And(zero);  // conflicting conditions OR their values
  EXPECT_EQ(both, (InputCondition{255, 1, 1, 999}));
  InputCondition a{255, 0x0f, 0x05, 7};
  a.And(InputCondition{0xffff, 0xf0, 0x30, 999});
  EXPECT_EQ(a, (InputCondition{0xffff, 0xff, 0x35, 7}));
  InputCondition o{255, 0x0f, 0x05, 3};
  o.Override(InputCondition{255, 0x03, 0x02, 999});
  EXPECT_EQ(o, (InputCondition{255, 0x0f, 0x06, 3}));
}

TEST(InputConditionAlgebra, MergeAdjacentAndDropDiffering) {
  struct Case {
    InputCondition a, b;
    bool ok;
    InputCondition merged;
  } cases[] = {
      {{255, 0x0f, 0x05, 1}, {255, 0x0f, 0x05, 2}, true, {255, 0x0f, 0x05, 999}},
      {{255, 0x0f, 0x05, 1}, {255, 0x0f, 0x04, 2}, true, {255, 0x0e, 0x04, 999}},
      {{255, 0x0f, 0x05, 1}, {255, 0x0f, 0x06, 2}, false, {}},
      {{255, 0x0f, 0x05, 1}, {255, 0x07, 0x05, 2}, false, {}},
      {{255, 0x0f, 0x05, 1}, {511, 0x0f, 0x05, 2}, false, {}},
  };
  for (const Case& c : cases) {
    InputCondition merged;
    EXPECT_EQ(InputCondition::MergeAdjacent(c.a, c.b, merged), c.ok);
    if (c.ok) {
      EXPECT_EQ(merged, c.merged);
    }
  }
  const InputCondition fb0 = InputCondition::Field(255, 0xf0, 0x00);
  const InputCondition fb1 = InputCondition::Field(255, 0xf0, 0x10);
  EXPECT_EQ(InputCondition::DropDiffering(fb0, fb1), (InputCondition{255, 0xe0, 0, 999}));
}

TEST(InputConditionAlgebra, OverlapsAgreesWithTheEnumeration) {
  EXPECT_TRUE((InputCondition{255, 0xf0, 0x10, 999}).Overlaps({255, 0x01, 0x01, 999}));
  EXPECT_FALSE((InputCondition{255, 0xf0, 0x10, 999}).Overlaps({255, 0xf0, 0x20, 999}));
  EXPECT_FALSE((InputCondition{255, 0x100, 0x100, 999}).Overlaps({255, 0, 0, 999}));
  std::mt19937 random(17);
  const uint32_t useds[] = {255, 511, 0x7fff, 0xffff, 200, 0};
  for (int i = 0; i < 3000; ++i) {
    const uint32_t used = useds[i % 6];
    auto any = [&]() {
      const uint32_t care = random() & (i % 5 ? used : 0xffff);
      // Mostly patterns within the care mask, sometimes a stray bit.
      const uint32_t pattern = random() & (i % 7 ? care : 0xffff);
      return InputCondition{used, care, pattern, 999};
    };
    const InputCondition a = any();
    const InputCondition b = any();
    ASSERT_EQ(a.Overlaps(b), OverlapsByEnumeration(a, b))
        << std::hex << a.used << " " << a.care << " " << a.pattern << " / " << b.care << " "
        << b.pattern;
  }
}

TEST(OutputPatternAlgebra, SetInvertOverlayOrAndSerialise) {
  const OutputPattern three = OutputPattern::Set3(0xff, 0xf0, 0x0f, 0x12, 0x34, 0x5f);
  EXPECT_EQ(three.used[0], 0x0fu);
  EXPECT_EQ(three.value[0], 0x0fu);
  EXPECT_EQ(three.value[1], 0x30u);
  EXPECT_EQ(three.value[2], 0x12u);
  EXPECT_EQ(three.wordCount, 4);

  OutputPattern two = OutputPattern::Set4(1, 1, 0xf, 0x3, 1, 1, 0x5, 0x1);
  two.wordCount = 2;
  const OutputPattern inverted = two.Invert();
  EXPECT_EQ(inverted.wordCount, 2);
  EXPECT_EQ(inverted.value[0], 0x2u);
  EXPECT_EQ(inverted.value[1], 0xau);
  EXPECT_EQ(inverted.used[2] | inverted.used[3] | inverted.value[2] | inverted.value[3], 0u);

  OutputPattern base = OutputPattern::Set4(0, 0, 0, 0xff, 0, 0, 0, 0xa5);
  base.Overlay(OutputPattern::Set4(0, 0, 0, 0x0f, 0, 0, 0, 0x03));
  EXPECT_EQ(base.value[0], 0xa3u);
  EXPECT_EQ(base.used[0], 0xffu);
  base.Or(OutputPattern::Set4(0, 0, 0, 0x100, 0, 0, 0, 0x100));
  EXPECT_EQ(base.value[0], 0x1a3u);
  EXPECT_TRUE(base.Equals(base));
  OutputPattern other = base;
  other.wordCount = 2;
  EXPECT_TRUE(base.Equals(other));  // the word count is not compared

  Dstring four;
  OutputPattern::Set4(~0u, ~0u, ~0u, ~0u, 4, 3, 2, 1).SerializeValues(four);
  EXPECT_EQ(Hex(four), "00000004000000030000000200000001");
  Dstring pair;
  other.SerializeValues(pair);
  EXPECT_EQ(Hex(pair), "00000000000001a3");
}

TEST(SeqStateForm, SerialiseMergeAndDump) {
  SeqState state;
  state.number = 3;
  state.block = 1;
  state.output = OutputPattern::Set4(0, 0, 0, 0xff, 0, 0, 0, 0x7f);
  Dstring empty;
  state.Serialize(empty);
  EXPECT_EQ(Hex(empty), "00000003" "000000000000000000000000" "0000007f" "00000000");

  auto t = std::make_unique<SeqTransition>();
  t->condition = {255, 0x11, 0x01, 999};
  t->output = OutputPattern::Set4(0, 1, 0, 0, 0, 1, 0, 0);
  t->target = &state;
  t->instruction = 5;
  SeqTransition copy = *t;
  copy.condition.pattern = 0x11;
  auto merged = SeqTransition::Merge(*t, copy);
  ASSERT_TRUE(merged);
  EXPECT_EQ(merged->condition, (InputCondition{255, 0x01, 0x01, 999}));
  copy.output.value[2] = 0;
  EXPECT_FALSE(SeqTransition::Merge(*t, copy));
  state.Append(std::move(t));

  Dstring one;
  state.Serialize(one);
  EXPECT_EQ(Hex(one).substr(40), "00000001" "00000011" "00000001"
                                 "00000000000000010000000000000000");
  std::string dump;
  state.Dump(dump);
  EXPECT_EQ(dump,
            "State 3, Block 1:\n"
            "InputCondition: U,C,P = 00ff,0011,0001, Instruction = 999\n"
            "Output U,P = 00000000 00000001 00000000 00000000 , 00000000 00000001 00000000 "
            "00000000\n"
            "GOTO 3, Instruction = 5\n"
            "Output U,P = 00000000 00000000 00000000 000000ff , 00000000 00000000 00000000 "
            "0000007f\n");
}

}  // namespace
