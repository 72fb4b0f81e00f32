// download_blocks_test.cpp - S-records packed into download blocks as the module receives them
#include "flashtool_test_support.h"

#include "flashtool/download_blocks.h"

namespace flashtool_test {
namespace {

using modulebus::Op;

std::uint32_t Word(const std::vector<std::uint8_t>& data, std::size_t at) {
  return std::uint32_t{data[at]} << 24 | std::uint32_t{data[at + 1]} << 16 |
         std::uint32_t{data[at + 2]} << 8 | data[at + 3];
}

class BlocksTest : public FlashtoolTest {
protected:
  void SetUp() override {
    module = bus.AddModule({"VXI0", 8, 4095, 708, 0, 2});
    ModeA24 mode = 1;
    std::string error;
    ASSERT_TRUE(engine->OpenModule("VXI0", 8, mode, entry.record.handle, error));
    bus.ClearLog();
  }

  // Opens `text` as the entry's BIOS file.
  void UseFile(const std::string& text) {
    std::filesystem::path path = BiosFolder() / "test.xs";
    WriteFile(path, text);
    entry.record.biosFile = "test.xs";
    entry.file.reset(std::fopen(path.c_str(), "r"));
    entry.record.moreData = true;
  }

  std::vector<std::vector<std::uint8_t>> Blocks() const {
    std::vector<std::vector<std::uint8_t>> blocks;
    for (const modulebus::Call& call : module.Calls())
      if (call.op == Op::WriteComplex) {
        EXPECT_EQ(call.reg, 77u);
        EXPECT_EQ(call.value, 1u);
        blocks.push_back(call.data);
      }
    return blocks;
  }

  modulebus::SimModule module{bus, "VXI0", 8};
  flashtool::UpdateEntry entry;
  std::string error;
};

TEST_F(BlocksTest, HeaderCountsRecordsAndRoundsTheLengthUp) {
  struct Case {
    std::vector<std::size_t> packed;
    std::uint32_t length;
  };
  for (const Case& c : {Case{{20, 20, 20}, 92}, Case{{5}, 38}, Case{{7, 20}, 60}}) {
    std::string text;
    for (std::size_t size : c.packed) text += PackedRecord(size) + "\r\n";
    UseFile(text);
    bus.ClearLog();
    ASSERT_TRUE(flashtool::SendNextBlock(*engine, entry, 0, error));
    std::vector<std::vector<std::uint8_t>> blocks = Blocks();
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(Word(blocks[0], 4), c.packed.size());
    EXPECT_EQ(Word(blocks[0], 8), c.length);
    EXPECT_EQ(blocks[0].size(), c.length);
    EXPECT_FALSE(entry.record.moreData);
  }
}

TEST_F(BlocksTest, ThreeTwentyByteRecordsGiveThreeAndNinetyTwo) {
  std::string record = PackedRecord(20, 0x1234);
  UseFile("  " + record + "\n\t" + record + " " + record + "\n\n");
  ASSERT_TRUE(flashtool::SendNextBlock(*engine, entry, 0, error));
  std::vector<std::vector<std::uint8_t>> blocks = Blocks();
  ASSERT_EQ(blocks.size(), 1u);
  EXPECT_EQ(Word(blocks[0], 4), 3u);
  EXPECT_EQ(Word(blocks[0], 8), 92u);
  ASSERT_EQ(blocks[0].size(), 92u);
  // Type 1, count 18, address 12 34, then the data.
  EXPECT_EQ(std::vector<std::uint8_t>(blocks[0].begin() + 32, blocks[0].begin() + 36),
            (std::vector<std::uint8_t>{1, 18, 0x12, 0x34}));
  EXPECT_EQ(module.Calls().back().word, 0u);  // the status word of a first block
}

TEST_F(BlocksTest, OnlyBlanksSendNothing) {
  UseFile(" \n\t  \r\n");
  EXPECT_TRUE(flashtool::SendNextBlock(*engine, entry, 0, error));
  EXPECT_TRUE(Blocks().empty());
  EXPECT_FALSE(entry.record.moreData);
  EXPECT_FALSE(entry.record.failed);
}

TEST_F(BlocksTest, ABlockOfExactlyTheBudgetTakesOneMoreRecord) {
  // 234 records of 257 bytes and one of 210 make 60,348 bytes; two more follow.
  std::string text;
  for (int i = 0; i < 234; ++i) text += SRecord(3, 0, std::vector<std::uint8_t>(250, 0x5A)) + "\n";
  text += PackedRecord(210) + "\n" + PackedRecord(20) + "\n" + PackedRecord(30) + "\n";
  UseFile(text);
  ASSERT_TRUE(flashtool::SendNextBlock(*engine, entry, 0, error));
  EXPECT_TRUE(entry.record.moreData);
  ASSERT_TRUE(flashtool::SendNextBlock(*engine, entry, 2, error));
  std::vector<std::vector<std::uint8_t>> blocks = Blocks();
  ASSERT_EQ(blocks.size(), 2u);
  EXPECT_EQ(Word(blocks[0], 4), 236u);
  EXPECT_EQ(Word(blocks[0], 8), 32u + 60348u + 20u);
  EXPECT_EQ(Word(blocks[1], 4), 1u);
  EXPECT_EQ(module.Calls().back().word, 2u);
  EXPECT_FALSE(entry.record.moreData);
}

TEST_F(BlocksTest, ARecordOverOneHundredTenCharactersIsWarnedAndKept) {
  std::string record = SRecord(1, 0, std::vector<std::uint8_t>(50, 0x11)) + "7";
  ASSERT_EQ(record.size(), 111u);
  UseFile(record + "\n");
  ASSERT_TRUE(flashtool::SendNextBlock(*engine, entry, 0, error));
  EXPECT_EQ(error, "WARNING: the S-Record exceeds 110 bytes");
  EXPECT_TRUE(Logged("WARNING: the S-Record exceeds 110 bytes"));
  std::vector<std::vector<std::uint8_t>> blocks = Blocks();
  ASSERT_EQ(blocks.size(), 1u);
  EXPECT_EQ(Word(blocks[0], 4), 1u);
  EXPECT_EQ(blocks[0][33], 53u);
}

TEST_F(BlocksTest, AnOverlongTokenOrAShortRecordFailsTheModuleWithoutSending) {
  for (const std::string& bad :
       {std::string(600, 'A') + "\n" + PackedRecord(20), std::string("S1FF0000AA\n") +
                                                             PackedRecord(20)}) {
    UseFile(bad + "\n");
    entry.record.failed = false;
    bus.ClearLog();
    EXPECT_FALSE(flashtool::SendNextBlock(*engine, entry, 0, error));
    EXPECT_TRUE(entry.record.failed);
    EXPECT_FALSE(entry.record.moreData);
    EXPECT_TRUE(Blocks().empty());
    EXPECT_NE(LogText().find("\t\t" + error), std::string::npos) << error;
  }
}

TEST_F(BlocksTest, AFailedWriteFailsTheEntryAndLogsTheTextAgain) {
  UseFile(PackedRecord(20) + "\n");
  module.ScriptStatus({modulebus::kStatusOther});
  EXPECT_FALSE(flashtool::SendNextBlock(*engine, entry, 0, error));
  EXPECT_TRUE(entry.record.failed);
  EXPECT_FALSE(entry.record.moreData);
  EXPECT_EQ(error.rfind("<Write Blk A24> module operation failed:\n", 0), 0u) << error;
}

}  // namespace
}  // namespace flashtool_test
