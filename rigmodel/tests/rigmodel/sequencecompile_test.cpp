// sequencecompile_test.cpp - FORCe compiles the sequence on the demo system: texts, blocks, segments
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "conditiontokens.h"
#include "rigmodel/sequenceparser.h"
#include "rigmodel/sequences/moduleinfo.h"
#include "sequencefixture.h"
#include "settingsdb/kessdbinterface.h"

namespace {

using Strings = std::vector<std::string>;

// A data module that counts the blocks the compile registers.
class CountingInfo : public R23xxInfo {
public:
  explicit CountingInfo(int& blocks) : R23xxInfo(kKindR2318a, "0199001", 0, 98), blocks_(blocks) {}
  ExState CheckBlock(const SeqBlockFacts&, bool& participates, ConditionList&) override {
    participates = false;
    ++blocks_;
    return 0;
  }

private:
  int& blocks_;
};

std::string Block(const std::string& options, const std::string& entries, int length = 80) {
  return "(BLOCK,0," + std::to_string(length) + ",0,'00'," + options + entries + ")";
}

class SequenceCompileTest : public SequenceFixture {
protected:
  void SetUp() override {
    SequenceFixture::SetUp();
    parser->AppendModuleSet().Append(std::make_unique<CountingInfo>(blocks));
  }
  // Sets the sequence text and compiles it with FORCe HARD: the refusal's tokens, none when
  // it compiled.
  Strings Compile(const std::string& text) {
    if (Run((":_GEN:SGEN:GLOB:SEQ " + text).c_str()) != 0) return ErrorTokens("_GEN");
    if (Run(":_GEN:SGEN:GLOB:SEQ:FORC HARD") == 0) return {};
    return ErrorTokens("_GEN");
  }
  int blocks = 0;
};

TEST_F(SequenceCompileTest, SoftCompilesOnlyAChangedSequenceAndHardAlways) {
  Answer(":_GEN:SGEN:GLOB:SEQ:FORC HARD");
  EXPECT_EQ(blocks, 1) << "the default sequence has one block";
  Answer(":_GEN:SGEN:GLOB:SEQ:FORC SOFT");
  Answer(":_GEN:SGEN:GLOB:SEQ:FORC");
  EXPECT_EQ(blocks, 1) << "nothing changed: nothing compiled";
  Answer(":_GEN:SGEN:GLOB:SEQ:FORC HARD");
  EXPECT_EQ(blocks, 2);
  Answer(":_GEN:SGEN:GLOB:SEQ (3.0,'A',(SEQ," + Block("()", "") + ",'B',(LOOP5,0,INF,'00'," +
         Block("()", "") + ")))");
  Answer(":_GEN:SGEN:GLOB:SEQ:FORC SOFT");
  EXPECT_EQ(blocks, 4) << "a changed text compiles on SOFT";
}

}  // namespace
