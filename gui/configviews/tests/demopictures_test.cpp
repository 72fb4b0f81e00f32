// demopictures_test.cpp - the pictures of the demonstration system's modules against the real
// server: connector icons by front-end kind, labels, the channel combination panel, the clock
// module's buttons and the connection marks
#include <gtest/gtest.h>

#include "basetypes/conditionlist.h"
#include "configviews/cacpan.h"
#include "configviews/clockmodule.h"
#include "configviews/connectormodule.h"
#include "configviews/connparameters.h"
#include "configviews/frontendconnector.h"
#include "configviews/modulearea.h"
#include "configviews/modulearearesources.h"
#include "guiserver.h"
#include "modulearea_fixture.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/portinfo.h"
#include "parser/chanlist.h"

namespace {

using DemoPicturesTest = ModuleAreaTest;

// Compares what each connector module's picture holds with its front-end kind. No port is
// connected here, so the marks must all be null. Module 1 is the clock and is checked apart, after
// the loop over modules 2 and 3.
TEST_F(DemoPicturesTest, ConnectorColumnsFollowTheFrontEnds) {
  ModuleArea* area = Open();
  unsigned long count = 0;
  VyrModule** pictures = area->GetModules(count);
  ASSERT_EQ(count, 3u);
  const struct {
    int module;
    FECType kind;
    const char* icon;
    const char* label;
  } cases[] = {{2, FECGenNorm, "IconGenNorm", "C1 M2 C1"}, {3, FECAnaNorm, "IconAnaNorm", "C1 M3 C1"}};
  for (const auto& c : cases) {
    // Modules count from 1 and the array from 0, so module 2 is pictures[1]. The cast gives null
    // when the picture is of another class.
    auto* picture = dynamic_cast<VyrConnectorModule*>(pictures[c.module - 1]);
    ASSERT_NE(picture, nullptr);
    unsigned long connectors = 0;
    VyrFrontendConnector* const* icons = picture->GetFrontendConnectors(connectors);
    ASSERT_EQ(connectors, 2u);
    const auto& labels = picture->GetLabels();
    ASSERT_EQ(labels.size(), 2u);
    for (unsigned long i = 0; i < connectors; ++i) {
      EXPECT_EQ(icons[i]->GetFrontend(), c.kind);
      EXPECT_EQ(icons[i]->GetConnectable(), 1u);
      EXPECT_EQ(icons[i]->GetSpeciesState(), CONN_ELECTRICAL);
      EXPECT_EQ(icons[i]->GetIcon(), ModuleAreaIcon(c.icon));
      // This compares two pointers: the icon must work on the very label object of its row, not on
      // an equal copy, so that connector and module numbers have one source.
      EXPECT_EQ(icons[i]->GetParameters(), labels[i]);
      EXPECT_EQ(labels[i]->GetConn(), int(i + 1));
      EXPECT_EQ(labels[i]->GetModule(), c.module);
      // Labels 22 and 40 below the picture's top, the icons one higher.
      EXPECT_EQ(labels[i]->GetBox().ori.y, 22 + 18 * int(i));
      EXPECT_EQ(icons[i]->GetBox().ori.y, 21 + 18 * int(i));
      EXPECT_EQ(picture->GetConnectedMarks()[i], nullptr);
    }
    EXPECT_STREQ(labels[0]->GetLabel(), c.label);
    ChanList pins;
    // Index 1 is the second connector, hence the ending 002: module 2 gives 0102002, module 3
    // gives 0103002.
    icons[1]->GetConnList(pins);
    EXPECT_STREQ(pins.asList().c_str(), c.module == 2 ? "0102002" : "0103002");
    // The panel sits right of the labels, as high as their rows.
    const CCacPan* panel = picture->GetCacPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetParent(), picture);
    // The panel starts 5 right of x = 70. Its width is what 300 leaves after 70 on the left and 45
    // more, which is 185.
    EXPECT_EQ(panel->GetBox().ori.x, 70 + 5);
    EXPECT_EQ(panel->GetBox().ori.y, 22);
    EXPECT_EQ(panel->GetBox().ext.x, 300 - 70 - 45);
    // From the first row's top at 22 a height of 34 ends at 56, 16 below the second row's top at
    // 40.
    EXPECT_EQ(panel->GetBox().ext.y, 34);
    // Only the diagonal cells are checked, where row and column number agree.
    EXPECT_EQ(panel->GetCellIcon(0, 0), ModuleAreaIcon("IconLine"));
    EXPECT_EQ(panel->GetCellIcon(1, 1), ModuleAreaIcon("IconLine"));
  }
  const auto* clock = dynamic_cast<VyrClockModule*>(pictures[0]);
  ASSERT_NE(clock, nullptr);
  // The four buttons share clock group 1 and differ in the page they open, which equals their
  // index.
  for (int i = 0; i < 4; ++i) {
    ASSERT_NE(clock->GetButton(i), nullptr);
    EXPECT_EQ(clock->GetButton(i)->GetStartPage(), i);
    EXPECT_EQ(clock->GetButton(i)->GetClockGroup(), 1);
  }
}

// Follows one connection through the pictures: the mark made when the area opens, the lookup of
// port and terminal, and the marker that ShowConnection lays on and takes off.
TEST_F(DemoPicturesTest, ConnectedConnectorsGetAMarkAndTheirTerminal) {
  ConditionList conditions;
  ASSERT_EQ(0, CPortInfo::AppendPort("PDAT", "INPUT_PORT", CONN_ELECTRICAL, 1, "TX", conditions));
  ChanList pins;
  pins.Append("0102002", nullptr);
  ASSERT_EQ(0, CPortInfo::ConnectConns("PDAT", 1, 1, pins, conditions));
  // The area is opened after the connection is made, so the mark has to come from building the
  // pictures and not from a later update.
  ModuleArea* area = Open();
  unsigned long count = 0;
  VyrModule** pictures = area->GetModules(count);
  ASSERT_EQ(count, 3u);
  auto* generator = dynamic_cast<VyrConnectorModule*>(pictures[1]);
  ASSERT_NE(generator, nullptr);
  // Marks are indexed by connector minus one: connector 1 is free, connector 2 holds the
  // connection.
  EXPECT_EQ(generator->GetConnectedMarks()[0], nullptr);
  ASSERT_NE(generator->GetConnectedMarks()[1], nullptr);
  // Terminals count from 1 in the calls but from 0 in the shown name, so terminal 1 of TX reads
  // TX0.
  EXPECT_STREQ(generator->GetConnectedMarks()[1]->GetHelp(), "Connected to TX0");

  unsigned found = 0;
  unsigned long port = 0, terminal = 0;
  // The return value is 0 for a free connector too. Whether there is a connection stands in found
  // alone, so test it before using port and terminal.
  EXPECT_EQ(0, VyrModule::GetConnectedTerm(found, port, terminal, 1, 2, 2, conditions));
  EXPECT_EQ(found, 1u);
  EXPECT_EQ(port, 1u);
  EXPECT_EQ(terminal, 1u);
  EXPECT_EQ(0, VyrModule::GetConnectedTerm(found, port, terminal, 1, 2, 1, conditions));
  EXPECT_EQ(found, 0u);

  // Marking the connector lays the marker over its label; twice makes one marker.
  const int children = generator->GetWgtCount();
  area->ShowConnection(1, 2, 2, 1);
  area->ShowConnection(1, 2, 2, 1);
  // No picture has module number 9. The call must change nothing, which the child count below
  // confirms together with the repeated marking.
  area->ShowConnection(1, 9, 2, 1);
  EXPECT_EQ(generator->GetWgtCount(), children + 1);
  ASSERT_NE(generator->GetLabels()[1]->GetConnectionMarker(), nullptr);
  EXPECT_EQ(generator->GetLabels()[1]->GetConnectionMarker()->GetBox().ori.y, generator->GetLabels()[1]->GetBox().ori.y);
  // A last argument of 0 takes the marker off. One such call is enough although the connector was
  // marked twice, since there is no counting of marks.
  area->ShowConnection(1, 2, 2, 0);
  EXPECT_EQ(generator->GetWgtCount(), children);
  EXPECT_EQ(generator->GetLabels()[1]->GetConnectionMarker(), nullptr);

  EXPECT_EQ(0, CPortInfo::DeletePort("PDAT", 1, conditions));
}

// The connector icon's own questions, opened up for the test.
class AskingConnector : public VyrFrontendConnector {
public:
  using VyrFrontendConnector::CanConnectPort;
  using VyrFrontendConnector::CanConnectPortArea;
  using VyrFrontendConnector::CanConnectTerm;
};

// Checks that the answer comes from the instrument by looking for the TRY? queries in the server
// log as well as at the results.
TEST_F(DemoPicturesTest, TheInstrumentDecidesWhatConnects) {
  ConditionList conditions;
  ASSERT_EQ(0, CPortInfo::AppendPort("PDAT", "INPUT_PORT", CONN_ELECTRICAL, 1, "TX", conditions));
  // The port is an input of the device, so the generator in module 2 can drive it and the analyzer
  // in module 3 cannot.
  const struct {
    unsigned long module;
    unsigned expected;
  } cases[] = {{2, 1}, {3, 0}};
  for (const auto& c : cases) {
    // 7 is neither of the possible answers, so a call that returns 0 without writing its result
    // still fails the test.
    unsigned ok = 7;
    Mark();
    EXPECT_EQ(0, VyrModule::CanConnectTerm(1, c.module, 1, "PDAT", 1, 1, ok, conditions));
    EXPECT_EQ(ok, c.expected);
    EXPECT_EQ(0, VyrModule::CanConnectPort(1, c.module, 1, "PDAT", 1, ok, conditions));
    EXPECT_EQ(ok, c.expected);
    EXPECT_EQ(CountInLog(":SGEN:CONN:PDAT1:TERM1:TRY? (@010" + std::to_string(c.module) + "001)"), 1);
    // The connector icon asks the same questions with the same answers.
    ok = 7;
    EXPECT_EQ(0, AskingConnector::CanConnectTerm(1, c.module, 1, "PDAT", 1, 1, ok, conditions));
    EXPECT_EQ(ok, c.expected);
    ok = 7;
    EXPECT_EQ(0, AskingConnector::CanConnectPort(1, c.module, 1, "PDAT", 1, ok, conditions));
    EXPECT_EQ(ok, c.expected);
    // Two port queries are expected, one from VyrModule and one from the connector icon. The
    // terminal queries don't count here, as they have TERM1 between the port and TRY?.
    EXPECT_EQ(CountInLog(":SGEN:CONN:PDAT1:TRY? (@010" + std::to_string(c.module) + "001)"), 2);
  }
  unsigned ok = 0;
  // The area name goes into the command unchanged, even a list of digits such as 2345. Only the
  // query sent is checked; the answer in ok is left open.
  EXPECT_EQ(0, VyrModule::CanConnectPortArea(1, 3, 1, "PDAT2345", ok, conditions));
  EXPECT_EQ(CountInLog(":SGEN:CONN:PDAT2345:TRY? (@0103001)"), 1);
  EXPECT_EQ(0, AskingConnector::CanConnectPortArea(1, 3, 1, "PPUL", ok, conditions));
  EXPECT_EQ(CountInLog(":SGEN:CONN:PPUL:TRY? (@0103001)"), 1);
  EXPECT_EQ(0, CPortInfo::DeletePort("PDAT", 1, conditions));
}

}  // namespace
