// firmwareserver.h - the firmware server's TCP clients, workers and discovery on one socket thread
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

class InstrumentModel;
class RequestBudget;
class ServerLog;
class ServerWatcher;
class SocketLoop;
struct ServerSettings;

// Serves the instrument model to TCP clients with the wire protocol and answers discovery
// datagrams on the same port. Run's thread accepts and watches every socket; each client's
// commands run in order on a worker thread of its own, which reads the request that follows an
// answer itself.
//   FirmwareServer server(model, log);
//   if (!server.Open(settings)) return 1;
//   server.Run();  // until RequestShutdown and the last running command has finished
class FirmwareServer {
public:
  FirmwareServer(InstrumentModel& model, ServerLog& log);
  ~FirmwareServer();
  FirmwareServer(const FirmwareServer&) = delete;
  FirmwareServer& operator=(const FirmwareServer&) = delete;

  // Opens the listening socket and the discovery socket; false after logging why not.
  bool Open(const ServerSettings& settings);
  // The port both sockets use (the free port chosen for port 0).
  unsigned short Port() const;
  // Serves until an ending has been asked for and every running command has been answered.
  void Run();
  // The loop Run turns. Further transports of the server watch their sockets here (from the
  // socket thread, or before Run); their watchers run on the socket thread.
  SocketLoop& Sockets();
  // What the unfinished requests of all clients may hold together (the settings' total); the
  // further transports take their requests' memory from it too.
  RequestBudget& Requests();

  // Both may be called from any thread and from a signal handler.
  void RequestShutdown();
  void RequestClientTable();  // writes the client table with its byte counters to the log
  // Called on the socket thread after the client table has been written, so that further
  // transports add their clients to it.
  void OnClientTable(std::function<void()> report);

  // Before Run: the window that shows the server and answers its questions (serverwatcher.h).
  void Watch(ServerWatcher* watcher);
  // Any thread: closes the client with this number as if its peer had reset the connection;
  // nothing when it has gone meanwhile.
  void CloseClientNumbered(std::uint32_t number);

private:
  struct State;
  std::unique_ptr<State> state_;
};
