// measurementmanager.h - the measurement manager "MEAS" as the instrument model's start-up needs it
#pragma once

#include "parser/parserapplication.h"

// The application behind the handle "MEAS". The model builds it at the first connect, starts
// it after the meta application and tears it down at the last disconnect. This build
// registers the handle only: the measurement commands and their error queue come with the
// measurement subsystem, which fills these operations.
//   MeasurementManager manager(&parser);
//   int state = 0;
//   manager.Startup(0, &state, conditions);   // state -8 when "MEAS" cannot be registered
class MeasurementManager : public ParserApplication {
public:
  explicit MeasurementManager(ParserClass* parser);

  // Registers "MEAS"; on failure the state word becomes -8 and the result is 2 or more.
  ExState Startup(int client, int* stateWord, ConditionList& conditions);
  // The thread of client ends: what the manager keeps for the client goes.
  void ThreadIsTerminating(int client);

  void ClientDied(int client, const Dstring& handle) override;
  void AppendErrors(int client, ConditionList& conditions) override;
  ConditionList* ClientErrors(int client) override;  // none: read with MEAS:SYSTem:ERRor?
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
  // The model's teardown (client 0, handle "" or "MEAS") withdraws "MEAS"; any other client
  // or handle changes nothing.
  int ReleaseHandle(int client, const Dstring& handle, ConditionList& conditions) override;
  void ForgetHandle(int client, const Dstring& handle) override;
  void ReleaseLock(const Dstring& name) override;
};
