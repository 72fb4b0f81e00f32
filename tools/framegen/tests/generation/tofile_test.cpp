// tofile_test.cpp - frames generated "To File" through the page, read back by the independent
// decoder and dissected by tshark
#include <filesystem>
#include <fstream>

#include "genpagefixture.h"

namespace {

using namespace genpage;

class ToFileTest : public GenPageTest {
protected:
  // 10G, PRBS 7, data length 46, three frames.
  void ThreeShortPrbsFrames() {
    Choose(kPayload, 4);
    Type(kDataLength, "46");
    Click(kMultiple);
    Type(kFrameCount, "3");
  }
};

TEST_F(ToFileTest, ThreeShortPrbsFramesOnTenGigabitWithoutPatch) {
  ThreeShortPrbsFrames();
  EXPECT_EQ(Text(kGap), "944");
  Click(kPatchScrambler);
  ASSERT_FALSE(Checked(kPatchScrambler));
  const std::string file = ToFile("prbs7");
  EXPECT_TRUE(recorder.boxes.empty());
  const std::string pcap = (folder / "prbs7.pcap").string();
  const std::string decoded = Decode("10g", file, pcap);
  EXPECT_NE(decoded.find("\"lines\": 25344, \"stated\": 25344"), std::string::npos) << decoded;
  EXPECT_NE(decoded.find("\"first_block_type\": \"87\""), std::string::npos) << decoded;
  EXPECT_EQ(Count(decoded, "\"terminate\": \"87\", \"idle_blocks\": 118, \"blocks\": 128"), 3) << decoded;
  // The first frame's payload starts the PRBS; the later ones run it on.
  EXPECT_EQ(Count(decoded, "\"bytes\": \"0000c6555555" "0000c6aaaaaa" "002e" "01fbe7ae"), 1) << decoded;
  EXPECT_EQ(Count(decoded, "\"preamble\": \"555555555555d5\""), 3);
  EXPECT_EQ(Dissect(pcap), "00:00:c6:55:55:55\t00:00:c6:aa:aa:aa\t46\t1\n"
                               "00:00:c6:55:55:55\t00:00:c6:aa:aa:aa\t46\t1\n"
                               "00:00:c6:55:55:55\t00:00:c6:aa:aa:aa\t46\t1\n");
  std::ifstream text(file);
  std::string first;
  std::getline(text, first);
  EXPECT_EQ(first, ":vectorVariablesDefinitions:");
}

TEST_F(ToFileTest, ThePatchSpoilsOnlyTheFirstFrameAndEndsTheStreamInZeros) {
  ThreeShortPrbsFrames();
  ASSERT_TRUE(Checked(kPatchScrambler));
  const std::string file = ToFile("patched");
  const std::string pcap = (folder / "patched.pcap").string();
  const std::string decoded = Decode("10g", file, pcap);
  EXPECT_NE(decoded.find("\"last_58_bits_zero\": true"), std::string::npos) << decoded;
  EXPECT_NE(decoded.find("\"first_block_type\": \"87\""), std::string::npos) << decoded;
  // The decoder starts at the first start block, the second frame; the first comes last.
  EXPECT_EQ(Dissect(pcap), "00:00:c6:55:55:55\t00:00:c6:aa:aa:aa\t46\t1\n"
                           "00:00:c6:55:55:55\t00:00:c6:aa:aa:aa\t46\t1\n"
                           "00:00:c6:55:55:55\t00:00:c6:aa:aa:aa\t46\t0\n");
}

TEST_F(ToFileTest, WithTheScramblerOffTheBlocksGoOutAsTheyAre) {
  Type(kDataLength, "46");
  Click(kScramblerOff);
  const std::string file = ToFile("plain");
  const std::string pcap = (folder / "plain.pcap").string();
  const std::string decoded = Decode("10g", file + " --raw", pcap);
  EXPECT_NE(decoded.find("\"terminate\": \"87\", \"idle_blocks\": 118"), std::string::npos) << decoded;
  EXPECT_EQ(Dissect(pcap), "00:00:c6:55:55:55\t00:00:c6:aa:aa:aa\t46\t1\n");
}

TEST_F(ToFileTest, LongFramesOnTenGigabitAndOnXaui) {
  const std::string tenG = ToFile("long10g");
  EXPECT_EQ(Text(kGap), "516");
  const std::string decoded10G = Decode("10g", tenG);
  EXPECT_EQ(Count(decoded10G, "\"terminate\": \"E1\""), 1) << decoded10G;
  EXPECT_NE(decoded10G.find("\"blocks\": 256"), std::string::npos) << decoded10G;

  Click(kOutputXaui);
  EXPECT_EQ(Text(kGap), "264");
  const std::string xaui = ToFile("longxaui");
  const std::string pcap = (folder / "longxaui.pcap").string();
  const std::string decoded = Decode("xaui", xaui, pcap);
  EXPECT_NE(decoded.find("\"lines\": 4480, \"stated\": 4480"), std::string::npos) << decoded;
  EXPECT_NE(decoded.find("\"errors\": []"), std::string::npos) << decoded;
  EXPECT_NE(decoded.find("\"terminate_column\": 381, \"terminate_lane\": 2, \"after_terminate\": \"K\", "
                         "\"next_column\": \"AAAA\""),
            std::string::npos)
      << decoded;
  EXPECT_NE(decoded.find("\"end_negative\": [true, true, true, true]"), std::string::npos) << decoded;
  EXPECT_EQ(Dissect(pcap), "00:00:c6:55:55:55\t00:00:c6:aa:aa:aa\t1500\t1\n");
}

// A segment file that takes nothing (a link to "/dev/full", where every write fails with
// ENOSPC) is reported, for frames on both outputs and for the test patterns.
TEST_F(ToFileTest, ASegmentFileThatCannotBeWrittenIsReported) {
  std::filesystem::create_symlink("/dev/full", folder / "full.seg");
  struct Case {
    int modePosition;
    bool xaui;
  };
  // Frames on 10G and on XAUI, the jitter pattern, the square wave, a random test pattern.
  for (const Case& c : {Case{0, false}, Case{0, true}, Case{2, false}, Case{3, false}, Case{4, false}}) {
    SCOPED_TRACE(c.modePosition);
    Choose(kMode, c.modePosition);
    if (c.xaui) Click(kOutputXaui);
    recorder.boxes.clear();
    ToFile("full");
    EXPECT_EQ(recorder.Texts(), std::vector<std::string>{"Error printing frame !"});
    if (c.xaui) Click(kOutput10G);
  }
}

}  // namespace
