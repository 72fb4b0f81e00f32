// paramedwavelengths_test.cpp - the optical analyzer's wavelength list: which wavelengths the
// modules' options allow, and the fixed text for modules without them (the demonstration system)
#include <gtest/gtest.h>

#include "oikit/ndrlib.h"
#include "paramedfixture.h"

namespace {

TEST(ParamEdWavelengths, TheOptionsOfAllModulesNarrowTheList) {
  const struct {
    bool none, o1, o2, o3, o4;
    unsigned mask;
  } cases[] = {
      {true, false, false, false, false, 0},  // no options: the fixed text
      {false, true, false, false, false, 0},  // 001 adds no wavelength
      {false, false, false, false, true, 7},  // 004: all three
      {false, false, true, false, false, 3},  // 002: 850 and 1310 nm
      {false, false, false, true, false, 5},  // 003: 850 and 1550 nm
      {false, false, true, true, false, 1},   // modules with 002 and 003: only 850 nm
      {true, false, false, false, true, 1},   // one module without options
      {false, true, false, true, false, 1},   // 001 beside 003
      {false, false, true, false, true, 3},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.mask, ParameditParamEdWin::WavelengthMask(c.none, c.o1, c.o2, c.o3, c.o4))
        << c.none << c.o1 << c.o2 << c.o3 << c.o4;
}

// An optic levels page whose layout shows the list and hides the fixed text.
constexpr const char* kOpticLayout = R"(module paramoptic
window Optic NDWin {
  box 0 0 300 100
  widget TAreaOpticLevels NDTArea {
    box 10 70 150 18
    label "Levels"
  }
  widget VyrDsCBoxOpticWavelength VyrDsCBox {
    box 10 10 150 21
    kind 0
    items "#850e-9=850 nm"
  }
  widget TAreaOpticWavelength NDTArea {
    box 10 40 150 18
    label "850 nm"
    hidden 1
  }
}
)";

TEST_F(ParamEdTest, ModulesWithoutOptionsShowTheFixedWavelength) {
  ASSERT_EQ(1, NDRLib::LoadLibText("paramoptic", kOpticLayout, "paramoptic")) << NDRLib::LastError();
  PortWithOneConnectedTerminal();
  const struct {
    ParameditResType type;
    const char* path;
    int queries;  // of connector details
  } cases[] = {{PARAMEDIT_CONNECTOR, ":CGR1:MOD3:CONN1", 1},
               {PARAMEDIT_DATA_TERM, ":SGEN:PDAT1:TERM2", 1},
               {PARAMEDIT_DATA_PORT, ":SGEN:PDAT1", 1},  // one of three terminals is connected
               {PARAMEDIT_NONE, "", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    ParameditParamEdWin optic("paramoptic", "Optic");
    optic.Init();
    NDWgt* box = optic.GetNamedWgt("VyrDsCBoxOpticWavelength");
    NDWgt* fixed = optic.GetNamedWgt("TAreaOpticWavelength");
    box->Show();
    fixed->Hide();
    ConditionList conditions;
    Mark();
    ASSERT_EQ(0, optic.SetupDependingOnOptionsR2388A(c.type, Path(c.path), conditions))
        << (conditions.length() ? conditions[0].message.c_str() : "");
    EXPECT_EQ(c.queries, CountInLog(":CINF? SHOR")) << LogSinceMark();
    EXPECT_EQ(0, box->IsVisible());
    EXPECT_NE(0, fixed->IsVisible());
    optic.Terminate();
  }
}

TEST_F(ParamEdTest, AnOpticLevelsPageStartsWithTheFixedWavelength) {
  ASSERT_EQ(1, NDRLib::LoadLibText("paramoptic", kOpticLayout, "paramoptic")) << NDRLib::LastError();
  ParameditParamEdWin optic("paramoptic", "Optic");
  EXPECT_EQ(0, optic.GetNamedWgt("VyrDsCBoxOpticWavelength")->IsVisible());
  EXPECT_NE(0, optic.GetNamedWgt("TAreaOpticWavelength")->IsVisible());
}

}  // namespace
