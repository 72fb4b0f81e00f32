// metastartup.cpp - the meta application's start-up: handle, tree, systems and serial tester
#include <algorithm>

#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "hwengine/firmwareinterface/firmwareinterface.h"
#include "meta_language.h"
#include "rigmodel/errorqueue.h"
#include "rigmodel/lumiapplication.h"
#include "rigmodel/vyrinstandmanager.h"
#include "sessions/meta/handletable.h"
#include "settingsdb/vyrdbinterface.h"

namespace {

// The application kinds this model creates.
const char* const kApplicationKinds[] = {"KESS", "S275XA"};

}  // namespace

ExState VyrInstAndManager::Startup(int client, const Dstring& handle,
                                   const Dstring& applicationName, const Dstring& systemName,
                                   int* stateWord, ConditionList& conditions) {
  *stateWord = 0;
  callback_ = nullptr;
  ExState worst = RegisterHandleAndTree(client, handle, meta_language, conditions);
  if (worst >= 2) {
    *stateWord = kErrLanguageSetUpFailed;
    return worst;
  }
  worst = std::max(worst, handles_->AddHandleEntry(handle, applicationName, systemName, this,
                                                   conditions));
  worst = std::max(worst, MetaFirmwareStartup(conditions));
  if (worst < 2) worst = std::max(worst, database_->Open(conditions));
  if (worst < 2 && systems_.length() == 1 && systems_[0] == LumiMetaSyst)
    worst = std::max(worst, StartSerialTester(stateWord, conditions));
  return worst;
}

// Every step runs; the session serves only this reading and is closed again.
ExState VyrInstAndManager::MetaFirmwareStartup(ConditionList& conditions) {
  applicationNames_.length(0);
  for (const char* kind : kApplicationKinds) applicationNames_.append(kind);
  unsigned short session = 0;
  ExState worst = firmware_->OpenSession(session, "");
  worst = std::max(worst, firmware_->BeginAdminTransaction(session));
  worst = std::max(worst, firmware_->ReadSystemConfiguration("", session));
  systems_.length(0);
  worst = std::max(worst, firmware_->ListSystems(systems_, session));
  worst = std::max(worst, firmware_->EndAdminTransaction(session));
  if (worst != 0) firmware_->GetConditionList(conditions, session);
  firmware_->CloseSession(session);
  return worst;
}

ExState VyrInstAndManager::StartSerialTester(int* stateWord, ConditionList& conditions) {
  auto* lumi = new LumiApplication(firmware_, GetParser(), clientManager_);
  ExState worst = lumi->Startup(0, LumiMetaHandle, LumiMetaAppl, LumiMetaSyst, stateWord,
                                conditions);
  if (worst < 2) {
    return std::max(worst, handles_->AddHandleEntry(LumiMetaHandle, LumiMetaAppl, LumiMetaSyst,
                                                    lumi, conditions));
  }
  // The start-up registers nothing when it fails.
  ConditionListLoader loader(conditions);
  loader.ConditionToken("KESS_APPLICATION_NOT_CREATED");
  loader.ConditionDone();
  delete lumi;
  return worst;
}
