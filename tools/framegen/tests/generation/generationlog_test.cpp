// generationlog_test.cpp - the generation log's header and its echo of what was written, and
// the segment texts' form
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "../tempfolder.h"
#include "framegen/segmenttext.h"

namespace {

class GenerationLogTest : public ::testing::Test {
protected:
  std::string LogText() {
    std::fflush(log);
    std::ifstream in(folder / "generation.log");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  void TearDown() override { std::fclose(log); }

  TempFolder folder{"generationlog"};
  std::FILE* log = std::fopen((folder / "generation.log").c_str(), "w");
};

TEST_F(GenerationLogTest, TheHeaderGivesDateAndTime) {
  WriteGenerationHeader(log);
  EXPECT_TRUE(std::regex_match(LogText(), std::regex("Date:\t\t\t\t\\d\\d/\\d\\d/\\d\\d Time:\t\t\t\t\\d\\d:\\d\\d:\\d\\d\n")))
      << LogText();
}

// Four 66-bit blocks a line: sync bits, a blank, eight bytes as serialised, two blanks.
TEST_F(GenerationLogTest, TenGigabitBlocksFourALine) {
  std::vector<Block> blocks(5);
  for (Block& block : blocks) {
    block.control = 1;
    block.bytes = {0x1E, 0x01, 0, 0, 0, 0, 0, 0x80};
  }
  std::uint64_t state = 0;
  const BitStream stream = Serialize64b66b(blocks.data(), 5, false, state, false);
  LogSerialText(log, stream, true);
  const std::string block = "10 1E01000000000080  ";
  EXPECT_EQ(LogText(), "Log of generated Frame (10G):\n\n" + block + block + block + block + "\n" + block + "\n\n");
  EXPECT_EQ((block + block + block + block).size(), 84u);
}

TEST_F(GenerationLogTest, XauiSymbolsByColumnLaneZeroFirst) {
  LaneSet bits;
  const std::string groups[4] = {"0011111010", "1100000101", "0000000001", "1111111111"};
  for (int lane = 0; lane < 4; ++lane)
    for (char c : groups[lane]) bits[std::size_t(lane)].push_back(c);
  LogXauiText(log, bits, 10, true, 10);
  EXPECT_EQ(LogText(), "Log of generated Frame (XAUI):\n\n FA 305   1 3FF \n\n\n");
}

TEST_F(GenerationLogTest, TheSegmentTextsForm) {
  const std::string path = (folder / "abc.seg").string();
  SegmentFile file;
  const unsigned char bytes[] = {0xA5};
  ASSERT_EQ(WriteBitPatternText(bytes, 1, path, file, "abc", true, false), 0);
  ASSERT_EQ(WriteBitPatternText(bytes, 1, path, file, "abc", false, true), 0);
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  std::string vectors;
  for (int i = 0; i < 2; ++i)
    for (char bit : std::string("10100101")) vectors += std::string(1, bit) + "\n";
  EXPECT_EQ(text.str(), ":vectorVariablesDefinitions:\n\n{\n  :paraPatternVar:\n\n  {\n     :name: abc\n"
                        "     :statePar: { {A \"01\"} }\n     :stateSet: A\n     :base: h\n     :vectorWidth: 1\n"
                        "     :vectors:\n\n     {\n" +
                            vectors +
                            "     }\n     :parameters:\n\n     {\n       { _Type (MEMORY) }\n     }     # 16 lines in "
                            "segment\n   }\n}          # 16 lines in block\n");
  EXPECT_EQ(WriteBitPatternText(bytes, 1, "", file, "abc", true, true), -1);
  EXPECT_EQ(WriteBitPatternText(bytes, 0, path, file, "abc", true, true), -1);
  EXPECT_EQ(WriteBitPatternText(bytes, 1, (folder / "no" / "such.seg").string(), file, "x", true, true), -1);
}

}  // namespace
