// transportset.h - the server's further transports: raw socket and telnet servers and device links
#pragma once

#include "rigtransports/clientids.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class InstrumentModel;
class RequestBudget;
class ServerLog;
class SocketLoop;
struct InetServer;
struct ZarvMemOps;

// The remote-access settings of the I/O configuration (defaults when none are stored).
struct RemoteAccess {
  std::string serialNumber;
  std::string lanName = "inst0";
  int lanLogUnit = 9;
  std::string gpibModeName = "qxib8";
  int gpibModeLogUnit = 8;
  int gpibModeAddress = 11;
  bool gpibEmulation = true;
  int socketPort = 5025;
  int telnetPort = 5023;
  bool lanServer = false;
  bool socketServer = false;
  bool telnetServer = false;
  bool usbLink = false;
  bool gpibCard = false;
  int gpibCardAddress = 14;
  // The serial tester runs on its hardware: the LAN instrument server needs its outside program.
  bool serialTesterHardware = false;
};

// Reads the remote-access values of the I/O configuration in the registry.
RemoteAccess ReadRemoteAccess();

// Opens the transports that the settings switch on, runs one session thread per raw socket or
// telnet connection (its commands go to the model with the connection's client id) and logs
// what happens in inet.log. The listening sockets and connections are watched by the server's
// socket loop: Open and Close run on the loop's thread (or before the loop turns).
//   TransportSet transports(model, log, logDirectory);
//   transports.Open(server.Sockets(), server.Requests(), ReadRemoteAccess(), "");
//   server.Run();
//   transports.Close(server.Sockets());
class TransportSet {
public:
  TransportSet(InstrumentModel& model, ServerLog& log, std::string logDirectory);
  ~TransportSet();
  TransportSet(const TransportSet&) = delete;
  TransportSet& operator=(const TransportSet&) = delete;

  // Opens every transport that is on; failures are logged, never fatal. The messages of the
  // transports' clients take their memory from requests, as the TCP clients' requests do.
  void Open(SocketLoop& loop, RequestBudget& requests, const RemoteAccess& settings, const std::string& listenAddress);
  // Ends every connection and link, closes the servers and turns the loop until the sessions
  // have ended (their running commands finish first).
  void Close(SocketLoop& loop);

  // The ports listened on; 0 when that server is not open.
  int SocketPort() const;
  int TelnetPort() const;
  // The connection or link that serves a client id; none for TCP clients and unknown ids.
  DriverHandle* ClientIdToTransport(int clientId) const;
  // The bus address of the open GPIB card link; false when no card is open.
  bool GpibCardAddress(unsigned long& address) const;
  // Sets the open GPIB card link's bus address; nothing when no card is open.
  void SetGpibCardAddress(unsigned long address) const;
  // One log line per raw socket and telnet client with its transport, id and byte counts.
  void ReportClients() const;

  struct Session;

private:
  static int ConnectionEvent(DriverHandle* handle, int event, void* context);
  int Connected(DriverHandle* handle);
  void Disconnected(DriverHandle* handle);
  void RunSession(Session& session);
  struct OpenedLink {
    DriverHandle* link;
    int type;
  };
  void OpenLanServer(const RemoteAccess& settings, std::vector<OpenedLink>& links);
  void OpenCardAndUsb(const RemoteAccess& settings, std::vector<OpenedLink>& links);
  void StartLinkSessions(const std::vector<OpenedLink>& links);
  DriverHandle* GpibCardLink() const;

  InstrumentModel& model_;
  ServerLog& log_;
  SocketLoop* loop_ = nullptr;
  RequestBudget* requests_ = nullptr;
  ZarvMemOps* allocator_ = nullptr;
  InetServer* socketServer_ = nullptr;
  InetServer* telnetServer_ = nullptr;
  TransportIdTable ids_;
  mutable std::mutex sessionsLock_;
  std::map<int, std::unique_ptr<Session>> sessions_;
};
