// syncserver_test.cpp - the analyzer synchronisation through the firmware server program: the
// analyzer terminals' answers and sampling delays come from the server's capture file
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../boxrecorder.h"
#include "../captureserver.h"
#include "../errorqueue.h"
#include "../pagecommand.h"
#include "framegen/framegenapp.h"
#include "framegen/syncpage.h"
#include "mfclite/ccombobox.h"
#include "mfclite/cpropertysheet.h"
#include "winlite/controls.h"

namespace {

namespace sp = syncpage;

class SyncServerTest : public HeadlessTest {
protected:
  void TearDown() override {
    sheet.DestroyWindow();
    for (const std::int32_t session : setups) qx38655_close(session);
    server.reset();
    for (const char* name : {"VYRKESSBASEDIR", "VYRKESSSAMPLEDIR"}) unsetenv(name);
    HeadlessTest::TearDown();
  }

  // The server with the capture file's lines; on "DEMO" an analyzer port of the analyzer
  // connectors (all four, or the first for the serial side), on "SECOND" a generator port of
  // four generator connectors; the page shown.
  void StartServer(const std::string& capture, bool serial = false) {
    std::ofstream(folder / "bits.seg") << ":vectors:\n{\n1\n0\n}\n";
    server = std::make_unique<CaptureServer>(folder, "segment bits.seg\n" + capture);
    ASSERT_TRUE(server->Running()) << server->Output();
    // The page's installation, set after the server started from the test program's.
    setenv("VYRKESSBASEDIR", folder.Path().c_str(), 1);
    setenv("VYRKESSSAMPLEDIR", "samples", 1);
    const std::vector<std::string> lanes = {"0103001", "0103002", "0104001", "0104002"};
    Ports("DEMO", "OUTPUT_PORT", serial ? std::vector<std::string>{lanes[0]} : lanes);
    Ports("SECOND", "INPUT_PORT", {"0102001", "0102002", "0103001", "0103002"});
    ASSERT_TRUE(sheet.Create());
    page.syncPollMs = 1;
    page.startPauseMs = 0;
    app.connected = true;
    page.OnSetActive();
  }
  void Ports(const char* system, const std::string& type, const std::vector<std::string>& connectors) {
    std::int32_t session = 0;
    ASSERT_EQ(qx38655_init("VXI0::0::INSTR", 0, 0, &session), 0);
    ASSERT_EQ(qx38655_systemSelect(session, system, "KESS"), 0) << DrainErrors(session);
    char answer[256] = "";
    const std::string port = ":SGEN:PDAT:APP \"" + type + "\"," + std::to_string(connectors.size()) + ",\"DUT\"";
    EXPECT_EQ(qx38655_call_Q(session, port.c_str(), sizeof answer, answer), 0) << DrainErrors(session);
    for (std::size_t t = 0; t < connectors.size(); ++t) {
      const std::string connect = ":SGEN:CONN:PDAT1:TERM" + std::to_string(t + 1) + " (@" + connectors[t] + ")";
      EXPECT_EQ(qx38655_call_Q(session, connect.c_str(), sizeof answer, answer), 0) << DrainErrors(session);
      // The analyzer's receivers sweep their sampling delay, as a synchronising port needs.
      const std::string sweep = ":SGEN:PDAT1:TERM" + std::to_string(t + 1) + ":INP:DEL:SWE:AVA TRUE";
      if (type == "OUTPUT_PORT") {
        EXPECT_EQ(qx38655_call_Q(session, sweep.c_str(), sizeof answer, answer), 0) << DrainErrors(session);
      }
    }
    setups.push_back(session);
  }
  void Select(int combo, const std::string& name) {
    mfclite::CComboBox box(page.GetDlgItem(combo));
    box.SetCurSel(box.FindStringExact(name));
  }

  TempFolder folder{"syncserver"};
  std::unique_ptr<CaptureServer> server;
  // The sessions that set the ports up, open while the test runs: the systems keep their ports
  // while a session holds them.
  std::vector<std::int32_t> setups;
  CFramegenApp app;
  CFramegenFindEdge page{app};
  mfclite::CPropertySheet sheet{"10G Ethernet Tool", {&page}};
};

// The state of one system after the procedure: whether the segment exists and the name of its
// current setting.
std::string SystemAfter(const char* system, const std::string& segment) {
  std::int32_t session = 0;
  if (qx38655_init("VXI0::0::INSTR", 0, 0, &session) != 0) return "no session";
  char exists[16] = "";
  char setting[64] = "";
  if (qx38655_systemSelect(session, system, "KESS") != 0 ||
      qx38655_segmentExists_Q(session, segment.c_str(), sizeof exists, exists) != 0 ||
      qx38655_settingCurrentName_Q(session, sizeof setting, setting) != 0)
    exists[0] = '?';
  qx38655_close(session);
  return std::string(exists) + " " + setting;
}

// The XAUI side with a generator system, "2^7-1" inverted: both systems make the PRBS segment
// and play it, the analyzer synchronises, and each terminal shows the delay its connector found,
// or "Not Synced". The instrument takes no sampling-edge pair, so writing the first delay back
// fails, shown; the analyzer's "UNTITLED" settings came back from the temporary name.
TEST_F(SyncServerTest, XauiSideWithAGenerator) {
  ASSERT_NO_FATAL_FAILURE(StartServer("sync 0103001 SUCC 1.5e-10\nsync 0103002 REQ -2.5e-11\n"
                                      "sync 0104001 SUCC 0\nsync 0104002 FAIL 3e-10\n"));
  winlite::SendMessage(page.GetDlgItem(sp::kGeneratorEnable), winlite::BM_SETCHECK, winlite::BST_CHECKED, 0);
  Select(sp::kGeneratorName, "SECOND");
  Select(sp::kAnalyzerName, "DEMO");
  EXPECT_EQ(page.RunSync(false), sp::kSyncFailed);
  EXPECT_EQ(recorder.Texts(), std::vector<std::string>{"Error: FctName<qx38655_terminalSamplEdgeCycles> ErrMsg<The "
                                                       "instrument does not support this function>\n"});
  const char* const delays[4] = {"1.500000000e-10", "-2.500000000e-11", "0.000000000e+00", "Not Synced"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(page.GetDlgItemText(sp::kXauiDelays[i]), delays[i]) << i;
    EXPECT_EQ(page.GetDlgItemText(sp::kXauiNames[i]), "T" + std::to_string(i + 1)) << i;
  }
  EXPECT_EQ(page.GetDlgItemText(sp::kStatus), "Ready XAUI - Side!");
  EXPECT_EQ(SystemAfter("DEMO", "ETH_PRBS7INVERTED"), "TRUE TMP_XYXY_SETT_ANA");
  EXPECT_EQ(SystemAfter("SECOND", "ETH_PRBS7INVERTED").substr(0, 5), "TRUE ");
}

// The serial side, "2^31-1": the analyzer alone with its one terminal.
TEST_F(SyncServerTest, SerialSideAlone) {
  ASSERT_NO_FATAL_FAILURE(StartServer("sync 0103001 REQ -1.25e-10\n", true));
  SendCommand(page, sp::kSerialSide);
  Select(sp::kSerialAnalyzerName, "DEMO");
  EXPECT_EQ(page.RunSync(true), sp::kSyncFailed);
  EXPECT_EQ(recorder.Texts(), std::vector<std::string>{"Error: FctName<qx38655_terminalSamplEdgeCycles> ErrMsg<The "
                                                       "instrument does not support this function>\n"});
  EXPECT_EQ(page.GetDlgItemText(sp::kSerialDelay), "-1.250000000e-10");
  EXPECT_EQ(page.GetDlgItemText(sp::kSerialName), "T1");
  EXPECT_EQ(page.GetDlgItemText(sp::kStatus), "Ready Serial-Side!");
  EXPECT_EQ(SystemAfter("DEMO", "ETH_PRBS31INVERTED"), "TRUE TMP_XYXY_SETT_ANA");
}

}  // namespace
