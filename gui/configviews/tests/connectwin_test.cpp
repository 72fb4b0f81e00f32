// connectwin_test.cpp - the connection window against the real server: both areas built, ports
// added through the dialog (and nothing sent on Cancel) or the port area title's menu, pictures
// rebuilt or closed under a shown marker, a terminal connected by numbers with
// its connector label and line, the menu states, highlighting and the content kept flush right
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "basetypes/conditionlist.h"
#include "configviews/cacpan.h"
#include "configviews/connectormodule.h"
#include "configviews/connparameters.h"
#include "connectwin_fixture.h"
#include "oikit/ndresources.h"
#include "oikit/ndrlib.h"
#include "oikit/ndwidgets.h"
#include "panelcore/entrypoints.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/instanceinfo.h"
#include "panelcore/ndtools.h"
#include "panelcore/vyrdisplay.h"
#include "parser/chanlist.h"
#include "riglink/vyrinstrument.h"

namespace {

class ConnectWin : public ConnectWinTest {
protected:
  // The numbers typed into the connect dialog's fields, then OK.
  void QueueConnectDialog(const char* group, const char* module, const char* connector) {
    const int surface = NextSurface();
    const char* texts[3] = {group, module, connector};
    for (int i = 0; i < 3; ++i) {
      QueueClick(surface, 30 + 102 * i, 44);
      QueueText(surface, texts[i]);
    }
    QueueClick(surface, 30, 110);
  }
  // An output port "RX" whose one terminal is wired to analyzer connector C1 M3 C2.
  static void AnalyzerPort() {
    ConditionList conditions;
    ASSERT_EQ(0, CPortInfo::AppendPort("PDAT", "OUTPUT_PORT", CONN_ELECTRICAL, 1, "RX", conditions));
    ChanList pins;
    pins.Append("0103002", nullptr);
    ASSERT_EQ(0, CPortInfo::ConnectConns("PDAT", 1, 1, pins, conditions));
  }
};

TEST_F(ConnectWin, OpensWithTheModulesAndTheScheme) {
  ASSERT_NE(win->GetModuleArea(), nullptr);
  ASSERT_NE(Scheme(), nullptr);
  unsigned long count = 0;
  win->GetModuleArea()->GetModules(count);
  EXPECT_EQ(count, 3u);
  ASSERT_EQ(Scheme()->GetSchemeList().size(), 1u);
  ASSERT_NE(Area("PDAT"), nullptr);
  ASSERT_NE(Area("PPUL"), nullptr);
  EXPECT_TRUE(Area("PDAT")->GetPorts().empty());
  // A port area without ports is as high as the first port's offset.
  EXPECT_EQ(Area("PDAT")->GetBox().ext.y, Scheme()->mPortOriY);
  EXPECT_EQ(CountInLog(":CONF:STYP?"), 1);
  EXPECT_EQ(CountInLog(":SGEN:INF:PCL?"), 1);
}

TEST_F(ConnectWin, TheWindowRegistryOpensItUnderItsSignature) {
  BconnectConnectWin::Register();
  panelcore::RegisterWindows();
  NDWin* opened = NDTools::CreateWinByName("bconnect.ConnectWin", nullptr, 0, nullptr);
  auto* second = dynamic_cast<BconnectConnectWin*>(opened);
  ASSERT_NE(second, nullptr);
  Dstring signature;
  second->NfyGetWinSignature(signature);
  EXPECT_STREQ(signature.c_str(), "bconnect.ConnectWin");
  ASSERT_NE(second->GetInstanceInfo(), nullptr);
  EXPECT_EQ(second->GetInstanceInfo()->GetWin(), second);
  EXPECT_NE(second->GetModuleArea(), nullptr);
  EXPECT_NE(second->GetSchemeArea(), nullptr);
  second->Terminate();
  delete second;
  panelcore::UnregisterWindows();
}

TEST_F(ConnectWin, MenuCommandsGoToTheAreaWithTheFocus) {
  // A connector label of the generator picture: its parameter command; the scheme has no say.
  unsigned long count = 0;
  auto* generator = dynamic_cast<VyrConnectorModule*>(win->GetModuleArea()->GetModules(count)[1]);
  ASSERT_NE(generator, nullptr);
  generator->GetLabels()[0]->SetFocus();
  EXPECT_EQ(win->NfyGetMenuItemState(scheme_item::kParameters), 18u);
  EXPECT_EQ(win->NfyGetMenuItemState(scheme_item::kAddInputPort), 0u);
  // The title of the data port area: the area's commands.
  Area("PDAT")->GetNamedWgt("Title")->SetFocus();
  EXPECT_EQ(win->NfyGetMenuItemState(scheme_item::kAddInputPort), 18u);
  EXPECT_EQ(win->NfyGetMenuItemState(scheme_item::kParameters), 0u);
}

TEST_F(ConnectWin, AddingAPortThroughTheDialogAndCancelling) {
  // Cancel: nothing is sent.
  Mark();
  QueueClick(NextSurface(), 240, 170);
  EXPECT_EQ(Area("PDAT")->NfyItemHit(scheme_item::kAddOutputPort), 1u);
  EXPECT_EQ(CountInLog(":SGEN:PDAT:APP"), 0);
  // OK: an input port "Data" with eight terminals; the notice rebuilds the scheme.
  QueueClick(NextSurface(), 30, 170);
  EXPECT_EQ(Area("PDAT")->NfyItemHit(scheme_item::kAddInputPort), 1u);
  EXPECT_EQ(CountInLog(":SGEN:PDAT:APP \"INPUT_PORT\",8,\"Data\""), 1);
  ASSERT_EQ(Area("PDAT")->GetPorts().size(), 1u);
  Port* port = PortAt("PDAT", 0);
  EXPECT_EQ(port->GetNumTerms(), 8u);
  EXPECT_STREQ(port->GetTitle()->GetText(), "1: Data (ELEC. IN)");
  ASSERT_NE(port->GetPortLabel(), nullptr);
  EXPECT_STREQ(port->GetPortLabel()->GetLabel(), "Generator");
  // The state through another client.
  Dstring other;
  auto client = OtherClient(other);
  Dstring answer;
  ASSERT_EQ(0, client->Call(":" + other + ":SGEN:PDAT1:TYPE?", answer));
  EXPECT_STREQ(answer.c_str(), "\"INPUT_PORT\"");
}

TEST_F(ConnectWin, TheDataPortsTitlesMenuAddsAnOutputPortAndDeletesAllPorts) {
  NDWgt* title = Area("PDAT")->GetNamedWgt("Title");
  ASSERT_NE(title, nullptr);
  // The area's title shows its name.
  EXPECT_STREQ(title->GetLabel(), "Data ports");
  EXPECT_STREQ(Area("PPUL")->GetNamedWgt("Title")->GetLabel(), "Pulse ports");
  const NDRect16 box = title->GetWinBox();
  // A right click on "Data ports", its second item "Add output port...", then OK in the dialog.
  QueueClick(win->GetId(), box.ori.x + 10, box.ori.y + 5, 3);
  QueueClick(NextSurface(), 30, 30);
  QueueClick(NextSurface(), 30, 170);
  Mark();
  NDEvent::ProcessPending();
  EXPECT_EQ(CountInLog(":SGEN:PDAT:APP \"OUTPUT_PORT\",8,\"Data\""), 1) << LogSinceMark();
  ASSERT_EQ(Area("PDAT")->GetPorts().size(), 1u);
  Dstring other;
  auto client = OtherClient(other);
  Dstring answer;
  ASSERT_EQ(0, client->Call(":" + other + ":SGEN:PDAT1:TYPE?", answer));
  EXPECT_STREQ(answer.c_str(), "\"OUTPUT_PORT\"");
  // Its fourth item "Delete all ports", answered yes.
  const NDRect16 again = Area("PDAT")->GetNamedWgt("Title")->GetWinBox();
  QueueClick(win->GetId(), again.ori.x + 10, again.ori.y + 5, 3);
  QueueClick(NextSurface(), 30, 70);
  alerts_.Expect(NDAlrtRequest::Kind::Question, "Delete all ports", nd_answer::kYes);
  NDEvent::ProcessPending();
  EXPECT_EQ(alerts_.Pending(), 0u);
  EXPECT_TRUE(Area("PDAT")->GetPorts().empty());
}

TEST_F(ConnectWin, ConnectingATerminalByNumbers) {
  ConditionList conditions;
  ASSERT_EQ(0, CPortInfo::AppendPort("PDAT", "INPUT_PORT", CONN_ELECTRICAL, 2, "TX", conditions));
  TerminalArea* terminal = PortAt("PDAT", 0)->GetTermArea(0);
  // Clock group 1, module 2, connector 2 typed into the dialog's three fields.
  QueueConnectDialog("1", "2", "2");
  Mark();
  EXPECT_EQ(terminal->NfyItemHit(scheme_item::kConnect), 1u);
  EXPECT_EQ(CountInLog(Cmd(":SGEN:CONN:PDAT1:TERM1 (@0102002)").c_str()), 1);
  terminal = PortAt("PDAT", 0)->GetTermArea(0);
  ASSERT_NE(terminal->GetConnLabelArea(), nullptr);
  EXPECT_EQ(terminal->GetConnLabelArea()->GetNumLabels(), 1u);
  EXPECT_STREQ(terminal->GetConnLabelArea()->GetLabelText(0), "C1 M2 C2");
  ASSERT_EQ(terminal->GetLines().size(), 1u);
  EXPECT_EQ(terminal->GetLines()[0]->HasEndArrow(), 1u);
  EXPECT_EQ(terminal->GetConnLabelArea()->GetParent(), Scheme());
  // The connected connector of the module picture shows its mark.
  unsigned long count = 0;
  auto* generator = dynamic_cast<VyrConnectorModule*>(win->GetModuleArea()->GetModules(count)[1]);
  ASSERT_NE(generator, nullptr);
  EXPECT_NE(generator->GetConnectedMarks()[1], nullptr);

  // A connector the instrument refuses: its error is shown once.
  TerminalArea* second = PortAt("PDAT", 0)->GetTermArea(1);
  QueueConnectDialog("1", "2", "3");
  alerts_.Expect(NDAlrtRequest::Kind::Custom, "ERROR", 1);
  Mark();
  EXPECT_EQ(second->NfyItemHit(scheme_item::kConnect), 1u);
  EXPECT_EQ(CountInLog(Cmd(":SGEN:CONN:PDAT1:TERM2 (@0102003)").c_str()), 1);
  EXPECT_EQ(alerts_.Pending(), 0u);
}

TEST_F(ConnectWin, MenuStatesFollowTheSchemeAndTheSystemState) {
  PortArea* data = Area("PDAT");
  PortArea* pulse = Area("PPUL");
  const struct {
    PortArea* area;
    unsigned short item;
    unsigned long state;
  } areaCases[] = {{data, scheme_item::kAdd, 18},          {data, scheme_item::kDelete, 17},
                   {data, scheme_item::kAddInputPort, 18}, {data, scheme_item::kAddOutputPort, 18},
                   {pulse, scheme_item::kAddOutputPort, 17}, {data, scheme_item::kConnect, 0}};
  for (const auto& c : areaCases) EXPECT_EQ(c.area->NfyGetMenuItemState(c.item), c.state) << c.item;

  ConditionList conditions;
  ASSERT_EQ(0, CPortInfo::AppendPort("PDAT", "INPUT_PORT", CONN_ELECTRICAL, 2, "TX", conditions));
  Port* port = PortAt("PDAT", 0);
  TerminalArea* terminal = port->GetTermArea(0);
  const struct {
    NDWgt* wgt;
    unsigned short item;
    unsigned long unconnected;
    unsigned long connected;
  } cases[] = {{port, scheme_item::kDisconnect, 33, 18}, {port, scheme_item::kParameters, 17, 18},
               {port, scheme_item::kRename, 18, 18},     {port, scheme_item::kAdd, 18, 18},
               {terminal, scheme_item::kConnect, 18, 33}, {terminal, scheme_item::kDisconnect, 33, 18},
               {terminal, scheme_item::kParameters, 17, 18}, {terminal, scheme_item::kMove, 18, 18}};
  const auto state = [](NDWgt* wgt, unsigned short item) {
    if (auto* p = dynamic_cast<Port*>(wgt)) return p->NfyGetMenuItemState(item);
    return dynamic_cast<TerminalArea*>(wgt)->NfyGetMenuItemState(item);
  };
  for (const auto& c : cases) EXPECT_EQ(state(c.wgt, c.item), c.unconnected) << c.item;
  EXPECT_EQ(Area("PDAT")->NfyGetMenuItemState(scheme_item::kDelete), 18u);
  ChanList pins;
  pins.Append("0102001", nullptr);
  ASSERT_EQ(0, CPortInfo::ConnectConns("PDAT", 1, 1, pins, conditions));
  port = PortAt("PDAT", 0);
  terminal = port->GetTermArea(0);
  const NDWgt* rebuilt[] = {port, port, port, port, terminal, terminal, terminal, terminal};
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(state(const_cast<NDWgt*>(rebuilt[i]), cases[i].item), cases[i].connected) << cases[i].item;
}

TEST_F(ConnectWin, HoveringATerminalMarksItsConnectorsUntilThePointerLeaves) {
  AnalyzerPort();
  TerminalArea* terminal = PortAt("PDAT", 0)->GetTermArea(0);
  // The line of an analyzer port points at the connector label.
  ASSERT_EQ(terminal->GetLines().size(), 1u);
  EXPECT_EQ(terminal->GetLines()[0]->HasStartArrow(), 1u);
  const NDRect16 box = terminal->GetWinBox();
  unsigned long count = 0;
  auto* analyzer = dynamic_cast<VyrConnectorModule*>(win->GetModuleArea()->GetModules(count)[2]);
  ASSERT_NE(analyzer, nullptr);
  Mark();
  MoveTo(box.ori.x + 5, box.ori.y + 5);
  const auto* marker = dynamic_cast<const NDTArea*>(analyzer->GetLabels()[1]->GetConnectionMarker());
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(analyzer->GetLabels()[0]->GetConnectionMarker(), nullptr);
  // Laid over the connector's label, the marker shows its name.
  EXPECT_STREQ(marker->GetLabel(), analyzer->GetLabels()[1]->GetLabel());
  EXPECT_STRNE(marker->GetLabel(), "");
  MoveTo(box.ori.x + 6, box.ori.y + 5);
  // One connector query per delivered motion.
  EXPECT_EQ(CountInLog(":SGEN:CONN:PDAT1:TERM1? ALL"), 2);
  MoveTo(2, 2);
  EXPECT_EQ(analyzer->GetLabels()[1]->GetConnectionMarker(), nullptr);
}

// The connection line joins the connector label (at its left end) to the terminal (at its
// right end): a horizontal line across its whole box with the head at one end.
TEST_F(ConnectWin, AConnectionLineRunsFromTheConnectorLabelToTheTerminal) {
  AnalyzerPort();
  TerminalArea* terminal = PortAt("PDAT", 0)->GetTermArea(0);
  ASSERT_EQ(terminal->GetLines().size(), 1u);
  const VyrArrow& line = *terminal->GetLines()[0];
  const NDPoint16 ori = line.GetInnerBoxOri(), end = line.GetInnerBoxEnd();
  const int margins[4] = {ori.x, ori.y, end.x, end.y};
  const NDRect16 box = line.GetBox();
  const VyrArrowShape shape = VyrArrowLayout(box.ext.x, box.ext.y, line.GetType(), margins, line.HasStartArrow() != 0,
                                             line.HasEndArrow() != 0, line.GetArrowSize(), line.GetArrowAngle());
  ASSERT_TRUE(shape.draws);
  ASSERT_EQ(shape.heads.size(), 1u);
  EXPECT_EQ(shape.lineFrom.y, shape.lineTo.y);
  EXPECT_EQ(shape.heads[0][0].x, 0);  // the head touches the label
  EXPECT_EQ(std::max(shape.lineFrom.x, shape.lineTo.x), box.ext.x - 1);
  EXPECT_GE(std::abs(shape.lineTo.x - shape.lineFrom.x), box.ext.x - 1 - line.GetArrowSize());
  // It ends where the label area begins and where the terminal's scheme begins.
  EXPECT_EQ(box.ori.x, terminal->GetConnLabelArea()->GetBox().ori.x + terminal->GetConnLabelArea()->GetBox().ext.x);
}

TEST_F(ConnectWin, TheCombinationPanelOfAPictureShowsThePopupCursor) {
  unsigned long count = 0;
  auto* analyzer = dynamic_cast<VyrConnectorModule*>(win->GetModuleArea()->GetModules(count)[2]);
  ASSERT_NE(analyzer, nullptr);
  CCacPan* panel = analyzer->GetCacPanel();
  ASSERT_NE(panel, nullptr);
  const auto* popup = dynamic_cast<const NDCursor*>(NDRLib::Find("vyrcursors", "PopupArrow"));
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(panel->GetCursor(), popup);
  const NDRect16 box = panel->GetWinBox();
  MoveTo(box.ori.x + 3, box.ori.y + 3);
  EXPECT_EQ(backend.SurfaceOf(win->GetId())->CursorShape(), popup->Shape());
  // Off the panel the arrow again.
  const NDRect16 label = analyzer->GetLabels()[0]->GetWinBox();
  MoveTo(label.ori.x + 3, label.ori.y + 3);
  EXPECT_EQ(backend.SurfaceOf(win->GetId())->CursorShape(), 0);
}

TEST_F(ConnectWin, PicturesRebuiltOrClosedWhileATerminalIsHoveredFreeTheirMarkersOnce) {
  AnalyzerPort();
  const auto hover = [this] {
    const NDRect16 box = PortAt("PDAT", 0)->GetTermArea(0)->GetWinBox();
    MoveTo(box.ori.x + 5, box.ori.y + 5);
    unsigned long count = 0;
    auto* analyzer = dynamic_cast<VyrConnectorModule*>(win->GetModuleArea()->GetModules(count)[2]);
    ASSERT_NE(analyzer, nullptr);
    EXPECT_NE(analyzer->GetLabels()[1]->GetConnectionMarker(), nullptr);
  };
  // A port added while the marker is shown rebuilds the pictures, marker and all.
  hover();
  Mark();
  ConditionList conditions;
  ASSERT_EQ(0, CPortInfo::AppendPort("PPUL", "INPUT_PORT", CONN_ELECTRICAL, 1, "P", conditions));
  EXPECT_EQ(CountInLog(":CGR1:MOD3:TYPE?"), 1);
  unsigned long count = 0;
  EXPECT_EQ(win->GetModuleArea()->GetModules(count)[2]->GetModule(), 3);
  // Closed while it is shown again.
  hover();
  win->Terminate();
  delete win;
  win = nullptr;
}

TEST_F(ConnectWin, TheContentStaysFlushRight) {
  SchemeArea* area = Scheme();
  const int right = area->mSchemeOriX + area->GetSchemeList().at(0)->GetBox().ext.x;
  // Narrower content than the view: free space on its left.
  ASSERT_LT(right, area->GetBox().ext.x);
  EXPECT_EQ(area->GetScrollX(), right - area->GetBox().ext.x);
  EXPECT_EQ(area->GetSchemeList().at(0)->GetBox().ori.x + area->GetSchemeList().at(0)->GetBox().ext.x,
            area->GetBox().ext.x);
  // A view narrower than the content shows its right end.
  NDRect16 box = area->GetBox();
  box.ext.x = 300;
  area->SetBox(&box);
  area->NfyResize();
  EXPECT_EQ(area->GetScrollX(), right - 300);
  EXPECT_EQ(area->GetSchemeList().at(0)->GetBox().ori.x + area->GetSchemeList().at(0)->GetBox().ext.x, 300);
  // A rebuild keeps it so.
  ConditionList conditions;
  ASSERT_EQ(0, CPortInfo::AppendPort("PPUL", "INPUT_PORT", CONN_ELECTRICAL, 1, "P", conditions));
  EXPECT_EQ(area->GetSchemeList().at(0)->GetBox().ori.x + area->GetSchemeList().at(0)->GetBox().ext.x, 300);
}

}  // namespace
