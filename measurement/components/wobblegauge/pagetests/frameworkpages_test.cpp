// frameworkpages_test.cpp - the spectral-jitter System, Ports and Connection pages over a control
// measuring on the demonstration system: one system serving both sides hides the generator row, a
// write the server refuses is shown once and keeps the page dirty, the Ports grid writes the row
// the user changed, and the Connect button's test against a live and a dead firmware server
#include <gtest/gtest.h>

#include <string>

#include "closedport.h"
#include "sjpagefixture.h"

namespace {

using System = CqzMeasBasePropPageSystem;
using Connect = CqzMeasBasePropPageConnect;

class FrameworkPagesTest : public SpecJitPageTest {
 protected:
  // The involvement of each terminal of the port.
  std::vector<bool> Involved(SHORT port) {
    std::vector<bool> flags;
    SHORT count = 0;
    EXPECT_EQ(control->GetAnalyzerTermCount(port, &count), S_OK);
    for (SHORT t = 0; t < count; ++t) {
      SHORT terminal = 0;
      EXPECT_EQ(control->GetTerminalId(t, port, &terminal), S_OK);
      VARIANT_BOOL involved = VARIANT_FALSE;
      EXPECT_EQ(control->GetTermInvolved(port, terminal, &involved), S_OK);
      flags.push_back(involved == VARIANT_TRUE);
    }
    return flags;
  }
  // The user's text in an edit of the page.
  void Type(int id, const std::string& text) {
    winlite::SetWindowText(Item(id), text);
    winlite::SendMessage(pageWindow, winlite::WM_COMMAND, winlite::MAKEWPARAM(id, winlite::EN_CHANGE),
                         winlite::LPARAM(Item(id)));
  }
  bool Tested() {
    return Enabled(Connect::kAnalyzerSystem) && Enabled(Connect::kGeneratorSystem) && !Enabled(Connect::kConnectButton);
  }
  // The page of class Page made here, given the control and shown.
  template <class Page>
  Page* ShowMade() {
    CComObject<Page>* made = nullptr;
    EXPECT_EQ(CComObject<Page>::CreateInstance(&made), S_OK);
    EXPECT_EQ(made->QueryInterface(IPropertyPage::Iid(), page.ReceiveVoid()), S_OK);
    Show();
    return made;
  }
  bool FocusInPage() {
    for (winlite::HWND at = winlite::GetFocus(); at != nullptr; at = winlite::GetParent(at))
      if (at == pageWindow) return true;
    return false;
  }
  std::string ControlServerPort() {
    BSTR port = nullptr;
    EXPECT_EQ(control->get_ServerPort(&port), S_OK);
    const std::string text = com::Utf8FromBstr(port);
    SysFreeString(port);
    return text;
  }
};

TEST_F(FrameworkPagesTest, OneSystemForBothSidesHidesTheGeneratorRowAndTheDelayedStart) {
  Create();
  Open(sjpage::kSystemClsid);
  EXPECT_EQ(Text(System::kUseAnalyzer), "DEMO");
  EXPECT_FALSE(winlite::IsWindowVisible(Item(System::kUseGenerator)));
  EXPECT_FALSE(winlite::IsWindowVisible(Item(System::kGeneratorSetting)));
  EXPECT_FALSE(Enabled(System::kDelaySystem));
  EXPECT_FALSE(Enabled(System::kStartDelay));
  for (int id : {System::kPortsGroup, System::kElectrical, System::kOptical, System::kAllPorts})
    EXPECT_FALSE(winlite::IsWindowVisible(Item(id))) << id;
  // Unchecking or checking the analyzer's settings switches its list at once; the server refuses
  // to load settings without a name: one box, the control's choice shown again, still dirty.
  const bool used = Checked(System::kUseAnalyzer);
  ASSERT_FALSE(used);
  Click(System::kUseAnalyzer);
  EXPECT_TRUE(Enabled(System::kAnalyzerSetting));
  EXPECT_TRUE(Dirty());
  EXPECT_TRUE(FAILED(page->Apply()));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].rfind("Settings Error - UseAnalyzerSettings: ", 0), 0u) << boxes[0];
  EXPECT_NE(boxes[0].find(CqzTavMeasurePropPage::WrapText(LastMeasErrorText(control.Get()), 60)), std::string::npos)
      << boxes[0];
  EXPECT_TRUE(Dirty());
  // The check shows what the control reports after the refusal.
  VARIANT_BOOL now = VARIANT_FALSE;
  ASSERT_EQ(control->get_UseAnalyzerSettings(&now), S_OK);
  EXPECT_EQ(Checked(System::kUseAnalyzer), now == VARIANT_TRUE);
}

// Each page has this component's dialog size (the frame is told it in pixels) and, started, leaves the focus where it was; the
// Ports page's grid takes it for itself.
TEST_F(FrameworkPagesTest, TheFrameworkPagesHaveTheComponentsSizesAndTakeNoFocusWhenTheyStart) {
  Create();
  const auto check = [this](auto* made, int width, int height, bool focused) {
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->DialogResource().cx, width);
    EXPECT_EQ(made->DialogResource().cy, height);
    ExpectSizedByDialog(*made);
    EXPECT_EQ(FocusInPage(), focused) << width << " x " << height;
    EXPECT_FALSE(Dirty());
    page->Deactivate();
    page->SetPageSite(nullptr);
    page.Reset();
  };
  winlite::SetFocus(window_);
  check(ShowMade<CqzSpectralJitterPropPageSystem>(), 265, 155, false);
  check(ShowMade<CqzSpectralJitterPropPageConnect>(), 265, 158, false);
  winlite::SetFocus(window_);
  check(ShowMade<CqzSpectralJitterPropPagePorts>(), 283, 156, true);
}

TEST_F(FrameworkPagesTest, ThePortsGridWritesTheRowTheUserChangedAndShowsTheControlsChoice) {
  Create();
  SHORT receiver = 0;
  InvolvePortOnly(control.Get(), "SJRX", false, receiver);
  CComObject<CqzSpectralJitterPropPagePorts>* ports = nullptr;
  ASSERT_EQ(CComObject<CqzSpectralJitterPropPagePorts>::CreateInstance(&ports), S_OK);
  ASSERT_EQ(ports->QueryInterface(IPropertyPage::Iid(), page.ReceiveVoid()), S_OK);
  Show();
  CqzMeasBaseGridPortWnd& grid = ports->Grid();
  SHORT count = 0;
  ASSERT_EQ(control->GetAnalyzerPortCount(&count), S_OK);
  ASSERT_EQ(grid.GetRowCount(), int(count));
  int row = -1;
  for (int r = 0; r < grid.GetRowCount(); ++r)
    if (grid.ItemAt(r)->portId == receiver) row = r;
  ASSERT_GE(row, 0);
  EXPECT_TRUE(grid.IsRowChecked(row));
  EXPECT_FALSE(Dirty());
  IUnknown* objects[] = {control.Get()};
  EXPECT_EQ(ports->ApplyChanges(objects, 1, -1), E_FAIL) << "a clean page has nothing to write";
  grid.ToggleRow(row);
  EXPECT_EQ(grid.ItemAt(row)->changed, 1);
  EXPECT_TRUE(Dirty());
  ASSERT_EQ(page->Apply(), S_OK);
  EXPECT_FALSE(Dirty());
  for (bool involved : Involved(receiver)) EXPECT_FALSE(involved);
  EXPECT_FALSE(grid.IsRowChecked(row)) << "the grid shows the control's choice after Apply";
  EXPECT_EQ(grid.ItemAt(row)->changed, 0) << "a written row is unchanged again";
  // A row changed back and forth is written with what it shows.
  grid.ToggleRow(row);
  ASSERT_EQ(page->Apply(), S_OK);
  for (bool involved : Involved(receiver)) EXPECT_TRUE(involved);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(FrameworkPagesTest, TheConnectButtonTestsALiveServerAndExplainsADeadOne) {
  Create();
  Open(sjpage::kConnectClsid);
  EXPECT_EQ(Text(Connect::kServerEdit), "LOCALHOST");
  EXPECT_EQ(Text(Connect::kPortEdit), DemoJitterSession::Port());
  EXPECT_TRUE(Tested()) << "a connected control opens with its systems to choose";
  // A dead port: the box, the connected texts back, nothing chosen meanwhile.
  const std::string closed = std::to_string(ClosedPort());
  Type(Connect::kPortEdit, closed);
  EXPECT_FALSE(Tested());
  EXPECT_TRUE(Dirty());
  Click(Connect::kConnectButton);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], "Connection Change: Unable to connect to firmware server.\nServer = LOCALHOST\nPort = " + closed +
                          "\n\nFirmware server is invalid or not responding.");
  EXPECT_EQ(Text(Connect::kPortEdit), DemoJitterSession::Port());
  EXPECT_FALSE(Tested());
  EXPECT_EQ(ControlServerPort(), DemoJitterSession::Port());
  // The live server again: its systems offered.
  Type(Connect::kServerEdit, "127.0.0.1");
  Click(Connect::kConnectButton);
  EXPECT_EQ(boxes.size(), 1u);
  EXPECT_TRUE(Tested());
  EXPECT_EQ(Entries(Connect::kAnalyzerSystem), std::vector<std::string>{"DEMO"});
  EXPECT_EQ(ControlServerPort(), DemoJitterSession::Port());
}

}  // namespace
