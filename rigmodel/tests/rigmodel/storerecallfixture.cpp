// storerecallfixture.cpp - an instrument application with recording handlers on a described system
#include "storerecallfixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "basetypes/dstringlist.h"
#include "conditiontokens.h"
#include "hwengine/transactions/transactionengine.h"
#include "rigmodel/kessadmtransactionhdlg.h"
#include "rigmodel/vyrinstkess.h"
#include "sessions/instrument/connectorname.h"
#include "sessions/instrument/propertyvalues.h"
#include "settingsdb/kessdbinterface.h"
#include "settingsdb/stsegment.h"

namespace {

using Handler = KessAdmTransActionHdlg;

// Builds an instrument application on a described system whose handlers mostly just log that they
// were called. The fixture writes the description files, lets the firmware read them, attaches the
// handlers and starts the application, in that order. The clock-group model takes its modules from
// the same description and defines their pins as signals during start-up. After that the helpers
// reach the application either by parser messages or through the handlers' static calls, which
// work on the current context.
const char* const kClockPins[] = {"MCLK",    "HRLS",     "SEQCLK", "INSTRUCTION BUS",
                                  "TRIG OUT", "CLOCK IN", "EXT IN", "CAL IN"};

std::string TextOf(const Dstring& text) { return std::string(text.c_str(), text.length()); }

}  // namespace

unsigned ClockGroupModel::GetEntryData(unsigned) const {
  return static_cast<unsigned>(modules.size());
}

unsigned ClockGroupModel::GetConnectorCount(unsigned, unsigned module) const {
  return static_cast<unsigned>(modules[module].pins.size());
}

Dstring ClockGroupModel::GetModuleTypeText(unsigned, unsigned module) const {
  return modules[module].type.c_str();
}

// The eight names are built on the first call, so clockSignal has to be set before it. It takes
// the place of the first pin, which is why the loop starts at 1. The vector does not grow
// afterwards, so returned references stay valid.
Dstring& ClockGroupModel::GetEntryString(unsigned, unsigned index) {
  if (central_.empty()) {
    central_.push_back(clockSignal);
    for (unsigned i = 1; i < 8; ++i) central_.push_back((std::string("CLK:") + kClockPins[i]).c_str());
  }
  return central_[index];
}

// Valid only after StartUp has filled the names, and the pointer only until the next StartUp
// clears them.
const Dstring* ClockGroupModel::GetConnectorName(unsigned, unsigned module, unsigned connector) {
  return &names_[module][connector];
}

// Signals are defined before the found values are set, within one transaction. Indexes count from
// 0 here but from 1 in connector names: the first pin of the second demo module becomes
// ConnectorName(1, 2, 1) with the text "GEN:GENERATOR1 Q". The worst state wins, and a failing
// step does not stop the later ones, so the transaction is ended in every case.
ExState ClockGroupModel::StartUp(const Dstring& handle, ConditionList& conditions) {
  FirmwareInterface& fw = *Handler::GetFirmwareInterface();
  const unsigned short session = Handler::GetSessionId();
  ExState state = fw.BeginTransaction(session);
  names_.clear();
  for (unsigned m = 0; m < modules.size(); ++m) {
    names_.emplace_back();
    for (unsigned k = 0; k < modules[m].pins.size(); ++k) {
      names_[m].push_back((modules[m].name + ":" + modules[m].pins[k]).c_str());
      state = std::max(state,
                       fw.DefineSignal(ConnectorName(1, m + 1, k + 1), names_[m][k], session));
    }
  }
  for (Value& v : found)
    state = std::max(state, fw.SetProperty(v.property.c_str(), v.pin.c_str(), v.value, session));
  state = std::max(state, fw.EndTransaction(VcRcNewRecord, session));
  if (state != 0) fw.GetConditionList(conditions, session);
  return std::max(state, HookLog<Quiet<KessConfiguration>>::StartUp(handle, conditions));
}

ExState ClockGroupModel::RegisterScpiStrings(const Dstring& handle, ConditionList& conditions) {
  ExState state = 0;
  for (Value& v : found)
    Raise(state, Handler::OverWriteProperty(v.property.c_str(), v.pin.c_str(), v.value, conditions));
  return std::max(state, HookLog<Quiet<KessConfiguration>>::RegisterScpiStrings(handle, conditions));
}

// The directory must be known before the client manager is made, because the database path is
// derived from it. Each handler needs its log pointer before the first hook runs, as Logged uses
// it unchecked.
StoreRecallFixture::StoreRecallFixture() {
  std::string pattern = (std::filesystem::temp_directory_path() / "vyrstorerecall-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "no temporary directory";
  directory = pattern;
  setenv("VYRKESSNOCHECKS", "1", 1);
  clientManager = std::make_unique<STLibClientMgr>(Dstring(DatabaseFile().c_str()));
  const std::pair<HookLog<Quiet<KessAdmTransActionHdlg>>*, const char*> plain[] = {
      {&firmwareHandler, "firmware"}, {&segmentEditor, "segments"},
      {&deskew, "deskew"}, {&diagnostics, "diagnostics"}};
  // Only these four share one type; the other three are set up one by one.
  for (const auto& [handler, name] : plain) {
    handler->name = name;
    handler->hookLog = &log;
  }
  configuration.name = "configuration";
  configuration.hookLog = &log;
  scheme.name = "scheme";
  scheme.hookLog = &log;
  sequences.name = "sequences";
  sequences.hookLog = &log;
  Describe(DemoModules());
}

// The handle is released while the doubles, the parser and the firmware still exist. There is no
// application if Start was not called or stopped early.
StoreRecallFixture::~StoreRecallFixture() {
  if (kess != nullptr) {
    ConditionList dropped;
    kess->ReleaseHandle(kClient, "_T", dropped);
    kess.reset();
  }
  Handler::SetCurrent(nullptr);
  ParserClass::ThreadIsTerminating();
  unsetenv("VYRKESSNOCHECKS");
  std::error_code ignored;
  // The overload with an error code does not throw on a file system error, which would end the
  // program from within a destructor.
  std::filesystem::remove_all(directory, ignored);
}

std::vector<ModuleSpec> StoreRecallFixture::DemoModules() {
  return {{"CLK", "R2350B", "", {}},
          {"GEN", "R2318A", "R2316A, R2316A",
           {"GENERATOR1 Q", "GENERATOR1 ~Q", "GENERATOR2 Q", "GENERATOR2 ~Q"}},
          {"ANA", "R2318A", "R2319A, R2319A",
           {"ANALYZER1 IN", "ANALYZER1 ~IN", "ANALYZER2 IN", "ANALYZER2 ~IN"}}};
}

// The GEN demo module gives "INSTRUMENT GEN = R2318A { CONNECT offline { FRONTENDS_offline = {
// R2316A, R2316A } } }". Calling this again before Start replaces the files and the model's
// modules together, so the two agree.
void StoreRecallFixture::Describe(const std::vector<ModuleSpec>& modules) {
  std::string components, instruments;
  for (const ModuleSpec& m : modules) {
    components += m.name + " ";
    instruments += "INSTRUMENT " + m.name + " = " + m.type + " { CONNECT offline { ";
    if (!m.frontEnds.empty()) instruments += "FRONTENDS_offline = { " + m.frontEnds + " } ";
    instruments += "} }\n";
  }
  std::ofstream(directory + "/vyrsys.txt") << "SYSTEM S { COMPONENTS { " << components << "} }\n";
  std::ofstream(directory + "/vyrits.txt") << instruments;
  configuration.modules = modules;
}

// The description is read in a session of its own, which is closed before the application is made.
// A state of 2 or more returns with no application, so helpers that use it must not be called
// then. Handlers are attached before Startup so that their start hooks are logged.
ExState StoreRecallFixture::Start(bool allHandlers) {
  unsigned short session = 0;
  firmware.OpenSession(session, "");
  firmware.BeginAdminTransaction(session);
  ExState state = firmware.ReadSystemConfiguration((directory + "/").c_str(), session);
  firmware.EndAdminTransaction(session);
  firmware.CloseSession(session);
  if (state >= 2) return state;
  kess = std::make_unique<VyrInstKess>(kClient, &firmware, &parser, clientManager.get());
  kess->SetHandler(KessHandlerGroup::Configuration, &configuration);
  if (allHandlers) {
    kess->SetHandler(KessHandlerGroup::Scheme, &scheme);
    kess->SetHandler(KessHandlerGroup::Sequences, &sequences);
    kess->SetHandler(KessHandlerGroup::Firmware, &firmwareHandler);
    kess->SetHandler(KessHandlerGroup::SegmentEditor, &segmentEditor);
    kess->SetHandler(KessHandlerGroup::Deskew, &deskew);
    kess->SetHandler(KessHandlerGroup::Diagnostics, &diagnostics);
    kess->SetDirtyFlagList(&dirtyFlags);
  }
  int stateWord = 0;
  return kess->Startup(kClient, "_T", "KESS", "S", &stateWord, startConditions);
}

int StoreRecallFixture::Call(const std::string& message) {
  Dstring text;
  const int status = parser.Call(kClient, message.c_str(), text);
  response = TextOf(text);
  return status;
}

// Ends the transaction even when setting the property failed. Any state other than 0 fails the
// test, not only errors.
ExState StoreRecallFixture::Commit(const char* property, const char* signal,
                                   const DataParcel& value) {
  ConditionList conditions;
  DataParcel copy = value;
  ExState state = Handler::BeginTransaction(conditions);
  Raise(state, Handler::SetProperty(property, signal, copy, conditions));
  Raise(state, Handler::EndTransaction(VcRcNewRecord, conditions));
  if (state != 0) ADD_FAILURE() << property << ": " << testing::PrintToString(Tokens(conditions));
  return state;
}

// Gives -1 both for a failed read and for a value without a number, so a real -1 cannot be told
// from these.
double StoreRecallFixture::Value(const char* property, const char* signal) {
  ConditionList conditions;
  DataParcel value;
  double number = -1;
  if (Handler::GetProperty(property, signal, value, conditions) >= 2 ||
      !FirstNumber(value, number))
    return -1;
  return number;
}

std::string StoreRecallFixture::Text(const char* property, const char* signal) {
  ConditionList conditions;
  DataParcel value;
  Dstring text;
  Handler::GetProperty(property, signal, value, conditions);
  FirstText(value, text);
  return TextOf(text);
}

// Empties the client's list after reading it, so the next call shows only what has come in since.
Strings StoreRecallFixture::ErrorTokens() {
  ConditionList* errors = kess->ClientErrors(kClient);
  Strings tokens = Tokens(*errors);
  errors->length(0);
  return tokens;
}

std::string StoreRecallFixture::SettingName() {
  Call(":_T:MMEM:SETT:NAME?");
  return response;
}

Strings StoreRecallFixture::FolderObjects(const char* folder) {
  DstringList names;
  ConditionList conditions;
  Handler::GetDbInterface()->ListOfObjectNames(folder, names, conditions);
  Strings objects;
  for (unsigned long i = 0; i < names.length(); ++i) objects.push_back(TextOf(names[i]));
  return objects;
}

void StoreRecallFixture::StoreObject(const char* name, const char* folder) {
  KESS_DBInterface* database = Handler::GetDbInterface();
  STSegment* segment = nullptr;
  // GetObject reports success with a value other than 0, SaveObject with 0. The segment is passed
  // back even if saving failed, since EXPECT_EQ does not leave the function.
  ASSERT_NE(database->GetObject(name, folder, segment, 1, 0), 0);
  ConditionList conditions;
  EXPECT_EQ(database->SaveObject(segment, conditions, 1), 0);
  database->PassBack(segment);
}
