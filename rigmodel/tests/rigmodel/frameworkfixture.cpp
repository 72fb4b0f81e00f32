// frameworkfixture.cpp - the test application and its system
#include "frameworkfixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "basetypes/dstringlist.h"
#include "conditiontokens.h"
#include "hwengine/objectmodel/property.h"
#include "hwengine/transactions/transactionengine.h"
#include "modulebus/module_bus.h"

namespace {

constexpr const char* kHandle = "_T";

}  // namespace

ExState TestApplication::Leaf(const char* parent, const char* keyword, const char* path,
                              int opCode, int subCode, ParserClass::DataType type, bool query,
                              ConditionList& conditions) {
  ParserClass& p = *GetParser();
  ExState state = p.SetRefNode(parent, conditions);
  state = std::max(state, p.AddNode(keyword, 0, 0, conditions));
  state = std::max(state, p.SetRefNode(path, conditions));
  state = std::max(state, p.SetFunction(ParserClass::COMMAND_FUNCTION, this, opCode, subCode, 0,
                                        conditions));
  if (type != 0)
    state = std::max(state, p.AddInputFormat(ParserClass::COMMAND_PARAMETER,
                                             ParserClass::IN_DECIMAL, nullptr, type, conditions));
  if (query) {
    state = std::max(state, p.SetFunction(ParserClass::QUERY_FUNCTION, this, opCode, subCode, 0,
                                          conditions));
    state = std::max(state, p.AddOutputFormat(ParserClass::QUERY_PARAMETER, ParserClass::OUT_NR3,
                                              nullptr, conditions));
  }
  return state;
}

ExState TestApplication::BuildTree(ConditionList& conditions) {
  ParserClass& p = *GetParser();
  const auto none = static_cast<ParserClass::DataType>(0);
  ExState state = p.RegisterApplicationHandle(0, kHandle, this, 0, conditions);
  state = std::max(state, p.SetRefNode(":_T", conditions));
  for (const char* keyword : {"CGRoup", "PDATa", "SYSTem", "INPut"})
    state = std::max(state, p.AddNode(keyword, 0, keyword[0] == 'C' || keyword[0] == 'P',
                                      conditions));
  // The same level under a data port and its terminals, as the port commands have it.
  state = std::max(state, Leaf(":_T:PDAT", "HIL", ":_T:PDAT:HIL", 1, kHighLevel,
                               ParserClass::DT_FLOAT, false, conditions));
  state = std::max(state, p.SetRefNode(":_T:PDAT", conditions));
  state = std::max(state, p.AddNode("TERMinal", 0, 1, conditions));
  state = std::max(state, Leaf(":_T:PDAT:TERM", "HIL", ":_T:PDAT:TERM:HIL", 3, kHighLevel,
                               ParserClass::DT_FLOAT, false, conditions));
  state = std::max(state, p.SetRefNode(":_T:CGR", conditions));
  state = std::max(state, p.AddNode("MODule", 0, 1, conditions));
  state = std::max(state, p.SetRefNode(":_T:CGR:MOD", conditions));
  state = std::max(state, p.AddNode("CONNector", 0, 1, conditions));
  const char* connector = ":_T:CGR:MOD:CONN";
  state = std::max(state, Leaf(connector, "HIL", ":_T:CGR:MOD:CONN:HIL", kTestOpCode,
                               kHighLevel, ParserClass::DT_FLOAT, true, conditions));
  state = std::max(state, Leaf(connector, "LOL", ":_T:CGR:MOD:CONN:LOL", kTestOpCode, kLowLevel,
                               ParserClass::DT_FLOAT, true, conditions));
  state = std::max(state, Leaf(":_T:SYST", "PERiod", ":_T:SYST:PER", kTestOpCode, kPeriod,
                               ParserClass::DT_DOUBLE, true, conditions));
  state = std::max(state, Leaf(":_T:INP", "FREQuency", ":_T:INP:FREQ", kConfigurationOpCode,
                               kInputFrequency, ParserClass::DT_DOUBLE, false, conditions));
  state = std::max(state, Leaf(":_T:INP", "PERiod", ":_T:INP:PER", kConfigurationOpCode,
                               kInputPeriod, ParserClass::DT_DOUBLE, false, conditions));
  struct Plain {
    const char* keyword;
    const char* path;
    int subCode;
    ParserClass::DataType type;
  };
  const Plain plain[] = {{"REFuse", ":_T:REF", kRefuse, none},
                         {"FAIL", ":_T:FAIL", kFail, none},
                         {"CONTinuous", ":_T:CONT", kContinuous, ParserClass::DT_UINT32},
                         {"RESTricted", ":_T:REST", kRestricted, none},
                         {"PAUSe", ":_T:PAUS", kPause, none},
                         {"DETect", ":_T:DET", kDetect, none},
                         {"MEASure", ":_T:MEAS", kMeasure, none},
                         {"SERious", ":_T:SER", kAfterFailure, none}};
  for (const Plain& command : plain)
    state = std::max(state, Leaf(":_T", command.keyword, command.path, kTestOpCode,
                                 command.subCode, command.type, false, conditions));
  return state;
}

int TestApplication::BeginTransaction(int) {
  setCount = 0;
  return 0;
}

int TestApplication::CompleteTransaction(int, const Dstring& handleName) {
  KessAdmTransActionHdlg::SetCurrent(&context);
  const int result = setCount > 0 && transaction.End(handleName, errors) != 0 ? 1 : 0;
  setCount = 0;
  return result;
}

void TestApplication::AbortTransaction(int) {
  KessAdmTransActionHdlg::SetCurrent(&context);
  ConditionList dropped;
  if (setCount > 0) transaction.Abort(dropped);
  setCount = 0;
}

int TestApplication::Set(int, int, int opcode, int subcode, int, DataParcel& suffixValues,
                         DataParcel& arguments) {
  KessAdmTransActionHdlg::SetCurrent(&context);
  if (setCount == 0 && transaction.Begin(errors) != 0) return 1;
  ++setCount;
  return handler.SetCommand(opcode, subcode, suffixValues, arguments, errors) != 0 ? 1 : 0;
}

int TestApplication::Query(int, int, int opcode, int subcode, int, DataParcel& suffixValues,
                           DataParcel& arguments, DataParcel& output) {
  KessAdmTransActionHdlg::SetCurrent(&context);
  return handler.QueryCommand(opcode, subcode, suffixValues, arguments, output, errors) != 0;
}

int TestApplication::CallVC(int, int, int, int, DataParcel&, Dstring& text) {
  KessAdmTransActionHdlg::SetCurrent(&context);
  return KessAdmTransActionHdlg::QuerySCPIstringsVC(text, errors) != 0 ? 1 : 0;
}

int TestApplication::CallRC(int, int, int, int, DataParcel&, Dstring& text) {
  KessAdmTransActionHdlg::SetCurrent(&context);
  return KessAdmTransActionHdlg::QuerySCPIstringsRC(text, errors) != 0 ? 1 : 0;
}

const char* const FrameworkFixture::kOfflineInstruments =
    "INSTRUMENT CLK1 = R2350B { CONNECT offline { } }\n"
    "INSTRUMENT GEN1 = R2318A { CONNECT offline { FRONTENDS_offline = { R2316A, R2316A } } }\n"
    "INSTRUMENT ANA1 = R2318A { CONNECT offline { FRONTENDS_offline = { R2319A, R2319A } } }\n";

FrameworkFixture::FrameworkFixture() {
  modulebus::Bus::Shared().Reset();
  std::string pattern = (std::filesystem::temp_directory_path() / "vyrframework-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "no temporary directory";
  directory = pattern;
}

FrameworkFixture::~FrameworkFixture() {
  if (biosChecksOff) unsetenv("VYRKESSNOBIOSVERSIONCHECKS");
  KessAdmTransActionHdlg::SetCurrent(nullptr);
  ParserClass::ThreadIsTerminating();
  firmware.CloseSession(session);
  std::error_code ignored;
  std::filesystem::remove_all(directory, ignored);
}

bool FrameworkFixture::StartWithClockOnBus() {
  setenv("VYRKESSNOBIOSVERSIONCHECKS", "1", 1);
  biosChecksOff = true;
  modulebus::Bus::Shared().AddModule({"VXI0", 1, 4095, 698, 0, 0});
  return Start(
      "INSTRUMENT CLK1 = R2350B { CONNECT vxi_rb_direct { INTERFACE = \"VXI0\" VXI_LA = 1 } }\n"
      "INSTRUMENT GEN1 = R2318A { CONNECT offline { FRONTENDS_offline = { R2316A, R2316A } } }\n"
      "INSTRUMENT ANA1 = R2318A { CONNECT offline { FRONTENDS_offline = { R2319A, R2319A } } }\n");
}

void FrameworkFixture::ClockAnswers(std::uint32_t word) {
  // The module hands the value of a simple read back through register 272.
  modulebus::Bus::Shared().Module("VXI0", 1).SetRegister(272, word);
}

bool FrameworkFixture::Start(const char* instruments) {
  std::ofstream(directory + "/vyrsys.txt") << "SYSTEM DEMO { COMPONENTS { CLK1 GEN1 ANA1 } }\n";
  std::ofstream(directory + "/vyrits.txt") << instruments;
  ExState state = firmware.OpenSession(session, "framework test");
  state = std::max(state, firmware.BeginAdminTransaction(session));
  state = std::max(state, firmware.ReadSystemConfiguration((directory + "/").c_str(), session));
  state = std::max(state, firmware.AllocateSystemDynamic("DEMO", session));
  state = std::max(state, firmware.EndAdminTransaction(session));
  state = std::max(state, firmware.ConnectSystem("DEMO", session));
  state = std::max(state, firmware.BeginTransaction(session));
  const char* const pins[] = {"GEN1:GENERATOR1 Q", "GEN1:GENERATOR1 ~Q", "GEN1:GENERATOR2 Q",
                              "GEN1:GENERATOR2 ~Q", "ANA1:ANALYZER1 IN", "ANA1:ANALYZER1 ~IN",
                              "ANA1:ANALYZER2 IN", "ANA1:ANALYZER2 ~IN"};
  for (int i = 0; i < 8; ++i) {
    Dstring signal;
    signal.sprintf("01%02d%03d", 2 + i / 4, 1 + i % 4);
    state = std::max(state, firmware.DefineSignal(signal, pins[i], session));
  }
  state = std::max(state, firmware.EndTransaction(VcRcNewRecord, session));
  firmware.GetConditionList(conditions, session);
  KessAdmTransActionHdlg::InitContext(&app.context, &app.scheme, &app.configuration,
                                      &app.sequenceParser, &firmware, session, "DEMO", nullptr,
                                      nullptr, nullptr, nullptr);
  KessAdmTransActionHdlg::SetParser(&parser);
  KessAdmTransActionHdlg::SetClockSignal("CLK1:MCLK");
  KessAdmTransActionHdlg::SetSettingName("untitled");
  state = std::max(state, app.BuildTree(conditions));
  if (state >= 2)
    ADD_FAILURE() << "system not started: " << testing::PrintToString(Tokens(conditions));
  return state < 2;
}

int FrameworkFixture::Run(const char* message) {
  Dstring text;
  const int result = parser.Call(kClient, message, text);
  answer.assign(text.c_str(), text.length());
  return result;
}

ExState FrameworkFixture::Commit(const char* property, const char* signal,
                                 const DataParcel& value) {
  ExState state = firmware.BeginTransaction(session);
  state = std::max(state, firmware.SetProperty(property, signal, value, session));
  state = std::max(state, firmware.EndTransaction(VcRcNewRecord, session));
  if (state != 0) firmware.GetConditionList(conditions, session);
  return state;
}

double FrameworkFixture::Value(const char* property, const char* signal) {
  DataParcel value;
  if (firmware.GetProperty(property, signal, value, 0, session) != 0 || value.length() != 1)
    return -1.0;
  switch (value[0].ValueType()) {
    case DIuintT: return static_cast<double>(value[0].u());
    case DIintT: return static_cast<double>(value[0].i());
    case DIfloatT: return value[0].f();
    case DIdoubleT: return value[0].d();
    default: return -1.0;
  }
}

Dstring FrameworkFixture::Text(const char* property, const char* signal) {
  DataParcel value;
  firmware.GetProperty(property, signal, value, 0, session);
  return value.length() == 1 && value[0].ValueType() == DIstringT ? value[0].s() : Dstring();
}

std::vector<std::string> FrameworkFixture::ErrorTokens() {
  std::vector<std::string> tokens = Tokens(app.errors);
  app.errors.length(0);
  return tokens;
}
