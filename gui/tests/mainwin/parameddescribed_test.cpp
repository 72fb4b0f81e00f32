// parameddescribed_test.cpp - the parameter editor on described offline systems of other clock
// modules and front ends than the demonstration system's, and the diagrams and the measure button
// on the clock module's pages: each resource opens its layout, its widgets bound to its path
#include <string>

#include "configviews/diagrams.h"
#include "configviews/extclkinpmeas.h"
#include "generatorsystems.h"
#include "panelcore/vyrdschoice.h"
#include "panelcore/vyrdswidgets.h"
#include "panelcore/vyrparfield.h"
#include "paramedfixture.h"

namespace {

// The R2357A clock module with clock recovery, an R2318B module with the R2316B generator and
// the R2319B analyzer front end, and an R2388A module with its optical analyzer front end.
const DemoServer::DescriptionFiles kRecoveringClock = {
    {"vyrsys.txt", "SYSTEM DEMO { COMPONENTS { CLK1 GEN ANA } }\n"},
    {"vyrits.txt",
     "INSTRUMENT CLK1 = R2357A { CONNECT offline { } }\n"
     "INSTRUMENT GEN = R2318B { CONNECT offline { FRONTENDS_offline = { R2316B, R2319B } } }\n"
     "INSTRUMENT ANA = R2388A { CONNECT offline { FRONTENDS_offline = { FE_R2388A } } }\n"}};

// The R2353A clock module beside an R2388A module.
const DemoServer::DescriptionFiles kR2353A = {
    {"vyrsys.txt", "SYSTEM DEMO { COMPONENTS { CLK1 ANA } }\n"},
    {"vyrits.txt",
     "INSTRUMENT CLK1 = R2353A { CONNECT offline { } }\n"
     "INSTRUMENT ANA = R2388A { CONNECT offline { FRONTENDS_offline = { FE_R2388A } } }\n"}};

// The parameter editor on a described system: only the system's own headers get unit attributes.
class ParamEdDescribedTest : public ParamEdTest {
protected:
  void GiveUnitAttributes() override { GiveGlobalUnitAttributes(); }

  // The page's clock reference: the source selectors and the diagram on the system's trigger
  // source, which the fresh system has at the internal 10 MHz reference (state 0 of both
  // diagram kinds), and the measure button owned by the window.
  template <class Diagram>
  static void ExpectClockReference(ParameditParamEdWin& editor) {
    for (const char* name : {"NBook.PageReference.RefInp.PanelSource.VyrDsRButInternal",
                             "NBook.PageReference.RefInp.PanelSource.VyrDsRButExternal"})
      if (auto* button = Named<VyrDsRBut>(editor, name)) {
        EXPECT_STREQ(Path(":SGEN:GLOB:TRIG").c_str(), button->GetDsName().c_str()) << name;
      }
    auto* diagram = Named<Diagram>(editor, "NBook.PageReference.ClkRefSrcDiagram");
    ASSERT_NE(nullptr, diagram);
    EXPECT_EQ(0, diagram->GetState());
    auto* measure = Named<ExtClkInpMeas>(editor, "NBook.PageReference.RefInp.PanelSource.PButMeasure");
    ASSERT_NE(nullptr, measure);
    // No module of these systems has an external clock input: the button follows none.
    EXPECT_TRUE(measure->GetBaseNames().empty());
  }
};

class ParamEdRecoveringClockTest : public ParamEdDescribedTest {
protected:
  static void SetUpTestSuite() { StartServer(kRecoveringClock); }
  // A data port of one terminal on the optical analyzer's connector (an analyzer's port is an
  // output port of the device under test).
  static void OpticPort() {
    ConditionList conditions;
    ASSERT_EQ(0, CPortInfo::AppendPort("PDAT", "OUTPUT_PORT", CONN_ELECTRICAL, 1, "Optic", conditions))
        << (conditions.length() ? conditions[0].message.c_str() : "");
    ChanList analyzer;
    analyzer.Append("0103001", nullptr);
    ASSERT_EQ(0, CPortInfo::ConnectConns("PDAT", 1, 1, analyzer, conditions))
        << (conditions.length() ? conditions[0].message.c_str() : "");
  }
};

class ParamEdS2349ATest : public ParamEdDescribedTest {
protected:
  static void SetUpTestSuite() { StartServer(kS2349ASystem); }
};

class ParamEdR2353ATest : public ParamEdDescribedTest {
protected:
  static void SetUpTestSuite() { StartServer(kR2353A); }
};

TEST_F(ParamEdRecoveringClockTest, TheR2357AOpensItsLayoutWithClockRecoveryAsAReferenceSource) {
  Mark();
  ParameditParamEdWin* editor = Open(PARAMEDIT_CLOCK, ":CGR1");
  ASSERT_NE(nullptr, editor);
  EXPECT_STREQ("ParamEd_CENTRAL_R2357A", editor->GetName());
  // The chosen recovering connector is read before the list of them.
  const std::string log = LogSinceMark();
  const std::size_t chosen = log.find(":SGEN:GLOB:TRIG:CDR?");
  ASSERT_NE(std::string::npos, chosen) << log;
  EXPECT_LT(chosen, log.find(":SGEN:GLOB:TRIG:CDRL?")) << log;
  ExpectClockReference<ClkRefSrcDiagram2357>(*editor);
  auto* recovery = Named<VyrDsRBut>(*editor, "NBook.PageReference.RefInp.PanelSource.VyrDsRButCdr");
  ASSERT_NE(nullptr, recovery);
  EXPECT_STREQ(Path(":SGEN:GLOB:TRIG").c_str(), recovery->GetDsName().c_str());
  auto* current = Named<VyrDsCBox>(*editor, "NBook.PageReference.RefInp.PanelSource.VyrDsCBoxCdrCurr");
  ASSERT_NE(nullptr, current);
  EXPECT_STREQ(Path(":SGEN:GLOB:TRIG:CDR").c_str(), ParameditParamEdWin::BoundHeader(current).c_str());
  // The recovering connector can be chosen only while clock recovery is the source.
  EXPECT_EQ(0, current->IsEnabled());
  // This system has no connector that recovers a clock: the list is empty, and the box and the
  // clock recovery selector are hidden.
  ConditionList conditions;
  Dstring list;
  ASSERT_EQ(0, FrontdeskInst::Call(Path(":SGEN:GLOB:TRIG:CDRL?"), list, conditions));
  EXPECT_STREQ("(@)", list.c_str());
  EXPECT_EQ(0, current->GetMaxElts());
  EXPECT_EQ(0, current->IsVisible());
  EXPECT_EQ(0, recovery->IsVisible());
  ExpectBoundHeadersAnswer(*editor, "R2357A");
}

TEST_F(ParamEdRecoveringClockTest, TheAnalyzerFrontEndsOpenTheirLayoutBoundToTheirConnector) {
  const struct {
    const char* path;
    const char* layout;
  } cases[] = {{":CGR1:MOD2:CONN2", "ParamEd_Analyzer7"}, {":CGR1:MOD3:CONN1", "ParamEd_Analyzer7"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    ParameditParamEdWin* editor = Open(PARAMEDIT_CONNECTOR, c.path);
    ASSERT_NE(nullptr, editor);
    EXPECT_STREQ(c.layout, editor->GetName());
    const std::string path = Path(c.path).c_str();
    auto* threshold = Named<VyrParEd>(*editor, "NBook.PageLevels.VyrParEdThreshold");
    ASSERT_NE(nullptr, threshold);
    EXPECT_EQ(path + ":INP:THR", threshold->GetDsName().c_str());
    auto* sweep = Named<VyrParEd>(*editor, "NBook.PageTiming.PanelSweepDelay.VyrParEdDelaySweep");
    ASSERT_NE(nullptr, sweep);
    EXPECT_EQ(path + ":INP:DEL:SWE", sweep->GetDsName().c_str());
    // Both front ends have an input polarity: its buttons are bound and enabled.
    for (const char* name : {"NBook.PageLevels.VyrDsRButPolarityNormal", "NBook.PageLevels.VyrDsRButPolarityInverted"}) {
      auto* button = Named<VyrDsRBut>(*editor, name);
      ASSERT_NE(nullptr, button);
      EXPECT_EQ(path + ":INP:POL", button->GetDsName().c_str()) << name;
      EXPECT_NE(0, button->IsEnabled()) << name;
    }
    ExpectBoundHeadersAnswer(*editor, c.path);
    editor->Terminate();
  }
}

TEST_F(ParamEdRecoveringClockTest, TheOpticalAnalyzersTerminalAndPortOpenTheirOwnLayouts) {
  ASSERT_NO_FATAL_FAILURE(OpticPort());
  const struct {
    ParameditResType type;
    const char* path;
    const char* layout;
  } cases[] = {{PARAMEDIT_DATA_TERM, ":SGEN:PDAT1:TERM1", "ParamEd_Analyzer7"},
               {PARAMEDIT_DATA_PORT, ":SGEN:PDAT1", "ParamEd_Analyzer4"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    ParameditParamEdWin* editor = Open(c.type, c.path);
    ASSERT_NE(nullptr, editor);
    EXPECT_STREQ(c.layout, editor->GetName());
    auto* threshold = Named<VyrParEd>(*editor, "NBook.PageLevels.VyrParEdThreshold");
    ASSERT_NE(nullptr, threshold);
    EXPECT_EQ(std::string(Path(c.path).c_str()) + ":INP:THR", threshold->GetDsName().c_str());
    ExpectBoundHeadersAnswer(*editor, c.path);
    editor->Terminate();
  }
}

// The analyzer port's level page frames its polarity and its disconnect mode in panels of their
// own, so that each pair of radio buttons is a group of its own, and binds its series impedance.
TEST_F(ParamEdRecoveringClockTest, TheAnalyzerPortsPolarityAndDisconnectModeAreGroupsOfTheirOwn) {
  ASSERT_NO_FATAL_FAILURE(OpticPort());
  ParameditParamEdWin* editor = Open(PARAMEDIT_DATA_PORT, ":SGEN:PDAT1");
  ASSERT_NE(nullptr, editor);
  ASSERT_STREQ("ParamEd_Analyzer4", editor->GetName());
  const std::string path = Path(":SGEN:PDAT1").c_str();
  auto* serial = Named<VyrParEd>(*editor, "NBook.PageLevels.VyrParEdSerImp");
  ASSERT_NE(nullptr, serial);
  EXPECT_EQ(path + ":INP:SER", serial->GetDsName().c_str());
  // Each button's name and command.
  const char* const kButtons[][2] = {{"NBook.PageLevels.PanelPolarity.VyrDsRButPolarityNormal", ":INP:POL"},
                                     {"NBook.PageLevels.PanelPolarity.VyrDsRButPolarityInverted", ":INP:POL"},
                                     {"NBook.PageLevels.PanelDisconnectMode.VyrDsRButDisconnectRelay", ":INP:DISC"},
                                     {"NBook.PageLevels.PanelDisconnectMode.VyrDsRButDisconnectVoltage", ":INP:DISC"}};
  VyrDsRBut* bound[4] = {};
  for (int i = 0; i < 4; ++i) {
    bound[i] = Named<VyrDsRBut>(*editor, kButtons[i][0]);
    ASSERT_NE(nullptr, bound[i]);
    EXPECT_EQ(path + kButtons[i][1], bound[i]->GetDsName().c_str()) << kButtons[i][0];
  }
  auto answer = [](const std::string& query) {
    ConditionList conditions;
    Dstring text;
    EXPECT_EQ(0, FrontdeskInst::Call(query.c_str(), text, conditions)) << query;
    return std::string(text.c_str());
  };
  // Each group shows the instrument's value: one polarity and one disconnect mode selected.
  const bool normal = answer(path + ":INP:POL?") == "NORM";
  const bool relay = answer(path + ":INP:DISC?") == "REL";
  EXPECT_EQ(normal, bound[0]->GetState() != 0);
  EXPECT_EQ(!normal, bound[1]->GetState() != 0);
  EXPECT_EQ(relay, bound[2]->GetState() != 0);
  EXPECT_EQ(!relay, bound[3]->GetState() != 0);
  // Pressing the other disconnect mode writes it and leaves the polarity as it was.
  VyrDsRBut* other = bound[relay ? 3 : 2];
  Mark();
  NDEventRec key;
  key.ch = U' ';
  other->NfyKeyCirc(&key);
  NDEvent::ProcessPending();
  EXPECT_EQ(relay ? "VOLT" : "REL", answer(path + ":INP:DISC?")) << LogSinceMark();
  EXPECT_NE(0, other->GetState());
  EXPECT_EQ(normal, bound[0]->GetState() != 0);
  EXPECT_EQ(!normal, bound[1]->GetState() != 0);
  ExpectBoundHeadersAnswer(*editor, "analyzer port");
}

TEST_F(ParamEdR2353ATest, TheR2353AOpensThePagesOfTheR2350BWithTheReferenceDiagram) {
  ParameditParamEdWin* editor = Open(PARAMEDIT_CLOCK, ":CGR1");
  ASSERT_NE(nullptr, editor);
  EXPECT_STREQ("ParamEd_CENTRAL_R2353A", editor->GetName());
  ExpectClockReference<ClkRefSrcDiagram>(*editor);
  ExpectBoundHeadersAnswer(*editor, "R2353A");
}

TEST_F(ParamEdTest, TheClockPagesShowTheReferenceDiagramAndTheArmingSense) {
  ParameditParamEdWin* editor = Open(PARAMEDIT_CLOCK, ":CGR1");
  ASSERT_NE(nullptr, editor);
  auto* diagram = dynamic_cast<ClkRefSrcDiagram*>(editor->GetNamedWgt("NBook.PageReference.ClkRefSrcDiagram"));
  ASSERT_NE(nullptr, diagram);
  EXPECT_EQ(0, diagram->GetState());  // INT10
  auto* sense = dynamic_cast<ExtInpSrcDiagram*>(editor->GetNamedWgt("NBook.PageArm.ExtInpSrcDiagram"));
  ASSERT_NE(nullptr, sense);
  EXPECT_EQ(0, sense->GetState());  // POS
  auto* measure = dynamic_cast<ExtClkInpMeas*>(editor->GetNamedWgt("NBook.PageReference.RefInp.PanelSource.PButMeasure"));
  ASSERT_NE(nullptr, measure);
  EXPECT_TRUE(measure->GetBaseNames().empty());
}

}  // namespace

namespace {

constexpr const char* kDiagramLayout = R"(module paramdiagrams
window Diagrams NDWin {
  box 0 0 400 300
  panel Page NDPanel {
    box 0 0 400 300
    widget PButMeasure ExtClkInpMeas {
      box 10 120 120 22
      label "Measure"
    }
    panel ExtClkInpDiagram ExtClkInpDiagram {
      box 10 10 150 90
      mIconInt extclkinpdiag.IconInt
      mIconExt10G extclkinpdiag.IconExt10G
      mIconExt20G extclkinpdiag.IconExt20G
    }
    panel SubClkOutDiagram SubClkOutDiagram {
      box 170 10 140 60
      mIconOut600M extclkinpdiag.IconOut600M
      mIconOut2P5G extclkinpdiag.IconOut2P5G
    }
  }
}
)";

// Only the multiplexer and demultiplexer modules have the clock input and sub-clock output, and
// the demonstration server cannot serve them: on a generator connector the diagram gets the path
// and the server's refusal of its parameter ends the binding.
TEST_F(ParamEdTest, APageGivesItsModuleDiagramsTheResourcePathAndTheMeasureButtonTheHandle) {
  ASSERT_EQ(1, NDRLib::LoadLibText("paramdiagrams", kDiagramLayout, "paramdiagrams")) << NDRLib::LastError();
  ParameditParamEdWin window("paramdiagrams", "Diagrams");
  window.Init();
  auto* page = dynamic_cast<NDPanel*>(window.GetNamedWgt("Page"));
  auto* input = dynamic_cast<ExtClkInpDiagram*>(window.GetNamedWgt("Page.ExtClkInpDiagram"));
  auto* output = dynamic_cast<SubClkOutDiagram*>(window.GetNamedWgt("Page.SubClkOutDiagram"));
  auto* measure = dynamic_cast<ExtClkInpMeas*>(window.GetNamedWgt("Page.PButMeasure"));
  ASSERT_NE(nullptr, page);
  ASSERT_NE(nullptr, input);
  ASSERT_NE(nullptr, output);
  ASSERT_NE(nullptr, measure);
  ConditionList conditions;
  const Dstring path = Path(":CGR1:MOD2:CONN1");
  Mark();
  EXPECT_NE(0, window.SetResource("Diagrams", path, PARAMEDIT_CONNECTOR, page, conditions));
  ASSERT_GT(conditions.length(), 0u);
  EXPECT_STREQ("The connector has no such property or refused the value", conditions[0].message.c_str());
  // The measure button asked for the modules below the handle: the demonstration system's have
  // no external clock input.
  EXPECT_EQ(1, CountInLog(":CGR1:MOD1:TYPE?")) << LogSinceMark();
  EXPECT_TRUE(measure->GetBaseNames().empty());
  EXPECT_EQ(1, CountInLog(":CGR1:MOD2:CONN1:TRIG?")) << LogSinceMark();
  EXPECT_STREQ(path.c_str(), input->GetDsBaseName().c_str());
  EXPECT_STREQ("", output->GetDsBaseName().c_str());
  window.Terminate();
}

}  // namespace

namespace {

// The page titles of the timing and levels pages name the front end (a terminal's with its kind);
// a re-target in place names the new one.
TEST_F(ParamEdRecoveringClockTest, ThePageTitlesShowTheFrontEndsPageLabel) {
  ASSERT_NO_FATAL_FAILURE(OpticPort());
  ConditionList conditions;
  ParameditParamEdWin* editor = Open(PARAMEDIT_CONNECTOR, ":CGR1:MOD2:CONN2");
  ASSERT_NE(nullptr, editor);
  auto titles = [](ParameditParamEdWin* shown) {
    return std::string(shown->GetNamedWgt("NBook.PageTiming.TAreaTiming")->GetLabel()) + "|" +
           shown->GetNamedWgt("NBook.PageLevels.TAreaInOut")->GetLabel();
  };
  EXPECT_EQ("R2319B|R2319B", titles(editor));
  ASSERT_EQ(0, editor->SetResource(1, PARAMEDIT_CONNECTOR, Path(":CGR1:MOD3:CONN1"), conditions))
      << (conditions.length() ? conditions[0].message.c_str() : "");
  ASSERT_EQ(1u, OpenEditors().size());
  EXPECT_EQ(editor, OpenEditors()[0]);
  EXPECT_EQ("FE_R2388A|FE_R2388A", titles(editor));
  // A terminal is shown by a window of its own, which replaces this one; its label is the kind
  // followed by what the terminal's type query answers.
  ASSERT_EQ(0, editor->SetResource(1, PARAMEDIT_DATA_TERM, Path(":SGEN:PDAT1:TERM1"), conditions));
  ASSERT_EQ(1u, OpenEditors().size());
  Dstring type;
  ASSERT_EQ(0, FrontdeskInst::Call(Path(":SGEN:PDAT1:TERM1:TYPE?"), type, conditions));
  const std::string label = "Data Teminal " + std::string(type.c_str()).substr(type.length() > 1 && type[0] == '"' ? 1 : 0);
  const std::string unquoted = label.back() == '"' ? label.substr(0, label.size() - 1) : label;
  EXPECT_EQ(unquoted + "|" + unquoted, titles(OpenEditors()[0]));
}

TEST_F(ParamEdS2349ATest, TheConnectorOpensItsLayoutBoundToItsPathAndAThresholdReachesTheServer) {
  ParameditParamEdWin* editor = Open(PARAMEDIT_CONNECTOR, ":CGR1:MOD2:CONN1");
  ASSERT_NE(nullptr, editor);
  EXPECT_STREQ("ParamEd_Analyzer_S2349A", editor->GetName());
  const std::string path = Path(":CGR1:MOD2:CONN1").c_str();
  const struct {
    const char* name;
    const char* command;
  } bound[] = {{"NBook.PageTiming.PanelDelay.VyrParEdDelayTime", ":INP:DEL"},
               {"NBook.PageTiming.PanelSweepDelay.VyrParEdDelaySweep", ":INP:DEL:SWE"},
               {"NBook.Input.VyrParEdThreshold", ":INP:THR"},
               {"NBook.Input.VyrParEdTermVoltage", ":INP:TVOL"}};
  for (const auto& b : bound) {
    auto* field = Named<VyrParEd>(*editor, b.name);
    ASSERT_NE(nullptr, field);
    EXPECT_EQ(path + b.command, field->GetDsName().c_str()) << b.name;
  }
  auto* mode = Named<VyrDsCBox>(*editor, "NBook.Input.VyrDsCBoxFrontendMode");
  ASSERT_NE(nullptr, mode);
  EXPECT_EQ(path + ":INP:MODE", mode->GetDsName().c_str());
  EXPECT_STREQ("FE_S2349A", Named<NDWgt>(*editor, "NBook.Input.TAreaInOut")->GetLabel());
  ExpectBoundHeadersAnswer(*editor, "S2349A");

  auto* threshold = Named<VyrParEd>(*editor, "NBook.Input.VyrParEdThreshold");
  Mark();
  ConditionList conditions;
  threshold->GetSTEd()->SetText("0.15");
  EXPECT_EQ(0, threshold->AdjustAndSend(0, conditions)) << (conditions.length() ? conditions[0].message.c_str() : "");
  EXPECT_EQ(1, CountInLog(path + ":INP:THR 1.500000000000E-01")) << LogSinceMark();
}

}  // namespace
