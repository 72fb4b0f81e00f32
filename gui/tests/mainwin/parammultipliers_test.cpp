// parammultipliers_test.cpp - the clock module's multiplier list on the demonstration system:
// one row per connector outside the ports, its values, its filter and the frequency mode
#include <string>

#include "mainwin/multfreqlistentry.h"
#include "oikit/ndalrtw.h"
#include "oikit/ndcbox.h"
#include "panelcore/dte.h"
#include "panelcore/muxdetails.h"
#include "panelcore/neighbours.h"
#include "panelcore/profiles.h"
#include "paramedfixture.h"
#include "riglink/vyrinstrument.h"

namespace {

class ParamMultipliersTest : public ParamEdTest {
protected:
  // Back to the demonstration system's timing: 400 MHz at system multiplexer 16.
  void TearDown() override {
    SetGlobal(":SGEN:GLOB:MUX", "16");
    SetGlobal(":SGEN:GLOB:FREQ", "400E+6");
    panelcore::GetNeighbours().muxinfoDetails = nullptr;
    ParamEdTest::TearDown();
  }
  static void SetGlobal(const char* header, const char* value) {
    ConditionList conditions;
    Dstring answer;
    EXPECT_EQ(0, FrontdeskInst::Call(Cmd(header) + " " + value, answer, conditions)) << header;
    Dte::UpdateDsByName(Cmd(header), conditions);
  }
  static std::string Text(const MultFreqListEntry& row, const char* name) {
    NDWgt* wgt = row.GetRow()->GetNamedWgt(name);
    return wgt != nullptr ? wgt->GetLabel() : "<none>";
  }
  static const MultFreqListEntry& Row(const ParameditParamEdWin& editor, std::size_t i) {
    return *static_cast<const MultFreqListEntry*>(editor.GetMultiplierRows()[i]);
  }
  static std::string Rows(const ParameditParamEdWin& editor) {
    std::string text;
    for (std::size_t i = 0; i < editor.GetMultiplierRows().entries(); ++i) {
      const MultFreqListEntry& row = Row(editor, i);
      text += Text(row, "VyrTextLabelResName") + "|" + Text(row, "TAreaMux") + "|" + Text(row, "TAreaSegmRes") + " " +
              Text(row, "TAreaSegmResUnit") + "|" + Text(row, "TAreaMemDepth") + " " + Text(row, "TAreaMemDepthUnit") +
              "|" + Text(row, "TAreaActFreq") + " " + Text(row, "TAreaActFreqUnit") + "|" + Text(row, "TAreaMaxFreq") +
              " " + Text(row, "TAreaMaxFreqUnit") + "\n";
    }
    return text;
  }
  bool Visible(ParameditParamEdWin& editor, const char* name) {
    return editor.GetNamedWgt((std::string("NBook.PageFrequency.") + name).c_str())->IsVisible() != 0;
  }
};

TEST_F(ParamMultipliersTest, RowsShowSegmentResolutionMemoryAndFrequenciesAndFollowThePoll) {
  // The demonstration system: 400 MHz, system multiplexer 16, every connector at multiplier 1,
  // OPR on (the highest frequency 1.0125 times 16 x 41.67 MHz), R2318A modules (big memory).
  ParameditParamEdWin* editor = Open(PARAMEDIT_CLOCK, ":CGR1", 1);
  ASSERT_NE(nullptr, editor);
  const std::string initial = "|1|16 Bit|2 MBit|400.00 MHz|675.00 MHz\n";
  EXPECT_EQ("C1 M2 C1" + initial + "C1 M2 C2" + initial + "C1 M3 C1" + initial + "C1 M3 C2" + initial, Rows(*editor));
  // Every multiplier 1: one frequency, the list hidden.
  EXPECT_FALSE(Visible(*editor, "ClockRef.PanelMultFreq"));
  EXPECT_FALSE(Visible(*editor, "PButSetSingleFreq"));
  EXPECT_TRUE(Visible(*editor, "PButSetMultFreq"));

  // Another client lowers the system frequency: the connectors keep their rate with multiplier 4,
  // and the highest frequency reaches what the front ends allow (2.70 GHz with OPR).
  Dstring other;
  auto client = OtherClient(other);
  Dstring answer;
  ASSERT_EQ(0, client->Call(":" + other + ":SGEN:GLOB:FREQ 100E+6", answer)) << answer.c_str();
  Poll();
  const std::string slower = "|4|64 Bit|8 MBit|400.00 MHz|2.70 GHz\n";
  EXPECT_EQ("C1 M2 C1" + slower + "C1 M2 C2" + slower + "C1 M3 C1" + slower + "C1 M3 C2" + slower, Rows(*editor));
  // Then the system multiplexer.
  ASSERT_EQ(0, client->Call(":" + other + ":SGEN:GLOB:MUX 4", answer)) << answer.c_str();
  Poll();
  const std::string fewer = "|4|16 Bit|2 MBit|400.00 MHz|675.00 MHz\n";
  EXPECT_EQ("C1 M2 C1" + fewer + "C1 M2 C2" + fewer + "C1 M3 C1" + fewer + "C1 M3 C2" + fewer, Rows(*editor));
  // A reopened editor finds multipliers other than 1 and shows the list.
  editor->Terminate();
  editor = Open(PARAMEDIT_CLOCK, ":CGR1", 1);
  ASSERT_NE(nullptr, editor);
  EXPECT_TRUE(Visible(*editor, "ClockRef.PanelMultFreq"));
  EXPECT_TRUE(Visible(*editor, "PButSetSingleFreq"));
  EXPECT_FALSE(Visible(*editor, "PButSetMultFreq"));
  // The template is the list's and is not shown among its rows.
  NDPanel* rowTemplate = editor->MultiplierRowTemplate();
  ASSERT_NE(nullptr, rowTemplate);
  EXPECT_EQ(nullptr, rowTemplate->GetParent());
  auto* list = dynamic_cast<NDPanel*>(editor->GetNamedWgt("NBook.PageFrequency.ClockRef.PanelMultFreq.SPanlMultFreq"));
  ASSERT_NE(nullptr, list);
  for (int i = 0; i < list->GetWgtCount(); ++i) EXPECT_NE(rowTemplate, list->GetWgt(i));
}

}  // namespace

namespace {

// A clock module driving two modules of four stimulus front ends each: eight connectors.
const DemoServer::DescriptionFiles kEightConnectors = {
    {"vyrsys.txt", "SYSTEM DEMO { COMPONENTS { CLK1 GEN1 GEN2 } }\n"},
    {"vyrits.txt",
     "INSTRUMENT CLK1 = R2350B { CONNECT offline { } }\n"
     "INSTRUMENT GEN1 = R2396A { CONNECT offline { FRONTENDS_offline = { R23IO_stim, R23IO_stim, R23IO_stim, "
     "R23IO_stim } } }\n"
     "INSTRUMENT GEN2 = R2396A { CONNECT offline { FRONTENDS_offline = { R23IO_stim, R23IO_stim, R23IO_stim, "
     "R23IO_stim } } }\n"}};

class LongMultiplierListTest : public ParamMultipliersTest {
protected:
  static void SetUpTestSuite() { StartServer(kEightConnectors); }
  void GiveUnitAttributes() override { GiveGlobalUnitAttributes(); }
};

// Eight rows in a list that shows seven: a drag on the list brings the last row into view, and
// rebuilding the list starts at its top again.
TEST_F(LongMultiplierListTest, AListLongerThanItsPanelScrollsToItsLastRow) {
  ParameditParamEdWin* editor = Open(PARAMEDIT_CLOCK, ":CGR1", 1);
  ASSERT_NE(nullptr, editor);
  editor->HitPButSetMultFreq();
  auto* list = dynamic_cast<NDPanel*>(editor->GetNamedWgt("NBook.PageFrequency.ClockRef.PanelMultFreq.SPanlMultFreq"));
  ASSERT_NE(nullptr, list);
  ASSERT_EQ(8u, editor->GetMultiplierRows().entries());
  const NDPanel* first = Row(*editor, 0).GetRow();
  const NDPanel* last = Row(*editor, 7).GetRow();
  const int shown = list->GetBox().ext.y;
  ASSERT_GT(last->GetBox().ori.y + last->GetBox().ext.y, shown);  // below the panel's bottom
  // Pressed on the list beside the rows and dragged up past the list's height.
  const NDRect16 box = list->GetWinBox();
  for (auto kind : {display::InputEvent::Kind::MouseDown, display::InputEvent::Kind::MouseMove,
                    display::InputEvent::Kind::MouseUp}) {
    display::InputEvent e;
    e.kind = kind;
    e.surface = list->GetWin()->GetId();
    const bool press = kind == display::InputEvent::Kind::MouseDown;
    e.at = {box.ori.x + box.ext.x - 3, box.ori.y + (press ? shown - 10 : -shown)};
    e.button = 1;
    backend_.Queue().Inject(e);
  }
  NDEvent::ProcessPending();
  EXPECT_EQ(shown, last->GetBox().ori.y + last->GetBox().ext.y);
  EXPECT_LT(first->GetBox().ori.y, 0);
  // Another filter (the connectors again) rebuilds the rows from the top.
  const char* filterName = "NBook.PageFrequency.ClockRef.PanelMultFreq.VyrCBoxResourceFilter";
  auto* filter = dynamic_cast<NDCBox*>(editor->GetNamedWgt(filterName));
  ASSERT_NE(nullptr, filter);
  filter->SelectElt(5);
  ASSERT_EQ(8u, editor->GetMultiplierRows().entries());
  EXPECT_EQ(editor->MultiplierRowTemplate()->GetResBox().ori.y, Row(*editor, 0).GetRow()->GetBox().ori.y);
}

TEST_F(ParamMultipliersTest, FilterChoosesTheRowsAndIsKeptForTheSession) {
  PortWithOneConnectedTerminal();
  ParameditParamEdWin* editor = Open(PARAMEDIT_CLOCK, ":CGR1", 1);
  ASSERT_NE(nullptr, editor);
  // Generator connector 1 belongs to a terminal: the port stands for it.
  EXPECT_EQ(4u, editor->GetMultiplierRows().entries());
  EXPECT_EQ("1: Data", Text(Row(*editor, 0), "VyrTextLabelResName"));
  auto* filter = dynamic_cast<NDCBox*>(editor->GetNamedWgt("NBook.PageFrequency.ClockRef.PanelMultFreq.VyrCBoxResourceFilter"));
  ASSERT_NE(nullptr, filter);
  ASSERT_EQ(8, filter->GetMaxElts());
  const struct {
    int id;
    std::size_t rows;
  } cases[] = {{1, 4}, {2, 1}, {3, 1}, {4, 0}, {5, 0}, {6, 3}, {7, 0}, {8, 0}};
  for (const auto& c : cases) {
    filter->SelectElt(c.id - 1);
    EXPECT_EQ(c.rows, editor->GetMultiplierRows().entries()) << c.id;
  }
  unsigned long stored = 0;
  ASSERT_EQ(0, VolatileEnv::GetValue("ParameditParamEdWinResourceFilter", stored));
  EXPECT_EQ(8u, stored);
  // A new editor starts with the stored filter.
  editor->Terminate();
  ParameditParamEdWin* next = Open(PARAMEDIT_CLOCK, ":CGR1", 1);
  ASSERT_NE(nullptr, next);
  EXPECT_EQ(0u, next->GetMultiplierRows().entries());
  VolatileEnv::SetValue("ParameditParamEdWinResourceFilter", 1ul);
}

TEST_F(ParamMultipliersTest, SingleFrequencyAsksBeforeSettingEveryMultiplierToOne) {
  SetGlobal(":SGEN:GLOB:FREQ", "100E+6");  // the connectors keep 400 MHz with multiplier 4
  ParameditParamEdWin* editor = Open(PARAMEDIT_CLOCK, ":CGR1", 1);
  ASSERT_NE(nullptr, editor);
  ASSERT_TRUE(Visible(*editor, "ClockRef.PanelMultFreq"));
  int asked = 0;
  int answer = nd_answer::kNo;
  const NDAlrtW::Responder previous = NDAlrtW::SetResponder([&](const NDAlrtRequest&) {
    ++asked;
    return answer;
  });
  editor->HitPButSetSingleFreq();
  EXPECT_EQ(1, asked);
  EXPECT_TRUE(Visible(*editor, "ClockRef.PanelMultFreq"));
  answer = nd_answer::kYes;
  Mark();
  editor->HitPButSetSingleFreq();
  EXPECT_EQ(2, asked);
  EXPECT_EQ(1, CountInLog(std::string(Cmd(":CGR1:MOD2:CONN2:MUX 1.0").c_str()))) << LogSinceMark();
  EXPECT_FALSE(Visible(*editor, "ClockRef.PanelMultFreq"));
  EXPECT_TRUE(Visible(*editor, "PButSetMultFreq"));
  // Showing the list again writes nothing.
  Mark();
  editor->HitPButSetMultFreq();
  EXPECT_TRUE(Visible(*editor, "ClockRef.PanelMultFreq"));
  EXPECT_EQ(0, CountInLog(":MUX ")) << LogSinceMark();
  NDAlrtW::SetResponder(previous);
}

TEST_F(ParamMultipliersTest, DetailsDialogGetsTheRowsValuesAndItsChoiceIsWritten) {
  static MuxinfoDetailsTransferBuffer handed;
  static int opened = 0;
  opened = 0;
  panelcore::GetNeighbours().muxinfoDetails = [](MuxinfoDetailsTransferBuffer& data) {
    handed = data;
    ++opened;
    data.multiplier = 8.0;
    return 1;
  };
  ParameditParamEdWin* editor = Open(PARAMEDIT_CLOCK, ":CGR1", 1);
  ASSERT_NE(nullptr, editor);
  auto& row = const_cast<MultFreqListEntry&>(Row(*editor, 1));  // C1 M2 C2
  Mark();
  row.HitIButMux();
  ASSERT_EQ(1, opened);
  EXPECT_STREQ("C1 M2 C2", handed.label.c_str());
  EXPECT_EQ(1.0, handed.multiplier);
  EXPECT_EQ(1u, handed.bigMemory);
  EXPECT_EQ(3.7453183520599253e-10 * 0.9876543209876544, handed.minPeriod);  // OPR on
  EXPECT_GT(handed.upperLimit, 0.0);
  EXPECT_EQ(1, CountInLog(std::string(Cmd(":CGR1:MOD2:CONN2:MUX? LLIM").c_str()))) << LogSinceMark();
  EXPECT_EQ(1, CountInLog(std::string(Cmd(":CGR1:MOD2:CONN2:MUX 8.000000000000").c_str()))) << LogSinceMark();
}

TEST_F(ParamMultipliersTest, DetailsButtonIsHiddenWhileTheSystemRuns) {
  ParameditParamEdWin* editor = Open(PARAMEDIT_CLOCK, ":CGR1", 1);
  ASSERT_NE(nullptr, editor);
  const MultFreqListEntry& row = Row(*editor, 0);
  NDWgt* button = row.GetRow()->GetNamedWgt("IButMux");
  EXPECT_TRUE(button->IsVisible());
  ConditionList conditions;
  Dstring answer;
  ASSERT_EQ(0, FrontdeskInst::Call(Cmd(":SGEN:GLOB:INIT:CONT ON"), answer, conditions));
  Poll();
  EXPECT_FALSE(button->IsVisible());
  ASSERT_EQ(0, FrontdeskInst::Call(Cmd(":SGEN:GLOB:INIT:CONT OFF"), answer, conditions));
  Poll();
  EXPECT_TRUE(button->IsVisible());
}

}  // namespace
