// paramedmodules_test.cpp - the layouts of the front ends whose connectors the server shows with
// no front-end type (R2314A, R2336A, S2313A, R2385A) and of the analyzers no listed front end
// chooses, bound to the connectors of a described system: every bound header answers, a value
// written reaches the connector, and the termination, the converter's 40G output and the
// transmitter's option follow the instrument; the generators no listed front end chooses are bound
// to the R2316B's connector, whose delay-control page shows its sensitivity and deviation
#include <cstdio>
#include <cstdlib>
#include <string>

#include "configviews/diagrams.h"
#include "configviews/extclkinpmeas.h"
#include "panelcore/dte.h"
#include "panelcore/vyrparamds.h"
#include "paramedfixture.h"
#include "riglink/vyrinstrument.h"

namespace {

// A clock module with an analyzer module of each kind, the converter and the optical transmitter.
const DemoServer::DescriptionFiles kModules = {
    {"vyrsys.txt", "SYSTEM DEMO { COMPONENTS { CLK1 DIFFANA CLKANA CONV OPTGEN GEN } }\n"},
    {"vyrits.txt",
     "INSTRUMENT CLK1 = R2353A { CONNECT offline { } }\n"
     "INSTRUMENT DIFFANA = R2314A { CONNECT offline { } }\n"
     "INSTRUMENT CLKANA = R2336A { CONNECT offline { } }\n"
     "INSTRUMENT CONV = S2313A { CONNECT offline { } }\n"
     "INSTRUMENT OPTGEN = R2385A#001 { CONNECT offline { FRONTENDS_offline = { FE_R2385A } } }\n"
     "INSTRUMENT GEN = R2318B { CONNECT offline { FRONTENDS_offline = { R2316B } } }\n"}};

constexpr const char* kR2314AInput = ":CGR1:MOD2:CONN1";
constexpr const char* kR2336AInput = ":CGR1:MOD3:CONN1";
constexpr const char* kS2313AOutput = ":CGR1:MOD4:CONN";
constexpr const char* kOptTransmitter = ":CGR1:MOD5:CONN1";
constexpr const char* kR2316BOutput = ":CGR1:MOD6:CONN1";

class ParamEdModulesTest : public ParamEdTest {
protected:
  static void SetUpTestSuite() { StartServer(kModules); }
  void GiveUnitAttributes() override { GiveGlobalUnitAttributes(); }

  // A window of the layout with its pages bound to the connector, as the layout's own front end
  // would be bound; the server tells no front-end type for these connectors, so the window is
  // made here instead of through the registry.
  std::unique_ptr<ParameditParamEdWin> Bound(const char* layout, const std::string& connector) {
    auto window = std::make_unique<ParameditParamEdWin>("paramedit", layout);
    ShowGeneratorPath(*window);
    auto* info = dynamic_cast<ParamInstanceInfo*>(window->GetInstanceInfo());
    EXPECT_NE(nullptr, info);
    if (info != nullptr) info->SetCmdPath(Path(connector.c_str()).c_str());
    ConditionList conditions;
    EXPECT_EQ(0, window->SetResource(layout, Path(connector.c_str()), PARAMEDIT_CONNECTOR, window.get(), conditions))
        << layout << " " << (conditions.length() ? conditions[0].message.c_str() : "");
    return window;
  }
  static NDWgt* Wgt(ParameditParamEdWin& window, const char* name) {
    NDWgt* wgt = window.GetNamedWgt(name);
    EXPECT_NE(nullptr, wgt) << name;
    return wgt;
  }
};

TEST_F(ParamEdModulesTest, EachLayoutBindsToItsConnectorAndAWrittenValueReachesIt) {
  const struct {
    const char* layout;
    const char* connector;
    const char* widget;
    const char* header;
    const char* value;
  } cases[] = {
      {"ParamEd_Analyzer1", kR2314AInput, "NBook.PageLevels.VyrParEdThreshold", ":INP:THR", "0.1"},
      {"ParamEd_Analyzer2", kR2314AInput, "NBook.PageTiming.PanelDelay.VyrParEdDelayTime", ":INP:DEL", "1E-10"},
      {"ParamEd_Analyzer5", kR2336AInput, "NBook.PageLevels.VyrParEdThreshold", ":INP:THR", "-0.2"},
      {"ParamEd_Analyzer6", kR2314AInput, "NBook.Input.VyrParEdTermVoltage", ":INP:TVOL", "0.5"},
      {"ParamEd_CONV_S2313A", ":CGR1:MOD4:CONN1", "NBook.PageOutput.PanelVoltage40G.VyrParEdAmplitude", ":VOLT:AMPL",
       "0.6"},
      {"ParamEd_Generator_FE_R2385A", kOptTransmitter, "NBook.PageOpticLevels.VyrParEdOpticValue1", ":OUTP:OPT:POW:AVER",
       "-2"},
      {"ParamEd_Generator_R2316B", kR2316BOutput, "NBook.PageTiming.VyrParEdCrossing", ":PULS:CROS", "60"},
      {"ParamEd_Generator1", kR2316BOutput, "NBook.PageTiming.VyrParEdDelayTime", ":PULS:DEL", "1E-09"},
      {"ParamEd_Generator3", kR2316BOutput, "NBook.PageLevels.VyrParEdLowLevel", ":VOLT:LOW", "-0.5"},
      {"ParamEd_Generator6", kR2316BOutput, "NBook.PageDelayCtrl.PanelDelayCtrln.VyrDsRButDelayCtrlOn", ":DCON:STAT",
       "ON"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layout);
    auto window = Bound(c.layout, c.connector);
    ExpectBoundHeadersAnswer(*window, c.layout);
    const std::string header = std::string(Path(c.connector).c_str()) + c.header;
    NDWgt* wgt = Wgt(*window, c.widget);
    ASSERT_NE(nullptr, wgt);
    EXPECT_EQ(header, ParameditParamEdWin::BoundHeader(wgt).c_str());
    // The data source the widget shows once the window is on the screen.
    VyrParamDs* source = Dte::AllocDsByName(header.c_str(), 0);
    ASSERT_NE(nullptr, source);
    Mark();
    ConditionList conditions;
    EXPECT_EQ(0, source->SetStrValue(c.value, conditions)) << (conditions.length() ? conditions[0].message.c_str() : "");
    EXPECT_EQ(1, CountInLog(header + " " + c.value)) << LogSinceMark();
    Dte::FreeDs(source);
  }
}

// The delay-control page of both differential generator layouts shows the connector's sensitivity
// in ps/V and per unit interval (the period over the multiplexer factor), and its deviation with
// the deviation's limits in ps, as the window initialises; the unit interval follows another
// client's system frequency.
TEST_F(ParamEdModulesTest, TheDelayControlPageShowsTheSensitivityAndTheDeviationWithItsLimits) {
  const std::string connector = Path(kR2316BOutput).c_str();
  const std::string deviation = connector + ":DCON";
  auto number = [](const std::string& query) {
    ConditionList conditions;
    Dstring answer;
    EXPECT_EQ(0, FrontdeskInst::Call(query.c_str(), answer, conditions))
        << query << " " << (conditions.length() ? conditions[0].message.c_str() : "");
    return std::strtod(answer.c_str(), nullptr);
  };
  auto text = [](const char* format, double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return std::string(buffer);
  };
  const struct {
    const char* layout;
    const char* frequency;
  } cases[] = {{"ParamEd_Generator_R2316B", "200E+6"}, {"ParamEd_Generator6", "400E+6"}};
  Dstring frequency;
  ConditionList asked;
  ASSERT_EQ(0, FrontdeskInst::Call(Cmd(":SGEN:GLOB:FREQ?"), frequency, asked));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layout);
    auto window = Bound(c.layout, kR2316BOutput);
    // Registered before the pages initialise, as the registry's opening does.
    window->RegisterNfyProcs();
    window->Init();
    NDWgt* sensitivity = Wgt(*window, "NBook.PageDelayCtrl.TAreaDelayCtrlSens");
    NDWgt* perUnitInterval = Wgt(*window, "NBook.PageDelayCtrl.TAreaDelayCtrlSensUIVal");
    NDWgt* amplitude = Wgt(*window, "NBook.PageDelayCtrl.TAreaDelayCtrlDevAmpMax");
    NDWgt* low = Wgt(*window, "NBook.PageDelayCtrl.TAreaDelayCtrlDevLLim");
    NDWgt* high = Wgt(*window, "NBook.PageDelayCtrl.TAreaDelayCtrlDevHLim");
    ASSERT_TRUE(sensitivity != nullptr && perUnitInterval != nullptr && amplitude != nullptr && low != nullptr &&
                high != nullptr);
    const double volts = number(connector + ":DCON:SENS?");
    const std::string period = ":" + std::string(FrontdeskInst::GetAppHandle().c_str()) + ":SGEN:GLOB:PER?";
    auto unitInterval = [&] { return number(period) / number(connector + ":MUX?"); };
    EXPECT_EQ(text("%.0f ps/V", volts * 1e12), sensitivity->GetLabel());
    EXPECT_EQ(text("( %.3f UI/V )", volts / unitInterval()), perUnitInterval->GetLabel());
    EXPECT_EQ(text("%.0f ps", number(deviation + "?") * 1e12), amplitude->GetLabel());
    const double lowest = number(deviation + "? LLIM"), highest = number(deviation + "? HLIM");
    EXPECT_LT(lowest, highest);
    EXPECT_EQ(text("%.0f ps", lowest * 1e12), low->GetLabel());
    EXPECT_EQ(text("%.0f ps", highest * 1e12), high->GetLabel());

    const std::string before = perUnitInterval->GetLabel();
    ASSERT_NO_FATAL_FAILURE(OtherClientSends(std::string(":SGEN:GLOB:FREQ ") + c.frequency));
    EXPECT_EQ(text("( %.3f UI/V )", volts / unitInterval()), perUnitInterval->GetLabel());
    EXPECT_NE(before, perUnitInterval->GetLabel());
    window->UnregisterNfyProcs();
  }
  ASSERT_NO_FATAL_FAILURE(OtherClientSends(std::string(":SGEN:GLOB:FREQ ") + frequency.c_str()));
}

TEST_F(ParamEdModulesTest, TheInputTerminationShowsItsImpedanceAndVoltageByTheInstrumentsMode) {
  auto window = Bound("ParamEd_Analyzer6", kR2314AInput);
  const std::string path = Path(kR2314AInput).c_str();
  ConditionList conditions;
  ASSERT_EQ(0, window->InitTerminations(Path(kR2314AInput), conditions))
      << (conditions.length() ? conditions[0].message.c_str() : "");
  auto* diagram = dynamic_cast<DiffZDiagram*>(Wgt(*window, "NBook.Input.DiffZDiagram"));
  ASSERT_NE(nullptr, diagram);
  EXPECT_EQ(path + ":INP:TCON", diagram->GetCmdPath().c_str());
  window->RegisterNfyProcs();
  NDWgt* impedance = Wgt(*window, "NBook.Input.TAreaIntImpVal");
  const char* const kVoltage[] = {"NBook.Input.VyrParEdTermVoltage", "NBook.Input.TAreaTermVoltage",
                                  "NBook.Input.TAreaTermVoltageT"};
  for (const char* name : kVoltage) ASSERT_NE(nullptr, Wgt(*window, name));
  auto voltageShown = [&] {
    bool shown = true;
    for (const char* name : kVoltage) shown = shown && window->GetNamedWgt(name)->IsVisible() != 0;
    return shown;
  };
  // The fresh connector is center tapped against its termination voltage.
  EXPECT_STREQ("Center Tapped (2x50 Ohms)", impedance->GetLabel());
  EXPECT_TRUE(voltageShown());
  // Another client terminates the input differentially: no termination voltage then.
  ASSERT_NO_FATAL_FAILURE(OtherClientSends(std::string(kR2314AInput) + ":INP:TCON DIFF"));
  EXPECT_STREQ("Differential (100 Ohms)", impedance->GetLabel());
  EXPECT_FALSE(voltageShown());
  // A single-ended input counts as center tapped whatever the termination.
  ASSERT_NO_FATAL_FAILURE(OtherClientSends(std::string(kR2314AInput) + ":INP:MODE SNOR"));
  ASSERT_EQ(0, window->NfyTermModelConfigUpdated(conditions));
  EXPECT_STREQ("Center Tapped (2x50 Ohms)", impedance->GetLabel());
  EXPECT_TRUE(voltageShown());
  ASSERT_NO_FATAL_FAILURE(OtherClientSends(std::string(kR2314AInput) + ":INP:MODE DIFF"));
  ASSERT_NO_FATAL_FAILURE(OtherClientSends(std::string(kR2314AInput) + ":INP:TCON VOLT"));
  EXPECT_STREQ("Center Tapped (2x50 Ohms)", impedance->GetLabel());
  EXPECT_TRUE(voltageShown());
  window->UnregisterNfyProcs();
}

TEST_F(ParamEdModulesTest, TheTransmittersOutputTerminationFollowsTheInstrument) {
  auto window = Bound("ParamEd_Generator_FE_R2385A", kOptTransmitter);
  ConditionList conditions;
  ASSERT_EQ(0, window->InitTerminations(Path(kOptTransmitter), conditions))
      << (conditions.length() ? conditions[0].message.c_str() : "");
  auto* diagram = dynamic_cast<DiffZDiagram*>(Wgt(*window, "NBook.Output.DiffZDiagram"));
  ASSERT_NE(nullptr, diagram);
  EXPECT_EQ(std::string(Path(kOptTransmitter).c_str()) + ":OUTP:TCON", diagram->GetCmdPath().c_str());
  window->RegisterNfyProcs();
  NDWgt* single = Wgt(*window, "NBook.Output.VyrDsCBoxExtImp");
  NDWgt* differential = Wgt(*window, "NBook.Output.VyrDsCBoxExtDImp");
  NDWgt* voltage = Wgt(*window, "NBook.Output.VyrParEdTermVoltage");
  ASSERT_TRUE(single != nullptr && differential != nullptr && voltage != nullptr);
  // The fresh output is terminated single-ended against its termination voltage.
  EXPECT_NE(0, single->IsVisible());
  EXPECT_EQ(0, differential->IsVisible());
  EXPECT_NE(0, voltage->IsVisible());
  // Another client terminates it differentially, then single-ended again.
  ASSERT_NO_FATAL_FAILURE(OtherClientSends(std::string(kOptTransmitter) + ":OUTP:TCON DIFF"));
  EXPECT_EQ(0, single->IsVisible());
  EXPECT_NE(0, differential->IsVisible());
  EXPECT_EQ(0, voltage->IsVisible());
  ASSERT_NO_FATAL_FAILURE(OtherClientSends(std::string(kOptTransmitter) + ":OUTP:TCON VOLT"));
  EXPECT_NE(0, single->IsVisible());
  EXPECT_EQ(0, differential->IsVisible());
  window->UnregisterNfyProcs();
}

TEST_F(ParamEdModulesTest, TheConvertersEvenConnectorOffersItsOutputOnlyWhenTheInstrumentSaysSo) {
  const char* const kOutput[] = {"PanelVoltage40G", "PanelVoltage40G.TAreaAmplitude", "PanelVoltage40G.TAreaOffset",
                                 "PanelVoltage40G.TAreaOffsetDisabled", "PanelVoltage40G.TAreaExtAttenuator"};
  const struct {
    const char* connector;
    int queries;
    bool enabled;
  } cases[] = {{"1", 0, true}, {"2", 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.connector);
    const std::string connector = std::string(kS2313AOutput) + c.connector;
    auto window = Bound("ParamEd_CONV_S2313A", connector);
    Mark();
    ConditionList conditions;
    ASSERT_EQ(0, window->InitConverterVoltage(PARAMEDIT_CONNECTOR, Path(connector.c_str()), conditions))
        << (conditions.length() ? conditions[0].message.c_str() : "");
    // The odd connector is not asked; the even one answers "FALS".
    EXPECT_EQ(c.queries, CountInLog(std::string(Path(connector.c_str()).c_str()) + ":VOLT:SEM?")) << LogSinceMark();
    for (const char* name : kOutput) {
      NDWgt* wgt = Wgt(*window, (std::string("NBook.PageOutput.") + name).c_str());
      ASSERT_NE(nullptr, wgt);
      EXPECT_EQ(c.enabled, wgt->IsEnabled() != 0) << name;
    }
  }
}

TEST_F(ParamEdModulesTest, TheTransmittersOptionIsNamedOnlyForAModuleWithIt) {
  const struct {
    const char* connector;
    const char* option;
    const char* description;
  } cases[] = {{kOptTransmitter, "#001", "850 nm"}, {kR2314AInput, "", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.connector);
    auto window = Bound("ParamEd_Generator_FE_R2385A", c.connector);
    Wgt(*window, "NBook.PageOpticLevels.TAreaOpticOption1")->SetLabel("x");
    Wgt(*window, "NBook.PageOpticLevels.TAreaOpticOption1Descr")->SetLabel("x");
    ConditionList conditions;
    ASSERT_EQ(0, window->InitOpticOptionLabels(PARAMEDIT_CONNECTOR, Path(c.connector), conditions))
        << (conditions.length() ? conditions[0].message.c_str() : "");
    EXPECT_STREQ(c.option, Wgt(*window, "NBook.PageOpticLevels.TAreaOpticOption1")->GetLabel());
    EXPECT_STREQ(c.description, Wgt(*window, "NBook.PageOpticLevels.TAreaOpticOption1Descr")->GetLabel());
  }
}

// The clock module's reference page: its measure button follows the parameter checking and the
// external clock input of the analyzer module with one, as the instrument tells them.
TEST_F(ParamEdModulesTest, TheReferencePagesMeasureButtonFollowsTheModulesClockInput) {
  ParameditParamEdWin* editor = Open(PARAMEDIT_CLOCK, ":CGR1");
  ASSERT_NE(nullptr, editor);
  auto* measure = Named<ExtClkInpMeas>(*editor, "NBook.PageReference.RefInp.PanelSource.PButMeasure");
  ASSERT_NE(nullptr, measure);
  ASSERT_EQ(1u, measure->GetBaseNames().size());
  EXPECT_EQ(std::string(Path(kR2336AInput).c_str()), measure->GetBaseNames()[0].c_str());
  OtherClientSends(":SYST:CHEC ON");
  const struct {
    const char* source;
    bool enabled;
  } cases[] = {{"INT", false}, {"EXT10G", true}, {"INT", false}, {"EXT20G", true}};
  for (const auto& c : cases) {
    OtherClientSends(std::string(kR2336AInput) + ":TRIG " + c.source);
    EXPECT_EQ(c.enabled, measure->IsEnabled() != 0) << c.source;
  }
  // Without parameter checking the button is enabled whatever the input takes.
  OtherClientSends(std::string(kR2336AInput) + ":TRIG INT");
  ASSERT_EQ(0, measure->IsEnabled());
  OtherClientSends(":SYST:CHEC OFF");
  ConditionList conditions;
  EXPECT_EQ(0, measure->Refresh(conditions));
  EXPECT_NE(0, measure->IsEnabled());
  OtherClientSends(":SYST:CHEC ON");
}

}  // namespace
