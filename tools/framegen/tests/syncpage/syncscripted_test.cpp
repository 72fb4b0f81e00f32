// syncscripted_test.cpp - the analyzer synchronisation on a scripted server: a generator and an
// analyzer system set up, the states the analyzer passes through, the delays written back
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "../boxrecorder.h"
#include "basetypes/dstring.h"
#include "basetypes/vyrenvironment.h"
#include "../pagecommand.h"
#include "framegen/framegenapp.h"
#include "framegen/syncpage.h"
#include "mfclite/ccombobox.h"
#include "mfclite/cpropertysheet.h"
#include "scriptedserver/scriptedserver.h"
#include "winlite/controls/combobox.h"
#include "winlite/controls.h"

namespace {

namespace sp = syncpage;

// These tests run the synchronisation page against a server that gives prepared answers, so each
// instrument state and failure can be chosen. SetUp scripts what the runs have in common, and each
// test adds the terminal count, segments, sequence and states for its own case. RunSync then does
// the whole procedure, and the tests check its result, the message boxes, the page's controls and
// the text the server received. The order of messages matters as much as their presence, since
// settings must be loaded back after a run that fails.
class SyncPageTest : public HeadlessTest {
protected:
  void SetUp() override {
    ASSERT_TRUE(server.Opened());
    // New sessions reach the default server: this one.
    VYREnvironment::SetEnv(VYRKESSSERVER, Dstring("127.0.0.1"));
    VYREnvironment::SetEnv(VYRKESSPORT, Dstring(std::to_string(server.Port()).c_str()));
    setenv("VYRKESSBASEDIR", "/base", 1);
    setenv("VYRKESSSAMPLEDIR", "samples", 1);
    HeadlessTest::SetUp();
    // This order gives the combo box indices used by the tests: 0 is GEN and 1 is ANA.
    server.Add(":VYR:INST:RES:LIST? \"KESS\"", 0, "\"GEN\",\"ANA\"");
    for (const std::string system : {"GEN", "ANA"}) {
      // The handle returned here becomes the prefix of that system's later messages, such as
      // ":_ANA:SGEN:...".
      server.Add(":VYR:INST:HAND:CRE? API,\"KESS\",\"" + system + "\"", 0, "_" + system);
      server.Add(":VYR:INST:HAND:DEST _" + system, 0, "");
      const std::string h = ":_" + system + ":";
      for (const char* command : {"SYST:CLI:LOCK", "SYST:CLI:UNL", "SGEN:GLOB:INIT:CONT OFF", "SGEN:GLOB:INIT:CONT ON"})
        server.Add(h + command, 0, "");
      server.Add(h + "SGEN:PDAT:NUMB?", 0, "2");
    }
    server.Add(":_GEN:SGEN:PDAT1:TERM:NUMB?", 0, "4");
    // An analyzer uses an OUTPUT_PORT and a generator an INPUT_PORT. Each system has one of both
    // in opposite order, so port 1 is the right one on each and the page must tell them apart by
    // type.
    server.Add(":_GEN:SGEN:PDAT1:TYPE?", 0, "INPUT_PORT");
    server.Add(":_GEN:SGEN:PDAT2:TYPE?", 0, "OUTPUT_PORT");
    server.Add(":_ANA:SGEN:PDAT1:TYPE?", 0, "OUTPUT_PORT");
    server.Add(":_ANA:SGEN:PDAT2:TYPE?", 0, "INPUT_PORT");
    server.Add(":_ANA:SGEN:GLOB:SYNC:AVA?", 0, "TRUE");
    server.Add(":_GEN:MMEM:SETT:NAME?", 0, "MYSET");
    server.Add(":_ANA:MMEM:SETT:NAME?", 0, "UNTITLED");
    server.Add(":_GEN:MMEM:SETT:SAVE \"MYSET\"", 0, "");
    server.Add(":_ANA:MMEM:SETT:SAVE \"TMP_XYXY_SETT_ANA\"", 0, "");
    server.Add(":_GEN:MMEM:SETT:LOAD \"MYSET\"", 0, "");
    server.Add(":_ANA:MMEM:SETT:LOAD \"TMP_XYXY_SETT_ANA\"", 0, "");
    server.Add(":_ANA:SGEN:GLOB:CONF FAIL", 0, "");
    server.Add(":_ANA:SGEN:GLOB:SYNC:SMOD BSYN", 0, "");
    // The three arrays run in step, one entry per terminal. The names cover 5, 15 and exactly 9
    // characters, and the fourth terminal fails although a delay is scripted for it, so the page
    // must go by the answer and not by the delay.
    const char* names[4] = {"LANE0", "LANE1_LONG_NAME", "LANE_TWO9", "LANE3"};
    const char* answers[4] = {"SUCC", "REQ", "SUCC", "FAIL"};
    const char* delays[4] = {"1.5E-10", "-2.5E-11", "0", "3E-10"};
    // Terminals count from 1 in the messages, the arrays from 0.
    for (int i = 1; i <= 4; ++i) {
      const std::string t = ":_ANA:SGEN:PDAT1:TERM" + std::to_string(i);
      server.Add(t + ":INP:DEL:SWE 0", 0, "");
      server.Add(t + ":INP ON", 0, "");
      server.Add(t + ":INP:SYNC:POFF?", 0, delays[i - 1]);
      server.Add(":_ANA:sgen:pdat1:term" + std::to_string(i) + ":inp:sync?", 0, answers[i - 1]);
      server.Add(":_ANA:SGEN:PDAT1:TERM" + std::to_string(i) + ":NAME?", 0, names[i - 1]);
    }
    server.Add(":_GEN:SGEN:PDAT1:TERM1:OUTP ON", 0, "");
    // Creating the sheet makes the page's controls, so it comes after the script is filled and
    // before anything reads or sets a control.
    ASSERT_TRUE(sheet.Create());
    // Short times keep the polling quick; the limit on the wait keeps its default unless a test
    // sets it.
    page.syncPollMs = 1;
    page.startPauseMs = 0;
    app.connected = true;
    // Activation comes last, once the application counts as connected and the server can answer.
    page.OnSetActive();
  }
  // The environment belongs to the whole process, so it is changed back here; otherwise later
  // tests would look for this server's port.
  void TearDown() override {
    sheet.DestroyWindow();
    HeadlessTest::TearDown();
    VYREnvironment::SetEnv(VYRKESSSERVER, Dstring(""));
    VYREnvironment::SetEnv(VYRKESSPORT, Dstring(""));
    for (const char* name : {"VYRKESSBASEDIR", "VYRKESSSAMPLEDIR"}) unsetenv(name);
  }
  // The added newline ties the match to the end of a message, so one that merely begins with the
  // text does not count. The start is not tied.
  bool Received(const std::string& message) { return server.Received().find(message + "\n") != std::string::npos; }
  // Both systems say that the segment is missing, which makes the page load it from the pattern
  // text.
  void PrbsSegments(const std::string& name) {
    for (const std::string system : {"GEN", "ANA"}) {
      server.Add(":_" + system + ":EDIT:SEGM:EXIS? \"" + name + "\"", 0, "FALS");
      server.Add(":_" + system + ":MMEM:SEGM:LOAD " + LoadText(name) + ",\"\"", 0, "");
    }
  }
  // Only the name varies. The polynomial 2^7-1 and the inversion are fixed, so this fits no other
  // pattern.
  static std::string LoadText(const std::string& name) {
    return "(:vectorVariablesDefinitions: {  :paraPatternVar:  {:name: " + name +
           " :parameters:    { { _Polynom (\"2^7-1\") }{ _PRxSType (PURE) } { _Type (PRBS) } { _Logic (INVERTED) }"
           "{ _Rotating () } } } })";
  }

  // BM_SETCHECK sets the box without a click notification, so the page has to read the state of
  // the box when it runs.
  void Check(int id) { winlite::SendMessage(page.GetDlgItem(id), winlite::BM_SETCHECK, winlite::BST_CHECKED, 0); }

  // The members build on each other: the page refers to app and the sheet to the page. They are
  // destroyed in reverse order, the server last.
  ScriptedServer server;
  BoxRecorder boxes;
  CFramegenApp app;
  CFramegenFindEdge page{app};
  mfclite::CPropertySheet sheet{"10G Ethernet Tool", {&page}};
};

TEST_F(SyncPageTest, XauiSideWithAGenerator) {
  server.Add(":_ANA:SGEN:PDAT1:TERM:NUMB?", 0, "4");
  // The state query answers SYNC first and RUNN next, which takes the page through one round of
  // waiting and then on.
  server.Add(":_ANA:SGEN:GLOB:SYST:STAT?", 0, "SYNC");
  server.Add(":_ANA:SGEN:GLOB:SYST:STAT?", 0, "RUNN");
  PrbsSegments("ETH_PRBS7INVERTED");
  const std::string list = ",\"ETH_PRBS7INVERTED\",0,0";
  // The generator just repeats one block of 120960 without end; the analyzer's sequence below
  // plays the same block once with SYNC before its endless loop.
  server.Add(":_GEN:SGEN:GLOB:SEQ (3.0,\"\",(LOOP5,0,INF,\"00\",(BLOCK,0,120960,0,\"00\",()" + list + ",PAUSE,0,0)))",
             0, "");
  const std::string analyzerList = list + ",PAUSE0,0,0";
  server.Add(":_ANA:SGEN:GLOB:SEQ (3.0,\"\",(SEQ,(BLOCK,0,120960,0,\"00\",SYNC" + analyzerList +
                 "),\"\",(LOOP5,0,INF,\"00\",(BLOCK,0,120960,0,\"00\",()" + analyzerList + "))))",
             0, "");
  Check(sp::kGeneratorEnable);
  // Two different systems are chosen here, as the page refuses the same one for both roles.
  mfclite::CComboBox(page.GetDlgItem(sp::kGeneratorName)).SetCurSel(0);
  mfclite::CComboBox(page.GetDlgItem(sp::kAnalyzerName)).SetCurSel(1);
  // The instrument takes no sampling-edge pair: the write-back of the first delay fails, shown.
  EXPECT_EQ(page.RunSync(false), sp::kSyncFailed);
  // The error of the write-back is the only box, so all steps before it went through without a
  // message.
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Error: FctName<qx38655_terminalSamplEdgeCycles> ErrMsg<The "
                                                    "instrument does not support this function>\n"});
  const std::string received = server.Received();
  // Synchronised, then stopped and the settings restored before the delays are written back.
  EXPECT_LT(received.find(":_ANA:SGEN:PDAT1:TERM4:NAME?"), received.find(":_ANA:MMEM:SETT:LOAD"));
  // The same delay command may also be sent while setting up, so rfind takes the last one, which
  // belongs to the write-back.
  EXPECT_LT(received.find(":_ANA:MMEM:SETT:LOAD"), received.rfind(":_ANA:SGEN:PDAT1:TERM1:INP:DEL:SWE 0"));
  // The settings kept under their names, "UNTITLED" under the temporary one, and loaded back.
  EXPECT_TRUE(Received(":_ANA:MMEM:SETT:SAVE \"TMP_XYXY_SETT_ANA\""));
  EXPECT_TRUE(Received(":_ANA:MMEM:SETT:LOAD \"TMP_XYXY_SETT_ANA\""));
  EXPECT_TRUE(Received(":_GEN:MMEM:SETT:LOAD \"MYSET\""));
  // The rows: delays of synchronised terminals, "Not Synced", names shortened past 9 characters.
  EXPECT_EQ(page.GetDlgItemText(sp::kXauiDelays[0]), "1.500000000e-10");
  // The fourth terminal answered FAIL, so its scripted 3E-10 must not appear.
  EXPECT_EQ(page.GetDlgItemText(sp::kXauiDelays[3]), "Not Synced");
  // A long name keeps its first six characters and gets three dots, so the 15 characters of
  // LANE1_LONG_NAME become 9.
  EXPECT_EQ(page.GetDlgItemText(sp::kXauiNames[1]), "LANE1_...");
  EXPECT_EQ(page.GetDlgItemText(sp::kXauiNames[2]), "LANE_TWO9");
  EXPECT_EQ(page.GetDlgItemText(sp::kStatus), "Ready XAUI - Side!");
}

// An analyzer that never synchronises: the wait ends at its limit, the systems are stopped and
// their settings loaded back.
TEST_F(SyncPageTest, TheWaitForSynchronisationHasALimit) {
  server.Add(":_ANA:SGEN:PDAT1:TERM:NUMB?", 0, "4");
  // The segment is already there, so no load is scripted.
  server.Add(":_ANA:EDIT:SEGM:EXIS? \"ETH_PRBS7INVERTED\"", 0, "TRUE");
  const std::string list = ",\"ETH_PRBS7INVERTED\",0,0,PAUSE0,0,0";
  server.Add(":_ANA:SGEN:GLOB:SEQ (3.0,\"\",(SEQ,(BLOCK,0,120960,0,\"00\",SYNC" + list +
                 "),\"\",(LOOP5,0,INF,\"00\",(BLOCK,0,120960,0,\"00\",()" + list + "))))",
             0, "");
  // SYNC is the only state ever scripted, so RUNN never arrives and only the time limit can end
  // the wait.
  server.Add(":_ANA:SGEN:GLOB:SYST:STAT?", 0, "SYNC");
  // With a poll each millisecond, 30 ms leaves room for several queries and keeps the test short.
  page.syncLimitMs = 30;
  EXPECT_EQ(page.RunSync(false), sp::kSyncFailed);
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"The system <ANA> did not synchronise in time! Please check "
                                                    "your 38605 set up!"});
  EXPECT_EQ(page.GetDlgItemText(sp::kStatus), "Ready XAUI - Side!");
  const std::string received = server.Received();
  // The last state query comes before the last stop, so polling has ended by the time the analyzer
  // is stopped.
  EXPECT_LT(received.rfind(":_ANA:SGEN:GLOB:SYST:STAT?"), received.rfind(":_ANA:SGEN:GLOB:INIT:CONT OFF"));
  EXPECT_NE(received.find(":_ANA:MMEM:SETT:LOAD \"TMP_XYXY_SETT_ANA\""), std::string::npos);
  // The analyzer alone: no generator session.
  EXPECT_EQ(received.find("\"GEN\""), received.rfind("\"GEN\""));
}

// CJPAT: the analyzer's segment comes from the sample folder's file, with its own block length.
TEST_F(SyncPageTest, CjpatLoadsTheSampleFile) {
  server.Add(":_ANA:SGEN:PDAT1:TERM:NUMB?", 0, "4");
  server.Add(":_ANA:EDIT:SEGM:EXIS? \"CJPAT_33_SYNC\"", 0, "FALS");
  // The path joins VYRKESSBASEDIR "/base" and VYRKESSSAMPLEDIR "samples" with the page's own
  // subfolder; the file need not exist, since only the message is compared.
  const std::string file = "/base/samples/settings/framegen_XAUI_Analyzer/xaui_cjpat_sync_seg.txt";
  server.Add(":_ANA:MMEM:SEGM:LOAD \"" + file + "\",\"\"", 0, "");
  const std::string list = ",\"CJPAT_33_SYNC\",0,0,PAUSE0,0,0";
  // The block length is 122240 here, against 120960 for the PRBS pattern, and it appears in both
  // the SYNC block and the loop.
  server.Add(":_ANA:SGEN:GLOB:SEQ (3.0,\"\",(SEQ,(BLOCK,0,122240,0,\"00\",SYNC" + list +
                 "),\"\",(LOOP5,0,INF,\"00\",(BLOCK,0,122240,0,\"00\",()" + list + "))))",
             0, "");
  // HALT is neither synchronising nor running, so the run ends with a message naming the state and
  // does not wait for the limit.
  server.Add(":_ANA:SGEN:GLOB:SYST:STAT?", 0, "HALT");
  mfclite::CComboBox(page.GetDlgItem(sp::kXauiPattern)).SetCurSel(14);
  // Setting the selection sends no notification, so the page is told of the new pattern by hand.
  SendCommand(page, sp::kXauiPattern, winlite::CBN_SELCHANGE);
  EXPECT_EQ(page.RunSync(false), sp::kSyncFailed);
  EXPECT_TRUE(Received(":_ANA:MMEM:SEGM:LOAD \"" + file + "\",\"\"")) << server.Received();
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Unexpected state <HALT> of system <ANA>! Please check your "
                                                    "38605 set up!"});
}

TEST_F(SyncPageTest, TheSameSystemTwiceIsRefused) {
  Check(sp::kGeneratorEnable);
  // Index 1 is ANA, which the analyzer box already shows without being touched, so both roles name
  // one system.
  mfclite::CComboBox(page.GetDlgItem(sp::kGeneratorName)).SetCurSel(1);
  EXPECT_EQ(page.RunSync(false), sp::kSyncFailed);
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Select a different name for the analyzer and generator system!"});
  // The refusal comes before a session to ANA is opened, so nothing on the instrument needs
  // undoing.
  EXPECT_EQ(server.Received().find("HAND:CRE? API,\"KESS\",\"ANA\""), std::string::npos);
}

TEST_F(SyncPageTest, SerialSideWithoutSynchronisationGivesTheSettingsBack) {
  // Serial side, "2^31-1": the analyzer alone; a failure after the settings were kept loads them back.
  server.Add(":_ANA:SGEN:PDAT1:TERM:NUMB?", 0, "1");
  server.Add(":_ANA:EDIT:SEGM:EXIS? \"ETH_PRBS31INVERTED\"", 0, "TRUE");
  // The status 1 makes the server refuse the sequence, which comes after the settings were saved
  // and before the start.
  server.Add(":_ANA:SGEN:GLOB:SEQ (3.0,\"\",(SEQ,(BLOCK,0,166400,0,\"00\",SYNC,\"ETH_PRBS31INVERTED\",0,0,"
             "PAUSE0,0,0),\"\",(LOOP5,0,INF,\"00\",(BLOCK,0,166400,0,\"00\",(),\"ETH_PRBS31INVERTED\",0,0,"
             "PAUSE0,0,0))))",
             1, "");
  // The error queue gives the reason first and then "No error", which ends the reading.
  server.Add(":_ANA:SYST:ERR?", 0, "-224,\"Illegal parameter value\"");
  server.Add(":_ANA:SYST:ERR?", 0, "0,\"No error\"");
  // The page switches to the serial side before its analyzer is chosen; RunSync's argument true
  // then runs that side.
  SendCommand(page, sp::kSerialSide);
  mfclite::CComboBox(page.GetDlgItem(sp::kSerialAnalyzerName)).SetCurSel(1);
  EXPECT_EQ(page.RunSync(true), sp::kSyncFailed);
  const std::string received = server.Received();
  EXPECT_EQ(received.find("\"GEN\""), received.rfind("\"GEN\"")) << "no generator session";
  EXPECT_NE(received.find(":_ANA:MMEM:SETT:LOAD \"TMP_XYXY_SETT_ANA\""), std::string::npos);
  // The sequence was refused, so the analyzer must never have been started.
  EXPECT_EQ(received.find("INIT:CONT ON"), std::string::npos);
  EXPECT_EQ(page.GetDlgItemText(sp::kStatus), "Ready Serial-Side!");
}

TEST_F(SyncPageTest, ControlsAndResultTexts) {
  EXPECT_TRUE(winlite::IsWindowEnabled(page.GetDlgItem(sp::kStart)));
  // The page begins on the XAUI side, where the serial controls are disabled.
  EXPECT_FALSE(winlite::IsWindowEnabled(page.GetDlgItem(sp::kSerialPattern)));
  // CJPAT has no inversion; a PRBS again has.
  mfclite::CComboBox(page.GetDlgItem(sp::kXauiPattern)).SetCurSel(14);
  SendCommand(page, sp::kXauiPattern, winlite::CBN_SELCHANGE);
  EXPECT_FALSE(winlite::IsWindowEnabled(page.GetDlgItem(sp::kXauiInverted)));
  // Going back to a PRBS shows that the inversion box is enabled again and not just switched off
  // once.
  mfclite::CComboBox(page.GetDlgItem(sp::kXauiPattern)).SetCurSel(11);
  SendCommand(page, sp::kXauiPattern, winlite::CBN_SELCHANGE);
  EXPECT_TRUE(winlite::IsWindowEnabled(page.GetDlgItem(sp::kXauiInverted)));
  EXPECT_EQ(mfclite::CComboBox(page.GetDlgItem(sp::kSerialPattern)).GetCount(), 13);
  // Rows 0 to 3 belong to the XAUI lanes and row 4 to the serial terminal. Filling it directly
  // tests the display without a run: ten characters are one too many, so TEN_CHARSX becomes
  // TEN_CH....
  page.rows[4] = {sp::kSerialDelay, sp::kSerialName, true, "TEN_CHARSX", -2.5e-11};
  page.ShowTerminalResults(true);
  EXPECT_EQ(page.GetDlgItemText(sp::kSerialDelay), "-2.500000000e-11");
  EXPECT_EQ(page.GetDlgItemText(sp::kSerialName), "TEN_CH...");
  // Without VYRKESSBASEDIR the samples folder is the installation's own.
  CFramegenApp other;
  CFramegenFindEdge second(other);
  mfclite::CPropertySheet secondSheet{"10G Ethernet Tool", {&second}};
  // Removed after the page is constructed but before its sheet is created, and the folder still
  // changes, so the variable is read during creation.
  unsetenv("VYRKESSBASEDIR");
  ASSERT_TRUE(secondSheet.Create());
  EXPECT_TRUE(second.sampleFolder.ends_with("/samples/settings/")) << second.sampleFolder;
  EXPECT_EQ(second.sampleFolder.find("C:"), std::string::npos);
  // The build writes the jitter patterns' segment files there.
  EXPECT_TRUE(std::filesystem::exists(second.sampleFolder + "framegen_XAUI_Analyzer/xaui_cjpat_sync_seg.txt"));
  EXPECT_TRUE(std::filesystem::exists(second.sampleFolder + "framegen_XAUI_Generator/xaui_crpat_33_seg.txt"));
  // Falling back to the installation's folder is not silent; the last box names the variable.
  EXPECT_EQ(boxes.Texts().back(),
            "Please install Velmora 38655 User Software, because environment variable VYRKESSBASEDIR not found.");
  // The second sheet is local to this test, so TearDown does not destroy it.
  secondSheet.DestroyWindow();
}

}  // namespace
