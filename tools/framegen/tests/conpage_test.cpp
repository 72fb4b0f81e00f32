// conpage_test.cpp - the Connection page in a sheet on the headless backend, against the firmware
// server program with two offline systems and a scripted server
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "boxrecorder.h"
#include "pagecommand.h"
#include "tempfolder.h"
#include "framegen/conpage.h"
#include "framegen/framegenapp.h"
#include "mfclite/ccombobox.h"
#include "rigapi/qx38655.h"
#include "rigapitesting/liveserver.h"
#include "scriptedserver/scriptedserver.h"
#include "testsupport/scriptedpeer.h"
#include "winlite/controls/combobox.h"
#include "winlite/controls.h"
#include "winlite/dropfiles.h"
#include "winlite/filedialog.h"
#include "winlite/messages.h"

namespace {

using namespace conpage;

// A page that is only there to be switched to.
class EmptyPage : public mfclite::CPropertyPage {
public:
  EmptyPage() : CPropertyPage(Template()) {}

private:
  static winlite::DialogTemplate Template() {
    winlite::DialogTemplate page;
    page.caption = "Generation";
    page.style = winlite::WS_CHILD;
    page.cx = 100;
    page.cy = 50;
    return page;
  }
};

class ConPageTest : public HeadlessTest {
protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    ASSERT_TRUE(sheet.Create());
  }
  void TearDown() override {
    winlite::SetFileDialogHandler(nullptr);
    sheet.DestroyWindow();
    HeadlessTest::TearDown();
  }

  void Command(int id, int code = winlite::BN_CLICKED) { SendCommand(page, id, code); }
  void Connect(const std::string& port) {
    page.SetDlgItemText(kPortNumber, port);
    page.SetDlgItemText(kServerName, "127.0.0.1");
    Command(kConnect);
  }
  std::vector<std::string> Entries(int id) {
    mfclite::CComboBox box(page.GetDlgItem(id));
    std::vector<std::string> entries;
    for (int i = 0; i < box.GetCount(); ++i) entries.push_back(box.GetLBText(i));
    return entries;
  }
  void Choose(int id, const std::string& text) {
    mfclite::CComboBox box(page.GetDlgItem(id));
    box.SetCurSel(box.FindStringExact(text));
    Command(id, winlite::CBN_SELCHANGE);
  }
  bool Enabled(int id) { return winlite::IsWindowEnabled(page.GetDlgItem(id)); }
  int Checked(int id) { return int(winlite::SendMessage(page.GetDlgItem(id), winlite::BM_GETCHECK, 0, 0)); }
  // Answers every file dialog with the path.
  void AnswerFiles(const std::string& path) {
    winlite::SetFileDialogHandler([path](const winlite::FileDialogRequest& request, std::string& chosen) {
      EXPECT_TRUE(request.save);
      EXPECT_EQ(request.filters.front().second, "*.log");
      chosen = path;
      return true;
    });
  }

  CFramegenApp app;
  CFramegenConPage page{app};
  EmptyPage other;
  mfclite::CPropertySheet sheet{"10G Ethernet Tool", {&page, &other}};
  TempFolder folder{"conpage"};
};

TEST_F(ConPageTest, StartsWithTheDefaultPortAndTheListsDisabled) {
  EXPECT_EQ(page.GetDlgItemText(kPortNumber), "2203");
  EXPECT_EQ(page.GetDlgItemText(kServerName), "");
  for (int id : {kSystem, kXauiPort, kTenGPort, kGenerationPath, kGenerationBrowse, kPostPath, kPostBrowse})
    EXPECT_FALSE(Enabled(id)) << id;
  EXPECT_TRUE(app.ports.empty());
}

TEST_F(ConPageTest, TheSystemsAreListedSorted) {
  ScriptedServer server;
  server.Add(":VYR:INST:RES:LIST? \"KESS\"", 0, "\"ZED\",\"ALPHA\",\"MID\"");
  Connect(std::to_string(server.Port()));
  EXPECT_EQ(Entries(kSystem), (std::vector<std::string>{"ALPHA", "MID", "ZED"}));
  EXPECT_TRUE(Enabled(kSystem));
  EXPECT_TRUE(app.connected);
  EXPECT_TRUE(recorder.boxes.empty());
}

TEST_F(ConPageTest, AFourAndAOneTerminalOutputPortFillOneComboEachAndATwoTerminalPortNeither) {
  ASSERT_TRUE(LiveServer::Shared().Running()) << LiveServer::Shared().Output();
  ScopedSession setup;
  ASSERT_EQ(setup.Select("DEMO"), 0) << setup.DrainErrors();
  char answer[64];
  for (const char* port : {"\"INPUT_PORT\",1,\"TX\"", "\"OUTPUT_PORT\",2,\"PAIR\"", "\"OUTPUT_PORT\",4,\"XAUI\"",
                           "\"OUTPUT_PORT\",1,\"TENG\""})
    ASSERT_EQ(qx38655_call_Q(setup.Id(), (std::string(":SGEN:PDAT:APP ") + port).c_str(), sizeof answer, answer), 0)
        << setup.DrainErrors();

  Connect(LiveServer::Shared().Port());
  EXPECT_EQ(Entries(kSystem), (std::vector<std::string>{"DEMO", "SECOND"}));
  Choose(kSystem, "DEMO");
  EXPECT_TRUE(recorder.boxes.empty()) << recorder.boxes.front().text;
  EXPECT_EQ(Entries(kXauiPort), (std::vector<std::string>{"\"T1\",\"T2\",\"T3\",\"T4\""}));
  EXPECT_EQ(Entries(kTenGPort), (std::vector<std::string>{"\"T1\""}));
  EXPECT_EQ(mfclite::CComboBox(page.GetDlgItem(kXauiPort)).GetCurSel(), 0);
  EXPECT_EQ(mfclite::CComboBox(page.GetDlgItem(kTenGPort)).GetCurSel(), 0);
  EXPECT_TRUE(Enabled(kXauiPort));
  EXPECT_TRUE(Enabled(kTenGPort));
  ASSERT_EQ(app.ports.size(), 4u);
  EXPECT_EQ(app.dataPorts, 4);
  EXPECT_EQ(app.ports[0].port, 3);
  EXPECT_EQ(app.ports[0].kind, 4);
  EXPECT_EQ(app.ports[1].port, 4);
  EXPECT_EQ(app.ports[1].kind, 1);
  EXPECT_TRUE(app.xauiAvailable && app.tenGAvailable);
  EXPECT_EQ(app.xauiPort, 0);
  EXPECT_EQ(app.tenGPort, 1);
  EXPECT_EQ(page.xauiPositions, std::vector<int>{0});
  EXPECT_EQ(page.tenGPositions, std::vector<int>{1});

  // A system without data ports has no port table.
  Choose(kSystem, "SECOND");
  EXPECT_EQ(recorder.Texts(), std::vector<std::string>{"Unable to set port Information."});
  EXPECT_EQ(recorder.boxes[0].caption, kCaption);
  EXPECT_TRUE(app.ports.empty());
  EXPECT_FALSE(app.xauiAvailable || app.tenGAvailable);
  EXPECT_FALSE(Enabled(kXauiPort));
  for (int port = 4; port >= 1; --port)
    EXPECT_EQ(qx38655_call_Q(setup.Id(), (":SGEN:PDAT" + std::to_string(port) + ":DEL").c_str(), sizeof answer,
                             answer),
              0);
}

TEST_F(ConPageTest, ASecondConnectClosesTheFirstSession) {
  ASSERT_TRUE(LiveServer::Shared().Running()) << LiveServer::Shared().Output();
  Connect(LiveServer::Shared().Port());
  const std::int32_t first = app.session;
  ASSERT_NE(first, 0);
  Connect(LiveServer::Shared().Port());
  EXPECT_NE(app.session, first);
  char names[256];
  EXPECT_EQ(qx38655_systemList_Q(first, sizeof names, names), QX38655_INVALID_SESSION);
  EXPECT_EQ(qx38655_systemList_Q(app.session, sizeof names, names), 0);
  EXPECT_EQ(Entries(kSystem), (std::vector<std::string>{"DEMO", "SECOND"}));
}

TEST_F(ConPageTest, AnUnreachableServerIsReportedWithTheFunction) {
  Connect(std::to_string(UnusedPort()));
  ASSERT_EQ(recorder.boxes.size(), 1u);
  EXPECT_EQ(recorder.boxes[0].text.rfind("Error: FctName<qx38655_", 0), 0u) << recorder.boxes[0].text;
  EXPECT_FALSE(app.connected);
  EXPECT_FALSE(Enabled(kSystem));
}

TEST_F(ConPageTest, BothLogsOnOneFileAreRefused) {
  const std::string same = (folder / "same").string();
  AnswerFiles(same);
  winlite::SendMessage(page.GetDlgItem(kGenerationLog), winlite::BM_CLICK, 0, 0);
  winlite::SendMessage(page.GetDlgItem(kPostLog), winlite::BM_CLICK, 0, 0);
  Command(kGenerationBrowse);
  EXPECT_EQ(page.GetDlgItemText(kGenerationPath), same + ".log");
  Command(kPostBrowse);
  EXPECT_EQ(recorder.Texts(), std::vector<std::string>{"Filename already in use."});
  EXPECT_EQ(recorder.boxes[0].caption, kCaption);
  EXPECT_EQ(recorder.boxes[0].type & winlite::MB_ICONMASK, winlite::MB_ICONERROR);
  EXPECT_EQ(page.GetDlgItemText(kPostPath), "");
  EXPECT_EQ(page.GetDlgItemText(kGenerationPath), same + ".log");

  // Typed into the field instead, the second log is refused when the page is left.
  page.SetDlgItemText(kPostPath, same + ".log");
  ASSERT_TRUE(sheet.SetActivePage(1));
  EXPECT_EQ(recorder.Texts().back(), "Filename already in use.");
  EXPECT_NE(app.generationLog, nullptr);
  EXPECT_EQ(app.postProcessingLog, nullptr);
  EXPECT_EQ(Checked(kPostLog), winlite::BST_UNCHECKED);
}

TEST_F(ConPageTest, LeavingWithTheGeneratorLogCheckedAndNoPathUnchecksIt) {
  winlite::SendMessage(page.GetDlgItem(kGenerationLog), winlite::BM_CLICK, 0, 0);
  EXPECT_TRUE(Enabled(kGenerationPath));
  EXPECT_TRUE(Enabled(kGenerationBrowse));
  ASSERT_TRUE(sheet.SetActivePage(1));
  EXPECT_EQ(recorder.Texts(),
            std::vector<std::string>{"No log file specified. Logging will be disabled for Generation."});
  EXPECT_EQ(recorder.boxes[0].type & winlite::MB_ICONMASK, winlite::MB_ICONWARNING);
  EXPECT_EQ(Checked(kGenerationLog), winlite::BST_UNCHECKED);
  EXPECT_FALSE(Enabled(kGenerationPath));
  EXPECT_EQ(app.generationLog, nullptr);
}

TEST_F(ConPageTest, ADroppedLogPathIsShownToItsEnd) {
  const std::string dropped = (folder / (std::string(120, 'l') + ".log")).string();
  std::ofstream(dropped) << "";
  EXPECT_TRUE(winlite::DropFiles(page.GetDlgItem(kGenerationPath), {dropped}));
  EXPECT_EQ(page.GetDlgItemText(kGenerationPath), dropped);
  EXPECT_TRUE(ShowsItsEnd(page.GetDlgItem(kGenerationPath)));
}

TEST_F(ConPageTest, ALogIsOpenedOnLeavingAndClosedWhenItsBoxIsUnchecked) {
  const std::string dropped = (folder / "dropped.log").string();
  std::ofstream(dropped) << "old contents";
  EXPECT_TRUE(winlite::DropFiles(page.GetDlgItem(kGenerationPath), {dropped, "/nonexistent"}));
  EXPECT_EQ(page.GetDlgItemText(kGenerationPath), dropped);
  winlite::SendMessage(page.GetDlgItem(kGenerationLog), winlite::BM_CLICK, 0, 0);
  winlite::SendMessage(page.GetDlgItem(kPostLog), winlite::BM_CLICK, 0, 0);
  page.SetDlgItemText(kPostPath, (folder / "missing" / "post.log").string());
  ASSERT_TRUE(sheet.SetActivePage(1));
  ASSERT_NE(app.generationLog, nullptr);
  EXPECT_EQ(std::filesystem::file_size(dropped), 0u) << "opened for writing";
  EXPECT_EQ(recorder.Texts(),
            std::vector<std::string>{"Unable to open log file. Logging will be disabled for Post Processing."});
  EXPECT_EQ(Checked(kPostLog), winlite::BST_UNCHECKED);
  EXPECT_EQ(page.GetDlgItemText(kPostPath), "");
  ASSERT_TRUE(sheet.SetActivePage(0));
  winlite::SendMessage(page.GetDlgItem(kGenerationLog), winlite::BM_CLICK, 0, 0);
  EXPECT_EQ(app.generationLog, nullptr);
  EXPECT_FALSE(Enabled(kGenerationPath));
}

}  // namespace
