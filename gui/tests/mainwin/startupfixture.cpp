// startupfixture.cpp - the GUI library started on the headless kit against the firmware server
#include "startupfixture.h"

#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/vyrenvironment.h"
#include "mainwin/startup.h"
#include "mainwin/startupconfig.h"
#include "oikit/ndmsw.h"
#include "oikit/ndrlib.h"
#include "panelcore/classregistration.h"
#include "panelcore/entrypoints.h"
#include "panelcore/neighbours.h"
#include "panelcore/profiles.h"
#include "registry/registry.h"
#include "vyrbuildtree.h"

namespace {

std::function<StartUpConfig*(StartUpConfig*)> dialogAnswer;
int dialogsShown = 0;

StartUpConfig* AnsweredDialog(StartUpConfig* config) {
  ++dialogsShown;
  return dialogAnswer ? dialogAnswer(config) : nullptr;
}

}  // namespace

void StartUpTest::SetUp() {
  ASSERT_TRUE(server_->Listening()) << server_->Output();
  VYREnvironment::SetEnv(VYRKESSLOGDIR, server_->Directory().c_str());
  VYREnvironment::SetEnv(VYRKESSSERVER, "127.0.0.1");
  VYREnvironment::SetEnv(VYRKESSPORT, std::to_string(server_->Port()).c_str());
  VYREnvironment::SetEnv(VYRKESSSPS, "1");
  ConditionList ignored;
  VYRRegistryProfile::DeleteKey(registry::Hive::LocalMachine, "SOFTWARE\\Velmora\\Velmora 38655\\Gui", ignored);
  CORE_SetNDApp("mainwin_tests", &backend_);
  RES_LibInstall();
  NDRLib::AddSearchDir(VyrBuildTreePath("data"));
  panelcore::RegisterClasses();  // the measurement mode window's bound widgets
  ASSERT_EQ(1, NDRLib::LoadLibFile("mainwin", "mainwin.dat")) << NDRLib::LastError();
  ConditionList conditions;
  ASSERT_EQ(0, panelcore::Init(conditions));
  mainwin::RegisterStartUp();
  dialogAnswer = nullptr;
  dialogsShown = 0;
  mainwin::SetStartUpDialogProc(AnsweredDialog);
}

void StartUpTest::TearDown() {
  ConditionList conditions;
  if (!ended_) panelcore::End(conditions);
  panelcore::GetNeighbours() = panelcore::Neighbours();
  mainwin::SetStartUpDialogProc(nullptr);
  RES_LibExit();
}

void StartUpTest::AnswerDialog(std::function<StartUpConfig*(StartUpConfig*)> answer) {
  dialogAnswer = std::move(answer);
}

int StartUpTest::DialogsShown() const { return dialogsShown; }

void StartUpTest::StartUp() { panelcore::RegistrationFinished(); }

void StartUpTest::StoreSet(const char* option, const char* setting, const char* showDialog) {
  ConditionList conditions;
  const Dstring key = StartUpSetKey(1);
  const auto hive = registry::Hive::LocalMachine;
  ASSERT_EQ(0, VYRRegistryProfile::SetValue(hive, key, "OnStartupShowDialog", Dstring(showDialog), conditions));
  ASSERT_EQ(0, VYRRegistryProfile::SetValue(hive, key, "Server", Dstring("127.0.0.1"), conditions));
  ASSERT_EQ(0, VYRRegistryProfile::SetValue(hive, key, "Port", Dstring(std::to_string(server_->Port()).c_str()), conditions));
  ASSERT_EQ(0, VYRRegistryProfile::SetValue(hive, key, "System", Dstring("DEMO"), conditions));
  ASSERT_EQ(0, VYRRegistryProfile::SetValue(hive, key, "SettingOption", Dstring(option), conditions));
  if (setting != nullptr) {
    ASSERT_EQ(0, VYRRegistryProfile::SetValue(hive, key, "Setting", Dstring(setting), conditions));
  }
}

Dstring StartUpTest::ReadValue(const Dstring& key, const char* name) {
  ConditionList conditions;
  Dstring value;
  VYRRegistryProfile::GetValue(registry::Hive::LocalMachine, key, name, value, conditions);
  return value;
}

Dstring StartUpTest::ReadSetValue(const char* name) { return ReadValue(StartUpSetKey(1), name); }
