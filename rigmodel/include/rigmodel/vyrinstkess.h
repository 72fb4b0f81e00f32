// vyrinstkess.h - the instrument application behind the handles of one allocated system
#pragma once

#include <memory>

#include "rigmodel/instpaserapplication.h"

class FirmwareInterface;
class KESS_DBInterface;
class STLibClientMgr;

// One object per allocated system of the modular instrument, reached through one or more
// handles. Its start-up opens a firmware session, allocates, connects and resets the system
// and registers the handle with the application's command tree; its destruction disconnects
// and frees the system again. Commands pass the client lock: a set command holds it to the
// end of the message's implicit transaction, a query while it runs.
//   auto* kess = new VyrInstKess(client, &firmware, &parser, &clientManager);
//   if (kess->Startup(client, "_GEN", "KESS", "SYS1", &state, conditions) >= 2) delete kess;
// This build serves the identity, resource, error-queue and client-lock commands; the
// transaction handlers of the instrument's own commands are dispatched by the op codes that
// their subsystems add.
class VyrInstKess : public InstPaserApplication {
public:
  VyrInstKess(int client, FirmwareInterface* firmware, ParserClass* parser,
              STLibClientMgr* clientManager);
  ~VyrInstKess() override;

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
  // The last handle goes: the client's errors are dropped and the handle is withdrawn.
  int ReleaseHandle(int client, const Dstring& handle, ConditionList& conditions) override;
  // One of several handles goes; it stays registered until the meta application withdraws it.
  void ForgetHandle(int client, const Dstring& handle) override;
  ExState Startup(int client, const Dstring& handle, const Dstring& applicationName,
                  const Dstring& systemName, int* stateWord, ConditionList& conditions) override;
  void AddHandle(int client, const Dstring& handle) override;

  // Opens the session, allocates the system when it is free, connects and resets it.
  ExState AllocateSystem(const Dstring& systemName, KESS_DBInterface* database,
                         ConditionList& conditions);
  // Connection off, hard reset, connection on, each in its own firmware transaction.
  ExState ResetSystem();

private:
  int CallMode(int client, int flag, int opcode, int subcode, DataParcel& suffixValues,
               const char* refusal);
  ExState AnswerIdnOpc(int subcode, DataParcel& output, ConditionList& conditions);
  // Disconnects and frees what the session holds, then closes it; the close's result.
  ExState ReleaseSystem();

  std::unique_ptr<KESS_DBInterface> database_;
  FirmwareInterface* firmware_;
  unsigned short session_ = 0;
  bool sessionOpen_ = false;
  bool systemAllocated_ = false;
  bool systemConnected_ = false;
  Dstring allocatedSystem_;
  unsigned long applicationValue_ = 0;
};
