// scriptedtransfer_test.cpp - the failures of segment making and download that the instrument
// model cannot give, on a scripted server
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "boxrecorder.h"
#include "framegen/framegenapp.h"
#include "framegen/segmentnamedlg.h"
#include "framegen/segmenttransfer.h"
#include "scriptedsession.h"
#include "winlite/controls/combobox.h"
#include "winlite/controls.h"
#include "winlite/messages.h"
#include "winlite/testdriver.h"

namespace {

class ScriptedTransferTest : public ScriptedSessionTest {
protected:
  void SetUp() override {
    ScriptedSessionTest::SetUp();
    winlite::Startup(backend);
  }
  void TearDown() override {
    winlite::Shutdown();
    ScriptedSessionTest::TearDown();
  }
  bool ReceivedLine(const std::string& message) { return server.Received().find(message + "\n") != std::string::npos; }

  display::HeadlessBackend backend;
  BoxRecorder recorder;
};

TEST_F(ScriptedTransferTest, AXauiDownloadStopsAtTheFirstFailingLane) {
  const std::vector<std::int32_t> lane(16, '1');
  const XauiBitLanes lanes = {lane.data(), lane.data(), lane.data(), lane.data()};
  server.Add(":_API:EDIT:SEGM7:PATT:MOD:INS 0,TRAC,AFT,4", 0, "");
  server.Add(":_API:EDIT:SEGM7:PATT:LENG?", 0, "0");
  server.Add(":_API:EDIT:SEGM7:PATT:MOD:INS 0,VECT,AFT,16", 0, "");
  server.Add(":_API:EDIT:SEGM7:PATT:DATA 0,0,0,15,\"FFFF\"", 0, "");
  server.Add(":_API:EDIT:SEGM7:PATT:DATA 1,0,1,15,\"FFFF\"", 1, "");
  EXPECT_EQ(DownloadXaui(session, lanes, 16, 7, true), QX38655_INSTRUMENT_ERROR);
  EXPECT_TRUE(ReceivedLine(":_API:EDIT:SEGM7:PATT:DATA 0,0,0,15,\"FFFF\""));
  EXPECT_FALSE(ReceivedLine(":_API:EDIT:SEGM7:PATT:DATA 2,0,2,15,\"FFFF\"")) << server.Received();
}

// The segment was made but its coding refused: it is reported, closed and no handle given.
TEST_F(ScriptedTransferTest, ASegmentWhoseCodingIsRefusedIsClosedAndNoHandleGiven) {
  server.Add(":_API:MMEM:LIST? \"LocalSegments/\"", 0, "\"OLD\"");
  server.Add(":_API:MMEM:LIST? \"GlobalSegments/\"", 0, "");
  server.Add(":_API:EDIT:SEGM:EXIS? \"LocalSegments/NEW\"", 0, "FALS");
  server.Add(":_API:EDIT:SEGM:CRE? \"LocalSegments/NEW\",MEM", 0, "7");
  server.Add(":_API:EDIT:SEGM7:PATT:COD \"01\"", 1, "");
  server.Add(":_API:SYST:ERR?", 0, "-224,\"Illegal parameter value\"");
  server.Add(":_API:SYST:ERR?", 0, "0,\"No error\"");
  server.Add(":_API:EDIT:SEGM7:CLOS", 0, "");
  CFramegenApp app;
  app.session = session;
  app.ports.resize(1);
  winlite::TestDriver driver(backend);
  std::string kind = "10G";
  std::thread user([&] {
    const winlite::HWND dialog = driver.WaitForWindow("Segment Name for 10G Trace");
    driver.OnGui([&] {
      if (!dialog) return;
      winlite::HWND directories = winlite::GetDlgItem(dialog, segmentname::kDirectory);
      winlite::SendMessage(directories, winlite::CB_SETCURSEL, 1, 0);
      winlite::SendMessage(dialog, winlite::WM_COMMAND,
                           winlite::MAKEWPARAM(segmentname::kDirectory, winlite::CBN_SELCHANGE), 0);
      winlite::SetDlgItemText(dialog, segmentname::kName, "NEW");
      winlite::SendMessage(dialog, winlite::WM_COMMAND, winlite::MAKEWPARAM(winlite::IDOK, winlite::BN_CLICKED), 0);
    });
  });
  EXPECT_EQ(AskSegmentAndCreate(app, kind), 0);
  user.join();
  app.session = 0;  // the fixture closes it
  EXPECT_EQ(kind, "");
  EXPECT_EQ(recorder.Texts(), std::vector<std::string>{"Instrument error: FctName<qx38655_segmentCreate> "
                                                       "ErrCode<-224> ErrMsg<Illegal parameter value>\n"});
  EXPECT_TRUE(ReceivedLine(":_API:EDIT:SEGM7:CLOS")) << server.Received();
}

}  // namespace
