// scriptedpictures_test.cpp - the module area and its pictures on answers the demonstration
// system cannot give: unknown and unquoted models, empty and failing instruments, connectors of
// every kind, species, terminals and more connectors than the panel holds
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "configviews/cacpan.h"
#include "configviews/connectormodule.h"
#include "configviews/connparameters.h"
#include "configviews/frontendconnector.h"
#include "configviews/modulearea.h"
#include "configviews/moduleunknown.h"
#include "configviews/muxmodule.h"
#include "configviews/muxparameters.h"
#include "modulearea_fixture.h"
#include "oikit/ndresources.h"
#include "oikit/ndwin.h"
#include "panelcore/portinfo.h"
#include "scriptedgui.h"

namespace {

class ScriptedAreaTest : public ScriptedGuiTest {
protected:
  static void SetUpTestSuite() { LoadGuiResources(); }
  void SetUp() override {
    ScriptedGuiTest::SetUp();
    CPortInfo::Init();
  }
  void TearDown() override {
    CloseModuleArea(area_);
    CPortInfo::End();
    ScriptedGuiTest::TearDown();
  }
  // One clock group with the modules' TYPE? answers.
  void Modules(const std::vector<std::string>& types) {
    Script(":SR:_GUI:CGR@:MOD:CONN:SOUR:PULS:DEL", {{0, "1"}});
    Script(":SR:_GUI:CGR1:MOD@:CONN:SOUR:PULS:DEL", {{0, std::to_string(types.size())}});
    for (std::size_t m = 0; m < types.size(); ++m)
      Script("_GUI:CGR1:MOD" + std::to_string(m + 1) + ":TYPE?", {{0, types[m]}});
  }
  ModuleArea* Open() {
    area_ = OpenModuleArea();
    return area_;
  }
  int Sent(const std::string& command) const {
    const auto commands = Commands();
    return int(std::count(commands.begin(), commands.end(), command));
  }
  ModuleArea* area_ = nullptr;
};

TEST_F(ScriptedAreaTest, ModelsOutsideTheTableAreUnknown) {
  Modules({"\"R9999Z\"", "R2318A", "\"r2318a\""});
  ModuleArea* area = Open();
  unsigned long count = 0;
  VyrModule** pictures = area->GetModules(count);
  ASSERT_EQ(count, 3u);
  for (unsigned long i = 0; i < count; ++i) {
    EXPECT_STREQ(pictures[i]->GetClass()->GetName(), "ModuleUnknown") << i;
    // The red notice below the title, as wide as the picture.
    const NDWgt* notice = pictures[i]->GetWgt(pictures[i]->GetWgtCount() - 1);
    EXPECT_STREQ(notice->GetLabel(), "This module is not supported by this version of the GUI.");
    EXPECT_EQ(notice->GetBox().ori.y, 20);
    EXPECT_EQ(notice->GetBox().ext.x, pictures[i]->GetBox().ext.x);
  }
  // Unknown pictures ask nothing about their connectors.
  for (const std::string& command : Commands()) EXPECT_EQ(command.find("CONN"), command.find("CONN:SOUR")) << command;
}

TEST_F(ScriptedAreaTest, AnInstrumentWithoutClockGroupsGivesAnEmptyArea) {
  Script(":SR:_GUI:CGR@:MOD:CONN:SOUR:PULS:DEL", {{0, "0"}});
  ModuleArea* area = Open();
  unsigned long count = 7;
  area->GetModules(count);
  EXPECT_EQ(count, 0u);
  EXPECT_EQ(area->GetWgtCount(), 0);
  EXPECT_EQ(area->GetScrollHeight(), 5);
  // Nothing to mark, nothing to route.
  area->ShowConnection(1, 1, 1, 1);
  EXPECT_EQ(area->NfyGetMenuItemState(299), 0u);
  EXPECT_EQ(area->NfyItemHit(299), 0u);
}

TEST_F(ScriptedAreaTest, AFailingModuleCountEndsTheBuild) {
  Script(":SR:_GUI:CGR@:MOD:CONN:SOUR:PULS:DEL", {{0, "2"}});
  Script(":SR:_GUI:CGR1:MOD@:CONN:SOUR:PULS:DEL", {{0, "1"}});
  Script(":SR:_GUI:CGR2:MOD@:CONN:SOUR:PULS:DEL", {{1, ""}});
  area_ = new ModuleArea;
  ConditionList conditions;
  EXPECT_NE(0, area_->GetModules(conditions));
  unsigned long count = 7;
  area_->GetModules(count);
  EXPECT_EQ(count, 0u);
  EXPECT_EQ(Sent("_GUI:CGR1:MOD1:TYPE?"), 0);
}

// A generator with four connectors: the detailed answers, species and terminals of each.
TEST_F(ScriptedAreaTest, ConnectorColumnOfEveryKind) {
  Modules({"\"R2318A\""});
  Script("_GUI:CGR1:MOD1:CNAM?", {{0, "\"0101001\",\"0101002\",\"0101003\",\"0101004\""}});
  const char* details[] = {"(R2312A,,GENERATOR,\"0\",\"0\",D1)", "(R2312A,,GENERATOR,\"0\",\"0\",D2)",
                           "(\"\",,GENERATOR,\"0\",\"0\",S1)", "(R2319A,,ANALYZER,\"0\",\"0\",D1)"};
  const char* species[] = {"\"OPT\"", "\"ELEC\"", "\"\"", "OPT"};
  const char* states[] = {"OPT", "ELEC", "ELEC", "\"OPT\""};
  const char* terminals[] = {"\"RX0\"", "\"\"", "\"T\"", ""};
  for (int c = 0; c < 4; ++c) {
    const std::string connector = ":_GUI:CGR1:MOD1:CONN" + std::to_string(c + 1);
    Script(connector + ":CINF? DET", {{0, details[c]}});
    Script(connector + ":SPEC?", {{0, species[c]}});
    Script(connector + ":SPEC:STAT?", {{0, states[c]}});
    Script(connector.substr(1) + ":TNAM?", {{0, terminals[c]}});
  }
  ModuleArea* area = Open();
  unsigned long count = 0;
  auto* picture = dynamic_cast<VyrConnectorModule*>(area->GetModules(count)[0]);
  ASSERT_NE(picture, nullptr);
  unsigned long connectors = 0;
  VyrFrontendConnector* const* icons = picture->GetFrontendConnectors(connectors);
  ASSERT_EQ(connectors, 4u);
  const struct {
    FECType kind;
    CONNSPECIES species;
    CONNSPECIES state;
    bool mark;
  } expected[] = {{FECGenAux, CONN_OPTICAL, CONN_OPTICAL, true},
                  {FECGenMain, CONN_ELECTRICAL, CONN_ELECTRICAL, false},
                  {FECNone, CONN_SELECTABLE, CONN_ELECTRICAL, false},
                  {FECAnaAux, CONN_OPTICAL, CONN_OPTICAL, false}};
  for (unsigned long i = 0; i < 4; ++i) {
    EXPECT_EQ(icons[i]->GetFrontend(), expected[i].kind) << i;
    EXPECT_EQ(icons[i]->GetSpecies(), expected[i].species) << i;
    EXPECT_EQ(icons[i]->GetSpeciesState(), expected[i].state) << i;
    EXPECT_EQ(picture->GetConnectedMarks()[i] != nullptr, expected[i].mark) << i;
    EXPECT_EQ(picture->GetLabels()[i]->GetBox().ori.y, 22 + 18 * int(i));
    EXPECT_EQ(icons[i]->GetBox().ori.y, 21 + 18 * int(i));
  }
  EXPECT_STREQ(picture->GetConnectedMarks()[0]->GetHelp(), "Connected to RX0");
  // The connector without a front end is not asked for its terminal.
  EXPECT_EQ(Sent("_GUI:CGR1:MOD1:CONN3:TNAM?"), 0);
  EXPECT_EQ(picture->GetBox().ext.y, 94);
  EXPECT_EQ(picture->GetCacPanel()->GetBox().ext.y, 70);
  EXPECT_EQ(picture->GetCacPanel()->GetBox().ori.y, 22);
  // Only a generator or analyzer connector that may be connected answers a port direction.
  icons[1]->SetConnectable(1);
  EXPECT_EQ(icons[1]->IsConnectable("INPUT_PORT"), 1u);
  EXPECT_EQ(icons[1]->IsConnectable("OUTPUT_PORT"), 0u);
  icons[3]->SetConnectable(1);
  EXPECT_EQ(icons[3]->IsConnectable("OUTPUT_PORT"), 1u);
  icons[3]->SetConnectable(0);
  EXPECT_EQ(icons[3]->IsConnectable("OUTPUT_PORT"), 0u);
  icons[3]->SetFrontend(7);
  EXPECT_EQ(icons[3]->GetIcon(), nullptr);
  icons[3]->SetConnectable(1);
  EXPECT_EQ(icons[3]->IsConnectable("OUTPUT_PORT"), 0u);
}

TEST_F(ScriptedAreaTest, ModelsWithoutSpeciesAreNotAskedAndTheirPanelSitsFurtherRight) {
  Modules({"\"R2338A\""});
  Script("_GUI:CGR1:MOD1:CNAM?", {{0, "\"0101001\""}});
  Script(":_GUI:CGR1:MOD1:CONN1:CINF? DET", {{0, "(R2316A,,GENERATOR,\"0\",\"0\",S1)"}});
  ModuleArea* area = Open();
  unsigned long count = 0;
  auto* picture = dynamic_cast<VyrConnectorModule*>(area->GetModules(count)[0]);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(Sent(":_GUI:CGR1:MOD1:CONN1:SPEC?"), 0);
  EXPECT_EQ(Sent(":_GUI:CGR1:MOD1:CONN1:SPEC:STAT?"), 0);
  EXPECT_EQ(picture->GetCacPanel()->GetBox().ori.x, 70 + 7);
}

TEST_F(ScriptedAreaTest, ThePanelTakesAtMostEightConnectors) {
  Modules({"\"R2318A\""});
  std::string names;
  for (int c = 1; c <= 10; ++c) names += (c > 1 ? ",\"01010" : "\"01010") + std::string(c < 10 ? "0" : "") + std::to_string(c) + "\"";
  Script("_GUI:CGR1:MOD1:CNAM?", {{0, names}});
  for (int c = 1; c <= 10; ++c)
    Script(":_GUI:CGR1:MOD1:CONN" + std::to_string(c) + ":CINF? DET", {{0, "(R2316A,,GENERATOR,\"0\",\"0\",S1)"}});
  ModuleArea* area = Open();
  unsigned long count = 0;
  auto* picture = dynamic_cast<VyrConnectorModule*>(area->GetModules(count)[0]);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->GetCacPanel()->GetNumConns(), 8u);
  EXPECT_EQ(picture->GetLabels().size(), 8u);
  EXPECT_EQ(Sent(":_GUI:CGR1:MOD1:CONN9:CINF? DET"), 0);
}

TEST_F(ScriptedAreaTest, AnUnparsableDetailStopsTheColumn) {
  Modules({"\"R2318A\""});
  Script("_GUI:CGR1:MOD1:CNAM?", {{0, "\"0101001\",\"0101002\""}});
  Script(":_GUI:CGR1:MOD1:CONN1:CINF? DET", {{0, "(R2316A,,GENERATOR,\"0\",\"0\",S1)"}});
  Script(":_GUI:CGR1:MOD1:CONN2:CINF? DET", {{0, "(R2316A,,GENERATOR,\"0\",\"0\",S1)"}, {0, "((("}});
  area_ = new ModuleArea;
  ConditionList conditions;
  EXPECT_NE(0, area_->GetModules(conditions));
  unsigned long count = 0;
  auto* picture = dynamic_cast<VyrConnectorModule*>(area_->GetModules(count)[0]);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->GetLabels().size(), 1u);
  // No final layout: the picture keeps its resource height, the panel is not shown.
  EXPECT_EQ(picture->GetBox().ext.y, 40);
  EXPECT_EQ(picture->GetCacPanel()->GetParent(), nullptr);
}

}  // namespace

namespace {

struct EditorRequest {
  std::string path;
  int type = -1;
  int page = -1;
  EditorReuse reuse = EditorReuse::SameResource;
};
EditorRequest sEditorRequest;

int RecordEditorRequest(const char* path, int type, int page, EditorReuse reuse) {
  sEditorRequest = {path, type, page, reuse};
  return 0;
}

}  // namespace

// Multiplexers and demultiplexers of both revisions in clock group 2: their pictures, the bound
// parameter areas, the symbol and the numbers label below them, and the parameter command.
TEST_F(ScriptedAreaTest, MultiplexerPicturesShowTheirAreasSymbolAndNumbers) {
  Script(":SR:_GUI:CGR@:MOD:CONN:SOUR:PULS:DEL", {{0, "2"}});
  Script(":SR:_GUI:CGR1:MOD@:CONN:SOUR:PULS:DEL", {{0, "0"}});
  Script(":SR:_GUI:CGR2:MOD@:CONN:SOUR:PULS:DEL", {{0, "4"}});
  const char* types[] = {"\"R2313B\"", "\"R2317B\"", "\"R2313A\"", "\"R2317A\""};
  for (int m = 0; m < 4; ++m) Script("_GUI:CGR2:MOD" + std::to_string(m + 1) + ":TYPE?", {{0, types[m]}});
  ModuleArea* area = Open();
  unsigned long count = 0;
  VyrModule** pictures = area->GetModules(count);
  ASSERT_EQ(count, 4u);
  const struct {
    const char* picture;
    const char* firstArea;
    const char* secondArea;
    const char* icon;
    int editorType;
  } expected[] = {{"ModuleR2313A", "PButOutput40g", "PButClockSystemMux", "mIconMux", 2},
                  {"ModuleR2317A", "PButInput40g", "PButClockSystemDeMux", "mIconDeMux", 3}};
  SetParameterEditorOpener(&RecordEditorRequest);
  // A window keeps the focus.
  NDWin window;
  window.AddWgtAtIndex(area, 0);
  for (unsigned long i = 0; i < count; ++i) {
    const auto& row = expected[i % 2];
    auto* mux = dynamic_cast<VyrMuxModule*>(pictures[i]);
    ASSERT_NE(mux, nullptr) << i;
    EXPECT_STREQ(mux->GetClass()->GetName(), row.picture) << i;
    unsigned long connectors = 7;
    mux->GetFrontendConnectors(connectors);
    EXPECT_EQ(connectors, 0u);
    // Both areas carry the picture's numbers and start pages 0 and 1.
    for (int a = 0; a < 2; ++a) {
      VyrTArea* pictureArea = mux->GetArea(a);
      ASSERT_NE(pictureArea, nullptr) << i << a;
      EXPECT_EQ(pictureArea, mux->GetNamedWgt(a == 0 ? row.firstArea : row.secondArea)) << i << a;
      int group = 0, module = 0, page = -1;
      if (auto* settings = dynamic_cast<VyrMuxParameters*>(pictureArea)) {
        group = settings->GetClockGroup(), module = settings->GetModule(), page = settings->GetStartPage();
      } else if (auto* demux = dynamic_cast<VyrDeMuxParameters*>(pictureArea)) {
        group = demux->GetClockGroup(), module = demux->GetModule(), page = demux->GetStartPage();
      }
      EXPECT_EQ(group, 2) << i << a;
      EXPECT_EQ(module, int(i) + 1) << i << a;
      EXPECT_EQ(page, a) << i << a;
    }
    // The symbol below the second area (y 24 + 21), the label right of and below the symbol.
    VyrPseudofrontendConnector* symbol = mux->GetSymbol();
    ASSERT_NE(symbol, nullptr);
    EXPECT_NE(symbol->GetIcon(), nullptr);
    EXPECT_EQ(symbol->GetIcon(), dynamic_cast<NDIcon*>(symbol->GetIconField(row.icon)));
    EXPECT_EQ(symbol->GetBox().ori.x, 5);
    EXPECT_EQ(symbol->GetBox().ori.y, 45);
    VyrTArea* numbers = mux->GetNumbersLabel();
    ASSERT_NE(numbers, nullptr);
    EXPECT_EQ(std::string(numbers->GetLabel()), "C2 M" + std::to_string(i + 1));
    EXPECT_EQ(numbers->GetBox().ori.x, 5 + 113);
    EXPECT_EQ(numbers->GetBox().ori.y, 45 + 15);
    // The command 299 goes to the focused area only.
    EXPECT_EQ(mux->NfyGetMenuItemState(299), 0u);
    EXPECT_EQ(mux->NfyItemHit(299), 0u);
    for (int a = 0; a < 2; ++a) {
      sEditorRequest = {};
      mux->GetArea(a)->SetFocus();
      EXPECT_EQ(mux->NfyGetMenuItemState(298), 0u);
      EXPECT_EQ(mux->NfyGetMenuItemState(299), 18u) << i << a;
      EXPECT_EQ(mux->NfyItemHit(299), 1u) << i << a;
      EXPECT_EQ(sEditorRequest.path, ":_GUI:CGR2:MOD" + std::to_string(i + 1) + ":CONN1") << i << a;
      EXPECT_EQ(sEditorRequest.type, row.editorType) << i << a;
      EXPECT_EQ(sEditorRequest.page, a) << i << a;
      // An open editor of the module settings is brought up, whichever module it shows.
      EXPECT_EQ(sEditorRequest.reuse, EditorReuse::SameType) << i << a;
    }
  }
  window.RemoveWgt(area);
  SetParameterEditorOpener(nullptr);
  // The pictures ask the instrument nothing about connectors.
  for (const std::string& command : Commands()) EXPECT_EQ(command.find("CONN"), command.find("CONN:SOUR")) << command;
}
