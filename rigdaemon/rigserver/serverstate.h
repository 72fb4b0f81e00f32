// serverstate.h - everything the firmware server's socket thread holds, and its steps
#pragma once

#include "clienttable.h"
#include "completionqueue.h"
#include "hostnameresolver.h"
#include "wakepipe.h"
#include "workerpool.h"

#include "rigserver/firmwareserver.h"
#include "rigserver/serversettings.h"

#include <atomic>

class InstrumentModel;
class ServerLog;
struct WorkerEvent;

struct FirmwareServer::State {
  State(InstrumentModel& model, ServerLog& log);
  ~State();

  // serveropen.cpp
  bool OpenSockets();
  void CloseListening();

  // serverclients.cpp
  void AcceptClients();
  void ServeClient(int id, short revents);
  void ReadRequest(ClientConnection& client);
  void CheckWhileBusy(ClientConnection& client);
  void WriteOutput(ClientConnection& client);
  // Forgets the client; its worker ends now, or after its running command when busy.
  void CloseClient(int id);
  void CloseAfterSocketError(ClientConnection& client, int error);
  void AskAllClientsGone();

  // serverdiscovery.cpp
  void AnswerDiscovery();

  // serverevents.cpp
  void TakeWorkerEvents();
  void OnAnswered(WorkerEvent& event);
  void OnFailed(const WorkerEvent& event);

  // serverending.cpp
  void BeginEnding();
  void EndingStep();
  bool Finished() const;
  void ReportClientTable();

  InstrumentModel& model;
  ServerLog& log;
  ServerSettings settings;
  WakePipe wake;
  CompletionQueue done{wake};
  WorkerPool workers{model, done};
  HostNameResolver resolver{done};
  ClientTable clients;
  int listenFd = -1;
  int discoveryFd = -1;
  unsigned short port = 0;
  std::atomic<bool> shutdownAsked{false};
  std::atomic<bool> tableAsked{false};
  bool ending = false;
  std::size_t reportedWaiting = 0;
};
