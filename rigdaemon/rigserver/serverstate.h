// serverstate.h - everything the firmware server's socket thread holds, and its steps
#pragma once

#include "clienttable.h"
#include "completionqueue.h"
#include "hostnameresolver.h"
#include "workerpool.h"

#include "rigserver/firmwareserver.h"
#include "rigserver/serversettings.h"
#include "rigserver/serverwatcher.h"
#include "rigserver/requestbudget.h"
#include "rigserver/socketloop.h"

#include <atomic>
#include <chrono>
#include <cstdint>

class InstrumentModel;
class ServerLog;
struct WorkerEvent;

struct FirmwareServer::State {
  State(InstrumentModel& model, ServerLog& log);
  ~State();

  // serveropen.cpp
  bool OpenSockets();
  bool WatchListening();
  void CloseListening();

  // serveraccept.cpp
  void AcceptClients();
  // Out of descriptors or memory: the waiting connections stay in the backlog, and the listening
  // socket rests until a client has gone or a moment has passed; the log tells it once.
  void ReportAcceptPause(int error);
  void ResumeAccepting();

  // serverclients.cpp
  void ServeClient(ClientConnection& client, std::uint32_t events);
  void ReadRequest(ClientConnection& client);
  void RefuseTooLong(ClientConnection& client);
  void RefuseOverBudget(ClientConnection& client);
  void CheckWhileBusy(ClientConnection& client);
  void CloseAfterHangUp(ClientConnection& client);
  void WriteWaiting(ClientConnection& client);
  // Forgets the client; its worker ends now, or after its running command when busy.
  void CloseClient(int id);
  void CloseAfterSocketError(ClientConnection& client, int error);
  void AskAllClientsGone();
  // Watches the sockets of the requests that workers read themselves and that have run for
  // kLongCommand, at most once per kLongCommand.
  void WatchLongCommands();
  static constexpr std::chrono::milliseconds kLongCommand{20};

  // serverdiscovery.cpp
  void AnswerDiscovery();

  // serverevents.cpp
  void TakeWorkerEvents();
  void OnFailed(const WorkerEvent& event);

  // serverwatching.cpp
  ServerSnapshot Snapshot();
  // Tells the watcher when the snapshot differs from the one it was last shown.
  void ShowWatcher();
  void CloseClientNumbered(std::uint32_t number);

  // serverending.cpp
  void BeginEnding();
  void EndingStep();
  bool Finished() const;
  void ReportClientTable();
  // How long the loop may sleep: without limit unless ending, watched or serving clients (whose
  // long commands it watches); a resting listener shortens the wait in the loop itself.
  int TurnTimeoutMs() const;

  InstrumentModel& model;
  ServerLog& log;
  ServerSettings settings;
  SocketLoop loop;
  CompletionQueue done{loop};
  // What the requests of the TCP clients and of the further transports hold together.
  RequestBudget requests{ServerSettings().requestBytesTotal};
  WorkerPool workers{model, done, requests};
  HostNameResolver resolver{done};
  ClientTable clients{requests};
  int listenFd = -1;
  int discoveryFd = -1;
  unsigned short port = 0;
  bool acceptPauseReported = false;
  std::atomic<bool> shutdownAsked{false};
  std::atomic<bool> tableAsked{false};
  bool ending = false;
  std::size_t reportedWaiting = 0;
  std::chrono::steady_clock::time_point longCommandsWatched;
  std::function<void()> clientTableExtra;
  ServerWatcher* watcher = nullptr;
  ServerSnapshot shown;
};
