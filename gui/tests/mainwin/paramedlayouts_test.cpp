// paramedlayouts_test.cpp - which layout every front end gets as connector, terminal and port,
// and the option test on connector details answers
#include <string>

#include "basetypes/conditionlist.h"
#include "guiserver.h"
#include "mainwin/paramedwin.h"

namespace {

class ParamEdLayoutTest : public GuiServerTest {
protected:
  // A record as Init leaves it for a resource of one front end (the clock group's reset, then the
  // front end's row), or of a port whose terminals have the front ends in turn.
  static CFrontendInfo Record(std::initializer_list<const char*> frontends) {
    CFrontendInfo record;
    ConditionList conditions;
    EXPECT_EQ(0, record.Init(PARAMEDIT_CLOCK, Cmd(":CGR1"), 0, conditions));
    for (const char* frontend : frontends) record.SetBasedOnFrontendType(1, 2, frontend, 0);
    return record;
  }
  static std::string Layout(const CFrontendInfo& record, ParameditResType type) {
    Dstring name;
    ConditionList conditions;
    EXPECT_EQ(0, ParameditParamEdWin::GetResNameFromType(&record, type, Cmd(":CGR1:MOD2:CONN1"), name, conditions));
    return name.c_str();
  }
};

TEST_F(ParamEdLayoutTest, EveryFrontEndGetsItsConnectorTerminalAndPortLayout) {
  const struct {
    const char* frontend;
    const char* connector;
    const char* port;
  } rows[] = {
      {"", "ParamEd_CONNECTOR_EMPTY", "ParamEd_GenPort"},
      {"R2390A", "ParamEd_Analyzer4", "ParamEd_Analyzer4"},
      {"R2393A", "ParamEd_Generator2", "ParamEd_Generator2"},
      {"R2329A", "ParamEd_Generator4", "ParamEd_Generator4"},
      {"R2316A", "ParamEd_Generator5", "ParamEd_Generator5"},
      {"R2312A", "ParamEd_Generator5", "ParamEd_Generator5"},
      {"R2316B", "ParamEd_Generator_R2316B", "ParamEd_Generator_R2316B"},
      {"FE_R2385A", "ParamEd_Generator_FE_R2385A", "ParamEd_Generator_FE_R2385A"},
      {"R2319A", "ParamEd_Analyzer3", "ParamEd_Analyzer3"},
      {"R2310A", "ParamEd_Analyzer3", "ParamEd_Analyzer3"},
      {"R2310B", "ParamEd_Analyzer3", "ParamEd_Analyzer3"},
      {"FE_R2317", "ParamEd_Analyzer3", "ParamEd_Analyzer3"},
      {"FE_R2317B", "ParamEd_Analyzer3", "ParamEd_Analyzer3"},
      {"FE_R2388A", "ParamEd_Analyzer7", "ParamEd_Analyzer4"},
      {"R2319B", "ParamEd_Analyzer7", "ParamEd_Analyzer7"},
      {"R2312B", "NONE", "ParamEd_GenPort"},
      {"FE_R2311A", "ParamEd_Generator7", "ParamEd_Generator7"},
      {"FE_R2314A", "ParamEd_Analyzer6", "ParamEd_Analyzer6"},
      {"FE_S2346A", "ParamEd_Generator_S2346A", "ParamEd_Generator_S2346A"},
      {"FE_S2346A_LUMI", "ParamEd_Generator_S2346A", "ParamEd_Generator_S2346A"},
      {"FE_S2342A", "ParamEd_Generator_S2346A", "ParamEd_Generator_S2346A"},
      {"FE_S2342A_LUMI", "ParamEd_Generator_S2346A", "ParamEd_Generator_S2346A"},
      {"FE_S2349A", "ParamEd_Analyzer_S2349A", "ParamEd_Analyzer_S2349A"},
      {"FE_S2349A_LUMI", "ParamEd_Analyzer_S2349A", "ParamEd_Analyzer_S2349A"},
      {"FE_S2340A", "ParamEd_Analyzer_S2349A", "ParamEd_Analyzer_S2349A"},
      {"FE_S2340A_LUMI", "ParamEd_Analyzer_S2349A", "ParamEd_Analyzer_S2349A"},
      {"FE_R2313", "ParamEd_Generator4", "ParamEd_GenPort"},
      {"FE_R2313B", "ParamEd_Generator4", "ParamEd_GenPort"},
      {"FE_S2313A", "ParamEd_CONV_S2313A", "ParamEd_GenPort"},
      {"FE_R2338A", "ParamEd_Generator8", "ParamEd_Generator8"},
      {"FE_R2336A", "ParamEd_Analyzer5", "ParamEd_Analyzer5"},
      {"R23IO_recv", "ParamEd_R23IO_recv", "ParamEd_R23IO_recv"},
      {"R23IO_stim", "ParamEd_R23IO_stim", "ParamEd_R23IO_stim"},
      {"NO_SUCH_FE", "ParamEd_Analyzer2", "ParamEd_GenPort"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.frontend);
    const CFrontendInfo record = Record({row.frontend});
    EXPECT_EQ(row.connector, Layout(record, PARAMEDIT_CONNECTOR));
    EXPECT_EQ(row.connector, Layout(record, PARAMEDIT_DATA_TERM));
    EXPECT_EQ(row.connector, Layout(record, PARAMEDIT_PULSE_TERM));
    EXPECT_EQ(row.port, Layout(record, PARAMEDIT_DATA_PORT));
    EXPECT_EQ(row.port, Layout(record, PARAMEDIT_PULSE_PORT));
  }
}

TEST_F(ParamEdLayoutTest, ModulesAndMixedPortsAndTypesWithoutLayout) {
  const CFrontendInfo none;
  EXPECT_EQ("ParamEd_MUX_R2313A", Layout(none, PARAMEDIT_MUX));
  EXPECT_EQ("ParamEd_DeMUX_R2317A", Layout(none, PARAMEDIT_DEMUX));
  EXPECT_EQ("NONE", Layout(none, PARAMEDIT_NONE));
  // The clock group's first module names the layout.
  Dstring name;
  ConditionList conditions;
  ASSERT_EQ(0, ParameditParamEdWin::GetResNameFromType(&none, PARAMEDIT_CLOCK, Cmd(":CGR1"), name, conditions));
  EXPECT_STREQ("ParamEd_CENTRAL_R2350B", name.c_str());
  EXPECT_NE(0, ParameditParamEdWin::GetResNameFromType(&none, PARAMEDIT_CLOCK, Cmd(":CGR7"), name, conditions));
  // Differential everywhere but the analogue output on one terminal only: no generator row fits.
  EXPECT_EQ("ParamEd_GenPort", Layout(Record({"R2329A", "R2393A"}), PARAMEDIT_DATA_PORT));
  // Two generators of the same capabilities keep their row.
  EXPECT_EQ("ParamEd_Generator5", Layout(Record({"R2316A", "R2312A"}), PARAMEDIT_DATA_PORT));
}

TEST(ParamEdModuleOption, ConnectorDetailsAnswers) {
  const struct {
    const char* model;
    const char* option;
    const char* answer;
    unsigned has;
  } cases[] = {
      {"R2388A", "002", "(R2388A#001#002,5000)", 1}, {"R2388A", "001", "(R2388A#001#002,5000)", 1},
      {"R2388A", "003", "(R2388A#001#002,5000)", 0}, {"R2388A", "", "(R2388A#001#002,5000)", 0},
      {"R2388A", "002", "(R2388A#002)", 1},          {"R2388A", "", "(R2388A,5000)", 1},
      {"R2388A", "001", "(R2388A,5000)", 0},         {"R2388A", "", "(R2385A,5000)", 1},
      {"R2388A", "002", "(R2385A#002,1)", 0},        {"R2388A", "", "(R2385A#002,1)", 0},
      {"R2388A", "00", "(R2388A#002,1)", 0},         {"R2388A", "002", "(R2388A#002", 0},
      {"R2388A", "", "(R2388A", 0},                  {"R2388A", "", "", 0},
      {"R2388", "002", "(R2388A#002)", 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.has, ParameditParamEdWin::ModuleHasOption(c.model, c.option, c.answer))
        << c.model << " " << c.option << " " << c.answer;
}

}  // namespace
