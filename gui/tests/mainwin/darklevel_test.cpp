// darklevel_test.cpp - the dark-level calibration of the main window on the real firmware server
// serving a described system with two optical analyzer modules: the inputs come from the open
// system configuration window, and the answers to the method question and to the series' alert
// decide what the server receives
#include <sstream>
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "configviews/connectwin.h"
#include "mainwindowfixture.h"
#include "oikit/ndalrtw.h"
#include "oikit/ndevent.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/ndtools.h"

namespace {

constexpr int kOffered = 0x12;
constexpr int kSkipInput = 3;
constexpr int kEndOfSeries = 5;

// A clock module and two analyzer modules, each with one optical input front end.
const DemoServer::DescriptionFiles kTwoOpticalInputs = {
    {"vyrsys.txt", "SYSTEM DEMO { COMPONENTS { CLK1 ANA1 ANA2 } }\n"},
    {"vyrits.txt",
     "INSTRUMENT CLK1 = R2350B { CONNECT offline { } }\n"
     "INSTRUMENT ANA1 = R2388A { CONNECT offline { FRONTENDS_offline = { FE_R2388A } } }\n"
     "INSTRUMENT ANA2 = R2388A { CONNECT offline { FRONTENDS_offline = { FE_R2388A } } }\n"}};

const char kDarkLevelCommand[] = ":INP:OPT:DLC";
const char kTaken[] = "--> 0,";  // the log's mark of a command the server carried out
const char kMethodText[] = "at once (Yes) or one after the other (No)";
const char kSeriesText[] = "Remove the light from the optical input of clock group 1, module ";

class DarkLevelTest : public MainWindowTest {
protected:
  static void SetUpTestSuite() { StartServer(kTwoOpticalInputs); }

  void SetUp() override {
    MainWindowTest::SetUp();
    WinInfo info;
    info.SetInfo("bconnect.ConnectWin", BconnectConnectWin::LoadProc, nullptr);
    NDTools::RegisterWin(info);
    // The inputs switched to light, as the species dialog does.
    for (const char* input : {":CGR1:MOD2:CONN1:SPEC:STAT OPT", ":CGR1:MOD3:CONN1:SPEC:STAT OPT"}) {
      ConditionList conditions;
      Dstring answer;
      ASSERT_EQ(0, FrontdeskInst::Call(Cmd(input), answer, conditions)) << input;
    }
    Show();
    Poll();
    // The system configuration window, opened from its menu item, shows the modules.
    ASSERT_EQ(1, main_->NfyItemHit(402));
    NDEvent::ProcessPending();
    Poll();
    ASSERT_NE(nullptr, main_->GetModuleArea());
    ASSERT_EQ(kOffered, main_->NfyGetMenuItemState(608));
  }
  void TearDown() override {
    if (NDWin* window = NDTools::GetWinByName("bconnect.ConnectWin", nullptr, nullptr)) window->Terminate();
    NDTools::UnregisterWinByName("bconnect.ConnectWin");
    MainWindowTest::TearDown();
  }

  // The log's lines since the mark that hold a calibration command.
  std::vector<std::string> Calibrations() const {
    std::vector<std::string> lines;
    std::istringstream log(LogSinceMark());
    for (std::string line; std::getline(log, line);)
      if (line.find(kDarkLevelCommand) != std::string::npos) lines.push_back(line);
    return lines;
  }
  // The one such line, of commands that the server carried out; empty when there is not one.
  std::string OneCalibration() const {
    const std::vector<std::string> sent = Calibrations();
    EXPECT_EQ(1u, sent.size()) << LogSinceMark();
    if (sent.size() != 1) return "";
    EXPECT_NE(std::string::npos, sent[0].find(kTaken)) << sent[0];
    return sent[0];
  }
};

TEST_F(DarkLevelTest, YesSendsOneCommandListOfBothInputs) {
  alerts_.Expect(NDAlrtRequest::Kind::Confirm, kMethodText, nd_answer::kYes);
  alerts_.Expect(NDAlrtRequest::Kind::Warning, "Remove the light from all optical inputs", nd_answer::kOK);
  Mark();
  EXPECT_EQ(1, main_->NfyItemHit(608));
  EXPECT_EQ(0u, alerts_.Pending());
  const std::string sent = OneCalibration();
  EXPECT_NE(std::string::npos, sent.find(Cmd(":CGR1:MOD2:CONN1:INP:OPT:DLC;").c_str())) << sent;
  EXPECT_NE(std::string::npos, sent.find(Cmd(":CGR1:MOD3:CONN1:INP:OPT:DLC;").c_str())) << sent;
  EXPECT_EQ(0, CountInLog(":SYST:CLI:BLOC"));  // the calibration takes no firmware block
}

TEST_F(DarkLevelTest, NoAsksForEachInputInTurn) {
  // The first input calibrated, the second skipped.
  alerts_.Expect(NDAlrtRequest::Kind::Confirm, kMethodText, nd_answer::kNo);
  alerts_.Expect(NDAlrtRequest::Kind::Custom, std::string(kSeriesText) + "2, connector 1", nd_answer::kOK);
  alerts_.Expect(NDAlrtRequest::Kind::Custom, std::string(kSeriesText) + "3, connector 1", kSkipInput);
  Mark();
  EXPECT_EQ(1, main_->NfyItemHit(608));
  EXPECT_EQ(0u, alerts_.Pending());
  const std::string sent = OneCalibration();
  EXPECT_NE(std::string::npos, sent.find(Cmd(":CGR1:MOD2:CONN1:INP:OPT:DLC").c_str())) << sent;
  EXPECT_EQ(std::string::npos, sent.find("MOD3")) << sent;
}

TEST_F(DarkLevelTest, TheThirdButtonEndsTheSeriesWithNothingSent) {
  alerts_.Expect(NDAlrtRequest::Kind::Confirm, kMethodText, nd_answer::kNo);
  alerts_.Expect(NDAlrtRequest::Kind::Custom, std::string(kSeriesText) + "2, connector 1", kEndOfSeries);
  Mark();
  EXPECT_EQ(1, main_->NfyItemHit(608));
  EXPECT_EQ(0u, alerts_.Pending());  // the second input is not asked for
  EXPECT_TRUE(Calibrations().empty()) << LogSinceMark();
}

TEST_F(DarkLevelTest, CancelSendsNothing) {
  alerts_.Expect(NDAlrtRequest::Kind::Confirm, kMethodText, nd_answer::kCancel);
  Mark();
  EXPECT_EQ(1, main_->NfyItemHit(608));
  EXPECT_TRUE(Calibrations().empty()) << LogSinceMark();
}

}  // namespace
