// paramedoptic_test.cpp - the optical analyzer on a described system: the pages follow the front
// end's species state, the optical page's values are the connector's, its measure and dark-level
// buttons reach the connector; the input mode chosen on the levels page reaches the connector and
// decides which widgets the page shows
#include <string>
#include <vector>

#include "oikit/ndalrtw.h"
#include "oikit/ndnbook.h"
#include "panelcore/vyrdschoice.h"
#include "paramedfixture.h"
#include "riglink/vyrinstrument.h"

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
  void SetUp() override {
    ParamEdTest::SetUp();
    ConditionList conditions;
    for (const char* tail : {":INP:MODE", ":INP:TYPE"}) {
      Dstring value;
      ASSERT_EQ(0, FrontdeskInst::Call(Cmd(kConnector) + tail + "?", value, conditions)) << tail;
      kept_.emplace_back(std::string(tail) + " " + value.c_str());
    }
  }
  // The connector as the test found it: electrical, with its input mode and type.
  void TearDown() override {
    ConditionList conditions;
    Dstring answer;
    FrontdeskInst::Call(Cmd(kConnector) + ":SPEC:STAT ELEC", answer, conditions);
    for (const std::string& setting : kept_) FrontdeskInst::Call(Cmd(kConnector) + setting.c_str(), answer, conditions);
    ParamEdTest::TearDown();
  }
  std::vector<std::string> kept_;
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
  EXPECT_EQ("Timing+ Levels+ Optic Levels- Extras+", Pages(*editor));
  EXPECT_STREQ(editor->GetRecord()->GetPageLabel().c_str(),
               editor->GetNamedWgt("NBook.PageOpticLevels.TAreaOpticLevels")->GetLabel());
  // The electrical extras follow the levels, their title the front end's page label.
  EXPECT_STREQ(editor->GetRecord()->GetPageLabel().c_str(), editor->GetNamedWgt("NBook.PageExtras.TAreaExtras")->GetLabel());

  // Optical, and the window shows the connector again: the optical page instead of the levels.
  ConditionList conditions;
  Dstring answer;
  ASSERT_EQ(0, FrontdeskInst::Call(Cmd(kConnector) + ":SPEC:STAT OPT", answer, conditions));
  ASSERT_EQ(0, editor->SetResource(1, PARAMEDIT_CONNECTOR, Path(kConnector), conditions))
      << (conditions.length() ? conditions[0].message.c_str() : "");
  NDEvent::ProcessPending();
  ASSERT_EQ(1u, OpenEditors().size());
  editor = OpenEditors().front();
  EXPECT_EQ("Timing+ Levels- Optic Levels+ Extras-", Pages(*editor));
  // Now the optical page's values are the connector's, and the server answers each.
  ExpectBoundHeadersAnswer(*editor, "optical");
  EXPECT_STREQ((Path(kConnector) + ":INP:OPT:POW:THR").c_str(),
               ParameditParamEdWin::BoundHeader(
                   editor->GetNamedWgt("NBook.PageOpticLevels.VyrParEdOpticAvPThreshold")).c_str());
}

TEST_F(ParamEdOpticTest, PortNoticesOfEveryKindReadTheModulesWavelengthOptionsAgain) {
  ParameditParamEdWin* editor = Open(PARAMEDIT_CONNECTOR, kConnector);
  ASSERT_NE(nullptr, editor);
  // A terminal notice re-reads the pages (their option labels ask the module once) before the
  // wavelengths; any other notice rebuilds the resource list and then the wavelengths.
  const struct {
    unsigned long events;
    int queries;
  } cases[] = {{0x1000, 2}, {0x2000, 2}, {0xffff, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.events);
    ConditionList conditions;
    Mark();
    ASSERT_EQ(0, editor->NfyPortInfo(c.events, conditions));
    EXPECT_EQ(c.queries, CountInLog(":MOD2:CINF? SHOR")) << LogSinceMark();
    ASSERT_EQ(1u, OpenEditors().size());
  }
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

TEST_F(ParamEdOpticTest, TheInputModeChosenOnTheLevelsPageDecidesWhatThePageShows) {
  ParameditParamEdWin* editor = Open(PARAMEDIT_CONNECTOR, kConnector);
  ASSERT_NE(nullptr, editor);
  auto* mode = dynamic_cast<VyrDsCBox*>(editor->GetNamedWgt("NBook.PageLevels.VyrDsCBoxFrontendMode"));
  ASSERT_NE(nullptr, mode);
  // The three modes the front end offers, in their order.
  ASSERT_EQ(3u, mode->Entries().size());
  EXPECT_EQ("SCOM", mode->Entries()[0]->value);
  EXPECT_EQ("SNOR", mode->Entries()[1]->value);
  EXPECT_EQ("DIFF", mode->Entries()[2]->value);
  auto visible = [&](const char* name) {
    NDWgt* wgt = editor->GetNamedWgt((std::string("NBook.PageLevels.") + name).c_str());
    EXPECT_NE(nullptr, wgt) << name;
    return wgt != nullptr && wgt->IsVisible() != 0;
  };

  Mark();
  mode->SelectElt(1);
  EXPECT_EQ(1, CountInLog(std::string(Path(kConnector).c_str()) + ":INP:MODE SNOR -->")) << LogSinceMark();
  Poll();
  NDEvent::ProcessPending();
  EXPECT_TRUE(visible("IAreaSingleEndedNormal"));
  EXPECT_FALSE(visible("IAreaSingleEndedComplement"));
  EXPECT_FALSE(visible("VyrDsCBoxInputType"));
  EXPECT_TRUE(visible("VyrParEdThreshold"));

  // Differential with a balanced input, from another client: the input type shows and the
  // threshold has no use; a normal input uses it again.
  Dstring handle;
  auto client = OtherClient(handle);
  Dstring answer;
  const Dstring connector = ":" + handle + kConnector;
  ASSERT_EQ(0, client->Call(connector + ":INP:MODE DIFF", answer)) << answer.c_str();
  ASSERT_EQ(0, client->Call(connector + ":INP:TYPE BAL", answer)) << answer.c_str();
  Poll();
  NDEvent::ProcessPending();
  EXPECT_FALSE(visible("IAreaSingleEndedNormal"));
  EXPECT_TRUE(visible("VyrDsCBoxInputType"));
  EXPECT_FALSE(visible("VyrParEdThreshold"));
  EXPECT_FALSE(visible("TAreaThreshold"));
  ASSERT_EQ(0, client->Call(connector + ":INP:TYPE NORM", answer)) << answer.c_str();
  Poll();
  NDEvent::ProcessPending();
  EXPECT_TRUE(visible("VyrParEdThreshold"));

  ASSERT_EQ(0, client->Call(connector + ":INP:MODE SCOM", answer)) << answer.c_str();
  Poll();
  NDEvent::ProcessPending();
  EXPECT_TRUE(visible("IAreaSingleEndedComplement"));
  EXPECT_FALSE(visible("VyrDsCBoxInputType"));
}

}  // namespace
