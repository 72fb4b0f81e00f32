// diagrams_test.cpp - the clock and input diagrams on a scripted peer: pictures by value, click
// cycles written to the instrument, the recovery source's way back to "INT10", the arming sense
// as our server answers it, the termination's input and mixed pictures, binding before and after
// the diagram initialises, the right click that writes nothing, and the measure button that
// follows the modules' external clock inputs
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "basetypes/conditionlist.h"
#include "configviews/diagrams.h"
#include "configviews/extclkinpmeas.h"
#include "display/headless.h"
#include "modulearea_fixture.h"
#include "oikit/ndevent.h"
#include "oikit/ndmsw.h"
#include "oikit/ndresources.h"
#include "oikit/ndrlib.h"
#include "oikit/ndwidgets.h"
#include "oikit/ndwin.h"
#include "panelcore/dte.h"
#include "panelcore/vyrparamds.h"
#include "registry/scopedregistryroot.h"
#include "scriptedgui.h"

namespace {

// A window that places one of each diagram; the first diagram leaves mIconUp1 empty.
const char kLayout[] = R"(module diagramtest
window Diagrams NDWin {
  box 0 0 700 500
  panel ClkRef ClkRefSrcDiagram {
    box 0 0 260 170
    mIconBottom clkrefdiag.IconBottom
    mIconBottom1 clkrefdiag.IconBottom1
    mIconDrop clkrefdiag.IconDrop
    mIconDrop1 clkrefdiag.IconDrop1
    mIconInSw clkrefdiag.IconInSw
    mIconInSw1 clkrefdiag.IconInSw1
    mIconInSw2 clkrefdiag.IconInSw2
    mIconInSw3 clkrefdiag.IconInSw3
    mIconInSw4 clkrefdiag.IconInSw4
    mIconInUp clkrefdiag.IconInUp
    mIconInUp1 clkrefdiag.IconInUp1
    mIconInUp2 clkrefdiag.IconInUp2
    mIconOsc clkrefdiag.IconOsc
    mIconOsc1 clkrefdiag.IconOsc1
    mIconUp clkrefdiag.IconUp
    mIconUpSw clkrefdiag.IconUpSw
    mIconUpSw1 clkrefdiag.IconUpSw1
    mIconUpSw2 clkrefdiag.IconUpSw2
    mIconUpSw3 clkrefdiag.IconUpSw3
  }
  panel ClkRef2357 ClkRefSrcDiagram2357 {
    box 270 0 260 170
    mIcon_int10 clkrefdiag.Icon_int10
    mIcon_vxi10 clkrefdiag.Icon_vxi10
    mIcon_ext10 clkrefdiag.Icon_ext10
    mIcon_ext clkrefdiag.Icon_ext
    mIcon_extd clkrefdiag.Icon_extd
    mIcon_cdr clkrefdiag.Icon_cdr
  }
  panel ExtInp ExtInpSrcDiagram {
    box 0 180 130 120
    mIconExtSrc1 extinpdiag.IconExtSrc1
    mIconExtSrc2 extinpdiag.IconExtSrc2
    mIconExtSrc2a extinpdiag.IconExtSrc2a
    mIconExtSrc3 extinpdiag.IconExtSrc3
    mIconExtSrc3a extinpdiag.IconExtSrc3a
    mIconExtSrc4 extinpdiag.IconExtSrc4
    mIconExtSrc4a extinpdiag.IconExtSrc4a
  }
  panel ExtClk ExtClkInpDiagram {
    box 140 180 150 90
    mIconInt extclkinpdiag.IconInt
    mIconExt10G extclkinpdiag.IconExt10G
    mIconExt20G extclkinpdiag.IconExt20G
  }
  panel DiffZ DiffZDiagram {
    box 300 180 80 60
    mIconTermCenterTapped DiffZPic.IconTermCenterTapped
    mIconTermFloating DiffZPic.IconTermFloating
    mIconTermCenterTappedIn DiffZPic.IconTermCenterTappedIn
    mIconTermFloatingIn DiffZPic.IconTermFloatingIn
    mIconTermMixed DiffZPic.IconTermMixed
  }
  widget Meas ExtClkInpMeas {
    box 400 180 80 26
    label "Inputs"
  }
  panel RefInp NDPanel {
    box 400 220 200 60
    panel PanelSource NDPanel {
      box 0 0 200 60
      widget PButMeasure NDPBut {
        box 4 4 90 26
        label "Measure"
      }
    }
  }
}
)";

class ScriptedDiagramSession : public ScriptedGuiTest {
protected:
  registry::ScopedRegistryRoot registry_;
};

class Diagrams : public ScriptedDiagramSession {
protected:
  void SetUp() override {
    ScriptedDiagramSession::SetUp();
    CORE_SetNDApp("configviews_tests", &backend);
    RES_LibInstall();
    LoadGuiResources();
    const std::string path = ::testing::TempDir() + "diagramtest_" + std::to_string(::getpid()) + ".dat";
    std::ofstream(path) << kLayout;
    ASSERT_EQ(1, NDRLib::LoadLibFile("diagramtest", path.c_str())) << NDRLib::LastError();
    std::remove(path.c_str());
    Script(":_GUI:SGEN:GLOB:TRIG?", {{0, "INT10"}});
    Script(":_GUI:SGEN:GLOB:ARM:SENS?", {{0, "POS"}});
  }
  void TearDown() override {
    if (win) {
      win->Terminate();
      delete win;
    }
    RES_LibExit();
    ScriptedDiagramSession::TearDown();
  }
  void Open() {
    win = new NDWin("diagramtest", "Diagrams");
    win->Init();
    win->Show();
    NDEvent::ProcessPending();
  }
  template <class D>
  D* Diagram(const char* name) const {
    return dynamic_cast<D*>(win->GetNamedWgt(name));
  }
  static NDRes* Icon(const char* module, const char* name) { return NDRLib::Find(module, name); }
  // The program header's data source takes a new value from the instrument.
  void NewValue(const char* header, const char* value) {
    Script(std::string(":_GUI") + header + "?", {{0, value}});
    ConditionList conditions;
    Dte::UpdateDsByName(Dstring(":_GUI") + header, conditions);
  }
  // A click injected at the diagram's top left corner, handled as the kit handles input.
  void Click(BlockDiagram* diagram, int button = 1) {
    for (auto kind : {display::InputEvent::Kind::MouseDown, display::InputEvent::Kind::MouseUp}) {
      display::InputEvent e;
      e.kind = kind;
      e.surface = win->GetId();
      e.at = {diagram->GetBox().ori.x + 3, diagram->GetBox().ori.y + 3};
      e.button = button;
      backend.Queue().Inject(e);
    }
    NDEvent::ProcessPending();
  }
  int Sent(const std::string& command) const {
    int count = 0;
    for (const std::string& sent : Commands()) count += sent == command;
    return count;
  }

  display::HeadlessBackend backend;
  NDWin* win = nullptr;
};

TEST_F(Diagrams, TheClockReferenceShowsItsPicturesAndAClickWritesTheNextSource) {
  Open();
  auto* clock = Diagram<ClkRefSrcDiagram>("ClkRef");
  ASSERT_NE(nullptr, clock);
  ASSERT_EQ(7, clock->GetAreaCount());
  EXPECT_EQ(0, clock->GetState());
  EXPECT_EQ(Icon("clkrefdiag", "IconUpSw1"), clock->GetArea(2)->GetIcon());
  const struct {
    const char* value;
    const char* written;
  } cycle[] = {{"INT10", "VXI10"}, {"EXT10", "EXT"}, {"EXT", "INT10"}};
  for (const auto& step : cycle) {
    NewValue(":SGEN:GLOB:TRIG", step.value);
    ClearCommands();
    Click(clock);
    EXPECT_EQ(1, Sent(std::string(":_GUI:SGEN:GLOB:TRIG ") + step.written)) << step.value;
  }
  // "EXT" shows its own pictures; the empty icon field clears its area.
  NewValue(":SGEN:GLOB:TRIG", "EXT");
  EXPECT_EQ(6, clock->GetState());
  EXPECT_EQ(Icon("clkrefdiag", "IconOsc1"), clock->GetArea(5)->GetIcon());
  EXPECT_EQ(nullptr, clock->GetArea(6)->GetIcon());
  // A value outside the table leaves the picture; a right click writes nothing.
  NewValue(":SGEN:GLOB:TRIG", "ODD");
  EXPECT_EQ(6, clock->GetState());
  ClearCommands();
  Click(clock, 3);
  for (const std::string& sent : Commands()) EXPECT_EQ(std::string::npos, sent.find("TRIG ")) << sent;
}

TEST_F(Diagrams, FromExtdWithoutARecoveryChoiceTheCycleGoesBackToInt10) {
  Open();
  auto* clock = Diagram<ClkRefSrcDiagram2357>("ClkRef2357");
  ASSERT_NE(nullptr, clock);
  NewValue(":SGEN:GLOB:TRIG", "EXTD");
  EXPECT_EQ(Icon("clkrefdiag", "Icon_extd"), clock->GetArea(0)->GetIcon());
  ClearCommands();
  Click(clock);  // no recovery source known: on to "CDR"
  EXPECT_EQ(1, Sent(":_GUI:SGEN:GLOB:TRIG CDR"));
  Script(":_GUI:SGEN:GLOB:TRIG:CDR?", {{0, "\"\""}});
  ConditionList conditions;
  struct NoView : VyrDsView {} recovery;
  ASSERT_EQ(0, Dte::RegisterView(":_GUI:SGEN:GLOB:TRIG:CDR", &recovery, conditions, 0));
  NewValue(":SGEN:GLOB:TRIG", "EXTD");
  ClearCommands();
  Click(clock);
  EXPECT_EQ(1, Sent(":_GUI:SGEN:GLOB:TRIG INT10"));
  Dte::UnregisterView(":_GUI:SGEN:GLOB:TRIG:CDR", &recovery, conditions);
}

TEST_F(Diagrams, TheArmingSenseFollowsOurServersAnswersAndIsNotClickable) {
  Open();
  auto* sense = Diagram<ExtInpSrcDiagram>("ExtInp");
  ASSERT_NE(nullptr, sense);
  const struct {
    const char* value;
    int state;
    const char* second;
  } cases[] = {{"POS", 0, "IconExtSrc2"}, {"NEG", 1, "IconExtSrc2a"}, {"PLEV", 0, "IconExtSrc2"}, {"NLEV", 1, "IconExtSrc2a"}};
  for (const auto& c : cases) {
    NewValue(":SGEN:GLOB:ARM:SENS", c.value);
    EXPECT_EQ(c.state, sense->GetState()) << c.value;
    EXPECT_EQ(Icon("extinpdiag", "IconExtSrc1"), sense->GetArea(0)->GetIcon());
    EXPECT_EQ(Icon("extinpdiag", c.second), sense->GetArea(1)->GetIcon()) << c.value;
  }
  ClearCommands();
  Click(sense);
  for (const std::string& sent : Commands()) EXPECT_EQ(std::string::npos, sent.find("SENS ")) << sent;
}

// The arming-sense pictures fill their areas, and the arming drawn at the bottom is high exactly
// where the input signal above it stands at the level the sense names: its high part for a
// positive level, its low parts for a negative one.
TEST_F(Diagrams, TheArmingSensePicturesFillTheirAreasAndArmWhileTheInputIsAtTheChosenLevel) {
  Open();
  auto* sense = Diagram<ExtInpSrcDiagram>("ExtInp");
  ASSERT_NE(nullptr, sense);
  ASSERT_EQ(4, sense->GetAreaCount());
  const auto image = [&](int area) -> const display::Image* {
    auto* icon = dynamic_cast<NDIcon*>(sense->GetArea(area)->GetIcon());
    return icon ? &icon->Image() : nullptr;
  };
  // A trace's top row (the signal's high level) is drawn in that column.
  const auto high = [](const display::Image& picture, int x) { return (picture.At(x, 3) >> 24) != 0; };
  for (const auto& c : {std::pair{"PLEV", true}, std::pair{"NLEV", false}}) {
    NewValue(":SGEN:GLOB:ARM:SENS", c.first);
    for (int area = 0; area < 4; ++area) {
      const display::Image* picture = image(area);
      ASSERT_NE(nullptr, picture) << c.first << " " << area;
      EXPECT_EQ(sense->GetArea(area)->GetBox().ext.x, picture->width) << c.first << " " << area;
      EXPECT_EQ(sense->GetArea(area)->GetBox().ext.y, picture->height) << c.first << " " << area;
    }
    const display::Image* input = image(1);
    const display::Image* arming = image(3);
    ASSERT_TRUE(input && arming && input->width == 110 && arming->width == 110) << c.first;
    int armed = 0, idle = 0;
    // The traces share the columns 22 to 108; their edges stand at 46 and 84.
    for (int x = 23; x < 108; ++x) {
      if (x == 46 || x == 84) continue;
      EXPECT_EQ(high(*input, x) == c.second, high(*arming, x)) << c.first << " column " << x;
      (high(*arming, x) ? armed : idle) += 1;
    }
    EXPECT_GT(armed, 20) << c.first;
    EXPECT_GT(idle, 20) << c.first;
  }
}

TEST_F(Diagrams, ModuleDiagramsBindToTheirBaseAndTheTerminationToItsPath) {
  // Bound before it initialises: only stored, and registered when it does.
  auto* external = static_cast<ExtClkInpDiagram*>(ExtClkInpDiagram::OiNew(nullptr));
  ConditionList conditions;
  ASSERT_EQ(0, external->SetDsBaseName(":_GUI:CGR1:MOD2:CONN1", conditions));
  EXPECT_EQ(nullptr, Dte::GetDsByName(":_GUI:CGR1:MOD2:CONN1:TRIG"));
  delete external;

  Open();
  auto* clock = Diagram<ExtClkInpDiagram>("ExtClk");
  Script(":_GUI:CGR1:MOD2:CONN1:TRIG?", {{0, "EXT20G"}});
  ASSERT_EQ(0, clock->SetDsBaseName(":_GUI:CGR1:MOD2:CONN1", conditions));
  EXPECT_EQ(2, clock->GetState());
  ClearCommands();
  Click(clock);
  EXPECT_EQ(1, Sent(":_GUI:CGR1:MOD2:CONN1:TRIG INT"));

  auto* termination = Diagram<DiffZDiagram>("DiffZ");
  Script(":_GUI:CGR1:MOD2:CONN1:INP:TCON?", {{0, "VOLT"}});
  termination->SetInputMode(1);
  ASSERT_EQ(0, termination->SetCmdPath(":_GUI:CGR1:MOD2:CONN1:INP:TCON", conditions));
  EXPECT_EQ(Icon("DiffZPic", "IconTermCenterTappedIn"), termination->GetArea(0)->GetIcon());
  // The clash value shows the mixed picture and a click goes back to center-tapped.
  NewValue(":CGR1:MOD2:CONN1:INP:TCON", "CLAS");
  EXPECT_EQ(Icon("DiffZPic", "IconTermMixed"), termination->GetArea(0)->GetIcon());
  ClearCommands();
  Click(termination);
  EXPECT_EQ(1, Sent(":_GUI:CGR1:MOD2:CONN1:INP:TCON VOLT"));
  EXPECT_STREQ(":_GUI:CGR1:MOD2:CONN1:INP:TCON", termination->GetCmdPath().c_str());
}

// The termination pictures fill their area and draw what the value names: center-tapped two
// resistors whose tap leads down to the termination voltage, floating one resistor across the
// pair with no tap, the clash neither and no arrow; an input's arrows point into the termination
// (right), an output's away from it.
TEST_F(Diagrams, TheTerminationPicturesDrawTheirResistorsTapAndDirection) {
  Open();
  auto* termination = Diagram<DiffZDiagram>("DiffZ");
  ASSERT_NE(nullptr, termination);
  Script(":_GUI:CGR1:MOD2:CONN1:INP:TCON?", {{0, "VOLT"}});
  ConditionList conditions;
  ASSERT_EQ(0, termination->SetCmdPath(":_GUI:CGR1:MOD2:CONN1:INP:TCON", conditions));
  const auto drawn = [&](int x, int y) {
    auto* icon = dynamic_cast<NDIcon*>(termination->GetArea(0)->GetIcon());
    return icon != nullptr && (icon->Image().At(x, y) >> 24) != 0;
  };
  struct Case {
    int input;
    const char* value;
    bool tap, centreResistor, wholeResistor;
  };
  // The tap's column 58 below the centre row; the resistors' box edges at column 43, the upper
  // one's rows 15 to 22 only for center-tapped, the one across rows 15 to 35 for floating.
  for (const Case& c : {Case{1, "VOLT", true, true, false}, Case{0, "VOLT", true, true, false},
                        Case{1, "DIFF", false, false, true}, Case{0, "DIFF", false, false, true},
                        Case{1, "CLAS", false, false, false}}) {
    termination->SetInputMode(c.input);
    NewValue(":CGR1:MOD2:CONN1:INP:TCON", c.value);
    auto* icon = dynamic_cast<NDIcon*>(termination->GetArea(0)->GetIcon());
    ASSERT_NE(nullptr, icon) << c.value;
    EXPECT_EQ(termination->GetArea(0)->GetBox().ext.x, icon->Image().width) << c.value;
    EXPECT_EQ(termination->GetArea(0)->GetBox().ext.y, icon->Image().height) << c.value;
    EXPECT_EQ(c.tap, drawn(58, 35)) << c.value << " " << c.input;
    EXPECT_EQ(c.centreResistor, drawn(43, 22) && drawn(43, 28) && !drawn(43, 25)) << c.value << " " << c.input;
    EXPECT_EQ(c.wholeResistor, drawn(43, 18) && drawn(43, 25) && drawn(43, 32)) << c.value << " " << c.input;
    // The arrow's arms on the + line: behind its tip at column 28 for an input, ahead of it for
    // an output.
    const bool mixed = std::string(c.value) == "CLAS";
    EXPECT_EQ(!mixed && c.input != 0, drawn(25, 9) && drawn(25, 15)) << c.value << " " << c.input;
    EXPECT_EQ(!mixed && c.input == 0, drawn(31, 9) && drawn(31, 15)) << c.value << " " << c.input;
  }
}

TEST_F(Diagrams, ARebindingWhoseUnregistrationFailsKeepsTheOldBase) {
  Open();
  auto* clock = Diagram<ExtClkInpDiagram>("ExtClk");
  Script(":_GUI:CGR1:MOD2:CONN1:TRIG?", {{0, "EXT20G"}});
  ConditionList conditions;
  ASSERT_EQ(0, clock->SetDsBaseName(":_GUI:CGR1:MOD2:CONN1", conditions));
  // Taken off its source behind its back, the diagram cannot unregister from the old base.
  ASSERT_EQ(0, Dte::UnregisterView(Dstring(":_GUI:CGR1:MOD2:CONN1:TRIG"), clock, conditions));
  EXPECT_NE(0, clock->SetDsBaseName(":_GUI:CGR1:MOD3:CONN1", conditions));
  EXPECT_STREQ(":_GUI:CGR1:MOD2:CONN1", clock->GetDsBaseName().c_str());
  EXPECT_EQ(nullptr, Dte::GetDsByName(":_GUI:CGR1:MOD3:CONN1:TRIG"));
}

TEST_F(Diagrams, ATerminationWhoseUnregistrationFailsKeepsTheOldPath) {
  Open();
  auto* termination = Diagram<DiffZDiagram>("DiffZ");
  Script(":_GUI:CGR1:MOD2:CONN1:INP:TCON?", {{0, "VOLT"}});
  ConditionList conditions;
  ASSERT_EQ(0, termination->SetCmdPath(":_GUI:CGR1:MOD2:CONN1:INP:TCON", conditions));
  ASSERT_EQ(0, Dte::UnregisterView(Dstring(":_GUI:CGR1:MOD2:CONN1:INP:TCON"), termination, conditions));
  EXPECT_NE(0, termination->SetCmdPath(":_GUI:CGR1:MOD3:CONN1:INP:TCON", conditions));
  EXPECT_STREQ(":_GUI:CGR1:MOD2:CONN1:INP:TCON", termination->GetCmdPath().c_str());
  EXPECT_EQ(nullptr, Dte::GetDsByName(":_GUI:CGR1:MOD3:CONN1:INP:TCON"));
}

TEST_F(Diagrams, TheMeasureButtonFollowsParameterCheckingAndTheModulesClockInputs) {
  Script(":SR:_GUI:CGR@:MOD1:CONN1:PULS:DEL", {{0, "1"}});
  Script(":SR:_GUI:CGR1:MOD@:CONN1:PULS:DEL", {{0, "3"}});
  Script(":_GUI:CGR1:MOD1:TYPE?", {{0, "\"R2350B\""}});
  Script(":_GUI:CGR1:MOD2:TYPE?", {{0, "\"R2313A\""}});
  Script(":_GUI:CGR1:MOD3:TYPE?", {{0, "\"R2338A\""}});
  Script(":_GUI:CGR1:MOD2:CONN1:TRIG?", {{0, "EXT10G"}});
  Script(":_GUI:CGR1:MOD3:CONN1:TRIG?", {{0, "INT"}});
  Script(":_GUI:SYST:CHEC?", {{0, "ON"}});
  Open();
  auto* inputs = dynamic_cast<ExtClkInpMeas*>(win->GetNamedWgt("Meas"));
  NDWgt* measure = win->GetNamedWgt("RefInp.PanelSource.PButMeasure");
  ASSERT_NE(nullptr, inputs);
  inputs->SetOwner(win);
  ConditionList conditions;
  ASSERT_EQ(0, inputs->SetDsBaseName(":_GUI", conditions));
  ASSERT_EQ(2u, inputs->GetBaseNames().size());  // the two modules with a clock input
  EXPECT_STREQ(":_GUI:CGR1:MOD2:CONN1", inputs->GetBaseNames()[0].c_str());
  // One module on its internal clock disables the button, though the other takes an external one.
  EXPECT_FALSE(measure->IsEnabled());
  NewValue(":CGR1:MOD3:CONN1:TRIG", "EXT20G");
  EXPECT_TRUE(measure->IsEnabled());
  NewValue(":CGR1:MOD3:CONN1:TRIG", "INT");
  EXPECT_FALSE(measure->IsEnabled());
  // Without parameter checking the button is enabled whatever the inputs.
  Script(":_GUI:SYST:CHEC?", {{0, "OFF"}});
  EXPECT_EQ(0, inputs->Refresh(conditions));
  EXPECT_TRUE(measure->IsEnabled());
}

}  // namespace
