// fixture.cpp - the serial tester application on a described offline system, recording workers
#include "fixture.h"

#include <cstdlib>

#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "basetypes/dataitem.h"
#include "conditiontokens.h"
#include "registry/registry.h"

namespace {

const char* const kLumiInstruments =
    "INSTRUMENT S2758A_GEN = S2346A { CONNECT offline { FRONTENDS_offline = { FE_S2346A_LUMI } } }\n"
    "INSTRUMENT S2758A_ANA = S2349A { CONNECT offline { FRONTENDS_offline = { FE_S2349A_LUMI } } }\n";

}  // namespace

void RecordingWorker::Log(const char* what, const LumiTransActionItem& item) {
  log_.push_back(name_ + " " + what + " " + std::to_string(item.opCode) + "." +
                 std::to_string(item.subCode));
}

ExState RecordingWorker::Query(LumiTransActionItem& item, DataParcel& answer, ConditionList&) {
  Log("query", item);
  lastHeader = item.header;
  lastParameters = item.parameters;
  answer.append(DataItem(Dstring(name_.c_str())));
  return 0;
}

ExState RecordingWorker::Check(LumiTransActionItem& item, ConditionList& conditions) {
  Log("check", item);
  lastHeader = item.header;
  lastParameters = item.parameters;
  if (item.subCode == refusedCheck)
    return ReportCondition(conditions, "KESS_CFG_INVALID_FUNCTION_SUBCODE");
  return 0;
}

ExState RecordingWorker::Refresh(LumiTransActionItem& item, ConditionList&) {
  Log("refresh", item);
  return 0;
}

ExState RecordingWorker::Execute(LumiTransActionItem& item, ConditionList& conditions) {
  Log("execute", item);
  if (item.subCode == refusedExecute)
    return ReportCondition(conditions, "KESS_CFG_INVALID_FUNCTION_SUBCODE");
  return 0;
}

void OwnSerialTesterFolders(const std::string& directory) {
  registry::Key key;
  registry::Key::Create(registry::Hive::LocalMachine, "SOFTWARE\\Velmora\\S2758A", key);
  key.WriteText("UserPatternPath", directory + "/userpatterns/");
  key.WriteText("UserSettingPath", directory + "/usersettings/");
}

LumiFixture::LumiFixture() {
  setenv("VYRKESSNOCHECKS", "1", 1);
  OwnSerialTesterFolders(directory);
}

LumiFixture::~LumiFixture() {
  lumi.reset();
  unsetenv("VYRKESSNOCHECKS");
}

::testing::AssertionResult LumiFixture::Start(const std::string& components,
                                              const std::string& instruments) {
  Describe("SYSTEM S275XA { COMPONENTS { " + components + " } }\n",
           instruments.empty() ? kLumiInstruments : instruments);
  if (auto read = ReadSystems(firmware); !read) return read;
  lumi = std::make_unique<LumiApplication>(&firmware, &parser, &manager);
  ConditionList conditions;
  int code = 0;
  if (lumi->Startup(0, "_S275XA", "S275XA", "S275XA", &code, conditions) >= 2)
    return ::testing::AssertionFailure() << "start-up: " << ::testing::PrintToString(Tokens(conditions));
  for (auto [client, handle] : {std::pair{kA, "_A"}, std::pair{kB, "_B"}}) {
    if (parser.RegisterAlterApplicationHandle(client, "_S275XA", handle, conditions) >= 2)
      return ::testing::AssertionFailure() << "alias " << handle;
    lumi->AddHandle(client, handle);
  }
  return ::testing::AssertionSuccess();
}

int LumiFixture::Call(int client, const std::string& message) {
  Dstring text;
  const int status = parser.Call(client, message.c_str(), text);
  answer.assign(text.c_str(), text.length());
  return status;
}

std::vector<std::string> LumiFixture::TakeErrors(int client) {
  ConditionList* list = lumi->ClientErrors(client);
  std::vector<std::string> tokens = Tokens(*list);
  list->length(0);
  return tokens;
}
