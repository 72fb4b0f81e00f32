// serverwatcher.h - what the firmware server shows a window that watches it, and asks of it
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One connected TCP client as the client list shows it.
struct ClientRow {
  std::uint32_t number = 0;  // 0, 1, 2 ... in accept order
  std::string hostName;
  std::string address;
  std::uint32_t received = 0;
  std::uint32_t sent = 0;
  friend bool operator==(const ClientRow&, const ClientRow&) = default;
};

// The server's state for its window: the clients in accept order and the counters.
struct ServerSnapshot {
  unsigned short port = 0;
  std::size_t busy = 0;  // clients whose command is executing
  std::uint32_t received = 0;
  std::uint32_t sent = 0;
  std::uint32_t total = 0;
  std::vector<ClientRow> clients;
  friend bool operator==(const ServerSnapshot&, const ServerSnapshot&) = default;
};

// The operator's answer to an internal error of a command.
enum class InternalErrorChoice {
  Ignore,         // send the answer as it is, with the status of the previous request
  ProceedOthers,  // drop the client and serve the others
  Abort,          // end the process at once with exit code 1
};

// Set with FirmwareServer::Watch before Run; the server then asks the watcher where the
// headless server takes its default answers.
class ServerWatcher {
public:
  virtual ~ServerWatcher() = default;
  // Socket thread: the clients or the counters have changed (looked at after every event and
  // at least every 100 ms).
  virtual void Changed(const ServerSnapshot& snapshot) = 0;
  // Socket thread: the last client has gone; the watcher ends the server (RequestShutdown) or not.
  virtual void AllClientsGone() = 0;
  // Socket thread: a client sent a request while its previous one still ran; the server closes
  // the client, the watcher tells the operator.
  virtual void ProtocolError() = 0;
  // Worker thread of the command that raised an internal error, which waits for the answer.
  virtual InternalErrorChoice InternalError(int clientId, const std::string& what) = 0;
};
