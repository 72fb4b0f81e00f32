// paramedoptic_test.cpp - the optical analyzer's page on a described system: the pages follow the
// front end's species state, the page's values are the connector's, and its measure and dark-level
// buttons reach the connector
#include <string>

#include "oikit/ndalrtw.h"
#include "oikit/ndnbook.h"
#include "paramedfixture.h"

namespace {

// A clock module and an R2388A module with its optical analyzer front end, which is electrical
// or optical as its species state says.
const DemoServer::DescriptionFiles kOpticalAnalyzer = {
    {"vyrsys.txt", "SYSTEM DEMO { COMPONENTS { CLK1 ANA } }\n"},
    {"vyrits.txt",
     "INSTRUMENT CLK1 = R2350B { CONNECT offline { } }\n"
     "INSTRUMENT ANA = R2388A { CONNECT offline { FRONTENDS_offline = { FE_R2388A } } }\n"}};

constexpr const char* kConnector = ":CGR1:MOD2:CONN1";

class ParamEdOpticTest : public ParamEdTest {
protected:
  static void SetUpTestSuite() { StartServer(kOpticalAnalyzer); }
  void GiveUnitAttributes() override { GiveGlobalUnitAttributes(); }
  void TearDown() override {
    ConditionList conditions;
    Dstring answer;
    FrontdeskInst::Call(Cmd(kConnector) + ":SPEC:STAT ELEC", answer, conditions);
    ParamEdTest::TearDown();
  }
  // The enabled flags of the pages by label, in page order ("Timing+ Levels- ...").
  static std::string Pages(ParameditParamEdWin& editor) {
    auto* book = dynamic_cast<NDNBook*>(editor.GetNamedWgt("NBook"));
    std::string pages;
    for (int p = 0; book != nullptr && p < book->GetPageCount(); ++p)
      pages += std::string(p ? " " : "") + book->GetPage(p)->GetLabel() + (book->IsPageEnabled(p) ? "+" : "-");
    return pages;
  }
};

TEST_F(ParamEdOpticTest, ThePagesFollowTheSpeciesStateOfTheFrontEnd) {
  ParameditParamEdWin* editor = Open(PARAMEDIT_CONNECTOR, kConnector);
  ASSERT_NE(nullptr, editor);
  ASSERT_STREQ("ParamEd_Analyzer7", editor->GetName());
  // The fresh front end is electrical: its optical page waits.
  EXPECT_EQ("Timing+ Levels+ Optic Levels-", Pages(*editor));
  EXPECT_STREQ(editor->GetRecord()->GetPageLabel().c_str(),
               editor->GetNamedWgt("NBook.PageOpticLevels.TAreaOpticLevels")->GetLabel());

  // Optical, and the window shows the connector again: the optical page instead of the levels.
  ConditionList conditions;
  Dstring answer;
  ASSERT_EQ(0, FrontdeskInst::Call(Cmd(kConnector) + ":SPEC:STAT OPT", answer, conditions));
  ASSERT_EQ(0, editor->SetResource(1, PARAMEDIT_CONNECTOR, Path(kConnector), conditions))
      << (conditions.length() ? conditions[0].message.c_str() : "");
  NDEvent::ProcessPending();
  ASSERT_EQ(1u, OpenEditors().size());
  editor = OpenEditors().front();
  EXPECT_EQ("Timing+ Levels- Optic Levels+", Pages(*editor));
  // Now the optical page's values are the connector's, and the server answers each.
  ExpectBoundHeadersAnswer(*editor, "optical");
  EXPECT_STREQ((Path(kConnector) + ":INP:OPT:POW:THR").c_str(),
               ParameditParamEdWin::BoundHeader(
                   editor->GetNamedWgt("NBook.PageOpticLevels.VyrParEdOpticAvPThreshold")).c_str());
}

TEST_F(ParamEdOpticTest, MeasureAndDarkLevelCalibrationReachTheConnector) {
  ParameditParamEdWin* editor = Open(PARAMEDIT_CONNECTOR, kConnector);
  ASSERT_NE(nullptr, editor);
  // The commands as sent (the log also names them in the server's value-changed query).
  const std::string measure = "s " + std::string(Path(kConnector).c_str()) + ":INP:OPT:MEAS";
  const std::string calibrate = "s " + std::string(Path(kConnector).c_str()) + ":INP:OPT:DLC";
  Mark();
  editor->HitPButOpticMeasure();
  EXPECT_EQ(1, CountInLog(measure + " -->")) << LogSinceMark();
  EXPECT_EQ(0u, alerts_.Pending());

  // The calibration asks first: cancelled, nothing is sent.
  alerts_.Expect(NDAlrtRequest::Kind::Warning, "Remove the light from the optical input", nd_answer::kCancel);
  Mark();
  editor->HitPButOpticDLCalibrate();
  EXPECT_EQ(0, CountInLog(calibrate)) << LogSinceMark();
  alerts_.Expect(NDAlrtRequest::Kind::Warning, "Remove the light from the optical input", nd_answer::kOK);
  editor->HitPButOpticDLCalibrate();
  EXPECT_EQ(1, CountInLog(calibrate + " --> 0,")) << LogSinceMark();
  EXPECT_EQ(0u, alerts_.Pending());
}

}  // namespace
