// capturefile_test.cpp - the offline analyzers' captures taken from a file of played bits
#include "hwengine/drivers/capturefile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "hwengine/drivers/simulateddut.h"

namespace {

// A segment as the frame generator writes it: a header, one vector line per bit time, lane 3
// first, and the closing lines.
constexpr char kSegment[] =
    ":vectorVariablesDefinitions:\n\n{\n  :paraPatternVar:\n\n  {\n     :name: CAPT\n"
    "     :statePar: { {A \"01\"} }\n     :stateSet: A\n     :vectorWidth: 4\n     :vectors:\n\n"
    "     {\n"
    "0001\n0000\n0001\n0001\n0000\n0000\n0001\n0000\n"
    "0010\n0010\n0010\n0010\n0000\n0000\n0000\n0000\n"
    "     }\n     :parameters:\n\n     {\n       { _Type (MEMORY) }\n     }     # 16 lines in segment\n"
    "   }\n}          # 16 lines in block\n";

class CaptureFileTest : public testing::Test {
protected:
  void SetUp() override {
    std::string pattern = testing::TempDir() + "/capturefileXXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    Write("frames.seg", kSegment);
  }
  void TearDown() override {
    simulateddut::ClearCaptureFile();
    std::filesystem::remove_all(folder_);
  }

  std::string Write(const std::string& name, const std::string& text) {
    const std::string path = folder_ + "/" + name;
    std::ofstream(path) << text;
    return path;
  }

  // The first `bits` bits the connector captures as "0" and "1".
  static std::string Captured(unsigned long bits, const std::string& connector = "0103001") {
    std::string packed;
    EXPECT_TRUE(simulateddut::CaptureFileBits(connector, bits, packed));
    std::string text;
    for (unsigned long k = 0; k < bits; ++k) text += (packed[k / 8] >> (7 - k % 8)) & 1 ? '1' : '0';
    return text;
  }

  std::string folder_;
};

// The chosen lane's column from the chosen offset on, looped, with the listed bits inverted.
TEST_F(CaptureFileTest, AnswersTheLaneLoopedFromTheOffsetWithBitsFlipped) {
  const struct {
    const char* text;
    const char* bits;
  } cases[] = {
      {"segment frames.seg\n", "101100100000000010110010"},
      {"# lane 1 from bit 6\nsegment frames.seg\nlane 1\noffset 6\n", "001111000000000000111100"},
      {"segment frames.seg  # the frames\noffset 18\nflip 0,23\n", "010010000000001011001001"},
      {"segment frames.seg\nlane 1\nterminal 0103001 0\n", "101100100000000010110010"},
      {"segment frames.seg\nflip 1,2 0\nflip 3 1\n", "110100100000000010110010"},
  };
  for (const auto& c : cases) {
    std::string problem;
    ASSERT_TRUE(simulateddut::LoadCaptureFile(Write("capture.txt", c.text), problem)) << problem;
    EXPECT_EQ(Captured(24), c.bits) << c.text;
  }
}

// One lane per terminal: each listed connector captures its column with the flips of that
// column only; a connector not listed captures the default lane.
TEST_F(CaptureFileTest, EachListedConnectorCapturesItsOwnLane) {
  std::string problem;
  ASSERT_TRUE(simulateddut::LoadCaptureFile(Write("capture.txt",
                                                  "segment frames.seg\nterminal 0103001 0\nterminal 0103002 1\n"
                                                  "terminal 0104001 2\nlane 3\nflip 1,9 1\n"),
                                            problem))
      << problem;
  EXPECT_EQ(Captured(16, "0103001"), "1011001000000000");
  EXPECT_EQ(Captured(16, "0103002"), "0100000010110000");
  EXPECT_EQ(Captured(16, "0104001"), "0000000000000000");
  EXPECT_EQ(Captured(16, "0104002"), "0000000000000000");
}

// The connectors' synchronisation answers; a connector the file does not list has none.
TEST_F(CaptureFileTest, AnswersTheListedSynchronisationStates) {
  unsigned long state = 0;
  double delay = 0.0;
  std::string problem;
  ASSERT_TRUE(simulateddut::LoadCaptureFile(
      Write("capture.txt", "segment frames.seg\nsync 0103001 REQ -2.5e-10\nsync 0103002 FAIL 0\n"), problem))
      << problem;
  ASSERT_TRUE(simulateddut::CaptureFileSync("0103001", state, delay));
  EXPECT_EQ(state, 2u);
  EXPECT_EQ(delay, -2.5e-10);
  ASSERT_TRUE(simulateddut::CaptureFileSync("0103002", state, delay));
  EXPECT_EQ(state, 3u);
  EXPECT_FALSE(simulateddut::CaptureFileSync("0104001", state, delay));
  simulateddut::ClearCaptureFile();
  EXPECT_FALSE(simulateddut::CaptureFileSync("0103001", state, delay));
}

// A start runs as a capture: running at the first state read, finished after it, until the
// next start; each system's run apart. Without a file the run states are not answered.
TEST_F(CaptureFileTest, AStartRunsThroughRunningToFinished) {
  const int first = 0;
  const int second = 0;
  unsigned long state = 0;
  EXPECT_FALSE(simulateddut::CaptureRunState(&first, state));
  std::string problem;
  ASSERT_TRUE(simulateddut::LoadCaptureFile(Write("capture.txt", "segment frames.seg\n"), problem)) << problem;
  simulateddut::CaptureRunStarted(&first);
  simulateddut::CaptureRunStarted(&second);
  for (const unsigned long expected : {3ul, 5ul, 5ul}) {
    ASSERT_TRUE(simulateddut::CaptureRunState(&first, state));
    EXPECT_EQ(state, expected);
  }
  ASSERT_TRUE(simulateddut::CaptureRunState(&second, state));
  EXPECT_EQ(state, 3u);
  simulateddut::CaptureRunStarted(&first);
  ASSERT_TRUE(simulateddut::CaptureRunState(&first, state));
  EXPECT_EQ(state, 3u);
}

// A file that cannot be used names its line and keeps the capture as it was; without one the
// simulated device under test answers as before.
TEST_F(CaptureFileTest, ABadFileNamesItsLineAndKeepsTheCapture) {
  std::string packed;
  EXPECT_FALSE(simulateddut::CaptureFileBits("0103001", 8, packed));
  EXPECT_FALSE(simulateddut::CapturedData("0103001", 0.0, 1e-10, 8, packed));
  std::string problem;
  ASSERT_TRUE(simulateddut::LoadCaptureFile(Write("good.txt", "segment frames.seg\n"), problem)) << problem;
  Write("empty.seg", ":vectors:\n{\n}\n");
  const struct {
    const char* text;
    const char* problem;
  } cases[] = {
      {"offset 2\n", "no \"segment\" named"},
      {"segment frames.seg\nlane four\n", "line 2: \"lane\" needs a number, not \"four\""},
      {"segment frames.seg\noffset\n", "line 2: \"offset\" needs a value"},
      {"segment frames.seg\nflip 3,x\n", "line 2: \"flip\" needs bit numbers, not \"x\""},
      {"segment frames.seg\nseed 4\n", "line 2: unknown key \"seed\""},
      {"# lanes\nsegment frames.seg\nlane 4\n", "line 3: the segment has no lane 4"},
      {"segment frames.seg\nterminal 0103001 4\n", "line 2: the segment has no lane 4"},
      {"segment frames.seg\nterminal 0103001\n", "line 2: \"terminal\" needs a connector and a column"},
      {"segment frames.seg\nflip 3 x\n", "line 2: \"flip\" needs a column number, not \"x\""},
      {"segment frames.seg\nsync 0103001 OK 0\n", "line 2: \"sync\" needs a connector, NYSY"},
      {"segment frames.seg\nsync 0103001 SUCC 1e-9s\n", "line 2: \"sync\" needs a connector, NYSY"},
      {"segment missing.seg\n", "line 1: cannot read the segment "},
      {"segment empty.seg\n", "line 1: the segment "},
  };
  for (const auto& c : cases) {
    const std::string path = Write("bad.txt", c.text);
    EXPECT_FALSE(simulateddut::LoadCaptureFile(path, problem)) << c.text;
    EXPECT_EQ(problem.rfind(path + ": " + c.problem, 0), 0u) << problem;
  }
  EXPECT_FALSE(simulateddut::LoadCaptureFile(folder_ + "/none.txt", problem));
  EXPECT_EQ(problem, folder_ + "/none.txt: cannot read");
  EXPECT_EQ(Captured(8), "10110010");
  // The model's captured data answers the file's bits for any connector.
  ASSERT_TRUE(simulateddut::CapturedData("0103001", 0.0, 1e-10, 8, packed));
  EXPECT_EQ(packed, std::string(1, '\xB2'));
}

}  // namespace
