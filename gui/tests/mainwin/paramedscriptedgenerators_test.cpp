// paramedscriptedgenerators_test.cpp - the parameter editor's layouts of front ends the offline server does
// not serve (the R2393A and R2316B answer their type with an empty text, the FE_R2311A and FE_R2338A have no
// descriptor tables, the R23IO_recv's system does not start), on a peer answering as the modules
// would: each connector opens its layout bound to its path, what a page writes reaches the peer,
// the R2393A's channel-added clock page is offered on its second and fourth channels only, and a
// port of production receivers beside differential inputs has no one termination to edit;
// one picture of each layout drawn by Qt offscreen (gui-shots/mainwin_paramed_<layout>.png)
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "configviews/diagrams.h"
#include "display/headless.h"
#include "mainwin/paramedwin.h"
#include "oikit/ndmsw.h"
#include "oikit/ndnbook.h"
#include "oikit/ndrlib.h"
#include "panelcore/classregistration.h"
#include "panelcore/instanceinfo.h"
#include "panelcore/vyrdschoice.h"
#include "panelcore/vyrdswidgets.h"
#include "panelcore/vyrparfield.h"
#include "scriptedgui.h"
#include "vyrbuildtree.h"
#include "windowpicture.h"

namespace {

class ParamEdScriptedGeneratorTest : public ScriptedGuiTest {
protected:
  void SetUp() override {
    display::Backend* backend = Backend();
    ASSERT_NE(nullptr, backend);
    CORE_SetNDApp("mainwin_tests", backend);
    RES_LibInstall();
    panelcore::RegisterClasses();
    ASSERT_EQ(1, NDRLib::LoadLibFile("panelcore", VyrBuildTreePath("data/panelcore.dat").c_str()))
        << NDRLib::LastError();
    ScriptedGuiTest::SetUp();
    Script(":_GUI:SGEN:GLOB:OPR?", {{0, "FALSE"}});
  }
  void TearDown() override {
    for (ParameditParamEdWin* editor : editors_) {
      editor->Terminate();
      delete editor;
    }
    ScriptedGuiTest::TearDown();
    RES_LibExit();
  }
  // A module of one kind of front end: its type, each connector's type, species and details.
  void Module(const char* model, const char* frontEnd, int connectors) {
    Module(model, std::vector<std::string>(static_cast<std::size_t>(connectors), frontEnd));
  }
  // A module of one front end per connector.
  void Module(const char* model, const std::vector<std::string>& frontEnds) {
    Script(":_GUI:CGR1:MOD2:TYPE?", {{0, std::string("\"") + model + "\""}});
    for (std::size_t c = 1; c <= frontEnds.size(); ++c) {
      const std::string connector = Path(static_cast<int>(c));
      const std::string& frontEnd = frontEnds[c - 1];
      Script(connector + ":TYPE?", {{0, frontEnd}});
      Script(connector + ":SPEC?", {{0, "ELEC"}});
      // One connector per channel.
      Script(connector + ":CINF? DET", {{0, "(" + frontEnd + ",\"a\",GENERATOR,\"0\",\"0\",S1)"}});
    }
  }
  // Data port 1 with one terminal on each connector of such a module.
  void Port(const char* model, const std::vector<std::string>& frontEnds) {
    Module(model, frontEnds);
    std::string names;
    for (std::size_t t = 1; t <= frontEnds.size(); ++t) {
      const std::string terminal = ":_GUI:SGEN:PDAT1:TERM" + std::to_string(t);
      names += std::string(t > 1 ? "," : "") + "\"T" + std::to_string(t) + "\"";
      Script(":_GUI:SGEN:CONN:PDAT1:TERM" + std::to_string(t) + "?", {{0, "(@010200" + std::to_string(t) + ")"}});
      Script(terminal + ":TYPE?", {{0, frontEnds[t - 1]}});
    }
    Script(":_GUI:SGEN:PDAT1:TERM:LIST?", {{0, names}});
    Script(":_GUI:SGEN:PDAT1:SPEC?", {{0, "ELEC"}});
  }
  // The editor of a connector, opened as the registry opens it.
  ParameditParamEdWin* Open(int connector) { return Open(PARAMEDIT_CONNECTOR, Path(connector)); }
  ParameditParamEdWin* Open(ParameditResType type, const std::string& path) {
    ParamInstanceInfo info;
    info.SetCmdPath(path.c_str());
    info.SetResType(static_cast<unsigned long>(type));
    auto* editor = dynamic_cast<ParameditParamEdWin*>(ParameditParamEdWin::LoadProc(&info));
    if (editor == nullptr) return nullptr;
    editors_.push_back(editor);
    editor->Init();
    return editor;
  }
  // The headless backend; the picture test draws on Qt's.
  virtual display::Backend* Backend() { return &backend_; }
  static std::string Path(int connector) { return ":_GUI:CGR1:MOD2:CONN" + std::to_string(connector); }
  static std::string Header(ParameditParamEdWin& editor, const char* name) {
    NDWgt* wgt = editor.GetNamedWgt(name);
    EXPECT_NE(nullptr, wgt) << name;
    return wgt != nullptr ? ParameditParamEdWin::BoundHeader(wgt).c_str() : "";
  }
  // Types a value into an editor and sends it, as the user's Return does; the value the peer
  // received for the header.
  double Send(ParameditParamEdWin& editor, const char* name, const char* text) {
    auto* field = dynamic_cast<VyrParEd*>(editor.GetNamedWgt(name));
    EXPECT_NE(nullptr, field) << name;
    if (field == nullptr) return 0;
    const std::string header = ParameditParamEdWin::BoundHeader(field).c_str();
    ClearCommands();
    ConditionList conditions;
    field->GetSTEd()->SetText(text);
    EXPECT_EQ(0, field->AdjustAndSend(0, conditions)) << name;
    for (const std::string& command : Commands())
      if (command.rfind(header + " ", 0) == 0) return std::stod(command.substr(header.size() + 1));
    ADD_FAILURE() << "no " << header << " sent";
    return 0;
  }

  display::HeadlessBackend backend_;
  std::vector<ParameditParamEdWin*> editors_;
};

TEST_F(ParamEdScriptedGeneratorTest, TheR2393AOffersItsChannelAddedClockOnTheSecondAndFourthChannelOnly) {
  Module("R2396A", "R2393A", 4);
  const struct {
    int connector;
    bool offered;
  } cases[] = {{1, false}, {2, true}, {3, false}, {4, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.connector);
    ParameditParamEdWin* editor = Open(c.connector);
    ASSERT_NE(nullptr, editor);
    EXPECT_STREQ("ParamEd_Generator2", editor->GetName());
    auto* book = dynamic_cast<NDNBook*>(editor->GetNamedWgt("NBook"));
    ASSERT_NE(nullptr, book);
    EXPECT_EQ(c.offered ? 1 : 0, book->IsPageEnabled(2));
    // Not offered: the page is bound to no resource.
    EXPECT_EQ(c.offered ? Path(c.connector) + ":PULS:TRAN:CAC" : "",
              Header(*editor, "NBook.PageCAC.VyrParEdCACTransition"));
    EXPECT_EQ(Path(c.connector) + ":PULS:TRAN", Header(*editor, "NBook.PageTiming.VyrParEdRiseFallTime"));
    EXPECT_EQ(Path(c.connector) + ":PULS:WIDT", Header(*editor, "NBook.PageTiming.VyrParEdWidth"));
    EXPECT_EQ(Path(c.connector) + ":PULS:DCYC", Header(*editor, "NBook.PageTiming.VyrParEdDutyCycle"));
    EXPECT_EQ(Path(c.connector) + ":PULS:HOLD", Header(*editor, "NBook.PageTiming.PanelHold.VyrDsRButHoldWidth"));
    EXPECT_EQ(Path(c.connector) + ":OUTP:POL", Header(*editor, "NBook.PageLevels.VyrDsRButPolarityNormal"));
  }
}

TEST_F(ParamEdScriptedGeneratorTest, ARetargetToAChannelWithoutTheClockLeavesItsPageForThePreviousOne) {
  Module("R2396A", "R2393A", 4);
  ParameditParamEdWin* editor = Open(2);
  ASSERT_NE(nullptr, editor);
  auto* book = dynamic_cast<NDNBook*>(editor->GetNamedWgt("NBook"));
  ASSERT_NE(nullptr, book);
  book->ActivatePage(2);
  EXPECT_DOUBLE_EQ(0.5, Send(*editor, "NBook.PageCAC.VyrParEdCACLowLevel", "0.5"));
  ConditionList conditions;
  ASSERT_EQ(0, editor->SetResource(1, PARAMEDIT_CONNECTOR, Path(3).c_str(), conditions));
  EXPECT_STREQ("ParamEd_Generator2", editor->GetName());
  EXPECT_EQ(0, book->IsPageEnabled(2));
  EXPECT_EQ(1, book->GetActivePage());
  // Back on the fourth channel the page is offered again.
  ASSERT_EQ(0, editor->SetResource(1, PARAMEDIT_CONNECTOR, Path(4).c_str(), conditions));
  EXPECT_EQ(1, book->IsPageEnabled(2));
  EXPECT_EQ(Path(4) + ":VOLT:CAC:LOW", Header(*editor, "NBook.PageCAC.VyrParEdCACLowLevel"));
}

TEST_F(ParamEdScriptedGeneratorTest, TheR2393AWritesItsTransitionAndLevels) {
  Module("R2396A", "R2393A", 4);
  ParameditParamEdWin* editor = Open(1);
  ASSERT_NE(nullptr, editor);
  EXPECT_DOUBLE_EQ(2e-10, Send(*editor, "NBook.PageTiming.VyrParEdRiseFallTime", "2e-10"));
  EXPECT_DOUBLE_EQ(1.5, Send(*editor, "NBook.PageLevels.VyrParEdHighLevel", "1.5"));
}

TEST_F(ParamEdScriptedGeneratorTest, TheOtherFrontEndsOpenTheirLayoutsBoundToTheirConnector) {
  const struct {
    const char* model;
    const char* frontEnd;
    const char* layout;
    const char* editor;  // a level or timing editor of the layout
    const char* command;
    const char* value;
  } cases[] = {
      {"R2311A", "FE_R2311A", "ParamEd_Generator7", "NBook.PageLevels.VyrParEdLowLevel", ":VOLT:LOW", "-0.25"},
      {"R2338A", "FE_R2338A", "ParamEd_Generator8", "NBook.PageLevels.VyrParEdAmplitude", ":VOLT:AMPL", "0.75"},
      {"R2396A", "R23IO_recv", "ParamEd_R23IO_recv", "NBook.PageLevels.VyrParEdThreshold", ":INP:THR", "1.25"},
      {"R2318B", "R2316B", "ParamEd_Generator_R2316B", "NBook.PageTiming.VyrParEdCrossing", ":PULS:CROS", "45"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frontEnd);
    Module(c.model, c.frontEnd, 1);
    ParameditParamEdWin* editor = Open(1);
    ASSERT_NE(nullptr, editor);
    EXPECT_STREQ(c.layout, editor->GetName());
    EXPECT_EQ(Path(1) + c.command, Header(*editor, c.editor));
    EXPECT_EQ(":_GUI:SGEN:GLOB:FREQ", Header(*editor, "NBook.PageTiming.VyrParEdFrequency"));
    EXPECT_DOUBLE_EQ(std::stod(c.value), Send(*editor, c.editor, c.value));
  }
}

TEST_F(ParamEdScriptedGeneratorTest, OnlyAnAnalyzerPortOfBothInputKindsDisablesItsTermination) {
  const struct {
    std::vector<std::string> frontEnds;
    bool termination;  // whether the termination voltage and impedance can be edited
  } cases[] = {{{"R23IO_recv"}, true},
               {{"R23IO_recv", "R2390A"}, false},
               {{"R2390A", "R23IO_recv"}, false},
               {{"R23IO_stim", "R23IO_recv"}, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frontEnds.size() > 1 ? c.frontEnds[0] + " " + c.frontEnds[1] : c.frontEnds[0]);
    Port("R2396A", c.frontEnds);
    ParameditParamEdWin* editor = Open(PARAMEDIT_DATA_PORT, ":_GUI:SGEN:PDAT1");
    ASSERT_NE(nullptr, editor);
    // Receivers of both kinds, or a stimulus beside a receiver, open the receiver's layout.
    EXPECT_STREQ("ParamEd_R23IO_recv", editor->GetName());
    auto* voltage = dynamic_cast<VyrParEd*>(editor->GetNamedWgt("NBook.PageLevels.VyrParEdTermVoltage"));
    auto* impedance = dynamic_cast<VyrDsCBox*>(editor->GetNamedWgt("NBook.PageLevels.VyrDsCBoxIntImp"));
    auto* threshold = dynamic_cast<VyrParEd*>(editor->GetNamedWgt("NBook.PageLevels.VyrParEdThreshold"));
    ASSERT_TRUE(voltage && impedance && threshold);
    EXPECT_EQ(":_GUI:SGEN:PDAT1:INP:TVOL", Header(*editor, "NBook.PageLevels.VyrParEdTermVoltage"));
    EXPECT_EQ(":_GUI:SGEN:PDAT1:INP:IMP", Header(*editor, "NBook.PageLevels.VyrDsCBoxIntImp"));
    EXPECT_EQ(c.termination, voltage->IsEnabled() != 0);
    EXPECT_EQ(c.termination, impedance->IsEnabled() != 0);
    EXPECT_NE(0, threshold->IsEnabled());
  }
}

TEST_F(ParamEdScriptedGeneratorTest, TheFE_R2311AHasAComplementOutputAndTheFE_R2338AItsClockDiagrams) {
  Module("R2311A", "FE_R2311A", 1);
  ParameditParamEdWin* generator7 = Open(1);
  ASSERT_NE(nullptr, generator7);
  auto* output = dynamic_cast<VyrDsRBut*>(generator7->GetNamedWgt("NBook.PageLevels.VyrDsRBut_OutOn"));
  ASSERT_NE(nullptr, output);
  EXPECT_NE(0, output->IsEnabled());
  EXPECT_EQ(Path(1) + ":OUTP:CST", std::string(ParameditParamEdWin::BoundHeader(output).c_str()));

  Module("R2338A", "FE_R2338A", 1);
  ParameditParamEdWin* generator8 = Open(1);
  ASSERT_NE(nullptr, generator8);
  auto* input = dynamic_cast<ExtClkInpDiagram*>(
      generator8->GetNamedWgt("NBook.PageClock.PanelExternalClockInput.ExtClkInpDiagram"));
  auto* subClock = dynamic_cast<SubClkOutDiagram*>(
      generator8->GetNamedWgt("NBook.PageClock.PanelExternalClockInput.SubClkOutDiagram"));
  ASSERT_TRUE(input && subClock);
  EXPECT_EQ(Path(1), input->GetDsBaseName().c_str());
  EXPECT_EQ(Path(1), subClock->GetDsBaseName().c_str());
}

class ParamEdScriptedGeneratorPngTest : public ParamEdScriptedGeneratorTest {
protected:
  display::Backend* Backend() override { return PictureBackend(); }
};

TEST_F(ParamEdScriptedGeneratorPngTest, OneEditorPerLayout) {
  const struct {
    const char* model;
    const char* frontEnd;
    int connector;
    int page;
    const char* picture;
  } layouts[] = {{"R2396A", "R2393A", 2, 2, "mainwin_paramed_generator2.png"},
                 {"R2311A", "FE_R2311A", 1, 1, "mainwin_paramed_generator7.png"},
                 {"R2338A", "FE_R2338A", 1, 1, "mainwin_paramed_generator8.png"},
                 {"R2396A", "R23IO_recv", 1, 1, "mainwin_paramed_r23io_recv.png"},
                 {"R2318B", "R2316B", 1, 1, "mainwin_paramed_generator_r2316b.png"}};
  for (const auto& layout : layouts) {
    SCOPED_TRACE(layout.picture);
    Module(layout.model, layout.frontEnd, layout.connector);
    ParameditParamEdWin* editor = Open(layout.connector);
    ASSERT_NE(nullptr, editor);
    dynamic_cast<NDNBook*>(editor->GetNamedWgt("NBook"))->ActivatePage(layout.page);
    editor->Show();
    EXPECT_GT(SaveWindowPicture(*editor, layout.picture), 5000);
  }
}

}  // namespace
