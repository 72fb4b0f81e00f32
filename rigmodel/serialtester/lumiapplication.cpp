// lumiapplication.cpp - registration of the shared serial tester handle and the host callback
#include "rigmodel/lumiapplication.h"

#include "basetypes/dstring.h"
#include "parser/parserclass.h"
#include "rigmodel/errorqueue.h"

LumiApplication::LumiApplication(FirmwareInterface*, ParserClass* parser, STLibClientMgr*)
    : ParserApplication(parser) {}

ExState LumiApplication::Startup(int client, const Dstring& handle, const Dstring&,
                                 const Dstring&, int* stateWord, ConditionList& conditions) {
  const ExState state = GetParser()->RegisterApplicationHandle(client, handle, this, 0, conditions);
  if (state >= 2) *stateWord = kErrLanguageSetUpFailed;
  return state;
}

int LumiApplication::RegisterCallBackFct(VyrHostCallback callback) {
  callback_ = callback;
  return 0;
}

int LumiApplication::ReleaseHandle(int client, const Dstring& handle,
                                   ConditionList& conditions) {
  return GetParser()->UnregisterApplicationHandle(client, handle, conditions);
}

// Without its commands the application keeps nothing per client or handle.
void LumiApplication::AddHandle(int, const Dstring&) {}
void LumiApplication::ClientDied(int, const Dstring&) {}
void LumiApplication::AppendErrors(int, ConditionList&) {}
ConditionList* LumiApplication::ClientErrors(int) { return nullptr; }
unsigned long LumiApplication::GetAppData() { return 0; }
void LumiApplication::SetAppData(unsigned long) {}
int LumiApplication::BeginTransaction(int) { return 0; }
int LumiApplication::CompleteTransaction(int, const Dstring&) { return 0; }
void LumiApplication::AbortTransaction(int) {}
int LumiApplication::Set(int, int, int, int, int, DataParcel&, DataParcel&) { return 0; }
int LumiApplication::Query(int, int, int, int, int, DataParcel&, DataParcel&, DataParcel&) {
  return 0;
}
int LumiApplication::CallVC(int, int, int, int, DataParcel&, Dstring&) { return 0; }
int LumiApplication::CallRC(int, int, int, int, DataParcel&, Dstring&) { return 0; }
int LumiApplication::CallSR(int, int, int, int, DataParcel&, Dstring&) { return 0; }
void LumiApplication::ForgetHandle(int, const Dstring&) {}
void LumiApplication::ReleaseLock(const Dstring&) {}
