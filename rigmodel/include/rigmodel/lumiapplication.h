// lumiapplication.h - the serial tester application as the instrument model's start-up needs it
#pragma once

#include "parser/parserapplication.h"
#include "rigmodel/vyrinstrument.h"

class FirmwareInterface;
class STLibClientMgr;

// The one application behind every serial tester handle: the meta application creates it when
// the system description holds exactly the system "S275XA", and every client's serial tester
// handle becomes a second name of "_S275XA". This build registers the shared handle and keeps
// the host callback: the serial tester's commands, its client records and its lock come with
// the serial tester subsystem, which fills these operations.
//   LumiApplication lumi(&firmware, &parser, &clientManager);
//   lumi.Startup(0, "_S275XA", "S275XA", "S275XA", &state, conditions);
class LumiApplication : public ParserApplication {
public:
  LumiApplication(FirmwareInterface* firmware, ParserClass* parser,
                  STLibClientMgr* clientManager);

  // Registers the shared handle; on failure the state word becomes -8.
  ExState Startup(int client, const Dstring& handle, const Dstring& applicationName,
                  const Dstring& systemName, int* stateWord, ConditionList& conditions);
  // Records a client's handle, already a second name of the shared one.
  void AddHandle(int client, const Dstring& handle);

  void ClientDied(int client, const Dstring& handle) override;
  void AppendErrors(int client, ConditionList& conditions) override;
  ConditionList* ClientErrors(int client) override;
  unsigned long GetAppData() override;
  void SetAppData(unsigned long data) override;
  int BeginTransaction(int client) override;
  int CompleteTransaction(int client, const Dstring& handleName) override;
  void AbortTransaction(int client) override;
  int Set(int client, int flag, int opcode, int subcode, int mask, DataParcel& suffixValues,
          DataParcel& arguments) override;
  int Query(int client, int flag, int opcode, int subcode, int mask, DataParcel& suffixValues,
            DataParcel& arguments, DataParcel& output) override;
  int CallVC(int client, int flag, int opcode, int subcode, DataParcel& suffixValues,
             Dstring& text) override;
  int CallRC(int client, int flag, int opcode, int subcode, DataParcel& suffixValues,
             Dstring& text) override;
  int CallSR(int client, int flag, int opcode, int subcode, DataParcel& suffixValues,
             Dstring& text) override;
  int RegisterCallBackFct(VyrHostCallback callback) override;
  // The last serial tester handle goes: withdraws it from the parser.
  int ReleaseHandle(int client, const Dstring& handle, ConditionList& conditions) override;
  void ForgetHandle(int client, const Dstring& handle) override;
  void ReleaseLock(const Dstring& name) override;

private:
  VyrHostCallback callback_ = nullptr;
};
