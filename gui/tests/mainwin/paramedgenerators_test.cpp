// paramedgenerators_test.cpp - the parameter editor's generator layouts of described offline
// systems: the S2346A front end with the levels of its clock output, and the production stimulus
// front end; each opens its layout bound to its connector, and what the pages write reaches the
// server
#include <initializer_list>
#include <string>
#include <utility>

#include "configviews/diagrams.h"
#include "generatorsystems.h"
#include "oikit/ndcbox.h"
#include "panelcore/dte.h"
#include "panelcore/vyrdschoice.h"
#include "panelcore/vyrdswidgets.h"
#include "panelcore/vyrparamds.h"
#include "panelcore/vyrparfield.h"
#include "paramedfixture.h"
#include "riglink/vyrinstrument.h"

namespace {

// Checks the parameter editor on generator connectors from three sides: which header each widget
// is bound to, what a widget's action sends, and how a change by a second client shows up. Each
// suite starts its own described system, and the inherited SetUp then builds the frame for every
// test. Writes are counted in the log from the latest Mark on, so Mark has to come before the
// action under test. A second client's change needs a Poll before an open editor is examined.
class ParamEdGeneratorTest : public ParamEdTest {
protected:
  // SetUp calls this after StartUp and before the frame is shown. The inherited version would also
  // send attributes for connectors 1 and 2 of modules 2 and 3; here the system's global headers
  // are enough.
  void GiveUnitAttributes() override { GiveGlobalUnitAttributes(); }

  // Types a value into an editor and sends it, as the user's Return does.
  static void Send(VyrParEd& editor, const char* text) {
    // Setting the text alone sends nothing; AdjustAndSend takes the typed text and writes it, so
    // "0.4" goes out as 4.000000000000E-01. A result of 0 means success, and the first condition's
    // message is printed if there is one.
    ConditionList conditions;
    editor.GetSTEd()->SetText(text);
    EXPECT_EQ(0, editor.AdjustAndSend(0, conditions)) << (conditions.length() ? conditions[0].message.c_str() : "");
  }
  // The widgets' program headers: the connector's path followed by each command name.
  template <class Widget>
  static void ExpectBound(ParameditParamEdWin& editor, const char* connector,
                          std::initializer_list<std::pair<const char*, const char*>> widgets) {
    // Named has already failed the test when a widget is missing or of another class, so the null
    // check merely skips it and the remaining pairs are still compared.
    for (const auto& [name, command] : widgets)
      if (auto* wgt = Named<Widget>(editor, name)) {
        // For connector ":CGR1:MOD2:CONN1" and command ":VOLT:HIGH" the widget must be bound to
        // Path(":CGR1:MOD2:CONN1") followed by ":VOLT:HIGH", which includes this client's handle.
        EXPECT_EQ(std::string(Path(connector).c_str()) + command, ParameditParamEdWin::BoundHeader(wgt).c_str())
            << name;
      }
  }
};

class ParamEdS2346ATest : public ParamEdGeneratorTest {
protected:
  // googletest calls this once for the suite, ahead of the first SetUp, so the described system is
  // started before any test's StartUp runs.
  static void SetUpTestSuite() { StartServer(kS2346ASystem); }
};

class ParamEdProductionTest : public ParamEdGeneratorTest {
protected:
  // As in the other suite, the system is chosen once and before the first SetUp; keeping the two
  // in separate fixtures keeps their layouts and front ends apart.
  static void SetUpTestSuite() { StartServer(kProductionSystem); }
};

TEST_F(ParamEdS2346ATest, TheConnectorOpensItsLayoutWithTheClockOutputBoundBesideTheOutput) {
  ParameditParamEdWin* editor = Open(PARAMEDIT_CONNECTOR, ":CGR1:MOD2:CONN1");
  ASSERT_NE(nullptr, editor);
  EXPECT_STREQ("ParamEd_Generator_S2346A", editor->GetName());
  // The output and the clock output have fields of the same kind, told apart by the ":CLOC" step:
  // the high levels are ":VOLT:HIGH" and ":CLOC:VOLT:HIGH". Listing both catches a clock field
  // bound to the output's command.
  ExpectBound<VyrParEd>(*editor, ":CGR1:MOD2:CONN1",
                        {{"NBook.PageLevels.VyrParEdHighLevel", ":VOLT:HIGH"},
                         {"NBook.PageLevels.VyrParEdTermVoltage", ":OUTP:TVOL"},
                         {"NBook.PageTiming.VyrParEdCrossing", ":PULS:CROS"},
                         {"NBook.Clock.VyrParEdHighLevelClk", ":CLOC:VOLT:HIGH"},
                         {"NBook.Clock.VyrParEdLowLevelClk", ":CLOC:VOLT:LOW"},
                         {"NBook.Clock.VyrParEdTermVoltageClk", ":CLOC:OUTP:TVOL"}});
  // The combo boxes need a call of their own because ExpectBound casts every listed widget to one
  // class.
  ExpectBound<VyrDsCBox>(*editor, ":CGR1:MOD2:CONN1",
                         {{"NBook.PageLevels.VyrDsCBoxExtImp", ":OUTP:IMP:EXT"},
                          {"NBook.Clock.VyrDsCBoxExtImpClk", ":CLOC:OUTP:IMP:EXT"}});
  // The front end has a complement output, a polarity and delay control: none is disabled.
  for (const char* name : {"NBook.PageLevels.VyrDsRBut_OutOn", "NBook.PageLevels.VyrDsRButPolarityInverted",
                           "NBook.PageTiming.PanelDelayCtrln.VyrDsRButDelayCtrlOn", "NBook.Clock.VyrDsRButClkOutOn"})
    if (auto* button = Named<VyrDsRBut>(*editor, name)) {
      EXPECT_NE(0, button->IsEnabled()) << name;
    }
  // Both level pages show the front end's page label.
  for (const char* title : {"NBook.PageLevels.TAreaInOut", "NBook.Clock.TAreaInOutClk"})
    if (NDWgt* wgt = Named<NDWgt>(*editor, title)) {
      EXPECT_STREQ("FE_S2346A", wgt->GetLabel()) << title;
    }
  // The lists above name selected widgets; this walks all bound ones on enabled pages and queries
  // each header, so a command the server does not know fails here.
  ExpectBoundHeadersAnswer(*editor, "S2346A");
}

// The front end has a pulse width: the width, the duty cycle and the hold choice are bound and
// editable, and choosing to hold the duty cycle reaches the connector.
TEST_F(ParamEdS2346ATest, TheWidthDutyCycleAndHoldOfAFrontEndWithWidthAreBoundAndEditable) {
  ParameditParamEdWin* editor = Open(PARAMEDIT_CONNECTOR, ":CGR1:MOD2:CONN1");
  ASSERT_NE(nullptr, editor);
  // The layout's width fields depend on the front end having a width, so a record without one
  // stops the test here instead of failing in each check below.
  ASSERT_NE(0u, editor->GetRecord()->HasWidth());
  ExpectBound<VyrParEd>(*editor, ":CGR1:MOD2:CONN1",
                        {{"NBook.PageTiming.VyrParEdWidth", ":PULS:WIDT"},
                         {"NBook.PageTiming.VyrParEdDutyCycle", ":PULS:DCYC"}});
  // Both buttons carry the same header because each stands for one value of a single setting. The
  // binding cannot tell them apart, so the key press below checks which value the duty cycle
  // button sends.
  ExpectBound<VyrDsRBut>(*editor, ":CGR1:MOD2:CONN1",
                         {{"NBook.PageTiming.PanelHold.VyrDsRButHoldWidth", ":PULS:HOLD"},
                          {"NBook.PageTiming.PanelHold.VyrDsRButHoldDutyCycle", ":PULS:HOLD"}});
  // Captions and editors are checked together, hence the lookup by the common base class NDWgt.
  for (const char* name : {"NBook.PageTiming.VyrParEdWidth", "NBook.PageTiming.TAreaWidth",
                           "NBook.PageTiming.VyrParEdDutyCycle", "NBook.PageTiming.TAreaDutyCycle",
                           "NBook.PageTiming.PanelHold.VyrDsRButHoldWidth",
                           "NBook.PageTiming.PanelHold.VyrDsRButHoldDutyCycle"})
    if (NDWgt* wgt = Named<NDWgt>(*editor, name)) {
      EXPECT_NE(0, wgt->IsEnabled()) << name;
    }
  auto* hold = Named<VyrDsRBut>(*editor, "NBook.PageTiming.PanelHold.VyrDsRButHoldDutyCycle");
  ASSERT_NE(nullptr, hold);
  Mark();
  NDEventRec key;
  key.ch = U' ';
  // Hands the button a space key, so the choice takes the keyboard path through the widget's own
  // handler instead of being set directly.
  hold->NfyKeyCirc(&key);
  NDEvent::ProcessPending();
  // Exactly one match: the choice must be sent, and must not be sent twice.
  EXPECT_EQ(1, CountInLog(std::string(Path(":CGR1:MOD2:CONN1:PULS:HOLD DCYC").c_str()))) << LogSinceMark();
  ConditionList conditions;
  Dstring answer;
  ASSERT_EQ(0, FrontdeskInst::Call(Path(":CGR1:MOD2:CONN1:PULS:HOLD?"), answer, conditions));
  EXPECT_STREQ("DCYC", answer.c_str());
  // Sets the hold to the width again, so the connector is not left holding the duty cycle.
  ASSERT_EQ(0, FrontdeskInst::Call(Path(":CGR1:MOD2:CONN1:PULS:HOLD WIDT"), answer, conditions));
}

TEST_F(ParamEdS2346ATest, TheClockOutputOffersTheSingleEndedFamiliesOfTheFrontEndsMask) {
  ParameditParamEdWin* editor = Open(PARAMEDIT_CONNECTOR, ":CGR1:MOD2:CONN1");
  ASSERT_NE(nullptr, editor);
  // Mask 0x3B61, the clock output terminated single-ended, the output without a termination
  // diagram: the single-ended rows, for both outputs alike.
  const std::string single = "Custom|ECL into 50 Ohm to -2V|ECL into 50 Ohm to GND|PECL into 50 Ohm to 1.3V|";
  auto* clock = Named<NDCBox>(*editor, "NBook.Clock.CBoxPredefinedClk");
  auto* output = Named<NDCBox>(*editor, "NBook.PageLevels.CBoxPredefined");
  ASSERT_TRUE(clock && output);
  // Offered joins the labels in entry order with "|" after each, so this checks order as well as
  // content. Tests that select by index rely on it: entry 0 is "Custom" and entry 1 the -2V
  // family.
  EXPECT_EQ(single, Offered(*clock));
  EXPECT_EQ(single, Offered(*output));
  // The fresh clock output (0.3 V over 0 V) is of no family.
  EXPECT_EQ("Custom", Chosen(*clock));
}

TEST_F(ParamEdS2346ATest, ChoosingAClockFamilyWritesTheClockLevelsInOneMessageAndTheLevelsNameIt) {
  ParameditParamEdWin* editor = Open(PARAMEDIT_CONNECTOR, ":CGR1:MOD2:CONN1");
  ASSERT_NE(nullptr, editor);
  auto* clock = Named<NDCBox>(*editor, "NBook.Clock.CBoxPredefinedClk");
  auto* output = Named<NDCBox>(*editor, "NBook.PageLevels.CBoxPredefined");
  ASSERT_TRUE(clock && output);
  // Kept to show at the end that neither the clock's family nor the other client's changes to the
  // clock alter the choice for the output.
  const std::string outputBefore = Chosen(*output);
  Mark();
  clock->SelectElt(0);  // "Custom" writes nothing
  EXPECT_EQ(0, CountInLog(":CLOC:")) << LogSinceMark();
  clock->SelectElt(1);  // ECL into 50 Ohm to -2V
  const std::string connector = Path(":CGR1:MOD2:CONN1").c_str();
  // The four commands are searched as one string joined by semicolons, so the match proves their
  // order and that they went together: -0.9 V high, -1.7 V low, 50 Ohm, -2.0 V termination.
  EXPECT_EQ(1, CountInLog(connector + ":CLOC:VOLT:HIGH -0.9;" + connector + ":CLOC:VOLT:LOW -1.7;" + connector +
                          ":CLOC:OUTP:IMP:EXT 50;" + connector + ":CLOC:OUTP:TVOL -2.0"))
      << LogSinceMark();
  // The clock's own writes do not match here, since they have ":CLOC" between the connector and
  // ":VOLT:".
  EXPECT_EQ(0, CountInLog(connector + ":VOLT:")) << LogSinceMark();
  EXPECT_EQ("ECL into 50 Ohm to -2V", Chosen(*clock));
  EXPECT_EQ(outputBefore, Chosen(*output));

  // Another client moves the clock's termination to ground: after the poll the levels name the
  // ground family; a high level of no family names "Custom".
  Dstring other;
  auto client = OtherClient(other);
  Dstring answer;
  const Dstring theirs = ":" + other + ":CGR1:MOD2:CONN1";
  // High, low and impedance stay at -0.9, -1.7 and 50, so the termination voltage alone moves the
  // match from the -2V family to the ground one.
  ASSERT_EQ(0, client->Call(theirs + ":CLOC:OUTP:TVOL 0", answer)) << answer.c_str();
  Poll();
  EXPECT_EQ("ECL into 50 Ohm to GND", Chosen(*clock));
  ASSERT_EQ(0, client->Call(theirs + ":CLOC:VOLT:HIGH -0.5", answer)) << answer.c_str();
  Poll();
  EXPECT_EQ("Custom", Chosen(*clock));
  EXPECT_EQ(outputBefore, Chosen(*output));
}

TEST_F(ParamEdS2346ATest, TheClockTerminationDecidesTheClockFamiliesAndLoadBoxes) {
  ParameditParamEdWin* editor = Open(PARAMEDIT_CONNECTOR, ":CGR1:MOD2:CONN1");
  ASSERT_NE(nullptr, editor);
  auto* diagram = Named<DiffZDiagram>(*editor, "NBook.Clock.DiffZDiagramClk");
  auto* clock = Named<NDCBox>(*editor, "NBook.Clock.CBoxPredefinedClk");
  auto* output = Named<NDCBox>(*editor, "NBook.PageLevels.CBoxPredefined");
  auto* load = Named<VyrDsCBox>(*editor, "NBook.Clock.VyrDsCBoxExtImpClk");
  auto* differential = Named<VyrDsCBox>(*editor, "NBook.Clock.VyrDsCBoxExtDImpClk");
  auto* voltage = Named<VyrParEd>(*editor, "NBook.Clock.VyrParEdTermVoltageClk");
  ASSERT_TRUE(diagram && clock && output && load && differential && voltage);
  const std::string connector = Path(":CGR1:MOD2:CONN1").c_str();
  // The diagram is bound to the termination setting that the loop below changes, so it is checked
  // through its own command path before the mode is switched.
  EXPECT_EQ(connector + ":CLOC:OUTP:TCON", diagram->GetCmdPath().c_str());
  EXPECT_EQ(connector + ":CLOC:OUTP:DIMP:EXT", ParameditParamEdWin::BoundHeader(differential).c_str());
  const std::string singleEnded = "Custom|ECL into 50 Ohm to -2V|ECL into 50 Ohm to GND|PECL into 50 Ohm to 1.3V|";
  const struct {
    const char* mode;
    // DIFF comes first and VOLT second, so the loop covers the way there and back and ends with
    // the clock output single-ended.
    std::string clockFamilies;
  } cases[] = {{"DIFF", "Custom|ECL into 100 Ohm|PECL 3.3V into 100 Ohm|LVDS .4 V into 100 Ohm|LVDS .25V into 100 Ohm|"},
               {"VOLT", singleEnded}};
  // Another client terminates the clock output differentially, then single-ended again; the
  // output's own families stay.
  Dstring other;
  auto client = OtherClient(other);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    Dstring answer;
    ASSERT_EQ(0, client->Call(":" + other + ":CGR1:MOD2:CONN1:CLOC:OUTP:TCON " + c.mode, answer)) << answer.c_str();
    Poll();
    const bool isDifferential = std::string(c.mode) == "DIFF";
    EXPECT_EQ(c.clockFamilies, Offered(*clock));
    EXPECT_EQ(singleEnded, Offered(*output));
    // IsVisible returns an integer, hence the comparison with 0 before matching a bool. For DIFF
    // the differential load box is shown while the single-ended load and the termination voltage
    // are hidden; for VOLT it is the reverse.
    EXPECT_EQ(!isDifferential, load->IsVisible() != 0);
    EXPECT_EQ(isDifferential, differential->IsVisible() != 0);
    EXPECT_EQ(!isDifferential, voltage->IsVisible() != 0);
  }
}

TEST_F(ParamEdS2346ATest, ADifferentialClockFamilyWritesTheDifferentialLoad) {
  // The clock output is terminated differentially before the editor opens.
  Dstring other;
  auto client = OtherClient(other);
  Dstring answer;
  // No Poll follows, because no editor is open yet: the one opened next has to take the mode from
  // the server as it opens.
  ASSERT_EQ(0, client->Call(":" + other + ":CGR1:MOD2:CONN1:CLOC:OUTP:TCON DIFF", answer)) << answer.c_str();
  ParameditParamEdWin* editor = Open(PARAMEDIT_CONNECTOR, ":CGR1:MOD2:CONN1");
  ASSERT_NE(nullptr, editor);
  auto* clock = Named<NDCBox>(*editor, "NBook.Clock.CBoxPredefinedClk");
  ASSERT_NE(nullptr, clock);
  EXPECT_EQ(0, Named<VyrDsCBox>(*editor, "NBook.Clock.VyrDsCBoxExtImpClk")->IsVisible());
  // "Custom" and four 100 Ohm families make five entries. This and the next line are assertions
  // because selecting entry 1 means something else in the single-ended list.
  ASSERT_EQ(5, clock->GetMaxElts());
  ASSERT_EQ("ECL into 100 Ohm", std::string(clock->GetEltLabel(1)));
  Mark();
  clock->SelectElt(1);
  const std::string connector = Path(":CGR1:MOD2:CONN1").c_str();
  EXPECT_EQ(1, CountInLog(connector + ":CLOC:OUTP:DIMP:EXT 100")) << LogSinceMark();
  // The space after EXT limits the search to writes carrying a value, so a query of the header
  // would not count; "DIMP:EXT" does not match either.
  EXPECT_EQ(0, CountInLog(connector + ":CLOC:OUTP:IMP:EXT ")) << LogSinceMark();
  EXPECT_EQ("ECL into 100 Ohm", Chosen(*clock));
}

TEST_F(ParamEdS2346ATest, ClockLevelsTypedIntoThePageReachTheServer) {
  ParameditParamEdWin* editor = Open(PARAMEDIT_CONNECTOR, ":CGR1:MOD2:CONN1");
  ASSERT_NE(nullptr, editor);
  auto* high = Named<VyrParEd>(*editor, "NBook.Clock.VyrParEdHighLevelClk");
  auto* termination = Named<VyrParEd>(*editor, "NBook.Clock.VyrParEdTermVoltageClk");
  ASSERT_TRUE(high && termination);
  Mark();
  Send(*high, "0.4");
  Send(*termination, "1.3");
  // The values go in their full form.
  EXPECT_EQ(1, CountInLog(std::string(Path(":CGR1:MOD2:CONN1:CLOC:VOLT:HIGH 4.000000000000E-01").c_str()))) << LogSinceMark();
  EXPECT_EQ(1, CountInLog(std::string(Path(":CGR1:MOD2:CONN1:CLOC:OUTP:TVOL 1.300000000000E+00").c_str()))) << LogSinceMark();
  // Reads the values back from the server, which shows that they were accepted and not merely
  // sent.
  for (const auto& [query, value] : {std::pair{":CGR1:MOD2:CONN1:CLOC:VOLT:HIGH?", 0.4},
                                     std::pair{":CGR1:MOD2:CONN1:CLOC:OUTP:TVOL?", 1.3}}) {
    ConditionList conditions;
    Dstring answer;
    ASSERT_EQ(0, FrontdeskInst::Call(Path(query), answer, conditions)) << query;
    EXPECT_DOUBLE_EQ(value, std::stod(answer.c_str())) << query;
  }
}

TEST_F(ParamEdProductionTest, TheStimulusConnectorOpensItsLayoutBoundToItsPath) {
  // Two connectors are tried so that a layout bound to a fixed connector, not to the path it was
  // opened on, would fail on one of them.
  for (const char* connector : {":CGR1:MOD2:CONN1", ":CGR1:MOD2:CONN4"}) {
    SCOPED_TRACE(connector);
    ParameditParamEdWin* editor = Open(PARAMEDIT_CONNECTOR, connector);
    ASSERT_NE(nullptr, editor);
    EXPECT_STREQ("ParamEd_R23IO_stim", editor->GetName());
    ExpectBound<VyrParEd>(*editor, connector,
                          {{"NBook.PageTiming.VyrParEdDelayTime", ":PULS:DEL"},
                           {"NBook.PageTiming.VyrParEdWidth", ":PULS:WIDT"},
                           {"NBook.PageTiming.VyrParEdDutyCycle", ":PULS:DCYC"},
                           {"NBook.PageLevels.VyrParEdHighLevel", ":VOLT:HIGH"},
                           {"NBook.PageLevels.VyrParEdLowLevel", ":VOLT:LOW"}});
    // The front end offers no predefined family and has a pulse width.
    EXPECT_NE(0, Named<VyrParEd>(*editor, "NBook.PageTiming.VyrParEdWidth")->IsEnabled());
    EXPECT_STREQ("R23IO_stim", Named<NDWgt>(*editor, "NBook.PageLevels.TAreaInOut")->GetLabel());
    ExpectBoundHeadersAnswer(*editor, connector);
    // Ends this editor before the next connector's is opened, so the two are not in use side by
    // side.
    editor->Terminate();
  }
}

TEST_F(ParamEdProductionTest, LevelsAndWidthTypedIntoThePagesReachTheServer) {
  ParameditParamEdWin* editor = Open(PARAMEDIT_CONNECTOR, ":CGR1:MOD2:CONN2");
  ASSERT_NE(nullptr, editor);
  auto* high = Named<VyrParEd>(*editor, "NBook.PageLevels.VyrParEdHighLevel");
  auto* width = Named<VyrParEd>(*editor, "NBook.PageTiming.VyrParEdWidth");
  ASSERT_TRUE(high && width);
  Mark();
  Send(*high, "1.5");
  // Exponent notation is accepted as typed: "2e-9" must arrive as 2.000000000000E-09.
  Send(*width, "2e-9");
  // The values go in their full form.
  EXPECT_EQ(1, CountInLog(std::string(Path(":CGR1:MOD2:CONN2:VOLT:HIGH 1.500000000000E+00").c_str()))) << LogSinceMark();
  EXPECT_EQ(1, CountInLog(std::string(Path(":CGR1:MOD2:CONN2:PULS:WIDT 2.000000000000E-09").c_str()))) << LogSinceMark();
  // Another client's level reaches the page after the dirty-flag poll.
  Dstring other;
  auto client = OtherClient(other);
  Dstring answer;
  // 2.5 differs from the 1.5 typed above, so a page still holding its own value fails the last
  // check.
  ASSERT_EQ(0, client->Call(":" + other + ":CGR1:MOD2:CONN2:VOLT:HIGH 2.5", answer)) << answer.c_str();
  Poll();
  ConditionList conditions;
  // Data sources are found by header, so the high level field's bound header leads to the source
  // behind that field, and the check covers what this client holds after the poll.
  VyrParamDs* source = Dte::GetDsByName(ParameditParamEdWin::BoundHeader(high));
  ASSERT_NE(nullptr, source);
  Dstring shown;
  ASSERT_EQ(0, source->QueryStrValue(shown, conditions));
  EXPECT_DOUBLE_EQ(2.5, std::stod(shown.c_str()));
}

}  // namespace
