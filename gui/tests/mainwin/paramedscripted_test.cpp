// paramedscripted_test.cpp - the parameter editor on a scripted peer that answers as modules the
// server does not describe: each front end whose connector the server shows without a type opens
// its layout through the window registry and sends a written value to its connector; the
// converter's 40G output, the transmitter's option, the input termination and the multiplexer's
// sweep mode follow what the module answers; the data-port lock on test layouts; and one
// offscreen picture per layout kind
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "configviews/diagrams.h"
#include "display/headless.h"
#include "framefixture.h"
#include "mainwin/paramedwin.h"
#include "oikit/ndalrtw.h"
#include "oikit/ndcbox.h"
#include "oikit/ndevent.h"
#include "oikit/ndmsw.h"
#include "oikit/ndnbook.h"
#include "oikit/ndresources.h"
#include "oikit/ndrlib.h"
#include "panelcore/classregistration.h"
#include "panelcore/coresources.h"
#include "panelcore/dte.h"
#include "panelcore/instanceinfo.h"
#include "panelcore/statesources.h"
#include "panelcore/vyrdschoice.h"
#include "panelcore/vyrparamds.h"
#include "paramedframe.h"
#include "registry/scopedregistryroot.h"
#include "scriptedgui.h"
#include "vyrbuildtree.h"
#include "windowpicture.h"

namespace {

constexpr const char* kScriptedConnector = ":_GUI:CGR1:MOD2:CONN1";

class ParamEdScriptedTest : public ScriptedGuiTest {
protected:
  void SetUp() override {
    ScriptedGuiTest::SetUp();
    display::Backend* backend = Backend();
    ASSERT_NE(nullptr, backend);
    CORE_SetNDApp("mainwin_tests", backend);
    RES_LibInstall();
    NDRLib::AddSearchDir(VyrBuildTreePath("data"));
    panelcore::RegisterClasses();
    ASSERT_EQ(1, NDRLib::LoadLibFile("mainwin", "mainwin.dat")) << NDRLib::LastError();
    ASSERT_EQ(1, NDRLib::LoadLibFile("panelcore", VyrBuildTreePath("data/panelcore.dat").c_str()))
        << NDRLib::LastError();
    ASSERT_EQ(1, LoadTestFrameLayouts()) << NDRLib::LastError();
    ASSERT_TRUE(ShowEditorFrame(frame_, area_));
  }
  void TearDown() override {
    EndEditorFrame(frame_, area_);
    RES_LibExit();
    ScriptedGuiTest::TearDown();
  }
  // The backend the kit runs on: the headless one unless a test draws pictures.
  virtual display::Backend* Backend() { return &backend_; }
  // A clock module and the connector's module with two connectors, its front end as the
  // instrument names it, in the resource list that the registry opens the editor from.
  void Module(const char* module, const char* frontend) {
    Script(":SR:_GUI:CGR@:MOD1:CONN1:PULS:DEL", {{0, "1"}});
    Script(":SR:_GUI:CGR1:MOD@:CONN1:PULS:DEL", {{0, "2"}});
    Script(":_GUI:CGR1:MOD1:TYPE?", {{0, "\"R2353A\""}});
    Script(":_GUI:CGR1:MOD2:CNAM?", {{0, "\"IN1\",\"IN2\""}});
    Script(":_GUI:CGR1:MOD2:TYPE?", {{0, std::string("\"") + module + "\""}});
    for (const char* connector : {":_GUI:CGR1:MOD2:CONN1", ":_GUI:CGR1:MOD2:CONN2"}) {
      Script(std::string(connector) + ":TYPE?", {{0, std::string("\"") + frontend + "\""}});
      Script(std::string(connector) + ":SPEC?", {{0, "ELEC"}});
    }
  }
  // A new value of a header, as the dirty-flag poll brings it.
  void NewValue(const std::string& header, const char* value) {
    Script(header + "?", {{0, value}});
    ConditionList conditions;
    Dte::UpdateDsByName(header.c_str(), conditions);
    NDEvent::ProcessPending();
  }
  static ParameditParamEdWin* Open(const char* path = kScriptedConnector) { return OpenEditor(PARAMEDIT_CONNECTOR, path); }
  // The editor of the layout opened on the connector, its termination diagram on the page given
  // the connector's termination header; null (and the test failed) otherwise.
  static ParameditParamEdWin* OpenWithTermination(const char* layout, const char* page, const char* header) {
    ParameditParamEdWin* editor = Open();
    if (editor == nullptr || Dstring(layout) != editor->GetName()) {
      ADD_FAILURE() << "no " << layout;
      return nullptr;
    }
    auto* diagram = dynamic_cast<DiffZDiagram*>(PageWgt(*editor, page, "DiffZDiagram"));
    if (diagram != nullptr) {
      EXPECT_EQ(std::string(kScriptedConnector) + header, diagram->GetCmdPath().c_str());
    }
    return editor;
  }
  // A widget of a notebook page; the test fails without it.
  static NDWgt* PageWgt(ParameditParamEdWin& editor, const char* page, const char* name) {
    NDWgt* wgt = editor.GetNamedWgt((std::string("NBook.") + page + "." + name).c_str());
    EXPECT_NE(nullptr, wgt) << page << "." << name;
    return wgt;
  }
  int Sent(const std::string& command) const {
    const std::vector<std::string> commands = Commands();
    return static_cast<int>(std::count(commands.begin(), commands.end(), command));
  }

  registry::ScopedRegistryRoot registry_;
  display::HeadlessBackend backend_;
  TestFrame* frame_ = nullptr;
  NDMDIArea* area_ = nullptr;
};

TEST_F(ParamEdScriptedTest, EachFrontEndOpensItsLayoutAndAWrittenValueIsSentToItsConnector) {
  const struct {
    const char* module;
    const char* frontend;
    const char* layout;
    const char* widget;
    const char* header;
  } cases[] = {
      {"R2314A", "FE_R2314A", "ParamEd_Analyzer6", "NBook.Input.VyrParEdThreshold", ":INP:THR"},
      {"R2336A", "FE_R2336A", "ParamEd_Analyzer5", "NBook.PageLevels.VyrParEdThreshold", ":INP:THR"},
      {"S2313A", "FE_S2313A", "ParamEd_CONV_S2313A", "NBook.PageOutput.PanelVoltage40G.VyrParEdAmplitude",
       ":VOLT:AMPL"},
      {"R2385A", "FE_R2385A", "ParamEd_Generator_FE_R2385A", "NBook.Output.VyrParEdHighLevel", ":VOLT:HIGH"},
      // A front end this editor does not know.
      {"R2396A", "FE_R2399X", "ParamEd_Analyzer2", "NBook.PageLevels.VyrParEdThreshold", ":INP:THR"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frontend);
    Module(c.module, c.frontend);
    ParameditParamEdWin* editor = Open(kScriptedConnector);
    ASSERT_NE(nullptr, editor);
    EXPECT_STREQ(c.layout, editor->GetName());
    const std::string header = std::string(kScriptedConnector) + c.header;
    NDWgt* wgt = editor->GetNamedWgt(c.widget);
    ASSERT_NE(nullptr, wgt) << c.widget;
    EXPECT_EQ(header, ParameditParamEdWin::BoundHeader(wgt).c_str());
    VyrParamDs* source = Dte::GetDsByName(header.c_str());
    ASSERT_NE(nullptr, source);
    ClearCommands();
    ConditionList conditions;
    EXPECT_EQ(0, source->SetStrValue("0.25", conditions));
    EXPECT_EQ(1, Sent(header + " 0.25"));
    editor->Terminate();
    NDEvent::ProcessPending();
  }
}

TEST_F(ParamEdScriptedTest, TheConvertersEvenConnectorOffersItsOutputWhileTheModuleSaysSo) {
  Module("S2313A", "FE_S2313A");
  const char* const kOutput[] = {"", ".TAreaAmplitude", ".TAreaOffset", ".TAreaOffsetDisabled", ".TAreaExtAttenuator"};
  const struct {
    const char* connector;
    const char* answer;
    int asked;
    bool enabled;
  } cases[] = {{":_GUI:CGR1:MOD2:CONN2", "FALS", 1, false},
               {":_GUI:CGR1:MOD2:CONN2", "TRUE", 1, true},
               {":_GUI:CGR1:MOD2:CONN1", "FALS", 0, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.connector) + " " + c.answer);
    Script(std::string(c.connector) + ":VOLT:SEM?", {{0, c.answer}});
    ClearCommands();
    ParameditParamEdWin* editor = Open(c.connector);
    ASSERT_NE(nullptr, editor);
    ASSERT_STREQ("ParamEd_CONV_S2313A", editor->GetName());
    // Only the even connector is asked.
    EXPECT_EQ(c.asked, Sent(std::string(c.connector) + ":VOLT:SEM?"));
    for (const char* name : kOutput) {
      NDWgt* wgt = editor->GetNamedWgt((std::string("NBook.PageOutput.PanelVoltage40G") + name).c_str());
      ASSERT_NE(nullptr, wgt) << name;
      EXPECT_EQ(c.enabled, wgt->IsEnabled() != 0) << name;
    }
    editor->Terminate();
    NDEvent::ProcessPending();
  }
}

TEST_F(ParamEdScriptedTest, TheTransmittersOpticalPageNamesTheModulesOption) {
  Module("R2385A", "FE_R2385A");
  // A front end of either species, now sending light.
  Script(std::string(kScriptedConnector) + ":SPEC?", {{0, "\"\""}});
  Script(std::string(kScriptedConnector) + ":SPEC:STAT?", {{0, "OPT"}});
  const struct {
    const char* details;
    const char* option;
    const char* description;
  } cases[] = {{"(R2385A#001,,())", "#001", "850 nm"}, {"(R2385A#002,,())", "", ""}, {"(R2385A,,())", "", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.details);
    Script(":_GUI:CGR1:MOD2:CINF? SHOR", {{0, c.details}});
    ParameditParamEdWin* editor = Open();
    ASSERT_NE(nullptr, editor);
    ASSERT_STREQ("ParamEd_Generator_FE_R2385A", editor->GetName());
    NDWgt* option = editor->GetNamedWgt("NBook.PageOpticLevels.TAreaOpticOption1");
    NDWgt* description = editor->GetNamedWgt("NBook.PageOpticLevels.TAreaOpticOption1Descr");
    ASSERT_TRUE(option != nullptr && description != nullptr);
    EXPECT_STREQ(c.option, option->GetLabel());
    EXPECT_STREQ(c.description, description->GetLabel());
    editor->Terminate();
    NDEvent::ProcessPending();
  }
}

TEST_F(ParamEdScriptedTest, TheDifferentialInputsTerminationDecidesItsVoltageTypeAndThreshold) {
  Module("R2314A", "FE_R2314A");
  const std::string connector = kScriptedConnector;
  Script(connector + ":INP:MODE?", {{0, "DIFF"}});
  Script(connector + ":INP:TYPE?", {{0, "NORM"}});
  Script(connector + ":INP:TCON?", {{0, "VOLT"}});
  ParameditParamEdWin* editor = OpenWithTermination("ParamEd_Analyzer6", "Input", ":INP:TCON");
  ASSERT_NE(nullptr, editor);
  auto shown = [&](const char* name) {
    NDWgt* wgt = PageWgt(*editor, "Input", name);
    return wgt != nullptr && wgt->IsVisible() != 0;
  };
  const char* const kVoltage[] = {"VyrParEdTermVoltage", "TAreaTermVoltage", "TAreaTermVoltageT"};
  const struct {
    const char* termination;
    const char* impedance;
    bool voltage;
    bool threshold;
  } cases[] = {{"VOLT", "Center Tapped (2x50 Ohms)", true, true},
               {"DIFF", "Differential (100 Ohms)", false, false},
               {"VOLT", "Center Tapped (2x50 Ohms)", true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.termination);
    NewValue(connector + ":INP:TCON", c.termination);
    EXPECT_STREQ(c.impedance, editor->GetNamedWgt("NBook.Input.TAreaIntImpVal")->GetLabel());
    for (const char* name : kVoltage) EXPECT_EQ(c.voltage, shown(name)) << name;
    EXPECT_EQ(c.threshold, shown("VyrParEdThreshold"));
    // The input type of a differential input shows with its center tap.
    EXPECT_EQ(c.voltage, shown("VyrDsCBoxInputType"));
  }
  // A clash (a port of both kinds) shows no impedance and keeps the voltage, disabled.
  NewValue(connector + ":INP:TCON", "CLAS");
  EXPECT_STREQ("", editor->GetNamedWgt("NBook.Input.TAreaIntImpVal")->GetLabel());
  for (const char* name : kVoltage) {
    EXPECT_TRUE(shown(name)) << name;
    EXPECT_EQ(0, editor->GetNamedWgt((std::string("NBook.Input.") + name).c_str())->IsEnabled()) << name;
  }
  NewValue(connector + ":INP:TCON", "VOLT");
  // A balanced input has no threshold.
  NewValue(connector + ":INP:TYPE", "BAL");
  EXPECT_FALSE(shown("VyrParEdThreshold"));
  editor->Terminate();
}

TEST_F(ParamEdScriptedTest, TheTransmittersOutputTerminationChoosesItsLoadBoxAndVoltage) {
  Module("R2385A", "FE_R2385A");
  const std::string connector = kScriptedConnector;
  Script(connector + ":OUTP:TCON?", {{0, "VOLT"}});
  ParameditParamEdWin* editor = OpenWithTermination("ParamEd_Generator_FE_R2385A", "Output", ":OUTP:TCON");
  ASSERT_NE(nullptr, editor);
  auto wgt = [&](const char* name) { return PageWgt(*editor, "Output", name); };
  const char* const kVoltage[] = {"VyrParEdTermVoltage", "TAreaTermVoltage", "TAreaTermVoltageT"};
  const struct {
    const char* termination;
    bool voltage;      // the termination voltage shown
    bool singleEnded;  // the single-ended load box shown, else the differential one
    bool enabled;
  } cases[] = {{"VOLT", true, true, true}, {"DIFF", false, false, true}, {"CLAS", true, true, false},
               {"VOLT", true, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.termination);
    NewValue(connector + ":OUTP:TCON", c.termination);
    for (const char* name : kVoltage) {
      EXPECT_EQ(c.voltage, wgt(name)->IsVisible() != 0) << name;
      EXPECT_EQ(c.enabled, wgt(name)->IsEnabled() != 0) << name;
    }
    EXPECT_EQ(c.singleEnded, wgt("VyrDsCBoxExtImp")->IsVisible() != 0);
    EXPECT_EQ(!c.singleEnded, wgt("VyrDsCBoxExtDImp")->IsVisible() != 0);
    for (const char* name : {"VyrDsCBoxExtImp", "VyrDsCBoxExtDImp", "TAreaExtImp", "TAreaExtImpT"})
      EXPECT_EQ(c.enabled, wgt(name)->IsEnabled() != 0) << name;
  }
  editor->Terminate();
}

TEST_F(ParamEdScriptedTest, TheMultiplexersSweepModeSetsItsPanelAndAButtonSwitchesIt) {
  Module("R2313A", "");
  const std::string mode = std::string(kScriptedConnector) + ":OUTP:DEL:SWE:MOD";
  Script(mode + "?", {{0, "TCOM"}});
  ParameditParamEdWin* editor = OpenEditor(PARAMEDIT_MUX, kScriptedConnector);
  ASSERT_NE(nullptr, editor);
  ASSERT_STREQ("ParamEd_MUX_R2313A", editor->GetName());
  NDWgt* panel = editor->GetNamedWgt("NBook.PageDelay.PanelMuxSweepDelay");
  auto* slider = dynamic_cast<VyrDsSlidr*>(editor->GetNamedWgt("NBook.PageDelay.PanelMuxSweepDelay.VyrDsSlidrMuxDelaySweep"));
  NDWgt* correction = editor->GetNamedWgt("NBook.PageDelay.PButDelayModeTCOM");
  NDWgt* calibration = editor->GetNamedWgt("NBook.PageDelay.PButDelayModeDCAL");
  ASSERT_TRUE(panel != nullptr && slider != nullptr && correction != nullptr && calibration != nullptr);
  auto colour = [](const char* list, const char* name) {
    return NDColorList::InKit(list, name)->Get();
  };
  const struct {
    const char* mode;
    const char* title;
    display::Color background;
    bool correctionShown;
    double limit;
    double step;
    const char* low;
    const char* high;
  } modes[] = {{"TCOM", "Delay Correction Mode", colour("Panel", "DefBgColor"), false, 200, 1, "-200ps", "+200ps"},
               {"DCAL", "Delay Calibration Mode", colour("Color", "MswLightBlue"), true, 2000, 10, "-2ns", "+2ns"},
               {"TCOM", "Delay Correction Mode", colour("Panel", "DefBgColor"), false, 200, 1, "-200ps", "+200ps"}};
  for (const auto& m : modes) {
    SCOPED_TRACE(m.mode);
    NewValue(mode, m.mode);
    EXPECT_STREQ(m.title, panel->GetLabel());
    EXPECT_EQ(m.background, panel->GetBgColor()->Get());
    // The button of the other mode.
    EXPECT_EQ(m.correctionShown, correction->IsVisible() != 0);
    EXPECT_EQ(!m.correctionShown, calibration->IsVisible() != 0);
    double low = 0, high = 0;
    slider->GetScale(1, &low, &high);
    EXPECT_EQ(-m.limit, low);
    EXPECT_EQ(m.limit, high);
    EXPECT_EQ(1e12, slider->GetDenominator(1));
    double line = 0, page = 0;
    ASSERT_EQ(1, slider->GetSteps(1, &line, &page));
    EXPECT_EQ(m.step, line);
    EXPECT_EQ(m.step, page);
    EXPECT_STREQ(m.low, editor->GetNamedWgt("NBook.PageDelay.PanelMuxSweepDelay.TAreaMux-1Period")->GetLabel());
    EXPECT_STREQ(m.high, editor->GetNamedWgt("NBook.PageDelay.PanelMuxSweepDelay.TAreaMux+1Period")->GetLabel());
  }
  // In correction mode the shown button switches to calibration, the slider's range first.
  ClearCommands();
  editor->HitMuxPButDelaySweepMode();
  EXPECT_EQ(1, Sent(mode + " DCAL"));
  NewValue(mode, "DCAL");
  ClearCommands();
  editor->HitMuxPButDelaySweepMode();
  EXPECT_EQ(1, Sent(mode + " TCOM"));
  // While the system runs the mode stays: the user is told why.
  Script("_GUI:SGEN:GLOB:SYST:STAT?", {{0, "RUNN"}});
  ConditionList conditions;
  ASSERT_EQ(0, CoreSources::mSystemStateDs->UpdateFromFW(conditions));
  ASSERT_EQ(SysRunning, CoreSources::mSystemStateDs->GetState());
  alerts_.Expect(NDAlrtRequest::Kind::Info, "sweep mode", nd_answer::kOK);
  ClearCommands();
  editor->HitMuxPButDelaySweepMode();
  EXPECT_EQ(0u, alerts_.Pending());
  EXPECT_EQ(0, Sent(mode + " TCOM") + Sent(mode + " DCAL"));
  editor->Terminate();
}

// Test layouts of the widgets the data-port lock governs: a resource's delay and levels with its
// termination diagram and an input's range, impedance, polarity and disconnect mode, and the
// clock module's delay offset.
constexpr const char* kLockLayouts = R"(module paramlock
window Lock NDWin {
  box 0 0 400 300
  widget VyrParEdDelayCycles VyrParEd {
    box 10 10 160 21
    DsCmdName ":PULS:DEL:CYCL"
  }
  widget VyrParEdHighLevel VyrParEd {
    box 10 40 160 21
    DsCmdName ":VOLT:HIGH"
  }
  panel PanelInput NDPanel {
    box 200 0 200 300
    widget TAreaInputRange NDTArea {
      box 0 0 60 18
    }
    widget VyrDsCBoxInputRange VyrDsCBox {
      box 70 0 120 21
      kind 0
    }
    widget VyrParEdInputRange VyrParEd {
      box 70 30 120 21
    }
    widget TAreaIntImpT NDTArea {
      box 0 60 60 18
    }
    widget TAreaDutySerImp NDTArea {
      box 0 90 60 18
    }
    widget VyrParEdSerImp VyrParEd {
      box 70 90 120 21
    }
    panel PanelPolarity NDPanel {
      box 0 120 200 30
    }
    panel PanelDisconnectMode NDPanel {
      box 0 160 200 30
      widget TAreaDisconnectMode NDTArea {
        box 0 0 100 18
      }
    }
  }
  panel NBook NDPanel {
    box 10 70 300 100
    panel Input NDPanel {
      box 0 0 300 100
      panel DiffZDiagram DiffZDiagram {
        box 10 10 80 60
      }
    }
  }
}
window LockClock NDWin {
  box 0 0 400 100
  panel ClockRef NDPanel {
    box 0 0 400 100
    widget TAreaDelayOffset NDTArea {
      box 10 10 120 18
    }
    widget VyrParEdDelayOffset VyrParEd {
      box 140 10 160 21
      DsCmdName ":SGEN:GLOB:DOFF"
    }
  }
}
)";

TEST_F(ParamEdScriptedTest, AFailingSegmentResolutionSkipsTheMultiplierListButNotTheTriggerMultiplexer) {
  // The clock module's editor on two connectors without terminals, which the multiplier list shows.
  Module("R2318A", "R2329A");
  for (const char* connector : {":_GUI:CGR1:MOD2:CONN1", ":_GUI:CGR1:MOD2:CONN2"})
    Script(std::string(connector) + ":TNAM?", {{0, "\"\""}});
  const struct {
    int status;  // of the segment resolution's value
    bool rows;
  } cases[] = {{0, true}, {-1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    Script(":_GUI:SGEN:GLOB:MUX?", {{c.status, c.status == 0 ? "16" : ""}});
    ClearCommands();
    ParameditParamEdWin* editor = OpenEditor(PARAMEDIT_CLOCK, ":_GUI:CGR1");
    ASSERT_NE(nullptr, editor);
    ASSERT_STREQ("ParamEd_CENTRAL_R2353A", editor->GetName());
    EXPECT_LE(1, Sent(":_GUI:CGR1:TRIG:MUX? HLIM"));
    EXPECT_EQ(c.rows, editor->GetMultiplierRows().entries() != 0);
    editor->Terminate();
    NDEvent::ProcessPending();
  }
}

TEST_F(ParamEdScriptedTest, AFrequencyChangeReportsTheClockReferencesTriggerMultiplexerAndBuildsTheOtherOnlyAfterIt) {
  constexpr const char* kBothMultiplexers = R"(module paramtrigmux
window TrigMux NDWin {
  box 0 0 300 100
  panel ClockRef NDPanel {
    box 0 0 300 40
    widget VyrDsCBoxTrigMUX VyrDsCBox {
      box 10 10 90 21
      kind 0
    }
  }
  panel TrigOutput NDPanel {
    box 0 50 300 40
    widget VyrDsCBoxTrigMUX VyrDsCBox {
      box 10 10 90 21
      kind 0
    }
  }
}
)";
  ASSERT_EQ(1, NDRLib::LoadLibText("paramtrigmux", kBothMultiplexers, "paramtrigmux")) << NDRLib::LastError();
  const std::string limit = ":_GUI:CGR1:TRIG:MUX? HLIM";
  const struct {
    int first, second;  // the status of each box's high limit
    bool failed;
    int asked;
  } cases[] = {{0, -1, false, 2}, {-1, 0, true, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    Script(limit, {{c.first, "16"}, {c.second, "16"}});
    Script(":_GUI:CGR1:TRIG:MUX? LLIM", {{0, "1"}});
    Script(":_GUI:CGR1:TRIG:MUX?", {{0, "4"}});
    ParameditParamEdWin window("paramtrigmux", "TrigMux");
    // A path without a layout of its own: the window closes at once, its handlers still work.
    ParamInstanceInfo info;
    info.SetCmdPath(":_GUI:CGR1");
    info.SetResType(PARAMEDIT_NONE);
    window.SetInstanceInfo(&info);
    ClearCommands();
    ConditionList conditions;
    EXPECT_EQ(c.failed, window.FrequencyNfyViewDataUpdated(conditions) != 0);
    EXPECT_EQ(c.asked, Sent(limit));
    auto* reference = dynamic_cast<NDCBox*>(window.GetNamedWgt("ClockRef.VyrDsCBoxTrigMUX"));
    ASSERT_NE(nullptr, reference);
    EXPECT_EQ(c.failed ? 0 : 5, reference->GetMaxElts());
  }
}

class ParamEdLockTest : public ParamEdScriptedTest {
protected:
  void SetUp() override {
    ParamEdScriptedTest::SetUp();
    ASSERT_EQ(1, NDRLib::LoadLibText("paramlock", kLockLayouts, "paramlock")) << NDRLib::LastError();
    // A data multiplexer module (module 2) whose coupling decides the lock, and data port 1 on
    // connectors 1 and 2 of module 3.
    Script(":SR:_GUI:CGR@:MOD1:CONN1:PULS:DEL", {{0, "1"}});
    Script(":SR:_GUI:CGR1:MOD@:CONN1:PULS:DEL", {{0, "2"}});
    Script(":_GUI:CGR1:MOD1:TYPE?", {{0, "\"R2350B\""}});
    Script(":_GUI:CGR1:MOD2:TYPE?", {{0, "\"R2317A\""}});
    Script(":_GUI:SGEN:PDAT1:TERM1:NUMB?", {{0, "2"}});
    Script(":_GUI:SGEN:CONN:PDAT1:TERM1?", {{0, "(@0103001)"}});
    Script(":_GUI:SGEN:CONN:PDAT1:TERM2?", {{0, "(@0103002)"}});
  }
  void Couple(const char* coupling) {
    Script(":_GUI:CGR1:MOD2:UCAS?", {{0, coupling}});
    ConditionList conditions;
    ASSERT_EQ(0, CoreSources::mDataPortOneLockDs->UpdateFromFW(conditions));
    NDEvent::ProcessPending();
  }
  // A window of the layout bound to the resource, with its procedures registered.
  static std::unique_ptr<ParameditParamEdWin> Bound(const char* layout, const char* path) {
    auto window = std::make_unique<ParameditParamEdWin>("paramlock", layout);
    ParamInstanceInfo info;
    info.SetResType(PARAMEDIT_NONE);
    window->SetInstanceInfo(&info);
    auto* own = dynamic_cast<ParamInstanceInfo*>(window->GetInstanceInfo());
    if (own != nullptr) own->SetCmdPath(path);
    ConditionList conditions;
    EXPECT_EQ(0, window->SetResource(layout, path, PARAMEDIT_CONNECTOR, window.get(), conditions));
    window->RegisterNfyProcs();
    return window;
  }
};

TEST_F(ParamEdLockTest, TheLockedDataPortDisablesTheEditingWidgetsOfItsConnectorsAndOfItself) {
  const struct {
    const char* path;
    bool governed;
  } cases[] = {{":_GUI:CGR1:MOD3:CONN2", true}, {":_GUI:SGEN:PDAT1", true},
               {":_GUI:CGR1:MOD3:CONN3", false}, {":_GUI:SGEN:PDAT2", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    auto window = Bound("Lock", c.path);
    NDWgt* cycles = window->GetNamedWgt("VyrParEdDelayCycles");
    NDWgt* high = window->GetNamedWgt("VyrParEdHighLevel");
    NDWgt* termination = window->GetNamedWgt("NBook.Input.DiffZDiagram");
    ASSERT_TRUE(cycles != nullptr && high != nullptr && termination != nullptr);
    const char* const kInput[] = {"TAreaInputRange", "VyrDsCBoxInputRange", "VyrParEdInputRange", "TAreaIntImpT",
                                  "TAreaDutySerImp", "VyrParEdSerImp", "PanelPolarity", "PanelDisconnectMode",
                                  "PanelDisconnectMode.TAreaDisconnectMode"};
    auto inputEnabled = [&window, &kInput](bool enabled) {
      for (const char* name : kInput) {
        NDWgt* wgt = window->GetNamedWgt((std::string("PanelInput.") + name).c_str());
        ASSERT_NE(nullptr, wgt) << name;
        EXPECT_EQ(enabled, wgt->IsEnabled() != 0) << name;
      }
    };
    Couple("MUX");
    EXPECT_EQ(!c.governed, cycles->IsEnabled() != 0);
    EXPECT_EQ(!c.governed, high->IsEnabled() != 0);
    EXPECT_EQ(!c.governed, termination->IsVisible() != 0);
    inputEnabled(!c.governed);
    Couple("FREE");
    EXPECT_NE(0, cycles->IsEnabled());
    EXPECT_NE(0, high->IsEnabled());
    EXPECT_NE(0, termination->IsVisible());
    inputEnabled(true);
    window->UnregisterNfyProcs();
  }
}

TEST_F(ParamEdLockTest, WhileHaltedOnlyAFrontEndThatAllowsItKeepsItsDelayEditable) {
  auto window = Bound("Lock", ":_GUI:CGR1:MOD3:CONN1");
  Script("_GUI:SGEN:GLOB:SYST:STAT?", {{0, "HALT"}});
  ConditionList conditions;
  ASSERT_EQ(0, CoreSources::mSystemStateDs->UpdateFromFW(conditions));
  // The record of no front end does not allow it: the delay stays fixed, the levels free.
  Couple("FREE");
  ASSERT_EQ(0, window->itsEvaluateDataPortOneLockState(conditions));
  EXPECT_EQ(0, window->GetNamedWgt("VyrParEdDelayCycles")->IsEnabled());
  EXPECT_NE(0, window->GetNamedWgt("VyrParEdHighLevel")->IsEnabled());
  window->UnregisterNfyProcs();
}

TEST_F(ParamEdLockTest, TheClockModulesDelayOffsetFollowsTheLock) {
  auto window = Bound("LockClock", ":_GUI:CGR1");
  NDWgt* offset = window->GetNamedWgt("ClockRef.VyrParEdDelayOffset");
  NDWgt* title = window->GetNamedWgt("ClockRef.TAreaDelayOffset");
  ASSERT_TRUE(offset != nullptr && title != nullptr);
  Couple("DMUX");
  EXPECT_EQ(0, offset->IsEnabled());
  EXPECT_EQ(0, title->IsEnabled());
  Couple("FREE");
  EXPECT_NE(0, offset->IsEnabled());
  EXPECT_NE(0, title->IsEnabled());
  window->UnregisterNfyProcs();
}

// One editor per new layout kind on Qt's offscreen platform, saved as a PNG
// (gui-shots/mainwin_paramed_<layout>.png in the build tree), the page of its own kind shown.
class ParamEdScriptedPngTest : public ParamEdScriptedTest {
protected:
  display::Backend* Backend() override { return PictureBackend(); }
};

TEST_F(ParamEdScriptedPngTest, OneEditorPerCapabilityLayout) {
  const struct {
    const char* module;
    const char* frontend;
    const char* species;  // the transmitter is of either species, now sending light
    int page;
    const char* picture;
  } kinds[] = {{"R2314A", "FE_R2314A", "ELEC", 1, "mainwin_paramed_analyzer6.png"},
               {"R2336A", "FE_R2336A", "ELEC", 2, "mainwin_paramed_analyzer5.png"},
               {"R2396A", "FE_R2399X", "ELEC", 1, "mainwin_paramed_analyzer2.png"},
               {"S2313A", "FE_S2313A", "ELEC", 1, "mainwin_paramed_converter.png"},
               {"R2385A", "FE_R2385A", "\"\"", 2, "mainwin_paramed_transmitter.png"}};
  const std::string connector = kScriptedConnector;
  Script(connector + ":INP:MODE?", {{0, "DIFF"}});
  Script(connector + ":INP:TYPE?", {{0, "NORM"}});
  Script(connector + ":INP:TCON?", {{0, "VOLT"}});
  Script(connector + ":INP:THR?", {{0, "1.0E-1"}});
  Script(connector + ":TRIG?", {{0, "EXT10G"}});
  for (const char* available : {":VOLT:AMPL:AVA?", ":VOLT:OFFS:AVA?", ":VOLT:OFFS:ENAB?"})
    Script(connector + available, {{0, "TRUE"}});
  Script(connector + ":VOLT:AMPL?", {{0, "5.0E-1"}});
  Script(connector + ":VOLT:OFFS?", {{0, "1.0E-1"}});
  Script(connector + ":OUTP:OPT:METH?", {{0, "AVER_ERAT"}});
  Script(connector + ":OUTP:OPT:POW:AVER?", {{0, "-3.0E+0"}});
  Script(connector + ":OUTP:OPT:ERAT?", {{0, "8.0E+0"}});
  Script(connector + ":OUTP:OPT:ERAT:UNIT?", {{0, "DB"}});
  Script(connector + ":SPEC:STAT?", {{0, "OPT"}});
  Script(":_GUI:CGR1:MOD2:CINF? SHOR", {{0, "(R2385A#001,,())"}});
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.picture);
    Module(kind.module, kind.frontend);
    Script(connector + ":SPEC?", {{0, kind.species}});
    ParameditParamEdWin* editor = Open();
    ASSERT_NE(nullptr, editor);
    dynamic_cast<NDNBook*>(editor->GetNamedWgt("NBook"))->ActivatePage(kind.page);
    EXPECT_GT(SaveWindowPicture(*frame_, kind.picture), 5000);
    editor->Terminate();
    NDEvent::ProcessPending();
  }
}

}  // namespace
