// discovery_test.cpp - module discovery, the clock-group model and the connector handler's locks
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "../commandtexts.h"
#include "../frameworkfixture.h"
#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "basetypes/dstringlist.h"
#include "clockgrpinfoitem.h"
#include "conditiontokens.h"
#include "hwengine/firmwareinterface/firmwareinterface.h"
#include "hwengine/transactions/transactionengine.h"
#include "kess_language.h"
#include "registry/scopedregistryroot.h"
#include "rigmodel/kesscommandcontext.h"
#include "rigmodel/kessconfiguration.h"
#include "rigmodel/kessfw.h"
#include "rigmodel/transactionitem.h"

namespace {

using Strings = std::vector<std::string>;

constexpr const char* kTreeHandle = "_K";

// The test application with the instrument's command tree under "_K".
class KessTreeApplication : public TestApplication {
public:
  using TestApplication::TestApplication;
  ExState BuildKessTree(ConditionList& conditions) {
    ExState state = GetParser()->RegisterApplicationHandle(0, kTreeHandle, this, 0, conditions);
    state = std::max(state, GetParser()->SetRefNode(":_K", conditions));
    return std::max(state, MakeDbgen2ParseTree(kess_language, conditions));
  }
};

const char* const kInstruments =
    "INSTRUMENT CK1 = R2357A { CONNECT offline { } }\n"
    "INSTRUMENT CK2 = R2357A { CONNECT offline { } }\n"
    "INSTRUMENT GEN1 = R2318A { CONNECT offline { FRONTENDS_offline = { R2316A, R2316A } } }\n"
    "INSTRUMENT TG = S2346A { CONNECT offline { FRONTENDS_offline = { FE_S2346A } } }\n"
    "INSTRUMENT TA = S2349A { CONNECT offline { FRONTENDS_offline = { FE_S2349A } } }\n"
    "INSTRUMENT BARE = R2318A { CONNECT offline { } }\n"
    "INSTRUMENT MUX = R2313A { CONNECT offline { } }\n"
    "INSTRUMENT DM = R2317A { CONNECT offline { } }\n"
    "INSTRUMENT CB = R2353A { CONNECT offline { } }\n";

// Eight generator modules G1 to G8 and eight analyzer modules A1 to A8 of two front ends each:
// the sixteen front ends a multiplexer or demultiplexer module needs.
std::string SixteenFrontEndModules() {
  std::string modules;
  for (int i = 1; i <= 8; ++i) {
    const std::string n = std::to_string(i);
    for (const char* kind : {"G", "A"}) {
      modules += std::string("INSTRUMENT ") + kind + n + " = R2318A { CONNECT offline { ";
      modules += std::string("FRONTENDS_offline = { ") + (*kind == 'G' ? "R2316A, R2316A" : "R2319A, R2319A");
      modules += " } } }\n";
    }
  }
  return modules;
}

// A system of the description allocated and connected in one session, the configuration in
// a command context of that session, and the instrument's command tree for its texts.
class DiscoveryTest : public ::testing::Test {
protected:
  DiscoveryTest() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vyrdisc-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "no temporary directory";
    directory = pattern;
  }
  ~DiscoveryTest() override {
    KessAdmTransActionHdlg::SetCurrent(nullptr);
    ParserClass::ThreadIsTerminating();
    firmware.CloseSession(session);
    std::error_code ignored;
    std::filesystem::remove_all(directory, ignored);
  }

  bool Start(const char* components) {
    std::ofstream(directory + "/vyrsys.txt") << "SYSTEM S { COMPONENTS { " << components
                                             << " } }\n";
    std::ofstream(directory + "/vyrits.txt") << kInstruments << SixteenFrontEndModules();
    ExState state = firmware.OpenSession(session, "discovery test");
    state = std::max(state, firmware.BeginAdminTransaction(session));
    state = std::max(state, firmware.ReadSystemConfiguration((directory + "/").c_str(), session));
    state = std::max(state, firmware.AllocateSystemDynamic("S", session));
    state = std::max(state, firmware.EndAdminTransaction(session));
    state = std::max(state, firmware.ConnectSystem("S", session));
    firmware.GetConditionList(conditions, session);
    KessAdmTransActionHdlg::InitContext(&context, &scheme, &configuration, nullptr, &firmware,
                                        session, "S", nullptr, nullptr, nullptr, nullptr);
    KessAdmTransActionHdlg::SetParser(&parser);
    state = std::max(state, app.BuildKessTree(conditions));
    if (state >= 2) ADD_FAILURE() << "not started: " << testing::PrintToString(Tokens(conditions));
    return state < 2;
  }

  bool HasSignal(const char* name) {
    DstringList signals;
    firmware.BeginTransaction(session);
    firmware.ListSignals(signals, session);
    firmware.EndTransaction(VcRcKeepRecord, session);
    for (unsigned long i = 0; i < signals.length(); ++i)
      if (signals[i] == name) return true;
    return false;
  }

  // The command texts the firmware holds for the property, read back through a change of it.
  std::string TextsOf(const char* property, const char* signal, const DataParcel& value) {
    firmware.BeginTransaction(session);
    firmware.SetProperty(property, signal, value, session);
    firmware.EndTransaction(VcRcNewRecord, session);
    Dstring texts;
    firmware.BeginTransaction(session);
    firmware.GetSCPIstringsVC(texts, session);
    firmware.EndTransaction(VcRcKeepRecord, session);
    return texts.c_str();
  }

  Strings Pins(unsigned group, unsigned module) {
    Strings pins;
    for (unsigned c = 0; c < configuration.GetConnectorCount(group, module); ++c)
      pins.push_back(configuration.GetConnectorName(group, module, c)->c_str());
    return pins;
  }

  registry::ScopedRegistryRoot registryRoot;
  std::string directory;
  FirmwareInterface firmware;
  unsigned short session = 0;
  ParserClass parser;
  KessTreeApplication app{&parser};
  KessCommandContext context;
  RecordingScheme scheme;
  KessConfiguration configuration;
  ConditionList conditions;
};

DstringList TextList(std::initializer_list<const char*> texts) {
  DstringList list;
  for (const char* text : texts) list.append(text);
  return list;
}

TEST_F(DiscoveryTest, ClockModulesBeginGroupsAndAuxiliaryPinsFollowTheirConnector) {
  ASSERT_TRUE(Start("CK1 GEN1 TG CK2 TA BARE"));
  // The connector types that module drivers report; offline front ends leave them 0.
  firmware.BeginTransaction(session);
  for (const char* pin : {"GEN1:GENERATOR1 Q", "GEN1:GENERATOR2 Q"})
    firmware.SetProperty("CONNTYPE", pin, One(2ul), session);
  firmware.SetProperty("CONNTYPE", "TA:ANALYZER1 IN", One(1ul), session);
  ASSERT_EQ(firmware.EndTransaction(VcRcNewRecord, session), 0);
  ASSERT_EQ(configuration.DiscoverModules(kTreeHandle, &parser, conditions), 0)
      << testing::PrintToString(Tokens(conditions));
  ASSERT_EQ(configuration.GetEntryCount(), 2u);
  EXPECT_EQ(configuration.GetEntryData(0), 3u);
  EXPECT_EQ(configuration.GetEntryData(1), 3u);
  EXPECT_EQ(configuration.GetModuleName(0, 2), Dstring("TG"));
  EXPECT_EQ(configuration.GetModuleTypeText(1, 0), Dstring("R2357A"));
  EXPECT_EQ(configuration.GetModuleName(1, 2), Dstring("BARE"));
  EXPECT_EQ(configuration.GetConnectorCount(0, 0), 0u) << "a clock module has no connectors";
  EXPECT_EQ(Pins(0, 1), (Strings{"GEN1:GENERATOR1 Q", "GEN1:GENERATOR2 Q"}));
  EXPECT_EQ(Pins(0, 2), Strings{"TG:GENERATOR1 Q"});
  EXPECT_EQ(Pins(1, 1), Strings{"TA:ANALYZER1 IN"});
  EXPECT_EQ(configuration.GetSignalCount(1), 8u);
  EXPECT_EQ(configuration.GetEntryString(1, 0), Dstring("CK2:MCLK"));
  EXPECT_EQ(configuration.GetEntryString(0, 7), Dstring("CK1:CAL IN"));
  for (const char* signal : {"0102001", "0102002", "0103001", "0103001.CLKOUT", "0202001",
                             "0202001.AUXOUT", "0101999", "0101992", "0201999", "0203001"})
    EXPECT_TRUE(HasSignal(signal)) << signal;
  EXPECT_FALSE(HasSignal("0102003"));
  EXPECT_EQ(context.clockSignal, Dstring("CK1:MCLK"));

  // The texts registered with a property are its commands: the connector command of op 25 on
  // a pin and on its clock output, the system command of op 28 on a clock-group signal.
  const DataParcel level = One(1.0);
  EXPECT_EQ(TextsOf("HIL", "0102001", level), ":CGR1:MOD2:CONN1:VOLT:HIGH");
  EXPECT_EQ(TextsOf("HIL", "0103001.CLKOUT", level), ":CGR1:MOD3:CONN1:CLOC:VOLT:HIGH");
  // The period is one for the whole system: both clock groups' texts come back, with those of
  // the frequency that the period handler derives from it, those of the group multiplexer that
  // the multiplexer check of each R2316A and R2319A front end moves into its frequency range,
  // those of the delay that the pulse form of each generator pin re-derives, and of the
  // analyzer inputs' delays, whose sweep follows the period.
  EXPECT_EQ(SortedCommandTexts(TextsOf("PERIOD", "0201999", One(2e-8))),
            (Strings{":CGR1:MOD2:CONN1:MUX", ":CGR1:MOD2:CONN1:PULS:DEL",
                     ":CGR1:MOD2:CONN2:MUX", ":CGR1:MOD2:CONN2:PULS:DEL",
                     ":CGR2:MOD2:CONN1:INP:DEL:ACT", ":CGR2:MOD3:CONN1:MUX",
                     ":CGR2:MOD3:CONN1:PULS:DEL", ":CGR2:MOD3:CONN2:INP:DEL",
                     ":CGR2:MOD3:CONN2:INP:DEL:ACT", ":CGR2:MOD3:CONN2:MUX", ":SGEN:GLOB:FREQ",
                     ":SGEN:GLOB:FREQ", ":SGEN:GLOB:PER", ":SGEN:GLOB:PER"}));
  EXPECT_EQ(configuration.HasGenerator(), 1);
  EXPECT_EQ(configuration.HasAnalyzer(), 1);
}

struct ModuleSignals {
  const char* components;
  const char* mux;
  const char* demux;
};

void PrintTo(const ModuleSignals& c, std::ostream* out) { *out << c.components; }

class ModuleSignalTest : public DiscoveryTest,
                         public ::testing::WithParamInterface<ModuleSignals> {};

// The first connector of the multiplexer and of the demultiplexer module names the signal
// that carries the module's own settings; without such a module the name stays empty.
TEST_P(ModuleSignalTest, AreTheFirstConnectorsOfTheirModules) {
  const ModuleSignals& c = GetParam();
  ASSERT_TRUE(Start(c.components));
  ASSERT_EQ(configuration.DiscoverModules(kTreeHandle, &parser, conditions), 0)
      << testing::PrintToString(Tokens(conditions));
  EXPECT_EQ(configuration.GetMuxSignal(), Dstring(c.mux));
  EXPECT_EQ(configuration.GetDemuxSignal(), Dstring(c.demux));
}

INSTANTIATE_TEST_SUITE_P(
    MultiplexerAndDemultiplexer, ModuleSignalTest,
    ::testing::Values(ModuleSignals{"CB MUX G1 G2 G3 G4 G5 G6 G7 G8", "0102001", ""},
                      ModuleSignals{"CB A1 A2 A3 A4 A5 A6 A7 A8 DM", "", "0110001"},
                      ModuleSignals{"CK1 GEN1 TA", "", ""}));

TEST_F(DiscoveryTest, AnAuxiliaryPinBeforeTheFirstConnectorBelongsToConnectorZero) {
  ASSERT_TRUE(Start("CK1 TG"));
  ASSERT_EQ(configuration.AddClockGroup(1, "CK1", "R2357A", TextList({"MCLK"}), kTreeHandle,
                                        &parser, conditions),
            0);
  EXPECT_EQ(configuration.AddModuleConnectors(kTreeHandle, &parser, 1, 2, "TG", "S2346A", "S2346A",
                                              TextList({"GENERATOR1 .CLKOUT", "GENERATOR1 ~Q",
                                                    "GENERATOR1 Q"}),
                                              conditions),
            0)
      << testing::PrintToString(Tokens(conditions));
  EXPECT_TRUE(HasSignal("0102000.CLKOUT"));
  EXPECT_TRUE(HasSignal("0102001"));
  EXPECT_EQ(Pins(0, 0), Strings{"TG:GENERATOR1 Q"});
}

TEST_F(DiscoveryTest, AClockModuleWithFewerPinsGetsOnlyTheSignalsItHas) {
  ASSERT_TRUE(Start("CK1 GEN1"));
  ASSERT_EQ(configuration.AddClockGroup(1, "CK1", "R2357A", TextList({"MCLK", "HRLS"}), kTreeHandle,
                                        &parser, conditions),
            0);
  EXPECT_EQ(configuration.GetSignalCount(0), 8u);
  EXPECT_EQ(configuration.GetEntryString(0, 1), Dstring("CK1:HRLS"));
  EXPECT_EQ(configuration.GetEntryString(0, 7), Dstring(""));
  EXPECT_TRUE(HasSignal("0101998"));
  EXPECT_FALSE(HasSignal("0101997"));
}

TEST(ModuleInformation, AListTooShortForItsFieldIsAWrongAnswer) {
  DstringList info = TextList({"GEN1", "R2318A", "offline", "", "0", "7"});
  ConditionList conditions;
  Dstring field;
  EXPECT_EQ(InfoField(info, 5, field, conditions), 0);
  EXPECT_EQ(field, Dstring("7"));
  for (unsigned long index : {6ul, 7ul, 9ul}) {
    EXPECT_EQ(InfoField(info, index, field, conditions), 2) << index;
  }
  EXPECT_EQ(Tokens(conditions), (Strings(3, "KESS_CFG_WRONG_RESPONSE_FROM_THE_FW")));
}

TEST(ConnectorClassification, PinNamesGiveConnectorsAuxiliariesAndNothing) {
  const struct {
    const char* pin;
    int kind;
    const char* suffix;
  } cases[] = {
      {"GENERATOR1 Q", 1, ""},        {"GENERATOR1 ~Q", 0, ""},
      {"ANALYZER2 IN", 1, ""},        {"ANALYZER1 IN1", 1, ""},
      {"ANALYZER1 ~IN", 0, ""},       {"GENERATOR1 .CLKOUT", 2, ".CLKOUT"},
      {"ANALYZER1 .AUXOUT", 2, ".AUXOUT"}, {"X .AUXIN", 2, ".AUXIN"},
      {"CLOCK IN", 0, ""},            {"MOD EXT IN", 0, ""},
      {"MOD CAL IN", 0, ""},          {"MOD AUX IN", 0, ""},
      {"MCLK", 0, ""},                {"INSTRUCTION BUS", 0, ""},
  };
  for (const auto& c : cases) {
    Dstring suffix("stale");
    EXPECT_EQ(KessConfiguration::ClassifyAuxConnector(c.pin, suffix), c.kind) << c.pin;
    EXPECT_EQ(suffix, Dstring(c.suffix)) << c.pin;
  }
}

// The cable and zero adjustments of a connector whose front end is in a use case are locked
// while the port architecture has a use case.
TEST_F(DiscoveryTest, AdjustmentsAreLockedByTheUseCase) {
  ASSERT_TRUE(Start("CK1 GEN1"));
  ASSERT_EQ(configuration.DiscoverModules(kTreeHandle, &parser, conditions), 0);
  firmware.BeginTransaction(session);
  firmware.SetProperty("R2316A_USE_CASE", "0102001", One(1ul), session);
  ASSERT_EQ(firmware.EndTransaction(VcRcNewRecord, session), 0);

  KessFw connectors;
  DataParcel input;
  for (unsigned long n : {1ul, 2ul, 1ul}) input.append(DataItem(n));
  input.insert(DataItem(Dstring(kTreeHandle)), 0);
  const auto execute = [&](int sub, float value) {
    TransActionItem item(25, sub, input, One(value), &connectors);
    firmware.BeginTransaction(session);
    const ExState state = connectors.ExecuteItem(&item, conditions);
    firmware.AbortTransaction(session);
    return state;
  };
  EXPECT_EQ(execute(54, 1e-9f), 0) << "no use case: the cable delay is written"
                                   << testing::PrintToString(Tokens(conditions));
  scheme.SetMuxMode(1);
  EXPECT_EQ(execute(54, 1e-9f), 2);
  EXPECT_EQ(execute(55, 1e-9f), 2);
  ASSERT_EQ(conditions.length(), 2u);
  EXPECT_NE(std::string(conditions[0].message.c_str()).find("cable adjustments"),
            std::string::npos);
  EXPECT_NE(std::string(conditions[1].message.c_str()).find("zero adjustments"),
            std::string::npos);
  EXPECT_EQ(Tokens(conditions), (Strings(2, "FWFW_LOCKED_PROPERTY")));
}

}  // namespace

namespace {

// A set command of the connector handler queues its item and raises the requests of its row.
TEST_F(DiscoveryTest, ConnectorSetsRaiseTheRequestsOfTheirRows) {
  ASSERT_TRUE(Start("CK1 GEN1"));
  ASSERT_EQ(configuration.DiscoverModules(kTreeHandle, &parser, conditions), 0);
  firmware.BeginTransaction(session);
  firmware.SetProperty("STOP_START_DEL_CHANGE", "0102001", One(1ul), session);
  ASSERT_EQ(firmware.EndTransaction(VcRcNewRecord, session), 0);
  DataParcel input;
  input.append(DataItem(Dstring(kTreeHandle)));
  for (unsigned long n : {1ul, 2ul, 1ul}) input.append(DataItem(n));

  const struct {
    int sub;
    int pause;
    int sequenceChanged;
    unsigned restrictions;
  } cases[] = {
      {35, 2, 1, 1u},   // :OUTPut:CAConfigurat: pause, sequence, refused while running
      {140, 0, 0, 0u},  // its attribute: nothing
      // :PULSe:DELay: pause because the pin's stop/start flag is set, refused while halted
      // because its while-halted flag is not
      {0, 2, 0, 2u},
      {14, 0, 0, 0u},   // :VOLTage:HIGH: nothing
  };
  KessFw connectors;
  for (const auto& c : cases) {
    ASSERT_EQ(connectors.Begin(conditions), 0);
    DataParcel value = One(1ul);
    EXPECT_LT(connectors.SetCommand(25, c.sub, input, value, conditions), 2) << c.sub;
    EXPECT_EQ(KessAdmTransActionHdlg::QueuedItemCount(), 1u) << c.sub;
    EXPECT_EQ(context.firmwareTransaction, 1) << c.sub;
    EXPECT_EQ(context.pause, c.pause) << c.sub;
    EXPECT_EQ(context.sequenceChanged, c.sequenceChanged) << c.sub;
    EXPECT_EQ(context.restrictions, c.restrictions) << c.sub;
    ConditionList aborted;  // no firmware transaction was begun for the items
    connectors.Abort(aborted);
    context.sequenceChanged = 0;
  }
  EXPECT_EQ(Tokens(conditions), Strings{});
}

}  // namespace

namespace {

// Unknown set sub codes are queued and refused when they execute, unknown query sub codes
// answer nothing.
TEST_F(DiscoveryTest, ConfigurationSubCodesOutsideItsCommands) {
  ASSERT_TRUE(Start("CK1 GEN1"));
  ASSERT_EQ(configuration.DiscoverModules(kTreeHandle, &parser, conditions), 0);
  DataParcel input;
  input.append(DataItem(Dstring(kTreeHandle)));
  ASSERT_EQ(configuration.Begin(conditions), 0);
  ConditionList aborted;
  for (int sub : {0, 6, 7, 47, 77, 85, 91}) {
    DataParcel value = One(1ul);
    EXPECT_EQ(configuration.SetCommand(28, sub, input, value, conditions), 0) << sub;
    TransActionItem item(28, sub, input, value, &configuration);
    ConditionList refused;
    EXPECT_EQ(configuration.ExecuteItem(&item, refused), 2) << sub;
    EXPECT_EQ(configuration.CheckItem(&item, refused), 2) << sub;
    EXPECT_EQ(Tokens(refused), Strings(2, "KESS_CFG_INVALID_FUNCTION_SUBCODE")) << sub;
  }
  configuration.Abort(aborted);
  for (int sub : {0, 97, 133}) {
    DataParcel side;
    DataParcel output;
    ConditionList refused;
    EXPECT_EQ(configuration.QueryCommand(28, sub, input, side, output, refused), 2) << sub;
    EXPECT_EQ(output.length(), 0u) << sub;
    EXPECT_EQ(Tokens(refused), Strings{"KESS_CFG_INVALID_FUNCTION_SUBCODE"}) << sub;
  }
  EXPECT_EQ(Tokens(conditions), Strings{});
}

}  // namespace
