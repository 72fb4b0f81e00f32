// scriptedstart_test.cpp - the start utility against scripted servers: the delay, failing starts
// with their error queues, a server without systems, an unreachable one, the server dialog
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "display/image.h"
#include "display/keycodes.h"
#include "mfclite/ccombobox.h"
#include "rigapi/qx38655.h"
#include "scriptedserver/scriptedserver.h"
#include "startdialog.h"
#include "sysstart/aboutdlg.h"
#include "sysstart/qx38655session.h"
#include "testsupport/scriptedpeer.h"
#include "winlite/controls/combobox.h"
#include "winlite/controls.h"
#include "winlite/cursor.h"
#include "winlite/icon.h"
#include "winlite/menuitem.h"
#include "winlite/messages.h"
#include "winlite/testdriver.h"

namespace {

using namespace twosystem;

// Checks the start dialog end to end: a scripted server gives prepared answers to instrument
// messages, and the tests look at what it received, which message boxes appeared and which waits
// were asked for. The base fixture supplies the dialog, the recorded boxes and the fake clock,
// while the derived one adds a server that knows two systems. A test opens the dialog first, then
// points it at a port, because the remote settings belong to the dialog object. Answers have to be
// added before the command that provokes them.
constexpr char kStart1[] = ":_S1:SGEN:GLOB:INIT:CONT ON";
constexpr char kStart2[] = ":_S2:SGEN:GLOB:INIT:CONT ON";

// Two systems on a scripted server, reached through the server dialog's remote settings.
class ScriptedStartTest : public StartDialogTest {
protected:
  void SetUp() override {
    StartDialogTest::SetUp();
    ASSERT_TRUE(server.Opened());
    // The reply names SYS2 before SYS1 on purpose. OpenOnScript later picks index 1 for the second
    // system and gets SYS2, so the list must be in name order, not reply order.
    server.Add(":VYR:INST:RES:LIST? \"KESS\"", 0, "\"SYS2\",\"SYS1\"");
    // The reply is the handle that prefixes later messages: with _S1 for SYS1, its start goes out
    // as ":_S1:SGEN:...".
    server.Add(":VYR:INST:HAND:CRE? API,\"KESS\",\"SYS1\"", 0, "_S1");
    server.Add(":VYR:INST:HAND:CRE? API,\"KESS\",\"SYS2\"", 0, "_S2");
  }
  // Opens the dialog, points it at the scripted server and selects SYS1 and SYS2.
  CTwoSystemStartDlg& OpenOnScript() {
    CTwoSystemStartDlg& window = Open();
    Remote(std::to_string(server.Port()));
    // Open has already connected once, before the remote settings were in place. Dropping the
    // boxes of that attempt lets tests count only their own.
    boxes.clear();
    // Setting the selection in code sends no notification, so the dialog would keep its old
    // system2 without the CBN_SELCHANGE that follows.
    mfclite::CComboBox(window.GetDlgItem(kSystem2)).SetCurSel(1);
    Command(kSystem2, winlite::CBN_SELCHANGE);
    EXPECT_EQ(window.system1, "SYS1");
    EXPECT_EQ(window.system2, "SYS2");
    return window;
  }
  // What OK in the server dialog does with the remote settings.
  void Remote(const std::string& port) {
    // Needs an open dialog, since it writes the settings fields directly and then reconnects
    // without showing the settings window.
    CServerConfigDlg& settings = dialog->ServerDialog();
    settings.useRemote = 1;
    settings.hostName = "127.0.0.1";
    settings.port = port;
    dialog->ConnectSessions();
  }
  // Gives the offset of the first occurrence, or npos when the message was not received.
  std::size_t Position(const std::string& received, const char* message) { return received.find(message); }

  ScriptedServer server;
};

TEST_F(ScriptedStartTest, ADelayAboveTenWaitsTenSecondsBetweenTheStartsAndZeroNone) {
  CTwoSystemStartDlg& window = OpenOnScript();
  ASSERT_TRUE(StartEnabled());
  server.Add(kStart1, 0, "");
  server.Add(kStart2, 0, "");
  std::string atWait;
  bool busy = false;
  // Runs inside the dialog's wait, between the two starts, so the snapshot must hold the first
  // start message and not yet the second.
  onWait = [&] {
    atWait = server.Received();
    const auto* surface = backend.SurfaceOf(backend.NewestSurface());
    // The surface is tested before its cursor is read; with no surface, busy becomes false and the
    // check below fails instead of crashing.
    busy = !winlite::IsWindowEnabled(window.m_hWnd) && surface && surface->CursorShape() == winlite::IDC_WAIT;
  };
  // 25 is above the limit, so the wait is 10 s, passed on as 10000 ms. The fake clock moves by
  // that amount and the test itself does not sleep.
  window.SetDlgItemText(kDelay, "25");
  const std::int64_t before = backend.Fake().NowMs();
  Command(kStart);
  EXPECT_EQ(waits, std::vector<unsigned>{10000});
  EXPECT_EQ(backend.Fake().NowMs() - before, 10000);
  EXPECT_NE(Position(atWait, kStart1), std::string::npos) << atWait;
  EXPECT_EQ(Position(atWait, kStart2), std::string::npos) << atWait;
  EXPECT_NE(Position(server.Received(), kStart2), std::string::npos);
  EXPECT_EQ(window.GetDlgItemText(kDelay), "25") << "the field keeps what was typed";
  EXPECT_TRUE(busy) << "disabled under the wait cursor while it waits";
  EXPECT_TRUE(winlite::IsWindowEnabled(window.m_hWnd));
  EXPECT_TRUE(boxes.empty());

  // A delay of 0 still calls the wait function, with 0 ms, hence the second entry in waits.
  window.SetDlgItemText(kDelay, "0");
  Command(kStart);
  EXPECT_EQ(waits, (std::vector<unsigned>{10000, 0}));
}

TEST_F(ScriptedStartTest, AFailingFirstStartStillStartsTheSecondAndEachFailureShowsItsQueue) {
  CTwoSystemStartDlg& window = OpenOnScript();
  server.Add(kStart1, 1, "");
  // Each query takes one entry from the queue, in the order added, until the one with code 0.
  // Three errors therefore give three lines, and "No error" gives none.
  for (const char* entry : {"-221,\"Settings conflict\"", "-300,\"Device-specific error;53029 X\"",
                            "-350,\"Queue overflow\"", "0,\"No error\""})
    server.Add(":_S1:SYST:ERR?", 0, entry);
  server.Add(kStart2, 1, "");
  server.Add(":_S2:SYST:ERR?", 0, "-200,\"Execution error\"");
  server.Add(":_S2:SYST:ERR?", 0, "0,\"No error\"");
  // The first start fails, yet the delay of 3 s is still taken before the second is tried.
  window.SetDlgItemText(kDelay, "3");
  Command(kStart);
  EXPECT_EQ(waits, std::vector<unsigned>{3000});
  // Fatal on a mismatch, because boxes[0] and boxes[1] are indexed next.
  ASSERT_EQ(Captions(), (std::vector<std::string>{"System1 - Error", "System2 - Error"}));
  // The lines keep the quoted text of each entry but not its number: -221,"Settings conflict"
  // becomes "(Settings conflict)", and the hexadecimal code is the same throughout.
  EXPECT_EQ(boxes[0].text,
            "Error 0xbffc0d07 (Settings conflict) in function qx38655_systemStart()\n"
            "Error 0xbffc0d07 (Device-specific error;53029 X) in function qx38655_systemStart()\n"
            "Error 0xbffc0d07 (Queue overflow) in function qx38655_systemStart()\n");
  EXPECT_EQ(boxes[1].text, "Error 0xbffc0d07 (Execution error) in function qx38655_systemStart()\n");
  EXPECT_TRUE(winlite::IsWindowEnabled(window.m_hWnd));
}

TEST_F(ScriptedStartTest, StopConnectorsAndPrepareRunServeBothSessions) {
  OpenOnScript();
  // Stopping the first system fails with nothing in its queue. The box must still appear, and the
  // second system must still be stopped.
  server.Add(":_S1:SGEN:GLOB:INIT:CONT OFF", 1, "");
  server.Add(":_S1:SYST:ERR?", 0, "0,\"No error\"");
  for (const char* message : {":_S2:SGEN:GLOB:INIT:CONT OFF", ":_S1:SGEN:GLOB:CONN ON", ":_S2:SGEN:GLOB:CONN ON",
                              ":_S1:SGEN:GLOB:CONN OFF", ":_S2:SGEN:GLOB:CONN OFF", ":_S1:SGEN:GLOB:SEQ:FORC",
                              ":_S2:SGEN:GLOB:SEQ:FORC"})
    server.Add(message, 0, "");
  Command(kStop);
  EXPECT_EQ(Captions(), std::vector<std::string>{"System1 - Error"}) << "an empty queue leaves the text empty";
  EXPECT_EQ(boxes[0].text, "");
  Command(kConnectorsOn);
  Command(kConnectorsOff);
  Command(kPrepareRun);
  // Still the one box from the stop: the three commands after it succeeded on both sessions.
  EXPECT_EQ(boxes.size(), 1u);
  const std::string received = server.Received();
  std::size_t at = 0;
  for (const char* message : {":_S2:SGEN:GLOB:INIT:CONT OFF", ":_S1:SGEN:GLOB:CONN ON", ":_S2:SGEN:GLOB:CONN ON",
                              ":_S1:SGEN:GLOB:CONN OFF", ":_S2:SGEN:GLOB:CONN OFF", ":_S1:SGEN:GLOB:SEQ:FORC",
                              ":_S2:SGEN:GLOB:SEQ:FORC"}) {
    // Searching from the previous hit proves the order, first system before second for each
    // command. Once a message is missing, at is npos and the remaining searches fail too.
    at = received.find(message, at);
    EXPECT_NE(at, std::string::npos) << message << " in order in\n" << received;
  }
}

TEST_F(ScriptedStartTest, AServerWithoutSystemsLeavesStartDisabled) {
  Open();
  // A separate server is used because the fixture's own already answers the list query with two
  // systems.
  ScriptedServer empty;
  empty.Add(":VYR:INST:RES:LIST? \"KESS\"", 0, "");
  Remote(std::to_string(empty.Port()));
  EXPECT_EQ(mfclite::CComboBox(dialog->GetDlgItem(kSystem1)).GetCount(), 0);
  EXPECT_EQ(mfclite::CComboBox(dialog->GetDlgItem(kSystem2)).GetCount(), 0);
  EXPECT_FALSE(StartEnabled());
}

TEST_F(ScriptedStartTest, AnUnreachableRemoteHostShowsBothBoxesAndLeavesStartDisabled) {
  Open();
  boxes.clear();
  Remote(std::to_string(UnusedPort()));
  ASSERT_EQ(Captions(), (std::vector<std::string>{"System1 - Error", "System2 - Error"}));
  EXPECT_NE(boxes[0].text.find("in function qx38655_"), std::string::npos) << boxes[0].text;
  // A reverse search limited to position 0 tests that the text starts with this prefix.
  EXPECT_EQ(boxes[0].text.rfind("Error 0x", 0), 0u) << boxes[0].text;
  EXPECT_FALSE(StartEnabled());
  // Start without sessions does nothing.
  Command(kStart);
  EXPECT_TRUE(waits.empty());
}

// Once the connection is gone the error queue cannot be read: the message says so and ends.
TEST_F(ScriptedStartTest, AnErrorQueueThatCannotBeReadEndsTheMessage) {
  server.Add(":VYR:INST:HAND:DEST _S1", 0, "");
  std::int32_t session = 0;
  // Uses the driver calls directly, without a dialog. The order matters: init yields the session,
  // connect reaches the server, and select picks the system.
  ASSERT_EQ(qx38655_init("VXI0::0::INSTR", 0, 0, &session), 0);
  ASSERT_EQ(qx38655_connect(session, "127.0.0.1", std::to_string(server.Port()).c_str()), 0);
  ASSERT_EQ(qx38655_systemSelect(session, "SYS1", "KESS"), 0);
  // Stopped only after the system is selected, so that the setup succeeds and just the reading of
  // the queue fails.
  server.Stop();
  const CQX38655Error error(session, "qx38655_systemStart", QX38655_INSTRUMENT_ERROR);
  const std::string text = error.what();
  // The message reports the failed queue query, not the qx38655_systemStart passed in.
  EXPECT_EQ(text.rfind("Error 0xffffffee (", 0), 0u) << text;
  EXPECT_NE(text.find(") in function qx38655_error_query()\n"), std::string::npos) << text;
  qx38655_close(session);
}

TEST_F(ScriptedStartTest, TheServerDialogShowsPort2203AgainAndKeepsHostAndCheckBox) {
  Open();
  CServerConfigDlg& settings = dialog->ServerDialog();
  ASSERT_TRUE(settings.Create());
  EXPECT_EQ(settings.GetDlgItemText(serverconfig::kPort), "2203");
  EXPECT_NE(settings.GetDlgItemText(serverconfig::kHint).find("HINT: host port is usually 2203."),
            std::string::npos);
  winlite::TestDriver driver(backend);
  // Keys go to the focused control, so the port field needs the focus before typing.
  winlite::SetFocus(settings.GetDlgItem(serverconfig::kPort));
  driver.Key(settings.m_hWnd, display::key_code::kEnd);
  driver.Key(settings.m_hWnd, display::key_code::kBackspace);
  // Backspace at the end turns 2203 into 220; of "x5a0" only 5 and 0 are accepted, giving 22050.
  driver.Type(settings.m_hWnd, "x5a0");
  EXPECT_EQ(settings.GetDlgItemText(serverconfig::kPort), "22050") << "digits only";
  settings.SetDlgItemText(serverconfig::kHostName, "bench-pc");
  winlite::SendMessage(settings.GetDlgItem(serverconfig::kUseRemote), winlite::BM_SETCHECK, 1, 0);
  settings.OnOK();
  EXPECT_EQ(settings.port, "22050");
  // The same object is shown a second time, which tells the kept fields from the reset one: the
  // port member was 22050, but the field starts at 2203 again.
  ASSERT_TRUE(settings.Create());
  EXPECT_EQ(settings.GetDlgItemText(serverconfig::kPort), "2203");
  EXPECT_EQ(settings.GetDlgItemText(serverconfig::kHostName), "bench-pc");
  EXPECT_EQ(winlite::SendMessage(settings.GetDlgItem(serverconfig::kUseRemote), winlite::BM_GETCHECK, 0, 0), 1);
  settings.OnCancel();
}

TEST_F(ScriptedStartTest, TheDelayFieldTakesDigitsOnly) {
  CTwoSystemStartDlg& window = Open();
  winlite::TestDriver driver(backend);
  window.SetDlgItemText(kDelay, "");
  winlite::SetFocus(window.GetDlgItem(kDelay));
  // The minus sign, the point and the letter are dropped one by one, so "-1.5s" ends as 15, not as
  // one and a half.
  driver.Type(window.m_hWnd, "-1.5s");
  EXPECT_EQ(window.GetDlgItemText(kDelay), "15");
}

}  // namespace

namespace {

// The about box comes with the system menu's command 16; the close box still ends the dialog.
TEST_F(StartDialogTest, TheAboutCommandShowsTheVersionTextsAndTheCloseBoxStillCloses) {
  CTwoSystemStartDlg& window = Open();
  winlite::TestDriver driver(backend);
  std::string product;
  // The about box holds up the GUI thread inside driver.Type until it is closed, so a second
  // thread waits for it and has its OK pressed on the GUI thread.
  std::thread user([&] {
    const winlite::HWND about = driver.WaitForWindow("About sysstart");
    driver.OnGui([&] {
      // Without a window, product stays empty and the comparison below reports it.
      if (!about) return;
      product = winlite::GetDlgItemText(about, aboutbox::kProduct);
      winlite::SendMessage(about, winlite::WM_COMMAND, winlite::MAKEWPARAM(winlite::IDOK, winlite::BN_CLICKED), 0);
    });
  });
  // Alt+Space shows the system menu, which ends with the about item; choosing it sends command 16.
  std::vector<std::string> shown;
  winlite::SetMenuChooser([&](const std::vector<winlite::ShownMenuItem>& items, winlite::POINT) {
    for (const winlite::ShownMenuItem& item : items) shown.push_back(item.text);
    return winlite::UINT(aboutbox::kAboutCommand);
  });
  winlite::ShowWindow(window.m_hWnd, winlite::SW_SHOW);
  driver.Type(window.m_hWnd, " ", display::modifier::kAlt);
  // Joined before product is read, as the other thread's work writes it.
  user.join();
  // The chooser refers to the local shown, so it is removed before the test ends.
  winlite::SetMenuChooser(nullptr);
  ASSERT_GE(shown.size(), 2u);
  // The entry before the about item has no text: the separator.
  EXPECT_EQ(shown[shown.size() - 2], "");
  EXPECT_EQ(shown.back(), "&About...");
  EXPECT_EQ(product, "38605 2-System Start Utility 1.0.0");
  // Travels by the same WM_SYSCOMMAND message as the about command, so handling that one must not
  // swallow the rest.
  winlite::SendMessage(window.m_hWnd, winlite::WM_SYSCOMMAND, winlite::SC_CLOSE, 0);
  EXPECT_EQ(window.m_hWnd, nullptr) << "the close box is Cancel: the modeless dialog is gone";
}

// The program's icon is the dialog's large and small icon, shown on its window: two racks.
TEST_F(StartDialogTest, TheDialogsWindowCarriesTheProgramsIcon) {
  CTwoSystemStartDlg& window = Open();
  const winlite::HICON icon = winlite::LoadIcon(nullptr, twosystem::kProgramIcon);
  // An empty string means the icons match; otherwise the text describes the difference.
  ASSERT_EQ("", winlite::TestDriver(backend).IconMismatch(window.m_hWnd, icon));
  EXPECT_EQ(winlite::TestDriver(backend).ShownIcon(window.m_hWnd).At(1, 4), 0xFF000000u);  // a rack's black edge
}

}  // namespace
