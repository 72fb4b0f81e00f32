// paramedlookedup_test.cpp - every widget name the parameter editor's sources look up exists in
// one of the layouts of the kit module "paramedit", apart from the widgets no layout has yet
// (which must then be missing from every layout, so the list shrinks as they land), and every
// layout the layout choice names is in the kit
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
    for (std::sregex_iterator it(source.begin(), source.end(), name), end; it != end; ++it)
      if ((*it)[1] != "Panel") names.insert((*it)[1]);  // the kit's colour list of that name
  }
  return names;
}

// The layouts the layout choice names, and whether the kit module holds them already.
const struct {
  const char* name;
  bool built;
} kParamEdLayouts[] = {
    {"ParamEd_CONNECTOR_EMPTY", true},   {"ParamEd_CENTRAL_R2350B", true},     {"ParamEd_GenPort", true},
    {"ParamEd_Generator4", true},        {"ParamEd_Generator5", true},         {"ParamEd_Analyzer3", true},
    {"ParamEd_Analyzer4", true},         {"ParamEd_MUX_R2313A", true},        {"ParamEd_DeMUX_R2317A", true},
    {"ParamEd_R23IO_recv", true}, {"ParamEd_R23IO_stim", true}, {"ParamEd_CONV_S2313A", true},
    {"ParamEd_Analyzer_S2349A", true}, {"ParamEd_Analyzer1", true}, {"ParamEd_Analyzer2", true},
    {"ParamEd_Analyzer5", true}, {"ParamEd_Analyzer6", true}, {"ParamEd_Analyzer7", true},
    {"ParamEd_Generator_S2346A", true}, {"ParamEd_Generator_R2316B", true}, {"ParamEd_Generator_FE_R2385A", true},
    {"ParamEd_Generator1", true}, {"ParamEd_Generator2", true}, {"ParamEd_Generator3", true},
    {"ParamEd_Generator6", true}, {"ParamEd_Generator7", true}, {"ParamEd_Generator8", true},
    {"ParamEd_CENTRAL_R2353A", true},    {"ParamEd_CENTRAL_R2357A", true},
};

class ParamEdKitTest : public ::testing::Test {
protected:
  void SetUp() override {
    CORE_SetNDApp("mainwin_tests", &backend_);
    RES_LibInstall();
    panelcore::RegisterClasses();
    ASSERT_EQ(1, NDRLib::LoadLibFile("panelcore", VyrBuildTreePath("data/panelcore.dat").c_str()))
        << NDRLib::LastError();
  }
  void TearDown() override { RES_LibExit(); }
  display::HeadlessBackend backend_;
};

// Whether the dotted name leads from some panel of the tree to a widget.
bool Holds(const NDPanel& panel, const std::string& name) {
  if (panel.GetNamedWgt(name.c_str()) != nullptr) return true;
  for (int i = 0; i < panel.GetWgtCount(); ++i) {
    NDWgt* wgt = panel.GetWgt(i);
    if (wgt->IsPanel() && Holds(*static_cast<NDPanel*>(wgt), name)) return true;
  }
  return false;
}

TEST_F(ParamEdKitTest, EveryBuiltLayoutIsInTheKitWithItsResourceChoiceAndNotebook) {
  std::string module;
  ASSERT_EQ(1, NDRLib::ExportModule("paramedit", module));
  for (const auto& layout : kParamEdLayouts) {
    EXPECT_EQ(layout.built, module.find("window " + std::string(layout.name) + " ") != std::string::npos)
        << layout.name;
    if (!layout.built) continue;
    NDWin win("paramedit", layout.name);
    for (const char* name : {"CBoxResources", "IButPrevResource", "IButNextResource", "NBook"})
      EXPECT_NE(nullptr, win.GetNamedWgt(name)) << layout.name << " " << name;
  }
}

TEST_F(ParamEdKitTest, EveryNameTheEditorLooksUpIsInSomeLayout) {
  // Widgets no layout has yet: the instrument has no segment resolution mode for the clock
  // page's automatic and manual buttons to show.
  const std::set<std::string> waiting = {
      "ClockRef.VyrDsRButSysMUXAutomatic", "ClockRef.VyrDsRButSysMUXManual"};
  const std::set<std::string> names = LookedUpNames();
  ASSERT_GT(names.size(), 40u);
  for (const std::string& name : names) {
    bool found = false;
    for (const auto& layout : kParamEdLayouts) {
      if (!layout.built) continue;
      NDWin win("paramedit", layout.name);
      found = found || Holds(win, name);
    }
    EXPECT_EQ(waiting.count(name) == 0, found) << name;
  }
}

}  // namespace
