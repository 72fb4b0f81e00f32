// questions_test.cpp - what the server window asks: the all-clients-gone question, the internal
// error choices, the exit confirmation; Minimize and the Advanced section
#include "windowfixture.h"

#include "display/keycodes.h"
#include "rawclient.h"
#include "rigwindow/serverdialogs.h"
#include "winlite/controls.h"
#include "winlite/messages.h"
#include "winlite/window.h"

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

using namespace serverdialog;

constexpr char kNoClients[] = "Velmora 38605 - No Clients";
constexpr char kInternalError[] = "Velmora 38605 - Firmware Internal Error";

TEST_F(ServerWindowTest, TheLastClientLeavingAsksANewClientClosesTheQuestionAndYesEndsTheServer) {
  ASSERT_TRUE(Start());
  {
    RawClient client(Port());
    ASSERT_TRUE(WaitForRows(1));
  }
  winlite::HWND question = driver.WaitForWindow(kNoClients);
  ASSERT_NE(nullptr, question);
  EXPECT_NE(std::string::npos, driver.Dump(question).find("\"All clients have disconnected, do you want to terminate the firmware server?\""));
  // A new client closes it with No; the server goes on.
  RawClient again(Port());
  ASSERT_TRUE(driver.WaitUntil([&] { return winlite::FindWindow(kNoClients) == nullptr; }));
  again.Send("X\r");
  EXPECT_EQ("  0\tX\r", again.ReadFrame());
  again.Kill();
  question = driver.WaitForWindow(kNoClients);
  ASSERT_NE(nullptr, question);
  driver.Click(winlite::GetDlgItem(question, kYes));
  ASSERT_TRUE(WaitForEnd());
  EXPECT_EQ(1, Result());
}

TEST_F(ServerWindowTest, AfterAnInternalErrorIgnoreAnswersWithThePreviousStatusAndProceedOthersDropsTheClient) {
  ASSERT_TRUE(Start());
  RawClient failing(Port());
  RawClient other(Port());
  ASSERT_TRUE(WaitForRows(2));
  failing.Send("STATUS 5\r");
  EXPECT_EQ("  5\t\r", failing.ReadFrame());
  failing.Send("THROW\r");
  winlite::HWND question = driver.WaitForWindow(kInternalError);
  ASSERT_NE(nullptr, question);
  const std::string dump = driver.Dump(question);
  EXPECT_NE(std::string::npos, dump.find("report it to support@velmora.example"));
  EXPECT_EQ(kProceedOthers, winlite::GetDefaultButtonId(question));
  driver.Click(winlite::GetDlgItem(question, kIgnore));
  EXPECT_EQ("  5\t\r", failing.ReadFrame());
  failing.Send("OK\r");
  EXPECT_EQ("  0\tOK\r", failing.ReadFrame());

  failing.Send("THROW\r");
  question = driver.WaitForWindow(kInternalError);
  ASSERT_NE(nullptr, question);
  driver.Click(winlite::GetDlgItem(question, kProceedOthers));
  EXPECT_TRUE(failing.WaitForClose());
  ASSERT_TRUE(WaitForRows(1));
  EXPECT_EQ("1", Field(kClients));
  other.Send("STILL\r");
  EXPECT_EQ("  0\tSTILL\r", other.ReadFrame());
}

// Runs a window whose only client's command fails, and chooses Abort.
void AbortAfterInternalError() {
  struct Test : ServerWindowTest {
    void TestBody() override {}
  } test;
  if (!test.Start()) std::exit(2);
  RawClient client(test.Port());
  client.Send("THROW\r");
  winlite::HWND question = test.driver.WaitForWindow(kInternalError);
  if (question == nullptr) std::exit(3);
  test.driver.Click(winlite::GetDlgItem(question, kAbort));
  // The worker that asked ends the process once the answer reaches it, which may come after the
  // click returns: wait for it, and end without running destructors under its feet if it never
  // comes.
  std::this_thread::sleep_for(std::chrono::seconds(30));
  std::_Exit(4);
}

TEST(ServerWindowDeathTest, AbortAfterAnInternalErrorEndsTheProcessWithOne) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(AbortAfterInternalError(), ::testing::ExitedWithCode(1), "");
}

TEST_F(ServerWindowTest, ExitAsksWhileClientsAreConnectedAndEndsAtOnceWithout) {
  ASSERT_TRUE(Start());
  {
    RawClient client(Port());
    ASSERT_TRUE(WaitForRows(1));
    AnswerBoxes({winlite::IDNO, winlite::IDNO});
    driver.Click(winlite::GetDlgItem(window, kExit));
    ASSERT_EQ(1u, Boxes().size());
    // The close box asks the same.
    driver.Close(window);
    ASSERT_EQ(2u, Boxes().size());
    EXPECT_EQ(Boxes()[0].text, Boxes()[1].text);
    EXPECT_EQ("There are still clients connected,\ndo you really want to shut down the server?", Boxes()[0].text);
    EXPECT_EQ("Velmora 38605 - Confirm Close", Boxes()[0].caption);
    EXPECT_EQ(winlite::MB_YESNO | winlite::MB_ICONQUESTION, Boxes()[0].type);
    EXPECT_NE(nullptr, winlite::FindWindow(kTitle));
    // The client goes; Esc (the cancel action) ends the server without a question. The
    // all-clients-gone question may come first: No keeps the server.
    client.Kill();
  }
  winlite::HWND question = driver.WaitForWindow(kNoClients);
  ASSERT_NE(nullptr, question);
  driver.Click(winlite::GetDlgItem(question, kNo));
  driver.Key(window, display::key_code::kEscape);
  ASSERT_TRUE(WaitForEnd());
  EXPECT_EQ(1, Result());
  EXPECT_EQ(2u, Boxes().size());
}

TEST_F(ServerWindowTest, ExitWhileACommandRunsShowsItActiveAndEndsOnlyOnceItHasFinished) {
  ASSERT_TRUE(Start());
  RawClient client(Port());
  client.Send("WAIT\r");
  ASSERT_TRUE(model.WaitUntil([&] { return model.Waiting() == 1; }));
  EXPECT_TRUE(driver.WaitUntil([&] { return winlite::GetDlgItemText(window, kActive) == "1"; }));
  AnswerBoxes({winlite::IDYES});
  driver.Click(winlite::GetDlgItem(window, kExit));
  ASSERT_EQ(1u, Boxes().size());
  // The window stays while the command runs.
  EXPECT_FALSE(driver.WaitUntil([&] { return !winlite::IsWindowVisible(window); }, 300));
  model.Release();
  EXPECT_EQ("  0\tdone\r", client.ReadFrame());
  ASSERT_TRUE(WaitForEnd());
  EXPECT_EQ(1, Result());
}

TEST_F(ServerWindowTest, ASecondRequestWhileTheFirstRunsIsReportedInAnErrorBoxAndClosesTheClient) {
  ASSERT_TRUE(Start());
  RawClient other(Port());
  RawClient client(Port());
  ASSERT_TRUE(WaitForRows(2));
  client.Send("WAIT\r");
  ASSERT_TRUE(model.WaitUntil([&] { return model.Waiting() == 1; }));
  AnswerBoxes({winlite::IDOK});
  client.Send("AGAIN\r");
  ASSERT_TRUE(driver.WaitUntil([&] { return Boxes().size() == 1; }));
  EXPECT_EQ("Severe Communication Error:\nGot new command while the previous command is still processed.\n"
            "Please use the Plug And Play or the Call Interface Library to access the Firmware Server.\n"
            "The connection to the client will be shut down\n",
            Boxes()[0].text);
  EXPECT_EQ("", Boxes()[0].caption);
  EXPECT_EQ(winlite::MB_OK | winlite::MB_ICONERROR, Boxes()[0].type);
  EXPECT_TRUE(client.WaitForClose());
  ASSERT_TRUE(WaitForRows(1));
  model.Release();
}

TEST_F(ServerWindowTest, MinimizeAndAdvancedKeepThePositionAndWidth) {
  ASSERT_TRUE(Start());
  EXPECT_TRUE(driver.WaitUntil([&] { return winlite::IsIconic(window); }));
  driver.OnGui([&] { winlite::ShowWindow(window, winlite::SW_RESTORE); });
  winlite::RECT compact;
  winlite::RECT group;
  driver.OnGui([&] {
    compact = winlite::GetWindowRect(window);
    group = winlite::GetWindowRect(winlite::GetDlgItem(window, kInformation));
  });
  // The compact window ends with the Information group box; the full one holds the list and
  // the check box (231 dialog units).
  EXPECT_EQ(group.bottom, compact.Height());
  const winlite::HWND advanced = winlite::GetDlgItem(window, kAdvanced);
  EXPECT_EQ("Advanced >>", driver.Text(advanced));
  driver.Click(advanced);
  EXPECT_EQ("Advanced <<", driver.Text(advanced));
  winlite::RECT full;
  winlite::RECT check;
  driver.OnGui([&] {
    full = winlite::GetWindowRect(window);
    check = winlite::GetWindowRect(winlite::GetDlgItem(window, kResolve));
  });
  EXPECT_GT(full.Height(), check.bottom);
  EXPECT_EQ(compact.left, full.left);
  EXPECT_EQ(compact.top, full.top);
  EXPECT_EQ(compact.Width(), full.Width());
  driver.Click(advanced);
  EXPECT_EQ("Advanced >>", driver.Text(advanced));
  driver.OnGui([&] { EXPECT_EQ(compact.Height(), winlite::GetWindowRect(window).Height()); });

  driver.Click(winlite::GetDlgItem(window, kMinimize));
  EXPECT_TRUE(driver.WaitUntil([&] { return winlite::IsIconic(window); }));
  driver.OnGui([&] { EXPECT_TRUE(backend.SurfaceOf(int(reinterpret_cast<std::uintptr_t>(window)))->Minimized()); });
}

}  // namespace
