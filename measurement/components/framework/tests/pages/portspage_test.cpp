// portspage_test.cpp - the Ports page over a control connected to the firmware server: the grid
// lists the control's ports with their choice, a toggle marks its row only when a terminal
// changes, Apply writes each terminal of a changed row, and an unreadable terminal counts as
// involved
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "com/bstr.h"
#include "qzframework/pages/qzMeasBasePropPagePorts.h"
#include "serverpagefixture.h"

namespace {

using namespace winlite;

constexpr CLSID kPortsPageClsid = {0x7A3F2E22, 0x51C4, 0x4D8B, {0x9E, 0x02, 0x3B, 0x6C, 0x1D, 0x44, 0x90, 0x32}};

class PortsPage : public CqzMeasBasePropPagePorts_t<PortsPage>, public CComCoClass<PortsPage, &kPortsPageClsid> {
 public:
  PortsPage() { SetPageInfo(u"Ports", u"Ports property page", u"", 459754, 400, 300); }
};

// The demonstration system's ports exist while a session lends them: the eye port's here.
class PortsPageTest : public ServerPageFixture<PortsPage> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(demo_.Open());
    ServerPageFixture::SetUp();
  }
  void TearDown() override {
    ServerPageFixture::TearDown();
    demo_.Close();
  }

  struct Port {
    std::string name;
    SHORT id = 0;
    std::vector<SHORT> terminals;
  };
  // The control's ports as it lists them.
  std::vector<Port> Ports() {
    std::vector<Port> ports;
    SHORT count = 0;
    EXPECT_EQ(control->GetAnalyzerPortCount(&count), S_OK);
    for (SHORT index = 0; index < count; ++index) {
      Port port;
      EXPECT_EQ(control->GetPortId(index, &port.id), S_OK);
      BSTR name = nullptr;
      EXPECT_EQ(control->GetAnalyzerPortName(port.id, &name), S_OK);
      port.name = com::Utf8FromBstr(name);
      SysFreeString(name);
      SHORT terminals = 0;
      EXPECT_EQ(control->GetAnalyzerTermCount(port.id, &terminals), S_OK);
      for (SHORT t = 0; t < terminals; ++t) {
        SHORT terminal = 0;
        EXPECT_EQ(control->GetTerminalId(t, port.id, &terminal), S_OK);
        port.terminals.push_back(terminal);
      }
      ports.push_back(port);
    }
    return ports;
  }
  CqzMeasBaseGridPortWnd& Grid() { return page->Grid(); }
  // The calls that put every terminal of the port in, between the drawing switches.
  static std::vector<std::string> InvolvedWithTheDrawingOff(const Port& port) {
    std::vector<std::string> calls{"redraw off"};
    for (SHORT terminal : port.terminals)
      calls.push_back("SetTermInvolved " + std::to_string(port.id) + " " + std::to_string(terminal) + " true");
    calls.push_back("redraw on");
    return calls;
  }
  // Every terminal of the control left out.
  void InvolveNone() {
    for (const Port& port : Ports())
      for (SHORT terminal : port.terminals) ASSERT_EQ(control->SetTermInvolved(port.id, terminal, VARIANT_FALSE), S_OK);
  }

  DemoEyeSession demo_;
};

TEST_F(PortsPageTest, TheGridListsThePortsWithTheirTerminalsAndChoice) {
  Create();
  std::vector<Port> ports = Ports();
  ASSERT_FALSE(ports.empty());
  // The row's mark is the port's own choice.
  ASSERT_EQ(control->SetPortInvolved(ports[0].id, VARIANT_TRUE), S_OK);
  Open();
  ports = Ports();
  ASSERT_FALSE(ports[0].terminals.empty());
  ASSERT_EQ(Grid().GetRowCount(), int(ports.size()));
  for (int row = 0; row < Grid().GetRowCount(); ++row) {
    const PortGridItem* item = Grid().ItemAt(row);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->IsPortRow());
    EXPECT_EQ(Grid().GetRowText(row), ports[std::size_t(row)].name);
    EXPECT_EQ(item->portId, ports[std::size_t(row)].id);
    ASSERT_EQ(item->terminals.size(), ports[std::size_t(row)].terminals.size());
    for (std::size_t t = 0; t < item->terminals.size(); ++t) {
      EXPECT_EQ(item->terminals[t].termId, ports[std::size_t(row)].terminals[t]);
      EXPECT_EQ(item->terminals[t].checked, 1);
    }
  }
  EXPECT_TRUE(Grid().IsRowChecked(0));
  EXPECT_EQ(Grid().GetColumns().at(0).title, "Select Measurement\r\nPorts");
  // The control's text queries: the row on top, and a row's text.
  EXPECT_EQ(Grid().GetToolTipText(1, 0, 0), "Item 0 is on top");
  EXPECT_EQ(Grid().GetToolTipText(3, 0, 0), ports[0].name);
  EXPECT_EQ(Grid().GetToolTipText(2, 0, 0), "");
  // A change of the choice in the control shows at once.
  InvolveNone();
  EXPECT_EQ(Grid().ItemAt(0)->terminals[0].checked, 0);
}

TEST_F(PortsPageTest, ATogglingThatChangesNoTerminalMarksNothing) {
  Create();
  InvolveNone();
  Open();
  ASSERT_GE(Grid().GetRowCount(), 1);
  // The row shows unchecked while its terminals are already all wanted in.
  PortGridItem* row = Grid().ItemAt(0);
  for (PortGridItem& terminal : row->terminals) terminal.checked = 1;
  Grid().ToggleRow(0);
  EXPECT_TRUE(Grid().IsRowChecked(0));
  EXPECT_EQ(row->changed, 0);
  EXPECT_EQ(page->IsPageDirty(), S_FALSE);
  Grid().ToggleRow(0);
  EXPECT_FALSE(Grid().IsRowChecked(0));
  EXPECT_EQ(row->changed, 1);
  for (const PortGridItem& terminal : row->terminals) {
    EXPECT_EQ(terminal.checked, 0);
    EXPECT_EQ(terminal.changed, 1);
  }
  EXPECT_EQ(page->IsPageDirty(), S_OK);
}

TEST_F(PortsPageTest, ApplyWritesEveryTerminalOfAChangedRowWithTheDrawingOff) {
  Create();
  InvolveNone();
  Open();
  const std::vector<Port> ports = Ports();
  ASSERT_FALSE(ports.empty());
  SendMessage(Grid().m_hWnd, WM_KEYDOWN, VK_DOWN, 0);
  ASSERT_EQ(Grid().GetCurrentRow(), 0);
  SendMessage(Grid().m_hWnd, WM_KEYDOWN, VK_SPACE, 0);
  EXPECT_TRUE(Grid().IsRowChecked(0));
  ASSERT_EQ(page->Apply(), S_OK);
  const std::vector<std::string> expected = InvolvedWithTheDrawingOff(ports[0]);
  EXPECT_EQ(control->calls, expected);
  for (SHORT terminal : ports[0].terminals) {
    VARIANT_BOOL involved = VARIANT_FALSE;
    ASSERT_EQ(control->GetTermInvolved(ports[0].id, terminal, &involved), S_OK);
    EXPECT_EQ(involved, VARIANT_TRUE);
  }
  // Reloaded from the control: clean, its terminals in.
  EXPECT_EQ(Grid().ItemAt(0)->changed, 0);
  for (const PortGridItem& terminal : Grid().ItemAt(0)->terminals) EXPECT_EQ(terminal.checked, 1);
  EXPECT_EQ(page->IsPageDirty(), S_FALSE);
}

TEST_F(PortsPageTest, ARefusedTerminalEndsTheWriteBackWithTheDrawingBackOn) {
  Create();
  InvolveNone();
  Open();
  const std::vector<Port> ports = Ports();
  ASSERT_FALSE(ports.empty());
  Grid().ToggleRow(0);
  control->refuseTermInvolved = true;
  EXPECT_EQ(page->Apply(), S_OK);
  EXPECT_EQ(control->calls, (std::vector<std::string>{"redraw off",
                                                      "SetTermInvolved " + std::to_string(ports[0].id) + " " +
                                                          std::to_string(ports[0].terminals[0]) + " true",
                                                      "redraw on"}));
  EXPECT_TRUE(control->Redrawing());
}

TEST_F(PortsPageTest, ATerminalWhoseChoiceCannotBeReadCountsAsInvolved) {
  Create();
  InvolveNone();
  control->unreadableTerminal = true;
  Open();
  ASSERT_GE(Grid().GetRowCount(), 1);
  for (const PortGridItem& terminal : Grid().ItemAt(0)->terminals) EXPECT_EQ(terminal.checked, 1);
}

TEST_F(PortsPageTest, SeveralControlsEachGetTheSameChoice) {
  Create();
  InvolveNone();
  com::ComPtr<IUnknown> otherObject;
  ASSERT_EQ(ServerPagesControl::CreateInstance(nullptr, IID_IUnknown, otherObject.ReceiveVoid()), S_OK);
  auto* other = static_cast<ServerPagesControl*>(static_cast<ITestPagesControl*>(otherObject.Get()));
  other->model.fake.silent = true;
  Create("DEMO", "DEMO", other);
  IUnknown* objects[] = {object.Get(), otherObject.Get()};
  ASSERT_EQ(page->SetObjects(2, objects), S_OK);
  ASSERT_EQ(page->Activate(window_, &area, TRUE), S_OK);
  const std::vector<Port> ports = Ports();
  ASSERT_FALSE(ports.empty());
  control->calls.clear();
  other->calls.clear();
  Grid().ToggleRow(0);
  EXPECT_EQ(page->Apply(), S_OK);
  const std::vector<std::string> expected = InvolvedWithTheDrawingOff(ports[0]);
  EXPECT_EQ(control->calls, expected);
  EXPECT_EQ(other->calls, expected);
  EXPECT_EQ(Grid().ItemAt(0)->changed, 0);
  page->Deactivate();
  other->model.fake.plug.CloseAll();
}

}  // namespace
