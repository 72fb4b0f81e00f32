// ppserver_test.cpp - post processing through the firmware server program: the analyzer captures
// the frames the Generation page wrote, from the server's capture file, with listed bits flipped
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "../captureserver.h"
#include "../errorqueue.h"
#include "../generation/genpagefixture.h"
#include "capturefixture.h"
#include "framegen/pppage.h"
#include "mfclite/cpropertysheet.h"

namespace {

// The analyzer connectors of the XAUI port's terminals, lane 0 first.
const char* const kLaneConnectors[4] = {"0103001", "0103002", "0104001", "0104002"};

class PostProcessingServerTest : public GenPageTest {
protected:
  void TearDown() override {
    ppSheet.DestroyWindow();
    if (app.session != 0) qx38655_close(app.session);
    app.session = 0;
    server.reset();
    GenPageTest::TearDown();
  }

  // Three frames of PRBS 7 of the length, written "To File" on XAUI or 10G (without the patch).
  std::string WriteFrames(bool xaui, int length) {
    if (xaui) Click(genpage::kOutputXaui);
    Choose(genpage::kPayload, 4);
    Type(genpage::kDataLength, std::to_string(length));
    Click(genpage::kMultiple);
    Type(genpage::kFrameCount, "3");
    if (!xaui && Checked(genpage::kPatchScrambler)) Click(genpage::kPatchScrambler);
    return ToFile("frames");
  }
  // The capture file's lines for the frames: on XAUI one lane per terminal's connector.
  static std::string CaptureOf(const std::string& file, bool xaui) {
    std::string capture = "segment " + file + "\n";
    for (int lane = 0; xaui && lane < 4; ++lane)
      capture += "terminal " + std::string(kLaneConnectors[lane]) + " " + std::to_string(lane) + "\n";
    return capture;
  }

  // The server with the capture file's lines; the analyzer system selected, in capture mode
  // with a sequence of its own, and the data port the capture is read from (four terminals for
  // XAUI, else one) as the connection page finds it.
  void StartServer(const std::string& capture, bool xaui) {
    server = std::make_unique<CaptureServer>(serverFolder, capture);
    ASSERT_TRUE(server->Running()) << server->Output();
    ASSERT_EQ(qx38655_init("VXI0::0::INSTR", 0, 0, &app.session), 0);
    ASSERT_EQ(qx38655_systemSelect(app.session, "DEMO", "KESS"), 0) << DrainErrors(app.session);
    Call(xaui ? ":SGEN:PDAT:APP \"OUTPUT_PORT\",4,\"XAUI\"" : ":SGEN:PDAT:APP \"OUTPUT_PORT\",1,\"TENG\"");
    for (int terminal = 1; terminal <= (xaui ? 4 : 1); ++terminal)
      Call(":SGEN:CONN:PDAT1:TERM" + std::to_string(terminal) + " (@" + kLaneConnectors[terminal - 1] + ")");
    Call(":SGEN:GLOB:CONF:CAPT");
    Call(":SGEN:GLOB:SEQ (3.0,\"\",(BLOCK,0,1024,0,\"00\",(),PAUSE,0,0))");
    app.connected = true;
    app.ports.assign(1, PortEntry{});
    app.ports[0].port = 1;
    app.ports[0].kind = xaui ? 4 : 1;
    (xaui ? app.xauiAvailable : app.tenGAvailable) = true;
    (xaui ? app.xauiPort : app.tenGPort) = 0;
    ASSERT_TRUE(ppSheet.Create());
    pp.capturePollMs = 1;
  }
  void Call(const std::string& command) {
    char answer[256] = "";
    EXPECT_EQ(qx38655_call_Q(app.session, command.c_str(), sizeof answer, answer), 0)
        << command << ": " << DrainErrors(app.session);
  }
  std::string Field(int id) { return pp.GetDlgItemText(id); }
  void Series(int button, int n) {
    SendCommand(pp, pppage::kMultiple);
    SendCommand(pp, button);
    pp.SetDlgItemText(pppage::kN, std::to_string(n));
    SendCommand(pp, pppage::kStart);
  }

  TempFolder serverFolder{"ppserver"};
  std::unique_ptr<CaptureServer> server;
  CFramegenPPTPage pp{app};
  mfclite::CPropertySheet ppSheet{"10G Ethernet Tool", {&pp}};
};

// XAUI or 10G, and the frames' data length.
class OwnFramesTest : public PostProcessingServerTest, public testing::WithParamInterface<std::tuple<bool, int>> {};

// The generator's own frames, captured over and over, count as frames and bits without errors.
TEST_P(OwnFramesTest, CountWithoutErrors) {
  const auto [xaui, length] = GetParam();
  const std::string file = WriteFrames(xaui, length);
  ASSERT_NO_FATAL_FAILURE(StartServer(CaptureOf(file, xaui), xaui));
  EXPECT_TRUE(pp.RunPostProcessing(true));
  EXPECT_TRUE(recorder.boxes.empty()) << recorder.boxes.front().text;
  EXPECT_EQ(pp.count, 1);
  if (xaui) {
    const XauiCounters& x = pp.checker.xaui;
    // A capture of 262144 bits a lane holds many loops of three frames.
    EXPECT_GE(x.frames, length == 46 ? 30 : 10);
    EXPECT_EQ(x.crcErrors, 0);
    EXPECT_EQ(x.frameBits, x.frames * (8 + 14 + length + 4) * 10);
    EXPECT_EQ(pp.xauiTotalBits, x.frameBits + x.idleBits);
    for (int lane = 0; lane < 4; ++lane) {
      EXPECT_EQ(x.laneErrors[lane], 0) << lane;
      EXPECT_EQ(Field(pppage::kXauiLaneRates[lane]), "0.0000") << lane;
    }
    EXPECT_EQ(Field(pppage::kXauiFrames), std::to_string(int(x.frames)));
  } else {
    const TenGCounters& t = pp.checker.tenG;
    EXPECT_GE(t.frames, length == 46 ? 15 : 10);
    EXPECT_EQ(t.crcErrors, 0);
    EXPECT_EQ(t.bitErrors, 0);
    EXPECT_EQ(t.blockErrors, 0);
    EXPECT_EQ(pp.tenGTotalBits, t.frameBits + t.idleBits);
    EXPECT_EQ(Field(pppage::kTenGRate), "0.0000");
    EXPECT_EQ(Field(pppage::kTenGFrames), std::to_string(int(t.frames)));
  }
}

INSTANTIATE_TEST_SUITE_P(XauiAnd10G, OwnFramesTest,
                         testing::Combine(testing::Bool(), testing::Values(46, 1500)));

// Bits flipped on one lane count on that lane only, its rate being its errors over a quarter of
// the bits; "Until Error" ends after that first capture.
TEST_F(PostProcessingServerTest, FlippedBitsCountOnTheirLaneOnly) {
  const std::string file = WriteFrames(true, 1500);
  const LoopedRun run = MakeRun(app);
  const int loop = int(run.lanes[0].size());
  // In the second loop, inside the payloads of the two frames that count (the third is the one
  // the generator adjusts).
  const std::string flips = std::to_string(loop + run.frameStarts[0] + 2000) + "," +
                            std::to_string(loop + run.frameStarts[1] + 2000) + "," +
                            std::to_string(loop + run.frameStarts[1] + 2501);
  ASSERT_NO_FATAL_FAILURE(StartServer(CaptureOf(file, true) + "flip " + flips + " 2\n", true));
  EXPECT_FALSE(pp.RunPostProcessing(true));
  EXPECT_TRUE(recorder.boxes.empty()) << recorder.boxes.front().text;
  const XauiCounters& x = pp.checker.xaui;
  EXPECT_GE(x.laneErrors[2], 3);
  EXPECT_EQ(x.laneErrors[0] + x.laneErrors[1] + x.laneErrors[3], 0);
  EXPECT_DOUBLE_EQ(pp.laneRates[2], x.laneErrors[2] / (pp.xauiTotalBits * 0.25));
  EXPECT_EQ(Field(pppage::kXauiLaneErrors[2]), std::to_string(int(x.laneErrors[2])));
  EXPECT_EQ(Field(pppage::kXauiLaneRates[0]), "0.0000");

  Series(pppage::kUntilError, 1);
  EXPECT_EQ(pp.count, 1);
  EXPECT_EQ(x.laneErrors[0] + x.laneErrors[1] + x.laneErrors[3], 0);
}

// Each measurement of a series starts the analyzer afresh and waits for the capture to finish;
// the counters add up.
TEST_F(PostProcessingServerTest, ForNTimesCapturesEveryTimeAndSums) {
  const std::string file = WriteFrames(true, 46);
  ASSERT_NO_FATAL_FAILURE(StartServer(CaptureOf(file, true), true));
  ASSERT_TRUE(pp.RunPostProcessing(true));
  const double once = pp.checker.xaui.frames;
  Series(pppage::kNTimes, 3);
  EXPECT_TRUE(recorder.boxes.empty()) << recorder.boxes.front().text;
  EXPECT_EQ(pp.count, 3);
  EXPECT_EQ(pp.checker.xaui.frames, 3 * once);
  EXPECT_EQ(pp.checker.xaui.laneErrors[0], 0);
}

}  // namespace
