// testpatterns_test.cpp - the continuous patterns' lanes, and the seven test patterns written
// "To File" through the page: lengths, the continuous patterns' frames read by the independent
// decoder, the square wave, and the random test patterns against the decoder's own scrambler
#include <array>
#include <cstddef>
#include <fstream>
#include <sstream>
#include <string>

#include "framegen/testpatterns.h"
#include "genpagefixture.h"

namespace {

using namespace genpage;

// The vector lines of a serial segment file, joined.
std::string Bits(const std::string& file) {
  std::ifstream in(file);
  std::string line;
  std::string bits;
  bool inVectors = false;
  while (std::getline(in, line)) {
    if (line == "     {" && !inVectors) {
      inVectors = true;
      continue;
    }
    if (!inVectors) continue;
    if (line == "     }") break;
    bits += line;
  }
  return bits;
}

int ModePosition(int mode) {
  constexpr int kPositions[8] = {0, 2, 1, 3, 4, 5, 6, 7};
  return kPositions[mode];
}

// Both continuous patterns are the standard's frames: /S/, preamble and SFD, the body, and in the
// column behind it the check sequence the standard gives, which only the standard's body bytes
// produce.
TEST(PatternFrames, TheContinuousPatternsAreTheStandardsFrames) {
  struct Case {
    const PatternFrame& frame;
    int words;
    std::array<int, 4> fcs;
  };
  for (const Case& c : {Case{JitterPatternFrame(), 1512, {0xBD, 0x9F, 0x1E, 0xAB}},
                        Case{RandomPatternFrame(), 1496, {0xF8, 0x79, 0x05, 0x59}}}) {
    LaneSet lanes;
    ASSERT_EQ(BuildPatternLanes(c.frame, lanes), c.words / 4 + 4);
    const std::array<int, 8> preamble = {kStart, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0xD5};
    for (std::size_t i = 0; i < preamble.size(); ++i) EXPECT_EQ(lanes[i % 4][i / 4], preamble[i]) << i;
    const std::size_t fcsColumn = std::size_t(c.words / 4);
    for (std::size_t lane = 0; lane < 4; ++lane) {
      EXPECT_EQ(lanes[lane][fcsColumn], c.fcs[lane]) << c.words << " lane " << lane;
      EXPECT_EQ(lanes[lane][fcsColumn + 1], lane == 0 ? kTerminate : kIdle) << lane;
    }
  }
}

// Every frame of both patterns carries the CRC-32 of its bytes as the decoder recomputes it: the
// standard's BD 9F 1E AB and F8 79 05 59.
TEST_F(GenPageTest, TheContinuousPatternsAreThirtyTwoCodedFramesThatPassTheirCheckSequence) {
  struct Case {
    int mode;
    int lines;
    std::string fcs;
  };
  for (const Case& c : {Case{kModeJitterPattern, 122240, "bd9f1eab"}, Case{kModeRandomPattern, 120960, "f8790559"}}) {
    Choose(kMode, ModePosition(c.mode));
    const std::string file = ToFile("pattern" + std::to_string(c.mode));
    const std::string decoded = Decode("xaui", file);
    const std::string lines = std::to_string(c.lines);
    EXPECT_NE(decoded.find("\"lines\": " + lines + ", \"stated\": " + lines), std::string::npos) << c.mode;
    EXPECT_NE(decoded.find("\"errors\": []"), std::string::npos) << decoded.substr(0, 400);
    EXPECT_EQ(Count(decoded, "\"fcs_ok\": true"), 32) << c.mode;
    EXPECT_EQ(Count(decoded, "\"fcs_ok\": false"), 0) << c.mode;
    EXPECT_EQ(Count(decoded, "\"terminate_lane\": 0, \"after_terminate\": \"KKK\", \"next_column\": \"AAAA\""), 32);
    EXPECT_EQ(Count(decoded, c.fcs + "\"}"), 32) << c.mode;
  }
  EXPECT_TRUE(recorder.boxes.empty());
}

TEST_F(GenPageTest, TheSquareWaveOfFiveOnesAndFiveZeros) {
  Choose(kMode, ModePosition(kModeSquareWave));
  EXPECT_TRUE(winlite::IsWindowVisible(page.GetDlgItem(kSquareWave)));
  EXPECT_EQ(Text(kSquareWaveLabel), "Length of Square Wave");
  Choose(kSquareWave, 1);
  const std::string bits = Bits(ToFile("square"));
  ASSERT_EQ(bits.size(), 1280u);
  for (std::size_t i = 0; i < bits.size(); i += 10) ASSERT_EQ(bits.substr(i, 10), "1111100000") << i;
}

TEST_F(GenPageTest, TheRandomTestPatternsAreTheStandardsFromTheirSeeds) {
  std::string first;
  for (int mode = 4; mode <= 7; ++mode) {
    Choose(kMode, ModePosition(mode));
    const std::string file = ToFile("random" + std::to_string(mode));
    const std::string bits = Bits(file);
    EXPECT_EQ(bits.size(), 16896u) << mode;
    const std::string expected = Run("/usr/bin/python3 " + VyrBuildTreePath("tools/ethcheck.py") + " pattern " +
                                     std::to_string(mode));
    EXPECT_EQ(bits + "\n", expected) << mode;
    if (mode == 4) {
      first = bits;
    } else if (mode == 7) {
      EXPECT_EQ(bits, first);
    }
  }
}

TEST_F(GenPageTest, ACancelledFileDialogWritesNoPattern) {
  Choose(kMode, ModePosition(kModeSquareWave));
  AnswerFiles("");
  Click(kToFile);
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
  EXPECT_TRUE(recorder.boxes.empty());
}

}  // namespace
