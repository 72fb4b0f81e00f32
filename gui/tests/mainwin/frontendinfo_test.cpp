// frontendinfo_test.cpp - the parameter editor's capability record on the demonstration system
// (generator module 2 with R2316A front ends, analyzer module 3 with R2319A) and row by row
#include <string>
#include <utility>
#include <vector>

#include "basetypes/conditionlist.h"
#include "guiserver.h"
#include "mainwin/frontendinfo.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/portinfo.h"
#include "parser/chanlist.h"

namespace {

// The names of the flags that are 1, in member order.
std::string SetFlags(const CFrontendInfo& info) {
  using Get = unsigned (CFrontendInfo::*)() const;
  // The order here is part of the expected result: SetFlags joins the names in this order and the
  // rows below are compared with that text as a whole. A getter added or moved here means changing
  // the flags text of each row that has it set.
  static const std::vector<std::pair<const char*, Get>> kFlags = {
      {"IsEmpty", &CFrontendInfo::IsEmpty},
      {"IsGen", &CFrontendInfo::IsGen},
      {"IsAna", &CFrontendInfo::IsAna},
      {"IsDiff", &CFrontendInfo::IsDiff},
      {"IsNotDiff", &CFrontendInfo::IsNotDiff},
      {"IsClkDiff", &CFrontendInfo::IsClkDiff},
      {"IsNotClkDiff", &CFrontendInfo::IsNotClkDiff},
      {"IsDual", &CFrontendInfo::IsDual},
      {"IsNotDual", &CFrontendInfo::IsNotDual},
      {"HasAnal", &CFrontendInfo::HasAnal},
      {"HasNoAnal", &CFrontendInfo::HasNoAnal},
      {"HasDClk", &CFrontendInfo::HasDClk},
      {"HasNoDClk", &CFrontendInfo::HasNoDClk},
      {"HasRiseFall", &CFrontendInfo::HasRiseFall},
      {"HasNoRiseFall", &CFrontendInfo::HasNoRiseFall},
      {"Has5MuxMults", &CFrontendInfo::Has5MuxMults},
      {"HasComp", &CFrontendInfo::HasComp},
      {"HasNoComp", &CFrontendInfo::HasNoComp},
      {"HasAmplitude", &CFrontendInfo::HasAmplitude},
      {"HasExternalClockInput", &CFrontendInfo::HasExternalClockInput},
      {"HasClockOutputSubrate", &CFrontendInfo::HasClockOutputSubrate},
      {"HasPolarity", &CFrontendInfo::HasPolarity},
      {"HasWidth", &CFrontendInfo::HasWidth},
      {"CanCAC", &CFrontendInfo::CanCAC},
      {"SupportsHiZ", &CFrontendInfo::SupportsHiZ},
      {"SupportsDelaySweep", &CFrontendInfo::SupportsDelaySweep},
      {"IsBigMem", &CFrontendInfo::IsBigMem},
      {"IsGiga", &CFrontendInfo::IsGiga},
      {"SupportsDifferentialMode", &CFrontendInfo::SupportsDifferentialMode},
      {"SupportsSingleEndedNormalMode", &CFrontendInfo::SupportsSingleEndedNormalMode},
      {"SupportsSingleEndedComplementMode", &CFrontendInfo::SupportsSingleEndedComplementMode},
      {"SupportsAmplOffsCorrFactor", &CFrontendInfo::SupportsAmplOffsCorrFactor},
      {"IsProductionFE", &CFrontendInfo::IsProductionFE},
      {"SupportsDiffTermWithSingleEnded", &CFrontendInfo::SupportsDiffTermWithSingleEnded},
      {"SupportsThresholdWithDiffInput", &CFrontendInfo::SupportsThresholdWithDiffInput},
      {"HasDelayCtrl", &CFrontendInfo::HasDelayCtrl},
      {"IsDelayChangeAllowedWhileHalted", &CFrontendInfo::IsDelayChangeAllowedWhileHalted},
      {"HasVariableCrossing", &CFrontendInfo::HasVariableCrossing},
      {"IsConv", &CFrontendInfo::IsConv},
  };
  std::string names;
  // Each getter is called through its member pointer. The space goes in front of a name unless it
  // is the first, so the text has none at either end, for example "IsEmpty CanCAC".
  for (const auto& [name, get] : kFlags)
    if ((info.*get)() != 0) names += (names.empty() ? "" : " ") + std::string(name);
  return names;
}

// Rows applied to a fresh record: its IsEmpty, CanCAC and SupportsDiffTermWithSingleEnded are 1.
struct Row {
  const char* type;
  // Passed on as the last argument of SetBasedOnFrontendType. The two R2393A rows differ in this
  // alone: with 0 CanCAC is cleared, with 1 it stays set.
  unsigned onChannel2or4;
  // The complete output of SetFlags, so a flag that is set unexpectedly fails the test just as a
  // missing one does.
  const char* flags;
  // Compared for exact equality, which is why the rows give their periods with all digits.
  double period;
  double minMux, maxMux;
  LevelType levels;
  const char* firstRange;  // null: no list
  const char* module;      // the module-type text, "" for none
};

// Each row shows what one type makes of a new record, including the values it leaves alone.
// NO_SUCH_FE matches no type and so shows the untouched values: period 1.5e-9, multiplexing 1 to
// 16, no levels and no ranges. The module text need not repeat the type: FE_S2346A_LUMI yields
// "S2346A", while FE_R2385A keeps its prefix.
const Row kRows[] = {
    {"", 0, "IsEmpty HasWidth CanCAC SupportsDiffTermWithSingleEnded", 1.5e-9, 1, 16, 0, nullptr, ""},
    {"R2390A", 0,
     "IsEmpty IsAna IsDiff IsNotDual HasNoAnal HasNoDClk HasNoRiseFall HasPolarity CanCAC SupportsDelaySweep "
     "SupportsDifferentialMode SupportsSingleEndedNormalMode SupportsSingleEndedComplementMode "
     "SupportsDiffTermWithSingleEnded IsDelayChangeAllowedWhileHalted",
     1.5e-9, 1, 16, 0x1F3F, "#3=-2 ... 3 V", ""},
    {"R2393A", 0,
     "IsEmpty IsGen IsDiff IsNotDual HasAnal HasNoDClk HasRiseFall Has5MuxMults HasComp HasPolarity HasWidth "
     "SupportsDiffTermWithSingleEnded IsDelayChangeAllowedWhileHalted",
     1.5e-9, 1, 16, 0x3FF7, nullptr, ""},
    {"R2393A", 1,
     "IsEmpty IsGen IsDiff IsNotDual HasAnal HasNoDClk HasRiseFall Has5MuxMults HasComp HasPolarity HasWidth "
     "CanCAC SupportsDiffTermWithSingleEnded IsDelayChangeAllowedWhileHalted",
     1.5e-9, 1, 16, 0x3FF7, nullptr, ""},
    {"R2316A", 0,
     "IsEmpty IsGen IsDiff IsNotDual HasNoAnal HasDClk HasNoRiseFall Has5MuxMults HasComp CanCAC "
     "SupportsDiffTermWithSingleEnded IsDelayChangeAllowedWhileHalted",
     3.7453183520599253e-10, 16, 64, 0x7FE1, nullptr, ""},
    {"R2312A", 0,
     "IsEmpty IsGen IsDiff IsNotDual HasNoAnal HasDClk HasNoRiseFall Has5MuxMults HasComp CanCAC "
     "SupportsDiffTermWithSingleEnded IsDelayChangeAllowedWhileHalted",
     7.462686567164179e-10, 16, 64, 0x3FE1, nullptr, ""},
    {"FE_R2385A", 0,
     "IsEmpty IsGen IsDiff IsNotDual HasNoAnal HasNoDClk HasNoRiseFall Has5MuxMults HasComp HasPolarity HasWidth "
     "CanCAC SupportsAmplOffsCorrFactor SupportsDiffTermWithSingleEnded HasDelayCtrl HasVariableCrossing",
     3.0223880597014925e-10, 1, 128, 0x7B61, nullptr, "\"FE_R2385A\""},
    {"R2319B", 0,
     "IsEmpty IsAna IsDiff IsNotDual HasNoAnal HasNoDClk HasNoRiseFall Has5MuxMults HasPolarity CanCAC "
     "SupportsDelaySweep IsGiga SupportsDifferentialMode SupportsSingleEndedNormalMode "
     "SupportsSingleEndedComplementMode SupportsAmplOffsCorrFactor SupportsDiffTermWithSingleEnded",
     3.0223880597014925e-10, 1, 128, 0x5D37, "#1=-2 ... 1 V", "\"R2319B\""},
    {"R2310B", 0,
     "IsEmpty IsAna IsDiff IsNotDual HasNoAnal HasNoDClk HasNoRiseFall Has5MuxMults CanCAC SupportsDelaySweep "
     "IsGiga SupportsDifferentialMode SupportsSingleEndedNormalMode SupportsSingleEndedComplementMode "
     "SupportsDiffTermWithSingleEnded",
     6.060606060606061e-10, 1, 128, 0x1D37, "#1=-2 ... 1 V", ""},
    {"FE_R2314A", 0,
     "IsEmpty IsAna IsDiff IsNotDual HasNoAnal HasNoDClk HasNoRiseFall Has5MuxMults CanCAC SupportsDelaySweep "
     "IsGiga SupportsDifferentialMode SupportsSingleEndedNormalMode SupportsSingleEndedComplementMode "
     "SupportsAmplOffsCorrFactor",
     9.37207122774133e-11, 256, 256, 0x2107, "#0=-2 ... 0 V", ""},
    {"FE_S2346A_LUMI", 0,
     "IsEmpty IsGen IsDiff IsClkDiff IsNotDual HasNoAnal HasNoDClk HasNoRiseFall Has5MuxMults HasComp HasPolarity "
     "HasWidth CanCAC SupportsDiffTermWithSingleEnded HasDelayCtrl HasVariableCrossing",
     7.500075000750008e-11, 16, 512, 0x3B61, nullptr, "\"S2346A\""},
    {"FE_S2349A", 0,
     "IsEmpty IsAna IsDiff IsNotDual HasNoAnal HasNoDClk HasNoRiseFall Has5MuxMults CanCAC SupportsDelaySweep "
     "IsGiga SupportsDifferentialMode SupportsSingleEndedNormalMode SupportsSingleEndedComplementMode "
     "SupportsDiffTermWithSingleEnded SupportsThresholdWithDiffInput",
     7.500075000750008e-11, 16, 512, 0x6107, "ECL DIFF", "\"S2349A\""},
    {"FE_S2313A", 0, "IsEmpty IsGen IsDiff HasNoAnal HasNoRiseFall HasComp CanCAC SupportsDiffTermWithSingleEnded IsConv",
     2.3148148148148147e-11, 256, 256, 0, nullptr, "\"S2313A\""},
    {"FE_R2338A", 0,
     "IsEmpty IsGen HasAmplitude HasExternalClockInput HasClockOutputSubrate CanCAC SupportsDiffTermWithSingleEnded",
     2.1739130434782608e-11, 1024, 2048, 0x3B61, nullptr, ""},
    {"R23IO_stim", 0,
     "IsEmpty IsGen IsNotDiff IsNotDual HasAnal HasNoDClk HasNoRiseFall Has5MuxMults HasNoComp HasWidth "
     "IsProductionFE SupportsDiffTermWithSingleEnded IsDelayChangeAllowedWhileHalted",
     1.5e-9, 1, 16, 0, nullptr, ""},
    {"NO_SUCH_FE", 0, "IsEmpty CanCAC SupportsDiffTermWithSingleEnded", 1.5e-9, 1, 16, 0, nullptr, ""},
};

TEST(FrontendTable, EachRowSetsItsFlagsLimitsLevelsRangesAndModuleText) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.type);
    // A new record for each row, because a type that has no value for a column leaves the one set
    // by an earlier type; a shared record would make the result depend on the order of the rows.
    CFrontendInfo info;
    info.SetBasedOnFrontendType(1, 2, row.type, row.onChannel2or4);
    EXPECT_EQ(row.flags, SetFlags(info));
    EXPECT_EQ(row.period, info.GetMinPeriod());
    EXPECT_EQ(row.minMux, info.GetMinRealMux());
    EXPECT_EQ(row.maxMux, info.GetMaxRealMux());
    EXPECT_EQ(row.levels, info.GetPredefinedLevels());
    if (row.firstRange == nullptr) {
      EXPECT_EQ(nullptr, info.GetInputRange());
    } else {
      ASSERT_NE(nullptr, info.GetInputRange());
      EXPECT_STREQ(row.firstRange, info.GetInputRange()->label);
    }
    // The quotes belong to the module text. A row without one must not match its own quoted type
    // either: R2390A sets no text, so asking for "R2390A" in quotes gives 0.
    if (row.module[0] != 0)
      EXPECT_EQ(1u, info.IsModuleType(row.module));
    else
      EXPECT_EQ(0u, info.IsModuleType(("\"" + std::string(row.type) + "\"").c_str()));
    // A text that belongs to no row has to be refused, or an IsModuleType that agrees to
    // everything would pass the check above.
    EXPECT_EQ(0u, info.IsModuleType("\"OTHER\""));
  }
}

TEST(FrontendTable, RangeListsEndWithANullLabelAndANullRowClearsAList) {
  CFrontendInfo info;
  info.SetBasedOnFrontendType(1, 2, "FE_S2340A_LUMI", 0);  // list D: five entries
  const AnalyzerInputRange* ranges = info.GetInputRange();
  ASSERT_NE(nullptr, ranges);
  // The list carries no length; a reader stops at the entry whose label is null. That end entry is
  // not counted, so five ranges give 5 and the valid indexes are 0 to 4.
  int count = 0;
  while (ranges[count].label != nullptr) ++count;
  EXPECT_EQ(5, count);
  EXPECT_STREQ("-2.0", ranges[3].value);
  // The same record is used again on purpose: only a list that is already there can show that this
  // type clears it.
  info.SetBasedOnFrontendType(1, 2, "FE_R2317B", 0);
  EXPECT_EQ(nullptr, info.GetInputRange());
  // R2390A brings list A, then R2393A changes the flags but not the list. On a new record R2393A
  // gives null, as its rows above show, so the label found here can only come from the type before
  // it.
  info.SetBasedOnFrontendType(1, 2, "R2390A", 0);
  info.SetBasedOnFrontendType(1, 2, "R2393A", 0);  // no ranges column: keeps list A
  EXPECT_STREQ("#5= 0 ... 5 V", info.GetInputRange()[1].label);
}

class FrontendInfoTest : public GuiServerTest {
protected:
  // Ports appended by a test outlive its local records and are removed while the base fixture is
  // still set up. The tests address their port as PDAT1, which counts on none being left over. The
  // result is not checked, since tests that made no port come through here too.
  void TearDown() override {
    ConditionList conditions;
    CPortInfo::DeletePorts("PDAT", conditions);
    GuiServerTest::TearDown();
  }
  static Dstring Path(const char* tail) { return Cmd(tail); }
};

TEST_F(FrontendInfoTest, GeneratorAndAnalyzerConnectorsOfTheDemoSystem) {
  ConditionList conditions;
  CFrontendInfo info;
  // The first condition's text is read only if there is one, so a failure without a message still
  // prints cleanly.
  ASSERT_EQ(0, info.Init(PARAMEDIT_CONNECTOR, Path(":CGR1:MOD2:CONN1"), 0, conditions))
      << (conditions.length() ? conditions[0].message.c_str() : "");
  EXPECT_STREQ("R2316A", info.GetPageLabel().c_str());
  EXPECT_EQ(1u, info.IsGen());
  // Init clears IsEmpty once it has its connector; SetBasedOnFrontendType alone leaves it at 1, as
  // the rows above show.
  EXPECT_EQ(0u, info.IsEmpty());
  EXPECT_EQ(1u, info.IsBigMem());  // the R2318A module
  EXPECT_EQ(3.7453183520599253e-10, info.GetMinPeriod());
  EXPECT_EQ(0x7FE1u, info.GetPredefinedLevels());
  // The server answers a connector's species query with nothing: neither electrical nor optical.
  EXPECT_EQ(kSpeciesNeither, info.GetSpecies());

  // The record still holds the generator's values, so IsGen being 0 below shows that Init starts
  // afresh and does not add to the earlier result.
  ASSERT_EQ(0, info.Init(PARAMEDIT_CONNECTOR, Path(":CGR1:MOD3:CONN1"), 1, conditions));
  EXPECT_STREQ("R2319A", info.GetPageLabel().c_str());
  EXPECT_EQ(0u, info.IsGen());
  EXPECT_EQ(1u, info.IsAna());
  EXPECT_STREQ("#1=-2 ... 1 V", info.GetInputRange()->label);
  // The third argument of Init, 1 here and 0 for the generator above, shortens the period by the
  // factor: 3.7453e-10 * 0.98765 is about 3.6991e-10.
  EXPECT_EQ(3.7453183520599253e-10 * 0.9876543209876544, info.GetMinPeriod());  // OPR on
}

TEST_F(FrontendInfoTest, ClockModuleAsksNothingAndAnOtherTypeText) {
  ConditionList conditions;
  CFrontendInfo info;
  // Counting starts at this mark, so queries sent while the fixture was set up do not matter.
  Mark();
  ASSERT_EQ(0, info.Init(PARAMEDIT_CLOCK, Path(":CGR1"), 0, conditions));
  EXPECT_EQ(0, CountInLog(":TYPE?")) << LogSinceMark();
  EXPECT_EQ(0, CountInLog(":SPEC?")) << LogSinceMark();
  EXPECT_EQ(0u, info.IsEmpty());
  // With no type asked for, the period is still that of a new record, although IsEmpty has been
  // cleared.
  EXPECT_EQ(1.5e-9, info.GetMinPeriod());
}

TEST_F(FrontendInfoTest, ResetReturnsTheCarriedFlagsToTheirConstructionValues) {
  ConditionList conditions;
  CFrontendInfo info;
  info.SetBasedOnFrontendType(1, 2, "FE_R2314A", 0);  // clears SupportsDiffTermWithSingleEnded
  info.SetBasedOnFrontendType(1, 2, "FE_S2349A", 0);  // sets SupportsThresholdWithDiffInput
  // FE_R2314A set this flag and FE_S2349A, which does not set it on a new record, left it
  // standing. This makes sure there is something carried over for Init to reset.
  ASSERT_EQ(1u, info.SupportsAmplOffsCorrFactor());
  ASSERT_EQ(0, info.Init(PARAMEDIT_CONNECTOR, Path(":CGR1:MOD3:CONN2"), 0, conditions));
  EXPECT_EQ(0u, info.SupportsAmplOffsCorrFactor());
  // Resetting does not mean clearing: this flag is 1 in a new record, so it must come back to 1
  // after FE_R2314A took it away.
  EXPECT_EQ(1u, info.SupportsDiffTermWithSingleEnded());
  EXPECT_EQ(0u, info.SupportsThresholdWithDiffInput());
  EXPECT_EQ(0u, info.IsModuleType("\"S2349A\""));
}

TEST_F(FrontendInfoTest, DataPortTakesItsConnectedTerminalsAndTerminalsReportTheirFrontEnd) {
  ConditionList conditions;
  ASSERT_EQ(0, CPortInfo::AppendPort("PDAT", "INPUT_PORT", CONN_ELECTRICAL, 3, "Data", conditions));
  ChanList first, second;
  // Both lists name connectors of module 2, the generator module, so both terminals lead to an
  // R2316A front end.
  first.Append(1, 2, 1, nullptr);
  second.Append(1, 2, 2, nullptr);
  // Terminals 1 and 2 of the port are connected; the third is left open for the checks further
  // down.
  ASSERT_EQ(0, CPortInfo::ConnectConns("PDAT", 1, 1, first, conditions));
  ASSERT_EQ(0, CPortInfo::ConnectConns("PDAT", 1, 2, second, conditions));

  CFrontendInfo terminal;
  ASSERT_EQ(0, terminal.Init(PARAMEDIT_DATA_TERM, Path(":SGEN:PDAT1:TERM1"), 0, conditions))
      << (conditions.length() ? conditions[0].message.c_str() : "");
  EXPECT_STREQ("Data Teminal INPUT_PORT", terminal.GetPageLabel().c_str());
  EXPECT_EQ(1u, terminal.IsGen());
  EXPECT_EQ(1u, terminal.IsBigMem());
  EXPECT_EQ(0x7FE1u, terminal.GetPredefinedLevels());
  // Asked directly, the same connector reports kSpeciesNeither; through the terminal the value
  // given to AppendPort counts.
  EXPECT_EQ(CONN_ELECTRICAL, terminal.GetSpecies());  // the port's species

  CFrontendInfo unconnected;
  // The mark is set after the connected terminal's Init, whose module queries would otherwise be
  // counted here.
  Mark();
  ASSERT_EQ(0, unconnected.Init(PARAMEDIT_DATA_TERM, Path(":SGEN:PDAT1:TERM3"), 0, conditions));
  EXPECT_STREQ("Data Teminal INPUT_PORT", unconnected.GetPageLabel().c_str());
  EXPECT_EQ(0, CountInLog(":MOD")) << LogSinceMark();  // no connector, module or front-end step
  EXPECT_EQ(0u, unconnected.IsGen());

  CFrontendInfo port;
  ASSERT_EQ(0, port.Init(PARAMEDIT_DATA_PORT, Path(":SGEN:PDAT1"), 0, conditions));
  EXPECT_STREQ("Data Port", port.GetPageLabel().c_str());
  EXPECT_EQ(1u, port.IsGen());
  EXPECT_EQ(1u, port.IsBigMem());
  EXPECT_EQ(0u, port.IsEmpty());  // the unconnected third terminal adds nothing
  // Both connected terminals have the same front end, so the port shows its period and levels
  // unchanged.
  EXPECT_EQ(3.7453183520599253e-10, port.GetMinPeriod());
  EXPECT_EQ(0x7FE1u, port.GetPredefinedLevels());
  EXPECT_EQ(CONN_ELECTRICAL, port.GetSpecies());
}

TEST_F(FrontendInfoTest, PortWithoutConnectedTerminalsHasPeriodZeroAndEveryLevel) {
  ConditionList conditions;
  ASSERT_EQ(0, CPortInfo::AppendPort("PDAT", "INPUT_PORT", CONN_ELECTRICAL, 2, "Data", conditions));
  CFrontendInfo port;
  ASSERT_EQ(0, port.Init(PARAMEDIT_DATA_PORT, Path(":SGEN:PDAT1"), 0, conditions));
  // With no terminal to supply limits the period is 0, not the 1.5e-9 of a new record, and the
  // level mask has every bit set. Init still returns 0: an unconnected port is no error.
  EXPECT_EQ(0.0, port.GetMinPeriod());
  EXPECT_EQ(~LevelType{0}, port.GetPredefinedLevels());
}

TEST_F(FrontendInfoTest, AFailedTypeQueryIsReturned) {
  ConditionList conditions;
  CFrontendInfo info;
  // The demonstration system has no module 9, so the type query fails. Only a result other than 0
  // is required, not a particular code.
  EXPECT_NE(0, info.Init(PARAMEDIT_CONNECTOR, Path(":CGR1:MOD9:CONN1"), 0, conditions));
}

TEST_F(FrontendInfoTest, ConnectorDetailsSlowDownOnlyTheS2342AAndS2340AFamilies) {
  // The demo's details "(R2316A,,GENERATOR)" hold no number after the comma: it reads as 0.
  struct Case {
    const char* type;
    unsigned long module;
    // How often the connector's details may be asked for: once for the two families that depend on
    // them, not at all for the others.
    int detailQueries;
    double period;
  };
  // The first two rows read 0 from the details and get the slower 1.446e-10. The third is the same
  // type on module 9, where no details arrive, and keeps 7.5e-11. The last two have that same fast
  // period without asking.
  const Case cases[] = {
      {"FE_S2342A", 2, 1, 1.44644303585893e-10},
      {"FE_S2340A_LUMI", 2, 1, 1.44644303585893e-10},
      {"FE_S2342A", 9, 1, 7.500075000750008e-11},  // the query fails: the fast period stays
      {"FE_S2346A", 2, 0, 7.500075000750008e-11},
      {"FE_S2349A_LUMI", 2, 0, 7.500075000750008e-11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // Set anew for each case, or the queries of the cases before would be added: the second would
    // count 2 instead of 1.
    Mark();
    CFrontendInfo info;
    info.SetBasedOnFrontendType(1, c.module, c.type, 0);
    EXPECT_EQ(c.detailQueries, CountInLog(":CONN1:CINF? SHOR")) << LogSinceMark();
    EXPECT_EQ(c.period, info.GetMinPeriod());
  }
}

}  // namespace
