// connectpage_test.cpp - the Connect page over a control and the firmware server on loopback: the
// default server and port of a new control, the test that lists the server's systems or explains
// why it cannot, untested edits that keep the page open on Apply, and the new measurement
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../closedport.h"
#include "com/bstr.h"
#include "qzframework/pages/qzMeasBasePropPageConnect.h"
#include "qzframework/pages/qzProperty.h"
#include "qzframework/control/qzTavMeasSetupBaseImpl.h"
#include "serverpagefixture.h"
#include "winlite/controls/combobox.h"
#include "winlite/controls.h"
#include "winlite/messages.h"

namespace {

using namespace winlite;

// Plays the user on a Connect page by setting texts and sending the notifications that go with
// them, then reads back the page's windows, the recorded message boxes and the control's list of
// calls. A test begins with Open, or with OpenTested, which goes on to a successful connection and
// empties the box list so that the test counts only its own boxes. The answer to a message box has
// to be set before the Apply that raises it, because the box is answered inside that call.
constexpr CLSID kConnectPageClsid = {0x7A3F2E21, 0x51C4, 0x4D8B, {0x9E, 0x02, 0x3B, 0x6C, 0x1D, 0x44, 0x90, 0x31}};

// The smallest concrete page: it adds only a class id and the page info, so the behaviour under
// test comes from the base template.
class ConnectPage : public CqzMeasBasePropPageConnect_t<ConnectPage>,
                    public CComCoClass<ConnectPage, &kConnectPageClsid> {
 public:
  ConnectPage() { SetPageInfo(u"Connection", u"Connection property page", u"", 459758, 400, 300); }
};

using Page = CqzMeasBasePropPageConnect;

class ConnectPageTest : public ServerPageFixture<ConnectPage> {
 protected:
  // The user's text in an edit.
  void Type(int id, const std::string& text) {
    // The text goes in before the notification, so a handler that reads the edit on EN_CHANGE
    // finds the new text.
    SetWindowText(Item(id), text);
    SendMessage(page->m_hWnd, WM_COMMAND, MAKEWPARAM(id, EN_CHANGE), LPARAM(Item(id)));
  }
  int Connect() { return page->OnConnect(); }
  // Judged by enabled states alone: both system lists on and the connect button off. A false
  // answer does not say which of the three differs.
  bool Tested() {
    return IsWindowEnabled(Item(Page::kAnalyzerSystem)) && IsWindowEnabled(Item(Page::kGeneratorSystem)) &&
           !IsWindowEnabled(Item(Page::kConnectButton));
  }
  std::vector<std::string> Listed(int id) {
    std::vector<std::string> texts;
    // LRESULT is signed, so an error count of CB_ERR (-1) runs the loop zero times and gives an
    // empty list.
    const LRESULT count = SendMessage(Item(id), CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
      std::string text;
      // CB_GETLBTEXT fills the std::string behind LPARAM here, where Win32 expects a character
      // buffer, so the length is not asked for first.
      SendMessage(Item(id), CB_GETLBTEXT, WPARAM(i), reinterpret_cast<LPARAM>(&text));
      texts.push_back(text);
    }
    return texts;
  }
  std::string ControlServer() {
    BSTR server = nullptr;
    EXPECT_EQ(control->get_Server(&server), S_OK);
    const std::string text = com::Utf8FromBstr(server);
    // The getter hands over a string the caller must free; the text has been copied out by now.
    SysFreeString(server);
    return text;
  }
  // The page after a successful test against the shared server.
  void OpenTested() {
    // Read before the page opens, so later comparisons show whether the page has touched the
    // control's own server.
    originalServer = ControlServer();
    Open();
    Type(Page::kServerEdit, "127.0.0.1");
    Type(Page::kPortEdit, Port());
    // OnConnect answers 1 on success. On failure the last box is printed as the reason, and the
    // empty test keeps back() off an empty vector.
    ASSERT_EQ(Connect(), 1) << (boxes.empty() ? "" : boxes.back());
    boxes.clear();
  }

  std::string originalServer;
};

TEST_F(ConnectPageTest, ANewControlShowsTheDefaultServerAndPortAndATypedChangeLeavesItUntested) {
  Open();
  EXPECT_EQ(Text(Page::kServerEdit), "LOCALHOST");
  EXPECT_EQ(Text(Page::kPortEdit), "2203");
  EXPECT_FALSE(Tested());
  // S_FALSE means clean and S_OK means dirty. Both are success codes, so the exact value has to be
  // compared.
  EXPECT_EQ(page->IsPageDirty(), S_FALSE);
  Type(Page::kPortEdit, "2204");
  EXPECT_EQ(page->IsPageDirty(), S_OK);
  EXPECT_FALSE(Tested());
}

TEST_F(ConnectPageTest, ATestAgainstTheServerListsItsSystemsAndTheControlKeepsItsOwnServer) {
  OpenTested();
  EXPECT_TRUE(Tested());
  EXPECT_EQ(Listed(Page::kAnalyzerSystem), std::vector<std::string>{"DEMO"});
  EXPECT_EQ(Listed(Page::kGeneratorSystem), std::vector<std::string>{"DEMO"});
  // The test of the connection leaves the control alone: the new server and port are so far only
  // modified records in the page.
  EXPECT_EQ(ControlServer(), originalServer);
  for (const DISPID dispid : {kDispidServer, kDispidServerPort}) {
    CQZProperty* record = page->PageProperties().Find(dispid);
    // An ASSERT, because the next line dereferences the record.
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->Modified()) << dispid;
  }
  // Back to the tested texts after a change: clean again.
  Type(Page::kPortEdit, "1");
  EXPECT_FALSE(Tested());
  Type(Page::kPortEdit, Port());
  EXPECT_TRUE(Tested());
  // Nothing was applied in between, so the clean answer comes from the texts matching the tested
  // ones again, not from a save.
  EXPECT_EQ(page->IsPageDirty(), S_FALSE);
}

TEST_F(ConnectPageTest, AServerThatDoesNotAnswerIsExplainedAndTheEditsGoBack) {
  OpenTested();
  const std::string closed = std::to_string(ClosedPort());
  Type(Page::kPortEdit, closed);
  EXPECT_EQ(Connect(), -1);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], "Connection Change: Unable to connect to firmware server.\nServer = 127.0.0.1\nPort = " + closed +
                          "\n\nFirmware server is invalid or not responding.");
  EXPECT_EQ(Text(Page::kPortEdit), Port());
  // The old port is back in the edit, yet the page stays untested: after a failed attempt,
  // matching texts are not enough.
  EXPECT_FALSE(Tested());
  EXPECT_EQ(ControlServer(), originalServer);
}

TEST_F(ConnectPageTest, ApplyOfUntestedEditsTestsThemOnYesAndKeepsThePageOpen) {
  Open();
  Type(Page::kServerEdit, "127.0.0.1");
  Type(Page::kPortEdit, Port());
  answer = [](const MessageBoxRequest&) { return IDNO; };
  // No lets Apply succeed without testing anything.
  EXPECT_EQ(page->Apply(), S_OK);
  EXPECT_FALSE(Tested());
  answer = [](const MessageBoxRequest&) { return IDYES; };
  // E_FAIL does not mean that the connection failed, as the next line shows. It keeps the page
  // open after a successful test.
  EXPECT_EQ(page->Apply(), E_FAIL);
  EXPECT_TRUE(Tested());
  // One question for each Apply; the successful test adds no box of its own.
  ASSERT_EQ(boxes.size(), 2u);
  // rfind with position 0 can match only at the start, so this checks the beginning of the text.
  EXPECT_EQ(boxes[1].rfind("Connection Change: Connection parameters have changed.", 0), 0u);
  EXPECT_TRUE(control->calls.empty());
}

TEST_F(ConnectPageTest, ApplyWhenTestedCreatesTheMeasurementOnlyOnYes) {
  OpenTested();
  // The list holds only DEMO, so there is no other entry to pick. The notification alone stands
  // for the user's choice.
  SendMessage(page->m_hWnd, WM_COMMAND, MAKEWPARAM(Page::kAnalyzerSystem, CBN_SELCHANGE), 0);
  answer = [](const MessageBoxRequest&) { return IDNO; };
  // Here No refuses the Apply, unlike No to the question about untested edits, which answers S_OK.
  EXPECT_EQ(page->Apply(), E_FAIL);
  EXPECT_EQ(boxes.back().rfind("Create Measurement: You are about to close an existing connection", 0), 0u);
  EXPECT_TRUE(control->calls.empty());
  answer = [](const MessageBoxRequest&) { return IDYES; };
  EXPECT_EQ(page->Apply(), S_OK) << boxes.back();
  ASSERT_FALSE(control->calls.empty());
  // The recorded call names the server, the port, the analyzer system and the generator system, in
  // that order.
  EXPECT_EQ(control->calls.back(), "CreateMeasurement 127.0.0.1 " + Port() + " DEMO DEMO");
  VARIANT_BOOL connected = VARIANT_FALSE;
  EXPECT_EQ(control->IsFWSConnected(&connected), S_OK);
  EXPECT_EQ(connected, VARIANT_TRUE);
  // Only the creation moves the tested server into the control.
  EXPECT_EQ(ControlServer(), "127.0.0.1");
}

TEST_F(ConnectPageTest, AFailedCreationShowsTheControlsErrorNumberAndText) {
  OpenTested();
  SendMessage(page->m_hWnd, WM_COMMAND, MAKEWPARAM(Page::kAnalyzerSystem, CBN_SELCHANGE), 0);
  // Set after the connection has been tested, so the failure shown below belongs to the creation
  // alone.
  control->refuseCreate = true;
  answer = [](const MessageBoxRequest&) { return IDYES; };
  EXPECT_EQ(page->Apply(), E_FAIL);
  EXPECT_EQ(boxes.back(), "Create measurement failure: Create measurement operation failed !\n\nError Number: 0\n"
                          "Description: " + control->refusalText + "\nRestoring previous settings");
}

}  // namespace
