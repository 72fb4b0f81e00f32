// ppscripted_test.cpp - the Post Processing page's measurements on a scripted server: captures
// of the generator's own runs, series, the instrument's mode, sequence and PLL, the capture wait
#include <gtest/gtest.h>

#include "../boxrecorder.h"
#include "../pagecommand.h"
#include "../scriptedsession.h"
#include "capturefixture.h"
#include "framegen/pppage.h"
#include "mfclite/cpropertysheet.h"
#include "winlite/controls.h"

namespace {

std::string Hex(const std::string& bits) {
  std::string hex;
  for (std::size_t i = 0; i < bits.size(); i += 4) {
    int digit = 0;
    for (std::size_t j = 0; j < 4; ++j) digit = digit << 1 | (i + j < bits.size() && bits[i + j] == '1');
    hex += "0123456789ABCDEF"[digit];
  }
  return hex;
}

class PostProcessingTest : public ScriptedSessionTest {
protected:
  void SetUp() override {
    ScriptedSessionTest::SetUp();
    winlite::Startup(backend);
    ASSERT_TRUE(sheet.Create());
    app.session = session;
    app.connected = true;
    app.ports.resize(1);
    app.ports[0].port = 2;
    app.tenGAvailable = true;
    app.tenGPort = 0;
    SetUpRun(app, true, 46, 3);
    run = MakeRun(app);
    server.Add(":_API:SGEN:GLOB:INIT:CONT OFF", 0, "");
    server.Add(":_API:SGEN:GLOB:INIT:CONT ON", 0, "");
    server.Add(":_API:SYST:CLI:LOCK", 0, "");
    server.Add(":_API:SYST:CLI:UNL", 0, "");
    server.Add(":_API:EDIT:SEGM:OPEN? \"Analyzer/Capture.2\"", 0, "5");
    server.Add(":_API:EDIT:SEGM5:PATT:COD?", 0, "01");
    server.Add(":_API:EDIT:SEGM5:PATT:LENG?", 0, std::to_string(kBits));
    server.Add(":_API:EDIT:SEGM5:PATT:WIDT?", 0, "1");
    server.Add(":_API:EDIT:SEGM5:CLOS", 0, "");
    page.capturePollMs = 1;
  }
  void TearDown() override {
    sheet.DestroyWindow();
    winlite::Shutdown();
    app.session = 0;  // the fixture closes it
    ScriptedSessionTest::TearDown();
  }

  // The instrument's answers (each answer stays once it is the last of its message): the
  // analyzer mode, the sequence, the PLL, the states a capture passes through, the capture's
  // existence.
  void Ready(const std::vector<std::string>& states = {"RUNN", "FIN", "OFF"}, const std::string& mode = "CAPT",
             const std::string& sequence = "(3.0,\"\",(BLOCK,0,100,0,\"00\",()))", const std::string& pll = "LOCK") {
    server.Add(":_API:SGEN:GLOB:CONF?", 0, mode);
    server.Add(":_API:SGEN:GLOB:SEQ?", 0, sequence);
    server.Add(":_API:SGEN:GLOB:PLL:STAT?", 0, pll);
    for (const std::string& state : states) server.Add(":_API:SGEN:GLOB:SYST:STAT?", 0, state);
    server.Add(":_API:EDIT:SEGM:EXIS? \"Analyzer/Capture.2\"", 0, "TRUE");
  }
  // The capture the analyzer answers next, from frame 1 on; flipped: one payload bit flipped
  // in every frame.
  void AnswerCapture(bool flipped = false) {
    std::string bits = Capture(run.lanes[0], run.frameStarts[1] - 66, kBits);
    if (flipped)
      for (std::size_t frame = 0; frame < 200; ++frame) {
        const std::size_t bit = std::size_t(66 * 4 + 20) + frame * 350 * 66 / 100;
        if (bit < bits.size()) bits[bit] = bits[bit] == '1' ? '0' : '1';
      }
    AnswerLane(0, bits);
  }
  // The lane's bits as the analyzer answers their read, in parts of 16384.
  void AnswerLane(int lane, const std::string& bits) {
    const std::string l = std::to_string(lane);
    for (std::size_t first = 0; first < bits.size(); first += 16384) {
      const std::string part = bits.substr(first, 16384);
      server.Add(":_API:EDIT:SEGM5:PATT:DATA? " + l + "," + std::to_string(first) + "," + l + "," +
                     std::to_string(first + part.size() - 1) + ",HEX",
                 0, Hex(part));
    }
  }
  void Series(int button, int n = 1) {
    SendCommand(page, pppage::kMultiple);
    SendCommand(page, button);
    page.SetDlgItemText(pppage::kN, std::to_string(n));
    SendCommand(page, pppage::kStart);
  }
  int Starts() {
    const std::string received = server.Received();
    int count = 0;
    for (std::size_t at = 0; (at = received.find("INIT:CONT ON", at)) != std::string::npos; ++at) ++count;
    return count;
  }

  static constexpr int kBits = 66 * 400;
  display::HeadlessBackend backend;
  BoxRecorder boxes;
  CFramegenApp app;
  CFramegenPPTPage page{app};
  mfclite::CPropertySheet sheet{"10G Ethernet Tool", {&page}};
  LoopedRun run;
};

TEST_F(PostProcessingTest, OneCleanMeasurement) {
  Ready();
  AnswerCapture();
  SendCommand(page, pppage::kStart);
  EXPECT_TRUE(boxes.boxes.empty()) << boxes.Texts()[0];
  EXPECT_EQ(page.count, 1);
  EXPECT_GT(page.checker.tenG.frames, 10);
  EXPECT_EQ(page.checker.tenG.bitErrors, 0);
  EXPECT_EQ(page.tenGRate, 0);
  EXPECT_EQ(page.GetDlgItemText(pppage::kTenGFrames), std::to_string(int(page.checker.tenG.frames)));
  EXPECT_EQ(page.GetDlgItemText(pppage::kTenGRate), "0.0000");
  // The capture was made afresh and the system unlocked.
  const std::string received = server.Received();
  EXPECT_LT(received.find("INIT:CONT OFF"), received.find("INIT:CONT ON"));
  EXPECT_NE(received.find(":_API:SYST:CLI:UNL"), std::string::npos);
}

TEST_F(PostProcessingTest, NTimesSumsAndUntilErrorStopsAtTheFirstBitError) {
  Ready();
  AnswerCapture();
  Series(pppage::kNTimes, 3);
  EXPECT_EQ(page.count, 3);
  EXPECT_EQ(Starts(), 3);
  const double single = page.checker.tenG.frames / 3;
  EXPECT_GT(single, 10);
  EXPECT_EQ(page.checker.tenG.frameBits, 3 * single * 8 * (22 + 46 + 4));
  // Clean, clean, then flipped bits: the series ends after the third capture.
  AnswerCapture();
  AnswerCapture(true);
  Series(pppage::kUntilError);
  EXPECT_EQ(page.count, 3);
  EXPECT_EQ(Starts(), 6);
  EXPECT_GT(page.checker.tenG.bitErrors, 0);
  EXPECT_GT(page.tenGRate, 0);
}

TEST_F(PostProcessingTest, ModeSequenceAndPllQuestions) {
  server.Add(":_API:SGEN:GLOB:CONF?", 0, "ECO");
  Ready({"OFF"}, "CAPT", "(3.0,\"\",(LOOP5,0,INF,\"00\",(BLOCK,0,100,0,\"00\",())))", "NOT SYNC");
  AnswerCapture();
  SendCommand(page, pppage::kStart);
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Check measurement mode. Required mode is Capture."});
  EXPECT_EQ(Starts(), 0);
  EXPECT_TRUE(page.checker.stop);
  boxes.boxes.clear();
  // Answered OK: asked once a series, for the first measurement only.
  Series(pppage::kNTimes, 2);
  EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"Infinite loop found. Do you want to continue anyway ?",
                                                      "PLL not locked. Do you want to continue anyway ?"}));
  EXPECT_EQ(page.count, 2);
}

// Until Break: the Break click waiting in the queue is dispatched after the first measurement.
TEST_F(PostProcessingTest, UntilBreakEndsWithTheBreakButton) {
  Ready();
  AnswerCapture();
  winlite::PostMessage(page.m_hWnd, winlite::WM_COMMAND, winlite::MAKEWPARAM(pppage::kBreak, winlite::BN_CLICKED),
                       winlite::LPARAM(page.GetDlgItem(pppage::kBreak)));
  Series(pppage::kUntilBreak);
  EXPECT_EQ(page.count, 1);
  EXPECT_TRUE(page.checker.stop);
}

// The Break button held down while the first measurement's question is read: the series' timer
// sees it pushed and the series ends without the button's release.
TEST_F(PostProcessingTest, ABreakButtonHeldDownStopsTheSeriesAtTheTimer) {
  Ready({"RUNN", "FIN", "OFF"}, "CAPT", "(3.0,\"\",(LOOP5,0,INF,\"00\",(BLOCK,0,100,0,\"00\",())))");
  AnswerCapture();
  const winlite::MessageBoxHandler recorder = winlite::SetMessageBoxHandler([&](const winlite::MessageBoxRequest&) {
    backend.Fake().Advance(pppage::kBreakTimerMs);
    return winlite::IDOK;
  });
  winlite::HWND breakButton = page.GetDlgItem(pppage::kBreak);
  winlite::SendMessage(breakButton, winlite::WM_LBUTTONDOWN, 0, winlite::MAKELPARAM(2, 2));
  Series(pppage::kNTimes, 3);
  winlite::SetMessageBoxHandler(recorder);
  winlite::SendMessage(breakButton, winlite::WM_LBUTTONUP, 0, winlite::MAKELPARAM(-5, -5));
  EXPECT_EQ(page.count, 1);
  EXPECT_EQ(Starts(), 1);
  EXPECT_TRUE(page.checker.stop);
}

TEST_F(PostProcessingTest, ACaptureThatNeverEndsStopsAtTheLimit) {
  Ready({"RUNN"});
  AnswerCapture();
  page.captureLimitMs = 50;
  Series(pppage::kUntilBreak);
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"The analyzer did not finish its capture in time."});
  EXPECT_TRUE(page.checker.stop);
  EXPECT_EQ(page.count, 0);
}

TEST_F(PostProcessingTest, NoSyncBitsAndNoSegments) {
  Ready();
  server.Add(":_API:EDIT:SEGM:EXIS? \"Analyzer/Capture.2\"", 0, "FALS");
  AnswerLane(0, std::string(kBits, '1'));
  SendCommand(page, pppage::kStart);
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Sync Bits not found or Bit Error Rate too high !"});
  EXPECT_TRUE(page.checker.stop);
  boxes.boxes.clear();
  SendCommand(page, pppage::kStart);
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"No 10Gb Ethernet segments found."});
}

// The XAUI port's four lanes read back, aligned, decoded and checked; one lane without its /A/
// column ends the measurement.
TEST_F(PostProcessingTest, XauiLanes) {
  Ready();
  app.tenGAvailable = false;
  app.xauiAvailable = true;
  app.xauiPort = 0;
  SetUpRun(app, false, 46, 3);
  const LoopedRun xaui = MakeRun(app);
  const int bits = kBits;
  for (int lane = 0; lane < 4; ++lane) {
    AnswerLane(lane, Capture(xaui.lanes[std::size_t(lane)], xaui.frameStarts[0] - 100, bits));
    if (lane == 3) AnswerLane(lane, std::string(std::size_t(bits), '0'));
  }
  SendCommand(page, pppage::kStart);
  EXPECT_TRUE(boxes.boxes.empty()) << boxes.Texts()[0];
  EXPECT_GE(page.checker.xaui.frames, 5);
  EXPECT_EQ(page.checker.xaui.crcErrors, 0);
  EXPECT_EQ(page.laneRates[0] + page.laneRates[1] + page.laneRates[2] + page.laneRates[3], 0);
  EXPECT_EQ(page.xauiTotalBits, page.checker.xaui.frameBits + page.checker.xaui.idleBits);
  EXPECT_EQ(page.count, 1);
  SendCommand(page, pppage::kStart);
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"No Frame found (Header on Lane 3)."});
  EXPECT_TRUE(page.checker.stop);
  EXPECT_EQ(page.count, 0);
  EXPECT_NE(server.Received().rfind(":_API:SYST:CLI:UNL"), std::string::npos);
}

TEST_F(PostProcessingTest, LaneRatesAreErrorsOverAQuarterOfTheBits) {
  page.checker.xaui.frameBits = 3000000;
  page.checker.xaui.idleBits = 1000000;
  page.checker.xaui.laneErrors[0] = 10;
  page.ComputeRates();
  EXPECT_EQ(page.xauiTotalBits, 4000000);
  EXPECT_DOUBLE_EQ(page.laneRates[0], 0.00001);
  EXPECT_EQ(page.laneRates[1], 0);
  page.UpdateData(false);
  EXPECT_EQ(page.GetDlgItemText(pppage::kXauiLaneRates[0]), "1.000E-05");
  EXPECT_EQ(page.GetDlgItemText(pppage::kXauiTotalBits), "4000000");
}

TEST_F(PostProcessingTest, TheControlRules) {
  Ready();
  EXPECT_EQ(page.addressLengthCheck, 1);  // set by the page's initialisation
  page.OnSetActive();
  EXPECT_TRUE(winlite::IsWindowEnabled(page.GetDlgItem(pppage::kStart)));
  EXPECT_TRUE(winlite::IsWindowEnabled(page.GetDlgItem(pppage::kTenGFrames)));
  EXPECT_FALSE(winlite::IsWindowEnabled(page.GetDlgItem(pppage::kXauiFrames)));
  EXPECT_FALSE(winlite::IsWindowEnabled(page.GetDlgItem(pppage::kNTimes)));
  SendCommand(page, pppage::kMultiple);
  EXPECT_TRUE(winlite::IsWindowEnabled(page.GetDlgItem(pppage::kNTimes)));
  EXPECT_FALSE(winlite::IsWindowEnabled(page.GetDlgItem(pppage::kN)));
  SendCommand(page, pppage::kNTimes);
  EXPECT_TRUE(winlite::IsWindowEnabled(page.GetDlgItem(pppage::kN)));
  // N outside 1 to 9999 is refused and nothing is measured.
  page.SetDlgItemText(pppage::kN, "10000");
  SendCommand(page, pppage::kStart);
  EXPECT_EQ(Starts(), 0);
  EXPECT_FALSE(boxes.boxes.empty());
  // A payload file leaves the ports' boxes unchecked: Start disabled.
  app.payloadOrder = 0;
  app.payloadKind = kPayloadFile;
  page.OnSetActive();
  EXPECT_FALSE(winlite::IsWindowEnabled(page.GetDlgItem(pppage::kStart)));
}

}  // namespace
