// synctemplates_test.cpp - the synchronised block templates of the R2396a and R231xa
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "rigmodel/sequences/datasequencergeneration.h"

namespace {

DataBlockSettings SyncBlock(int type, uint32_t length, uint32_t latency) {
  DataBlockSettings b;
  b.name = "SYNC";
  b.number = 1;
  b.syncType = type;
  b.participation = 1;
  b.firstGenerator = 1;
  b.length = length;
  b.syncLatency = latency;
  b.startAddress = 16;
  b.labelInstruction = 1;
  b.trigger = 1;
  return b;
}

template <typename Generator>
int Build(Generator& gen, const DataBlockSettings& block) {
  int reported = 0;
  gen.BeginBlock();
  gen.AddBlock(block, reported);
  gen.LinkBlock(block.name, 0);
  return reported;
}

std::string Golden(const char* name) {
  std::ifstream file(std::string(VYR_SEQUENCE_GOLDEN_DIR) + "/" + name, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

std::string Dump(const SequenceGeneration& gen) {
  std::string text;
  gen.DumpInputConditions(text);
  return text;
}

// Whether some transition of the program asserts UPINTERRUPT (bit 63 low).
bool Interrupts(const SequenceGeneration& gen) {
  for (int n = 0; n < gen.StateCount(); ++n)
    for (const auto& t : gen.State(n).transitions)
      if (t->output.Defines(63) && !t->output.Bit(63)) return true;
  return false;
}

TEST(SyncTemplates, TemplateAMatchesItsGoldenDump) {
  R2396aSequenceGeneration gen;
  gen.StartProgram(1, 1);
  DataBlockSettings block = SyncBlock(1, 1, 10);
  EXPECT_EQ(Build(gen, block), 3);  // A2
  EXPECT_EQ(gen.StateCount(), 9);
  // A block length of 1 counts as 2: A1 loads 0x100000 into Lctr and holds Actr.
  const SeqTransition& a1 = *gen.State(2).transitions[1];
  EXPECT_EQ(a1.output.Field(32, 21), 0x100000u);
  EXPECT_FALSE(gen.State(2).transitions[0]->output.Bit(54));
  EXPECT_EQ(Dump(gen), Golden("template_a_r2396a.txt"));
}

TEST(SyncTemplates, TemplateBMatchesItsGoldenDump) {
  R231xaSequenceGeneration gen;
  gen.StartProgram(0, 1);
  DataBlockSettings block = SyncBlock(2, 64, 10);
  block.select[0] = 1;
  block.syncOrPrbs = 1;
  EXPECT_EQ(Build(gen, block), 3);  // B2
  EXPECT_EQ(gen.StateCount(), 9);
  EXPECT_EQ(Dump(gen), Golden("template_b_r231xa.txt"));
}

TEST(SyncTemplates, TemplateCHasItsSecondLeadInWhereNeeded) {
  struct Case {
    bool r231xa;
    int factor;
    int states;
  } cases[] = {{false, 1, 15}, {false, 2, 16}, {true, 1, 16}};
  for (const Case& c : cases) {
    R2396aSequenceGeneration r2396a;
    R231xaSequenceGeneration r231xa;
    DataSequencerGeneration& gen = c.r231xa ? static_cast<DataSequencerGeneration&>(r231xa)
                                            : static_cast<DataSequencerGeneration&>(r2396a);
    if (c.r231xa)
      r231xa.StartProgram(0, 1);
    else
      r2396a.StartProgram(1, 1);
    DataBlockSettings block = SyncBlock(3, 200, 10);
    block.wordFactor = c.factor;
    block.dataSource = 2;
    EXPECT_EQ(Build(gen, block), 3);
    EXPECT_EQ(gen.StateCount() - 2, c.states);
  }
}

TEST(SyncTemplates, TemplateCSearchLengthAndGoldenDump) {
  struct Case {
    uint32_t n;
    uint32_t w1;
  } cases[] = {{200, 80}, {50, 30}};
  for (const Case& c : cases) {
    R2396aSequenceGeneration gen;
    gen.StartProgram(1, 1);
    Build(gen, SyncBlock(3, c.n, 10));
    // C7 (state 8) on LD and code 2 loads Lctr for W1 words.
    const SeqTransition& toC8 = *gen.State(8).transitions[5];
    EXPECT_EQ(toC8.target->number, 9);
    EXPECT_EQ(toC8.output.Field(32, 21), 0x100002u - c.w1) << c.n;
    if (c.n == 200) {
      EXPECT_EQ(Dump(gen), Golden("template_c_r2396a.txt"));
    }
  }
}

TEST(SyncTemplates, TemplateDPlaysAfterThePreDelay) {
  R2396aSequenceGeneration gen;
  gen.StartProgram(1, 1);
  DataBlockSettings block = SyncBlock(4, 100, 10);
  block.preDelay[0] = 3;
  block.preDelay[1] = 7;
  EXPECT_EQ(Build(gen, block), 0);
  ASSERT_EQ(gen.StateCount(), 4);  // E1 2, E0 3
  const SeqTransition& entry = *gen.State(1).transitions[0];
  EXPECT_EQ(entry.target->number, 3);
  EXPECT_EQ(entry.output.Field(32, 21), 0x100002u - 7);
  EXPECT_EQ(gen.State(3).transitions[1]->output.Field(32, 21), 0x100002u - 93);
  EXPECT_EQ(Dump(gen), Golden("template_d_r2396a.txt"));
}

TEST(SyncTemplates, OnlyTheFirstGeneratorInterruptsTheHost) {
  for (int type : {1, 2, 3}) {
    for (int first : {0, 1}) {
      R2396aSequenceGeneration gen;
      gen.StartProgram(1, 1);
      DataBlockSettings block = SyncBlock(type, 64, 10);
      block.firstGenerator = first;
      Build(gen, block);
      EXPECT_EQ(Interrupts(gen), first == 1) << type;
    }
  }
}

}  // namespace
