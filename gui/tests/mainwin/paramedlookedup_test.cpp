// paramedlookedup_test.cpp - every widget name the parameter editor's sources look up exists in
// one of the layouts of the kit module "paramedit", apart from the names of the layouts not
// built yet (which must then be missing from every layout, so the list shrinks as they land)
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "display/headless.h"
#include "oikit/ndmsw.h"
#include "oikit/ndrlib.h"
#include "oikit/ndwin.h"
#include "panelcore/classregistration.h"
#include "vyrbuildtree.h"

namespace {

// The names looked up by the sources of the parameter editor.
std::set<std::string> LookedUpNames() {
  const std::filesystem::path sources =
      std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "mainwin" / "paramedit";
  const std::regex name(R"re("((?:TArea|VyrParEd|VyrParLb|VyrDs|Panel|PBut|IBut|NBook|CBox|RefInp|ClockRef)[A-Za-z0-9_.]*)")re");
  std::set<std::string> names;
  for (const auto& file : std::filesystem::directory_iterator(sources)) {
    std::ifstream in(file.path());
    std::ostringstream text;
    text << in.rdbuf();
    const std::string source = text.str();
    for (std::sregex_iterator it(source.begin(), source.end(), name), end; it != end; ++it) names.insert((*it)[1]);
  }
  return names;
}

// Whether the dotted name leads from some panel of the tree to a widget.
bool Holds(const NDPanel& panel, const std::string& name) {
  if (panel.GetNamedWgt(name.c_str()) != nullptr) return true;
  for (int i = 0; i < panel.GetWgtCount(); ++i) {
    NDWgt* wgt = panel.GetWgt(i);
    if (wgt->IsPanel() && Holds(*static_cast<NDPanel*>(wgt), name)) return true;
  }
  return false;
}

TEST(ParamEdLookedUpNames, EveryNameTheEditorLooksUpIsInSomeLayout) {
  display::HeadlessBackend backend;
  CORE_SetNDApp("mainwin_tests", &backend);
  RES_LibInstall();
  panelcore::RegisterClasses();
  ASSERT_EQ(1, NDRLib::LoadLibFile("mainwin", VyrBuildTreePath("data/mainwin.dat").c_str())) << NDRLib::LastError();
  const char* const layouts[] = {"ParamEd_Generator5", "ParamEd_Analyzer3", "ParamEd_CENTRAL_R2350B", "ParamEd_GenPort",
                                 "ParamEd_CONNECTOR_EMPTY"};
  // Widgets of the layouts still to come (reference input, termination, delay control, pulse
  // width and transitions, optical, multiplexer and demultiplexer).
  const std::set<std::string> waiting = {
      "ClockRef.VyrDsRButSysMUXAutomatic", "ClockRef.VyrDsRButSysMUXManual", "NBook.Input.DiffZDiagram",
      "NBook.Output.DiffZDiagram", "PButDelayRecall", "PButDelayStore", "PButResetProtectionCircuit",
      "PanelActualDelay", "PanelActualDelayNA", "PanelDeMuxSweepDelay", "PanelExternalClockInput",
      "RefInp.PanelSource.VyrDsCBoxCdrCurr", "RefInp.PanelSource.VyrParLbExtClkFreq", "TAreaCAC", "TAreaDelay",
      "TAreaDelayCtrlSens", "TAreaDelayCtrlSensUIVal", "TAreaDelayCycles", "TAreaDutyCycle",
      "TAreaInternalDelayCycles", "TAreaInternalDelayTime", "TAreaInternalWidth", "TAreaOpticWavelength",
      "TAreaRiseFallTime", "VyrDsCBoxExtDImp", "VyrDsCBoxExtImp", "VyrDsCBoxFrontendMode", "VyrDsCBoxIntImp",
      "VyrDsCBoxOpticWavelength", "VyrDsRButHoldDutyCycle", "VyrDsRButHoldWidth", "VyrDsRBut_OutOff",
      "VyrDsRBut_OutOn", "VyrDsSlidrDelaySweep", "VyrParEdDelayCycles", "VyrParEdDutyCycle",
      "VyrParEdRiseFallTime", "VyrParEdTermVoltage", "VyrParLbDelay"};
  const std::set<std::string> names = LookedUpNames();
  ASSERT_GT(names.size(), 40u);
  for (const std::string& name : names) {
    bool found = false;
    for (const char* layout : layouts) {
      NDWin win("paramedit", layout);
      found = found || Holds(win, name);
    }
    EXPECT_EQ(waiting.count(name) == 0, found) << name;
  }
  RES_LibExit();
}

}  // namespace
