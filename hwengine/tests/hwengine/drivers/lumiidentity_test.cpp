// lumiidentity_test.cpp - the serial tester modules' product number and BIOS message log
#include <cstdint>
#include <string>
#include <vector>

#include "../driverfixture.h"
#include "serialtestersystem.h"

namespace {

using IdBytes = std::vector<std::uint8_t>;

// An identification block of `size` bytes whose variant word at byte 24 is `variant`.
IdBytes IdentificationBlock(std::size_t size, std::uint8_t variant) {
  IdBytes block(size, 0);
  if (size > 27) block[27] = variant;
  return block;
}

// Tests fill the two blocks before calling Build(true), so that ScriptModules can hand them to the
// modules as answers. Texts are then queried by property and signal through Text.
class LumiIdentity : public SerialTesterSystem {
protected:
  std::string Text(const char* property, const char* signal) {
    DataParcel value;
    EXPECT_EQ(Get(property, signal, value), 0) << property << " " << Collected();
    // Anything but exactly one item yields "?", so the comparison fails without indexing an empty
    // parcel.
    return value.length() == 1 ? std::string(value[0].s().c_str()) : "?";
  }
  void ScriptModules() override {
    // A block left empty scripts no answer, which suits tests that do not care about the
    // identification.
    if (!generatorBlock.empty()) AnswerBlock(generator, 402, 0x40010D0F, generatorBlock);
    if (!analyzerBlock.empty()) AnswerBlock(analyzer, 402, 0x40010E18, analyzerBlock);
  }
  IdBytes generatorBlock, analyzerBlock;
};

TEST_F(LumiIdentity, OfflineTheTablesTextsAndTheOfflineLogStand) {
  Build(false);
  EXPECT_EQ(Text("PRODNO", kGeneratorPin), "FE_S2346A_LUMI");
  EXPECT_EQ(Text("PRODNO", kAnalyzerPin), "FE_S2349A_LUMI");
  EXPECT_EQ(Text("LUMI_READ_MESSAGE_LOG", kAnalyzerPin),
            "Offline-Mode: no BIOS Message-Log available");
}

TEST_F(LumiIdentity, TheVariantFlagNamesTheSisterModel) {
  // 28 bytes is the smallest block that contains the whole word at bytes 24 to 27. Variant 1 turns
  // the generator's S2346A into S2342A, and variant 2 turns the analyzer's S2349A into S2340A.
  generatorBlock = IdentificationBlock(28, 1);
  analyzerBlock = IdentificationBlock(40, 2);
  Build(true);
  EXPECT_EQ(Text("PRODNO", kGeneratorPin), "FE_S2342A_LUMI");
  EXPECT_EQ(Text("PRODNO", kAnalyzerPin), "FE_S2340A_LUMI");
}

TEST_F(LumiIdentity, ABlockThatEndsBeforeTheVariantWordKeepsTheTablesText) {
  // One block stops right before the word and the other one byte into it. The 0xFF filling keeps a
  // partial read from passing as variant 0.
  generatorBlock = IdBytes(24, 0xFF);
  analyzerBlock = IdBytes(25, 0xFF);
  Build(true);
  EXPECT_EQ(Text("PRODNO", kGeneratorPin), "FE_S2346A_LUMI");
  EXPECT_EQ(Text("PRODNO", kAnalyzerPin), "FE_S2349A_LUMI");
}

TEST_F(LumiIdentity, TheMessageLogIsReadAtEveryQuery) {
  Build(true);
  const std::string log = "BIOS 1.2 started";
  // The text starts after four leading bytes and ends at the zero byte; the 'x' behind it must not
  // appear in the result.
  IdBytes block(4, 0);
  block.insert(block.end(), log.begin(), log.end());
  block.push_back(0);
  block.push_back('x');
  AnswerBlock(analyzer, 402, 0x10002, block);
  EXPECT_EQ(Text("LUMI_READ_MESSAGE_LOG", kAnalyzerPin), log);
  // Register 127 is written with 1 ahead of any other write of the query.
  EXPECT_EQ(analyzer.Writes().front(), (modulebus::RegisterWrite{127, 1}));
  // With only the four leading bytes there is no text at all, and the query answers "0" without an
  // error.
  AnswerBlock(analyzer, 402, 0x10002, IdBytes(4, 'y'));
  EXPECT_EQ(Text("LUMI_READ_MESSAGE_LOG", kAnalyzerPin), "0");
  bus.FailNext(modulebus::Op::ReadBlock, "bus fault", 10);
  DataParcel value;
  EXPECT_EQ(Get("LUMI_READ_MESSAGE_LOG", kAnalyzerPin, value), 2);
  // A failed read still leaves one item in the parcel: the caller gets return code 2 together with
  // a readable text.
  EXPECT_STREQ(value[0].s().c_str(), "Error Occured: no BIOS Message-Log available");
}

}  // namespace
