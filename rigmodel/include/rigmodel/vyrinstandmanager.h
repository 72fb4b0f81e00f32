// vyrinstandmanager.h - the meta application "VYR": instrument, resources, handles, error queue
#pragma once

#include <memory>

#include "basetypes/dstringlist.h"
#include "rigmodel/instpaserapplication.h"
#include "rigmodel/vyrinstrument.h"

class FirmwareInterface;
class HandleTable;
class MeasurementManager;
class STLibClientMgr;
class VYR_DBInterface;

// The command interpreter behind the handle "VYR": every client asks it what the instrument
// offers and obtains its application handle from it. It knows the systems the firmware read
// from the system description and the application kinds it can create ("KESS", "S275XA"),
// and owns the handle table with the applications behind the handles. One transaction lock
// serialises its commands: a message's set commands hold it from the first set to the
// message's end, every query but the constant ones while it runs.
//   VyrInstAndManager meta(&measurements, &firmware, &parser, &clientManager);
//   int state = 0;
//   meta.Startup(0, "VYR", "VYR_META_INSTRUMENT", "VYR_META_SYSTEM", &state, conditions);
class VyrInstAndManager : public InstPaserApplication {
public:
  VyrInstAndManager(MeasurementManager* measurementManager, FirmwareInterface* firmware,
                    ParserClass* parser, STLibClientMgr* clientManager);
  // Destroys every handle after "VYR" and the applications behind them.
  ~VyrInstAndManager() override;

  // Destroys the client's handle (not "_S275XA") as HANDle:DESTroy does, quietly.
  void ClientDied(int client, const Dstring& handle) override;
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
  // Keeps the callback and hands it to the application of every handle; the sum of results.
  int RegisterCallBackFct(VyrHostCallback callback) override;
  // Withdraws the meta handle from the parser (the model's teardown).
  int ReleaseHandle(int client, const Dstring& handle, ConditionList& conditions) override;
  void ForgetHandle(int client, const Dstring& handle) override;
  ExState Startup(int client, const Dstring& handle, const Dstring& applicationName,
                  const Dstring& systemName, int* stateWord, ConditionList& conditions) override;
  void AddHandle(int client, const Dstring& handle) override;

  // Frees every lock that client holds in the applications behind the handles.
  void ReleaseClientLocks(int client);
  // Frees every application's lock, so that no command waits for a hold any more.
  void ReleaseAllClientLocks();

private:
  class TransactionScope;

  int QueryLocked(int client, int opcode, DataParcel& arguments,
                  DataParcel& output, ConditionList& conditions);
  // The identity and the application list are constants, answered without the transaction lock.
  ExState AnswerIdentity(int client, int subcode, DataParcel& output);
  ExState AnswerApplicationList(DataParcel& output);
  ExState AnswerResourceList(DataParcel& output, ConditionList& conditions);
  ExState AnswerResourceUse(bool count, DataParcel& arguments, DataParcel& output,
                            ConditionList& conditions);
  ExState AnswerHandleList(DataParcel& output, ConditionList& conditions);

  // Setting export (op codes 3 and 9) and import (op code 2), each inside a client block of
  // the handle; the file names lie in the data directory.
  int HandleExportSet(int client, DataParcel& arguments, ConditionList& conditions);
  int HandleExportQuery(int client, DataParcel& arguments, DataParcel& output, ConditionList& conditions);
  int HandleImportSet(int client, DataParcel& arguments, ConditionList& conditions);
  // The import of item 1 (a command file or a list of commands) into the handle's
  // application: the client block, connectors off while the commands run, the unblock.
  int ImportWithLock(int client, DataParcel& arguments, const Dstring& handle,
                     ParserApplication& application, ConditionList& conditions);
  // The application of the client's handle named exactly by item 0; null, with the condition,
  // when there is none.
  ParserApplication* ExactHandleApplication(int client, DataParcel& arguments, Dstring& handle,
                                            ConditionList& conditions);

  // Handles (creation and destruction).
  ExState CreateHandleCommand(int client, DataParcel& arguments, DataParcel& output,
                              ConditionList& conditions);
  ExState NormaliseHandleName(Dstring& handle, ConditionList& conditions);
  ExState CheckSystemName(const Dstring& systemName, ConditionList& conditions);
  ExState CreateHandle(int client, const Dstring& handle, const Dstring& systemName,
                       const Dstring& applicationName, ConditionList& conditions);
  ExState CreateSerialTesterHandle(int client, const Dstring& handle,
                                   const Dstring& applicationName, ConditionList& conditions);
  ExState CreateInstrumentHandle(int client, const Dstring& handle, const Dstring& systemName,
                                 const Dstring& applicationName, ConditionList& conditions);
  ExState DestroyHandleCommand(int client, const Dstring& handle, ConditionList& conditions,
                               bool tellMeasurementManager);
  // handle becomes the name as the table holds it, which the parser knows the handle by.
  ExState DestroyHandleEntry(int client, Dstring& handle, bool& shared,
                             ConditionList& conditions);
  void DestroyAllHandles();

  // Start-up.
  ExState MetaFirmwareStartup(ConditionList& conditions);
  ExState StartSerialTester(int* stateWord, ConditionList& conditions);

  std::unique_ptr<HandleTable> handles_;
  MeasurementManager* measurementManager_;
  FirmwareInterface* firmware_;
  STLibClientMgr* clientManager_;
  std::unique_ptr<VYR_DBInterface> database_;
  DstringList systems_;
  DstringList applicationNames_;
  VyrHostCallback callback_ = nullptr;
  std::unique_ptr<Mutex> transactionLock_;
  int inTransaction_ = 0;
};
