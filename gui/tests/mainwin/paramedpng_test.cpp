// paramedpng_test.cpp - one parameter editor per layout kind (generator connector, analyzer
// connector, clock module with its multiplier list and with its reference diagram, port of no
// other layout; on described systems the S2346A generator's clock output and the production
// stimulus connector) in the frame on Qt's offscreen platform, saved as PNGs
// (gui-shots/mainwin_paramed_<layout>.png in the build tree)
#include <string>

#include "generatorsystems.h"

#include "oikit/ndmsw.h"
#include "oikit/ndnbook.h"
#include "paramedfixture.h"
#include "windowpicture.h"

namespace {

class ParamEdPngTest : public ParamEdTest {
protected:
  void UseBackend() override {
    display::Backend* qt = PictureBackend();
    ASSERT_NE(nullptr, qt);
    RES_LibExit();
    CORE_SetNDApp("mainwin_tests", qt);
    RES_LibInstall();
    ASSERT_EQ(1, NDRLib::LoadLibFile("mainwin", VyrBuildTreePath("data/mainwin.dat").c_str())) << NDRLib::LastError();
  }
};

TEST_F(ParamEdPngTest, OneEditorPerLayoutKind) {
  const struct {
    ParameditResType type;
    const char* path;
    int page;
    const char* picture;
  } kinds[] = {{PARAMEDIT_CONNECTOR, ":CGR1:MOD2:CONN1", 1, "mainwin_paramed_generator.png"},
               {PARAMEDIT_CONNECTOR, ":CGR1:MOD3:CONN1", 0, "mainwin_paramed_analyzer.png"},
               {PARAMEDIT_CLOCK, ":CGR1", 1, "mainwin_paramed_clock.png"},
               {PARAMEDIT_CLOCK, ":CGR1", 2, "mainwin_paramed_clockreference.png"},
               {PARAMEDIT_DATA_PORT, ":SGEN:PDAT1", 0, "mainwin_paramed_genport.png"}};
  // A data port without connected terminals.
  ConditionList conditions;
  ASSERT_EQ(0, CPortInfo::AppendPort("PDAT", "INPUT_PORT", CONN_ELECTRICAL, 2, "Idle", conditions));
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.picture);
    ParameditParamEdWin* editor = Open(kind.type, kind.path);
    ASSERT_NE(nullptr, editor);
    dynamic_cast<NDNBook*>(editor->GetNamedWgt("NBook"))->ActivatePage(kind.page);
    if (kind.type == PARAMEDIT_CLOCK) editor->HitPButSetMultFreq();  // the multiplier list
    // The editor alone on the frame's picture: its layout's widgets drawn with their values.
    EXPECT_GT(SaveWindowPicture(*frame_, kind.picture), 5000);
    editor->Terminate();
  }
}

// The layouts of described systems: only the system's own headers get unit attributes.
class ParamEdDescribedPngTest : public ParamEdPngTest {
protected:
  void GiveUnitAttributes() override { GiveGlobalUnitAttributes(); }
  void SaveEditor(const char* path, int page, const char* picture) {
    ParameditParamEdWin* editor = Open(PARAMEDIT_CONNECTOR, path);
    ASSERT_NE(nullptr, editor);
    dynamic_cast<NDNBook*>(editor->GetNamedWgt("NBook"))->ActivatePage(page);
    EXPECT_GT(SaveWindowPicture(*frame_, picture), 5000);
  }
};

class ParamEdS2346APngTest : public ParamEdDescribedPngTest {
protected:
  static void SetUpTestSuite() { StartServer(kS2346ASystem); }
};

class ParamEdS2349APngTest : public ParamEdDescribedPngTest {
protected:
  static void SetUpTestSuite() { StartServer(kS2349ASystem); }
};

class ParamEdProductionPngTest : public ParamEdDescribedPngTest {
protected:
  static void SetUpTestSuite() { StartServer(kProductionSystem); }
};

TEST_F(ParamEdS2346APngTest, TheClockOutputPage) { SaveEditor(":CGR1:MOD2:CONN1", 2, "mainwin_paramed_clockoutput.png"); }

TEST_F(ParamEdS2349APngTest, TheInputPage) { SaveEditor(":CGR1:MOD2:CONN1", 1, "mainwin_paramed_analyzer_s2349a.png"); }

TEST_F(ParamEdProductionPngTest, TheStimulusConnector) {
  SaveEditor(":CGR1:MOD2:CONN1", 0, "mainwin_paramed_production.png");
}

}  // namespace
