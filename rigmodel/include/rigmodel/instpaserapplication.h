// instpaserapplication.h - common base of the meta and instrument applications
#pragma once

#include "basetypes/dstring.h"
#include "parser/parserapplication.h"

class ClientLock;
class Mutex;
class RWOrdered;
struct CommandTreeTables;

// What every application of the instrument model adds to the parser's application: one error
// list per client (the queue SYSTem:ERRor? reads), the client lock (LOCK, UNLock, BLOCk under
// SYSTem:CLIent) and the start-up through which the meta application brings an application to
// life. The parser's operation slots carry these names here: ClientErrors is the client's
// error list (created on first use), GetAppData and SetAppData the application value,
// BeginTransaction the implicit transaction, CallVC/CallRC/CallSR the value-change,
// range-change and suffix-range queries, ReleaseHandle destroys a handle (withdrawing it from
// the parser) and ForgetHandle releases one that stays registered.
//   class VyrInstKess : public InstPaserApplication { ... };
//   if (int g = GateSet(client, tag, op, sub, handle); g != 0) return g < 0 ? g : 0;
class InstPaserApplication : public ParserApplication {
public:
  explicit InstPaserApplication(ParserClass* parser);
  ~InstPaserApplication() override;

  void ClientDied(int client, const Dstring& handle) override;  // drops the client's errors
  void AppendErrors(int client, ConditionList& conditions) override;
  ConditionList* ClientErrors(int client) override;
  void ReleaseLock(const Dstring& handle) override;

  virtual ExState Startup(int client, const Dstring& handle, const Dstring& applicationName,
                          const Dstring& systemName, int* stateWord,
                          ConditionList& conditions) = 0;
  virtual void AddHandle(int client, const Dstring& handle) = 0;

  void DropErrorList(int client);
  // SYSTem:ERRor?: moves the client's oldest condition into output.
  void PopError(int client, DataParcel& output);

  // The gate of set commands: op code 37 sub codes 1 to 3 are LOCK, UNLock and BLOCk (1 done
  // or a negative code), other sub codes of 37 give 1; any other command must pass the lock
  // (0 admitted with the hold, or a negative code).
  int GateSet(int client, int tag, int opCode, int subCode, const Dstring& handle);
  // The gate of queries: op code 40 gives 1, with sub code 1 the lock's holder in holder.
  int GateQuery(int client, int tag, int opCode, int subCode, const Dstring& handle,
                Dstring& holder);
  // Ends the hold the calling thread took for its command.
  void ReleaseHold();
  // Frees the client lock when client holds it: a client that has gone holds nothing.
  void ReleaseLockOfClient(int client);
  // Frees the client lock whoever holds it (the model shuts down).
  void ReleaseAllLocks();

  const Dstring& HandleName() const { return handleName_; }

protected:
  // The client lock, for applications whose lock commands have op codes of their own.
  ClientLock& Lock() { return *lock_; }
  // Registers handle for this application, makes it the reference node and replays tables
  // below it; on success handle becomes the application's handle name, on failure the handle
  // is withdrawn again. The worst state.
  ExState RegisterHandleAndTree(int client, const Dstring& handle, const CommandTreeTables& tables,
                                ConditionList& conditions);

private:
  class SocketCL;  // one client's error list

  ConditionList* FindErrorList(int client, bool create);

  ClientLock* lock_;
  Dstring handleName_;
  RWOrdered* errorLists_;  // of SocketCL, one per client
  Mutex* errorListsGuard_;
};
