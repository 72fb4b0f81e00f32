// measurementmanager.h - the measurement manager, the application behind the handle "MEAS"
#pragma once

#include <memory>

#include "parser/parserapplication.h"

class Measurement;

// Serves the MEAS command tree for every client: owns the measurements, numbers them with
// handles from 2 up (the lowest free entry is reused), and keeps one context per client with
// its MEAS error queue and the one set command pending in its current program message. Set
// commands run when the message completes (CompleteTransaction), queries at once; every
// condition goes to the client's MEAS queue, read with MEAS:SYSTem:ERRor?.
//   MeasurementManager manager(&parser);
//   int state = 0;
//   manager.Initialize(0, state, conditions);   // state -8 when "MEAS" cannot be set up
class MeasurementManager : public ParserApplication {
public:
  explicit MeasurementManager(ParserClass* parser);
  // Stops every run before its measurement goes.
  ~MeasurementManager() override;

  // Registers "MEAS", makes it the reference node and builds the tree below it; on failure
  // the status becomes -8 and the result is 2 or more.
  ExState Initialize(int client, int& status, ConditionList& conditions);
  // The client has gone, or its worker thread ends: its measurements are stopped and deleted
  // and its context goes.
  void ClientGone(int client);
  // The server has seen the client's connection close: a wait of the client for the end of a
  // run (OPC? BLOCk) ends, so that its worker can clean up.
  void ConnectionGone(int client);
  // The same for every client: the model shuts down.
  void AllConnectionsGone();
  // The meta application is about to delete application: every measurement bound to it stops
  // its run and drops its systems (Measurement::LoseSystems), so that none keeps using it.
  void ApplicationGoing(const ParserApplication* application);
  // Adds measurement under the lowest free handle from 2 up for the client of the kind.
  unsigned AddMeasurement(Measurement* measurement, int opCode);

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
  // The client's measurement handles as a channel list.
  int CallSR(int client, int flag, int opcode, int subcode, DataParcel& suffixValues,
             Dstring& text) override;
  // The model's teardown (client 0, handle "" or "MEAS") stops every run, deletes every
  // measurement and withdraws "MEAS"; any other client or handle changes nothing.
  int ReleaseHandle(int client, const Dstring& handle, ConditionList& conditions) override;
  void ForgetHandle(int client, const Dstring& handle) override;
  void ReleaseLock(const Dstring& name) override;

private:
  struct State;
  struct Context;

  Context& GetContext(int client);
  // The client's measurement at handle of the kind (GENeric: any kind), or null with
  // "KESS_MEAS_SUFFIX_INVALID".
  std::shared_ptr<Measurement> FindMeasurement(int client, unsigned long handle, int opCode,
                                               ConditionList& conditions);
  void DestroyClientMeasurements(int client);
  void DestroyAllMeasurements();
  void CollectRunConditions(int client, ConditionList& queue);
  // Deletes the measurement at handle once its run has ended.
  void DeleteMeasurement(unsigned long handle);
  ExState ExecuteSet(Context& context, int opCode, int subCode, int mask, DataParcel& suffixes,
                     DataParcel& arguments);
  ExState ExecuteGenericQuery(int client, Context& context, Measurement* measurement,
                              int subCode, DataParcel& suffixes, DataParcel& arguments,
                              DataParcel& output);
  ExState ExecuteKindQuery(int client, Context& context, Measurement* measurement, int opCode,
                           int subCode, DataParcel& suffixes, DataParcel& arguments,
                           DataParcel& output);
  ExState Create(int client, int opCode, DataParcel& arguments, DataParcel& output,
                 ConditionList& conditions);

  std::unique_ptr<State> state_;
};
