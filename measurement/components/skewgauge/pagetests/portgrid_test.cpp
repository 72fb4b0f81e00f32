// portgrid_test.cpp - the output timing Ports table on the Outputs page, editing a control
// connected to the firmware server: its rows from the instrument's ports, a port toggled with all its terminals, a clock
// chosen from the menu and its edge, and the write-back with a refused terminal stopping it
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "display/headless.h"
#include "dutpagefixture.h"
#include "pages/recordedboxes.h"
#include "pages/recordingsite.h"
#include "sfttree/cells.h"
#include "skewgauge/qzDUTOutputStandardPages.h"
#include "skewrunfixture.h"
#include "winlite/dialogkeys.h"
#include "winlite/menuitem.h"
#include "winlite/messages.h"
#include "winlite/window.h"

namespace {

using namespace skewrun;

TEST(GridPortEntry, APortHasAClockOnlyWithIdsFromOne) {
  const struct {
    std::int32_t portId, terminalId;
    std::int16_t clockPort, clockTerminal;
    bool port, clock;
  } cases[] = {{1, -2, 1, 2, true, true},   {1, -2, 0, 2, true, false}, {1, -2, 2, 0, true, false},
               {1, -2, -1, -1, true, false}, {0, -2, 1, 1, true, true},  {1, 3, 1, 1, false, true},
               {-1, -2, 1, 1, false, true}};
  for (const auto& c : cases) {
    CqzGridPortEntry entry;
    entry.portId = c.portId;
    entry.terminalId = c.terminalId;
    entry.clockPortId = c.clockPort;
    entry.clockTerminalId = c.clockTerminal;
    EXPECT_EQ(entry.IsPort(), c.port) << c.portId << ":" << c.terminalId;
    EXPECT_EQ(entry.HasClock(), c.clock) << c.clockPort << ":" << c.clockTerminal;
  }
}

class PortGridTest : public SkewRunFixture {
 protected:
  void SetUp() override {
    SkewRunFixture::SetUp();
    winlite::Startup(backend_);
    window_ = winlite::CreateWindow("Static", "", winlite::WS_POPUP, {0, 0, 500, 400}, nullptr, 0);
    ASSERT_NO_FATAL_FAILURE(Create(MeasTypeElectrical, "SKEWRX", false));
    ASSERT_EQ(CComObject<CqzDUTOutputPropPagePorts>::CreateInstance(&page), S_OK);
    page->AddRef();
    ASSERT_EQ(page->SetPageSite(&site), S_OK);
    previousChooser = winlite::SetMenuChooser([this](const std::vector<winlite::ShownMenuItem>& items, winlite::POINT) {
      shown = items;
      return choice;
    });
    IUnknown* objects[] = {control_.Get()};
    ASSERT_EQ(page->SetObjects(1, objects), S_OK);
    const winlite::RECT area{0, 0, 300, 200};
    ASSERT_EQ(page->Activate(window_, &area, TRUE), S_OK);
    row = RowOf("SKEWRX");
    ASSERT_GE(row, 0);
  }
  void TearDown() override {
    winlite::SetMenuChooser(previousChooser);
    page->Deactivate();
    page->Release();
    winlite::Shutdown();
    SkewRunFixture::TearDown();
  }
  CqzGridPortWnd& Grid() { return page->PortGrid(); }
  int RowOf(const std::string& name) {
    for (int r = 0; r < Grid().GetRowCount(); ++r)
      if (Grid().GetRowText(r) == name) return r;
    return -1;
  }
  sfttree::CellInfo Cell(int column) {
    sfttree::CellInfo cell;
    sfttree::GetCellInfo(Grid().m_hWnd, row, column, cell);
    return cell;
  }
  bool TermInvolved(SHORT terminal) {
    VARIANT_BOOL involved = VARIANT_FALSE;
    EXPECT_EQ(control_->GetTermInvolved(port_, terminal, &involved), S_OK) << LastError();
    return involved != VARIANT_FALSE;
  }
  // The row's entry spoiled so that one call refuses it, toggled and applied: the box names the
  // refused call, the page stays dirty and the clock is not written.
  void ApplyRefused(const std::string& call, const std::function<void(CqzGridPortEntry&)>& spoil) {
    spoil(*Grid().EntryOf(row));
    Grid().ToggleInvolved(row);
    EXPECT_TRUE(FAILED(page->Apply()));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes.front().rfind("Settings Error - " + call + ": ", 0), 0u) << boxes.front();
    EXPECT_EQ(page->IsPageDirty(), S_OK);
    EXPECT_EQ(Clock(), (std::vector<int>{-1, -1, EdgeNone}));
  }
  // The port's clock: port, terminal and edge.
  std::vector<int> Clock() {
    SHORT clockPort = 0, clockTerminal = 0;
    ClockEdgeEnums edge = EdgeBoth;
    EXPECT_EQ(control_->GetClockTerminal(port_, &clockPort, &clockTerminal, &edge), S_OK) << LastError();
    return {clockPort, clockTerminal, edge};
  }

  display::HeadlessBackend backend_;
  winlite::HWND window_ = nullptr;
  CComObject<CqzDUTOutputPropPagePorts>* page = nullptr;
  RecordingSite site;
  RecordedBoxes recorded;
  std::vector<std::string>& boxes = recorded.boxes;
  winlite::MenuChooser previousChooser;
  std::vector<winlite::ShownMenuItem> shown;
  winlite::UINT choice = 0;
  int row = -1;
};

TEST_F(PortGridTest, FillsAPortRowWithItsTerminalsAndClock) {
  const CqzGridPortEntry* entry = Grid().EntryOf(row);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->portId, port_);
  EXPECT_TRUE(entry->IsPort());
  ASSERT_EQ(entry->terminals.size(), 2u);
  for (const CqzGridPortEntry& terminal : entry->terminals) EXPECT_TRUE(terminal.involved) << terminal.name;
  EXPECT_EQ(Cell(CqzGridPortWnd::kClockColumn).text, "None");
  EXPECT_EQ(Cell(CqzGridPortWnd::kEdgeColumn).text, "");
  EXPECT_EQ(Cell(CqzGridPortWnd::kEdgeColumn).backColor, CqzGridPortWnd::kNoClockBack);
  // The control's clock shows once the page is refreshed.
  ASSERT_EQ(control_->SetClockTerminal(port_, port_, kClockTerminal, EdgeNegative), S_OK) << LastError();
  page->UpdateControls(-1);
  row = RowOf("SKEWRX");
  EXPECT_EQ(Cell(CqzGridPortWnd::kClockColumn).text, Grid().EntryOf(row)->terminals[1].name);
  EXPECT_EQ(Cell(CqzGridPortWnd::kEdgeColumn).text, "Negative");
  EXPECT_EQ(Cell(CqzGridPortWnd::kEdgeColumn).backColor, CqzGridPortWnd::kClockBack);
  EXPECT_EQ(page->IsPageDirty(), S_FALSE);
}

TEST_F(PortGridTest, TogglingAPortSetsAllItsTerminalsAndApplyWritesThem) {
  Grid().EntryOf(row)->terminals[0].involved = false;
  Grid().SetCurrent(row, CqzGridPortWnd::kNameColumn);
  winlite::SendMessage(Grid().m_hWnd, winlite::WM_KEYDOWN, winlite::VK_SPACE, 0);
  for (const CqzGridPortEntry& terminal : Grid().EntryOf(row)->terminals) EXPECT_FALSE(terminal.involved);
  EXPECT_EQ(page->IsPageDirty(), S_OK);
  ASSERT_EQ(page->Apply(), S_OK) << LastError();
  EXPECT_FALSE(TermInvolved(kDataTerminal));
  EXPECT_FALSE(TermInvolved(kClockTerminal));
  EXPECT_EQ(page->IsPageDirty(), S_FALSE);
  // Toggled back, whatever the terminals were before.
  Grid().EntryOf(row)->terminals[1].involved = true;
  Grid().ToggleInvolved(row);
  for (const CqzGridPortEntry& terminal : Grid().EntryOf(row)->terminals) EXPECT_TRUE(terminal.involved);
  ASSERT_EQ(page->Apply(), S_OK) << LastError();
  EXPECT_TRUE(TermInvolved(kDataTerminal));
  EXPECT_TRUE(TermInvolved(kClockTerminal));
}

TEST_F(PortGridTest, AClockChosenFromTheMenuIsPositiveAndNoneUnbindsIt) {
  // "None", then the terminals of every port that has some, under its name.
  choice = 0;
  Grid().OnClockMenu(row);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front().text, "None");
  const auto port = std::find_if(shown.begin(), shown.end(), [](const auto& item) { return item.text == "SKEWRX"; });
  ASSERT_NE(port, shown.end());
  ASSERT_EQ(port->submenu.size(), 2u);
  EXPECT_EQ(page->IsPageDirty(), S_FALSE) << "nothing chosen";

  choice = port->submenu[1].id;
  Grid().OnClockMenu(row);
  EXPECT_EQ(Cell(CqzGridPortWnd::kClockColumn).text, port->submenu[1].text);
  EXPECT_EQ(Cell(CqzGridPortWnd::kEdgeColumn).text, "Positive");
  EXPECT_EQ(Cell(CqzGridPortWnd::kEdgeColumn).backColor, CqzGridPortWnd::kClockBack);
  EXPECT_EQ(page->IsPageDirty(), S_OK);
  ASSERT_EQ(page->Apply(), S_OK) << LastError();
  EXPECT_EQ(Clock(), (std::vector<int>{port_, kClockTerminal, EdgePositive}));

  // The edge menu: "Both".
  choice = 3;
  Grid().OnClockEdgeMenu(row);
  EXPECT_EQ(Cell(CqzGridPortWnd::kEdgeColumn).text, "Both");
  ASSERT_EQ(page->Apply(), S_OK) << LastError();
  EXPECT_EQ(Clock(), (std::vector<int>{port_, kClockTerminal, EdgeBoth}));

  choice = 1;
  Grid().OnClockMenu(row);
  EXPECT_EQ(Cell(CqzGridPortWnd::kClockColumn).text, "None");
  EXPECT_EQ(Cell(CqzGridPortWnd::kEdgeColumn).text, "");
  EXPECT_EQ(Cell(CqzGridPortWnd::kEdgeColumn).backColor, CqzGridPortWnd::kNoClockBack);
  ASSERT_EQ(page->Apply(), S_OK) << LastError();
  EXPECT_EQ(Clock(), (std::vector<int>{-1, -1, EdgeNone}));
  EXPECT_TRUE(boxes.empty());
}

TEST_F(PortGridTest, ARefusedTerminalIsShownAndStopsTheWriting) {
  ASSERT_NO_FATAL_FAILURE(ApplyRefused("SetTermInvolved", [](CqzGridPortEntry& entry) {
    entry.terminals[0].terminalId = 99;
    entry.clockPortId = entry.portId;
    entry.clockTerminalId = kClockTerminal;
  }));
  EXPECT_TRUE(TermInvolved(kClockTerminal)) << "the later terminal is not written";
  EXPECT_TRUE(RedrawingEnabled(control_.Get())) << "drawing back on as before";
}

TEST_F(PortGridTest, ARefusedClockIsShownAndLeavesDrawingAsItWas) {
  // A clock terminal the port does not have.
  ASSERT_NO_FATAL_FAILURE(ApplyRefused("SetClockTerminal", [](CqzGridPortEntry& entry) {
    entry.clockPortId = entry.portId;
    entry.clockTerminalId = 7;
    entry.clockEdge = EdgePositive;
  }));
  EXPECT_FALSE(TermInvolved(kDataTerminal)) << "the port's terminals came first";
  SetRedrawingEnabled(control_.Get(), false);
  EXPECT_TRUE(FAILED(page->Apply()));
  EXPECT_FALSE(RedrawingEnabled(control_.Get())) << "drawing that was off stays off";
}

}  // namespace
