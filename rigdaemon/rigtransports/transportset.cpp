// transportset.cpp - opening and closing the further transports, and their session threads
#include "rigtransports/transportset.h"

#include "rigtransports/commandloops.h"
#include "rigtransports/inetlog.h"
#include "rigtransports/linkloaders.h"

#include "basetypes/dstring.h"
#include "inetos/drivercodes.h"
#include "rigserver/bytecount.h"
#include "rigserver/instrumentmodel.h"
#include "rigserver/serverlog.h"
#include "rigserver/socketloop.h"
#include "telsock/telsock.h"
#include "memops/zarvmemops.h"

#include <arpa/inet.h>
#include <unistd.h>

#include <cstdio>
#include <system_error>
#include <thread>

namespace {

constexpr int kBufferSize = 4096;
constexpr int kLanServerParameter = 10;
// While closing, the loop is turned this long at a time until every session has ended.
constexpr int kClosingTurnMs = 100;

std::string Format(const char* format, auto... values) {
  char text[1024];
  std::snprintf(text, sizeof text, format, values...);
  return text;
}

void Log(const char* prefix, const std::string& text) { InetLogWrite(prefix, text.c_str()); }

std::intptr_t StatusValue(DriverHandle* link, int item) {
  DriverRequest request{item, 0};
  link->table->status(link, &request);
  return request.value;
}

const char* StatusText(DriverHandle* link, int item) {
  const char* text = reinterpret_cast<const char*>(StatusValue(link, item));
  return text != nullptr ? text : "";
}

void Control(DriverHandle* link, int item, std::intptr_t value = 0) {
  DriverRequest request{item, value};
  link->table->control(link, &request);
}

const char* TransportName(int clientId) {
  switch (TransportTypeOfClient(clientId)) {
    case kLanServerClient: return "LAN instrument";
    case kSocketClient: return "Socket";
    case kGpibClient: return "GPIB card";
    case kUsbClient: return "USB";
    default: return "Telnet";
  }
}

}  // namespace

// One raw socket or telnet connection, or one device link, with the thread that runs its
// command loop.
struct TransportSet::Session {
  int clientId = 0;
  DriverHandle* link = nullptr;  // none once the session has closed it
  bool socket = true;
  std::string hostName;
  std::string address;
  std::uint64_t received = 0;
  std::uint64_t sent = 0;
  std::thread thread;
};

TransportSet::TransportSet(InstrumentModel& model, ServerLog& log, std::string logDirectory)
    : model_(model), log_(log) {
  InetLogSetDirectory(logDirectory);
}

TransportSet::~TransportSet() {
  if (allocator_ != nullptr) allocator_->destroy(allocator_);
}

void TransportSet::Open(SocketLoop& loop, RequestBudget& requests, const RemoteAccess& settings,
                        const std::string& listenAddress) {
  loop_ = &loop;
  requests_ = &requests;
  InetLogOpen(2);
  Log(kInetLogLanServer, Format("InstNetServer%d> LanModeWexlName<%s> LanModeLogUnit<%d> ", settings.lanServer ? 1 : 0,
                                settings.lanName.c_str(), settings.lanLogUnit));
  Log(kInetLogLanServer, Format("GpibModeEmulation<%d> GpibModeWexlName<%s> GpibModeLogUnit<%d> GpibModeBusAddr<%d>",
                                settings.gpibEmulation ? 1 : 0, settings.gpibModeName.c_str(),
                                settings.gpibModeLogUnit, settings.gpibModeAddress));
  allocator_ = ZarvMemOpsNew("ramHandle", 0, 0, 0);
  std::vector<OpenedLink> links;
  OpenLanServer(settings, links);
  int status = 0;
  Log(kInetLogSocketServer, Format("SocketServer<%d> SocketSrvPortNr<%d>", settings.socketServer ? 1 : 0,
                                   settings.socketPort));
  if (settings.socketServer) {
    socketServer_ = inet_open_sockets_server(loop, settings.socketPort, kBufferSize, false, allocator_,
                                             ConnectionEvent, this, &status, listenAddress.c_str());
    Log(kInetLogSocketServer, socketServer_ != nullptr
                                  ? Format("inet_open_sockets_server() started: Port<%d>\n", inet_server_port(socketServer_))
                                  : Format("inet_open_sockets_server() failed: Status<%d>\n", status));
  }
  Log(kInetLogTelnetServer, Format("TelnetServer<%d> TelnetSrvPortNr<%d>", settings.telnetServer ? 1 : 0,
                                   settings.telnetPort));
  if (settings.telnetServer) {
    telnetServer_ = inet_open_telnet_server(loop, settings.telnetPort, kBufferSize, false, allocator_,
                                            ConnectionEvent, this, &status, listenAddress.c_str());
    Log(kInetLogTelnetServer, telnetServer_ != nullptr
                                  ? Format("inet_open_telnet_server() started: Port<%d>\n", inet_server_port(telnetServer_))
                                  : Format("inet_open_telnet_server() failed: Status<%d>\n", status));
  }
  OpenCardAndUsb(settings, links);
  StartLinkSessions(links);
  InetLogClose();
}

void TransportSet::OpenLanServer(const RemoteAccess& settings, std::vector<OpenedLink>& links) {
  if (!settings.lanServer) return;
  if (settings.serialTesterHardware) StartLanServerProgram();
  const bool emulation = settings.gpibEmulation;
  int status = 0;
  DriverHandle* link = inet_open(settings.lanName.c_str(), settings.lanLogUnit,
                                 emulation ? settings.gpibModeName.c_str() : "", emulation ? settings.gpibModeLogUnit : 0,
                                 emulation ? settings.gpibModeAddress : 0, kBufferSize, kBufferSize,
                                 kLanServerParameter, allocator_, this, &status);
  if (link != nullptr)
    Log(kInetLogLanServer, emulation ? "inet_open (GPIB emulation mode) started\n"
                                     : "inet_open() (without GPIB emulation mode) started\n");
  else
    Log(kInetLogLanServer, emulation ? Format("inet_open (GPIB emulation mode) failed %d\n", status)
                                     : Format("inet_open (without GPIB emulation mode) failed: Status<%d>\n", status));
  if (link != nullptr) links.push_back({link, kLanServerClient});
}

void TransportSet::OpenCardAndUsb(const RemoteAccess& settings, std::vector<OpenedLink>& links) {
  int status = 0;
  Log(kInetLogGpibCard, Format("m_GpibPciDrv<%d>", settings.gpibCard ? 1 : 0));
  if (settings.gpibCard) {
    Log(kInetLogGpibCard, "gpib_open_pci(...) started:\n");
    DriverHandle* link = gpib_open_pci(settings.gpibCardAddress, kBufferSize, kBufferSize, allocator_, &status);
    if (link == nullptr) Log(kInetLogGpibCard, Format("gpib_open_pci() failed: Status<%d>\n", status));
    if (link != nullptr) links.push_back({link, kGpibClient});
  }
  Log(kInetLogUsbLink, Format("m_ZarvUsbDriver<%d>", settings.usbLink ? 1 : 0));
  if (settings.usbLink) {
    Log(kInetLogUsbLink, "usb_open(...) started:\n");
    DriverHandle* link = usb_Open(kBufferSize, kBufferSize, allocator_, &status);
    if (link == nullptr) Log(kInetLogUsbLink, Format("USB_open(...) failed: Status<%d>\n", status));
    if (link != nullptr) links.push_back({link, kUsbClient});
  }
}

void TransportSet::StartLinkSessions(const std::vector<OpenedLink>& links) {
  for (const OpenedLink& opened : links) {
    auto session = std::make_unique<Session>();
    session->clientId = ids_.AddNext(opened.type, opened.link);
    session->link = opened.link;
    session->socket = false;
    Session& started = *session;
    std::lock_guard<std::mutex> hold(sessionsLock_);
    sessions_[started.clientId] = std::move(session);
    started.thread = std::thread([this, &started] { RunSession(started); });
  }
}

int TransportSet::ConnectionEvent(DriverHandle* handle, int event, void* context) {
  TransportSet& set = *static_cast<TransportSet*>(context);
  if (event == 1) return set.Connected(handle);
  set.Disconnected(handle);
  return 0;
}

int TransportSet::Connected(DriverHandle* handle) {
  const int type = static_cast<int>(StatusValue(handle, ios_connection_type));
  const std::string address = StatusText(handle, ios_ipaddr);
  const std::string host = StatusText(handle, ios_hostname);
  InetLogLine(kInetLogConnections, Format("Connect: ConnectType<%d>, IP-Addr<%s> Hostname<%s>", type,
                                          address.c_str(), host.c_str()).c_str());
  auto session = std::make_unique<Session>();
  session->clientId = ids_.AddNext(type == kTelnetConnection ? kTelnetClient : kSocketClient, handle);
  if (session->clientId == 0) return DRV_NO_RESOURCES;
  session->link = handle;
  session->hostName = host;
  session->address = address;
  in_addr peer{};
  inet_pton(AF_INET, address.c_str(), &peer);
  model_.ClientConnected(session->clientId, peer.s_addr);
  Session& started = *session;
  {
    std::lock_guard<std::mutex> hold(sessionsLock_);
    sessions_[started.clientId] = std::move(session);
    try {
      started.thread = std::thread([this, &started] { RunSession(started); });
    } catch (const std::system_error&) {
      ids_.Remove(started.clientId, handle);
      sessions_.erase(started.clientId);
      return DRV_NO_RESOURCES;
    }
  }
  log_.Report("RIGDAEMON_TRANSPORT_CONNECTED", {TransportName(started.clientId), DecimalText(started.clientId),
                                                address.c_str()});
  return 0;
}

void TransportSet::Disconnected(DriverHandle* handle) {
  const int type = static_cast<int>(StatusValue(handle, ios_connection_type));
  InetLogLine(kInetLogConnections, Format("Disonnect: ConnectType<%d>, IP-Addr<%s> Hostname<%s>", type,
                                          StatusText(handle, ios_ipaddr), StatusText(handle, ios_hostname)).c_str());
  Control(handle, ioc_eof_terminate);
  int clientId = 0;
  {
    std::lock_guard<std::mutex> hold(sessionsLock_);
    for (const auto& [id, session] : sessions_)
      if (session->link == handle) clientId = id;
  }
  if (clientId == 0) return;
  ids_.Remove(clientId, handle);
  // A command of the client that waits for what may never come returns now.
  model_.ConnectionGone(clientId);
}

void TransportSet::RunSession(Session& session) {
  DriverHandle* link = session.link;
  if (session.socket && StatusValue(link, ios_connection_type) == kTelnetConnection) {
    char host[256] = "";
    gethostname(host, sizeof host - 1);
    const std::string greeting = Format("\nWelcome to Velmora BERT instrument at %s\n", host);
    link->table->putBlock(link, greeting.data(), static_cast<long>(greeting.size()));
    Control(link, ioc_telnet_prompt, reinterpret_cast<std::intptr_t>("SCPI> "));
    link->table->putChar(link, LEX_NL_END);
    Control(link, ioc_eom_parsed);
  }
  const LoopEnd end = session.socket ? RunSocketLoop(link, model_, *requests_, session.clientId)
                                     : RunDeviceLoop(link, model_, *requests_, session.clientId);
  if (end == LoopEnd::RequestTooLong) {
    InetLogLine(kInetLogConnections, Format("Client<%d> request too long: connection closed", session.clientId).c_str());
    log_.Report("RIGDAEMON_TRANSPORT_REQUEST_TOO_LONG", {TransportName(session.clientId), DecimalText(session.clientId)});
  }
  if (end == LoopEnd::OverBudget) {
    InetLogLine(kInetLogConnections,
                Format("Client<%d> request past the server's request budget: connection closed", session.clientId).c_str());
    log_.Report("RIGDAEMON_TRANSPORT_OVER_BUDGET", {TransportName(session.clientId), DecimalText(session.clientId)});
  }
  std::uint64_t received = 0;
  std::uint64_t sent = 0;
  if (session.socket) telsock_byte_counts(link, received, sent);
  {
    std::lock_guard<std::mutex> hold(sessionsLock_);
    session.link = nullptr;
    session.received = received;
    session.sent = sent;
  }
  ids_.Remove(session.clientId, link);
  if (session.socket) Control(link, ioc_eof_terminate);
  link->table->close(link);
  log_.Report("RIGDAEMON_TRANSPORT_DISCONNECTED",
              {TransportName(session.clientId), DecimalText(session.clientId),
               FormatByteCount(static_cast<std::uint32_t>(received)), FormatByteCount(static_cast<std::uint32_t>(sent))});
  const int clientId = session.clientId;
  loop_->Post([this, clientId] {
    std::unique_ptr<Session> ended;
    {
      std::lock_guard<std::mutex> hold(sessionsLock_);
      const auto found = sessions_.find(clientId);
      if (found == sessions_.end()) return;
      ended = std::move(found->second);
      sessions_.erase(found);
    }
    ended->thread.join();
  });
}

void TransportSet::Close(SocketLoop& loop) {
  if (socketServer_ != nullptr) inet_close_sockets_server(socketServer_);
  if (telnetServer_ != nullptr) inet_close_telnet_server(telnetServer_);
  socketServer_ = telnetServer_ = nullptr;
  {
    std::lock_guard<std::mutex> hold(sessionsLock_);
    for (const auto& [id, session] : sessions_)
      if (session->link != nullptr) Control(session->link, ioc_eof_terminate);
  }
  for (;;) {
    {
      std::lock_guard<std::mutex> hold(sessionsLock_);
      if (sessions_.empty()) break;
    }
    loop.Turn(kClosingTurnMs);
  }
  ids_.Clear();
}

int TransportSet::SocketPort() const { return inet_server_port(socketServer_); }

int TransportSet::TelnetPort() const { return inet_server_port(telnetServer_); }

DriverHandle* TransportSet::GpibCardLink() const {
  std::lock_guard<std::mutex> hold(sessionsLock_);
  for (const auto& [id, session] : sessions_)
    if (TransportTypeOfClient(id) == kGpibClient && session->link != nullptr) return session->link;
  return nullptr;
}

bool TransportSet::GpibCardAddress(unsigned long& address) const {
  DriverHandle* card = GpibCardLink();
  if (card == nullptr) return false;
  address = static_cast<unsigned long>(StatusValue(card, ios_get_address));
  return true;
}

void TransportSet::SetGpibCardAddress(unsigned long address) const {
  if (DriverHandle* card = GpibCardLink(); card != nullptr)
    Control(card, ioc_set_address, static_cast<std::intptr_t>(address));
}

DriverHandle* TransportSet::ClientIdToTransport(int clientId) const {
  if (TransportTypeOfClient(clientId) == 0) return nullptr;
  return ids_.Find(clientId);
}

void TransportSet::ReportClients() const {
  std::lock_guard<std::mutex> hold(sessionsLock_);
  for (const auto& [id, session] : sessions_) {
    std::uint64_t received = session->received;
    std::uint64_t sent = session->sent;
    if (session->link != nullptr && session->socket) telsock_byte_counts(session->link, received, sent);
    log_.Report("RIGDAEMON_TRANSPORT_CLIENT_ROW",
                {TransportName(id), DecimalText(static_cast<unsigned long>(id)), session->hostName.c_str(),
                 session->address.c_str(), FormatByteCount(static_cast<std::uint32_t>(received)),
                 FormatByteCount(static_cast<std::uint32_t>(sent))});
  }
}
