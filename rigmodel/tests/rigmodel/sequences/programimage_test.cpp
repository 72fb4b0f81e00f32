// programimage_test.cpp - program images, their annotated dump and the dump file
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "clockprogram.h"
#include "dstringtexts.h"

namespace {

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

class ProgramImage : public ClockProgram {
protected:
  void SetUp() override {
    Add(Block("B1", 1, 1, 1));
    ASSERT_EQ(Finish(2, 2), 0);
    image = gen.BuildImage();
  }
  Dstring image;
};

TEST_F(ProgramImage, ClockImageHoldsTheSequencerAndFeedbackBlocks) {
  const std::string bytes = BytesOf(image);
  EXPECT_EQ(bytes.substr(0, 8), "87654322");
  EXPECT_EQ(bytes.substr(8, 4), std::string("\0\0\0\2", 4));
  EXPECT_EQ(bytes.substr(12, 8), "SEQUENCE");
  EXPECT_EQ(bytes.substr(20, 4), std::string("\0\0\0\5", 4));
  EXPECT_NE(bytes.find("FEEDBACK"), std::string::npos);
  // 5 states with 1, 2, 1, 2, 1 transitions, the feedback state with none; 4 value words.
  const size_t states = 6 * (4 + 16 + 4);
  const size_t transitions = 7 * (8 + 16);
  EXPECT_EQ(bytes.size(), 12 + 2 * 12 + states + transitions);
}

TEST_F(ProgramImage, DumpAnnotatesOnlyTheFirstBlockWithTargets) {
  std::string dump;
  gen.DumpProgram(dump, image);
  EXPECT_EQ(dump.rfind("#Sequencer RAM input definitions:\n", 0), 0u);
  EXPECT_NE(dump.find("\n# header: 87654322\n38373635 34333232\n"), std::string::npos);
  EXPECT_NE(dump.find("\n# #blocks: 2\n00000002\n"), std::string::npos);
  EXPECT_NE(dump.find("\n\t# block 0 SEQUENCE\n\t53455155 454e4345\n"), std::string::npos);
  EXPECT_NE(dump.find("\n\t# block 1 FEEDBACK\n"), std::string::npos);
  EXPECT_EQ(Count(dump, " # goto "), 7);
  EXPECT_NE(dump.find("\t\t00000001 00000001   00000000 00000102 02000000 1e000000  # goto 2\n"),
            std::string::npos);
  EXPECT_EQ(dump.find("# symbols"), std::string::npos);
  EXPECT_EQ(dump.find('\r'), std::string::npos);
}

TEST_F(ProgramImage, ShortUnknownAndSymbolImages) {
  SequenceGeneration& base = gen;
  std::string out;
  base.SequenceGeneration::DumpProgram(out, Dstring("87654322"));
  EXPECT_EQ(out, "");
  base.SequenceGeneration::DumpProgram(out, Dstring("ABCDEFGH\1\2\3\4"));
  EXPECT_EQ(out, "\n# header: ABCDEFGH\n41424344 45464748\n");
  Dstring withSymbols = image;
  AppendWord(withSymbols, 1);
  withSymbols.appendbin("_Prbs\0\0\0", 8);
  out.clear();
  base.SequenceGeneration::DumpProgram(out, withSymbols);
  EXPECT_NE(out.find("\n# symbols: 1\n00000001\n5f507262 73000000 # _Prbs"), std::string::npos);
}

TEST_F(ProgramImage, DumpFileFollowsTheEnvironment) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("seqdump_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string prefix = (dir / "prog").string();
  unsetenv("VYRKESSSEQFILE");
  gen.DumpToFile(0, 1, 0, image);
  EXPECT_TRUE(std::filesystem::is_empty(dir));
  setenv("VYRKESSSEQFILE", prefix.c_str(), 1);
  gen.DumpToFile(0, 1, 0, image);
  unsetenv("VYRKESSSEQFILE");
  std::ifstream file(prefix + "_1_2_1.txt", std::ios::binary);
  ASSERT_TRUE(file.good());
  std::stringstream content;
  content << file.rdbuf();
  std::string expected;
  gen.DumpProgram(expected, image);
  EXPECT_EQ(content.str(), expected);
  // A prefix longer than any fixed name buffer still names the whole file.
  const std::filesystem::path deep = dir / std::string(120, 'd');
  std::filesystem::create_directories(deep);
  setenv("VYRKESSSEQFILE", (deep / "prog").c_str(), 1);
  gen.DumpToFile(2, 0, 3, image);
  unsetenv("VYRKESSSEQFILE");
  EXPECT_TRUE(std::filesystem::exists(deep / "prog_3_1_4.txt"));
  std::filesystem::remove_all(dir);
}

}  // namespace
