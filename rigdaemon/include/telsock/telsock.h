// telsock.h - raw socket and telnet connections of the driver core, and their listening servers
#pragma once

#include "drvrcore/corehandle.h"

#include <cstdint>

class SocketLoop;
struct ZarvMemOps;
struct InetServer;

// Listening server kinds.
enum InetServerKind : int { kRawSocketServer = 0, kTelnetServer = 1 };

// Default ring and output buffer size of a connection, and the largest a server accepts.
inline constexpr int kDefaultSocketBufferSize = 52224;
inline constexpr int kMaxSocketBufferSize = 16 * 1024 * 1024;

// Makes a driver-core handle of a connected socket; the loop reads the socket from then on
// (on its own thread, which is the one calling here). The callback gets event 1 before this
// returns and event 0 when the connection is gone. None, with the status, when it fails; the
// socket is closed then.
DriverHandle* telsock_open_connection(SocketLoop& loop, ZarvMemOps* allocator, ConnectionCallback callback,
                                      void* context, bool telnet, int socket, const char* hostName,
                                      const char* ipAddress, int bufferSize, int* status);

// A listening server on the loop's thread. Port -1 is the kind's default (5025 raw, 5024
// telnet), 0 a free port; buffer size -1 the default. listenAddress null or empty listens on
// every address. None, with the status, when it cannot be opened.
InetServer* inet_open_sockets_server(SocketLoop& loop, int port, int bufferSize, bool keepAlive,
                                     ZarvMemOps* allocator, ConnectionCallback callback, void* user,
                                     int* status, const char* listenAddress = nullptr);
InetServer* inet_open_telnet_server(SocketLoop& loop, int port, int bufferSize, bool keepAlive,
                                    ZarvMemOps* allocator, ConnectionCallback callback, void* user,
                                    int* status, const char* listenAddress = nullptr);
// The port the server listens on.
int inet_server_port(const InetServer* server);
// Closes the server (not its connections): 0, or 6 when there is none. On the loop's thread.
int inet_close_sockets_server(InetServer* server);
int inet_close_telnet_server(InetServer* server);

// Bytes received from and sent to the client of a connection so far.
void telsock_byte_counts(DriverHandle* handle, std::uint64_t& received, std::uint64_t& sent);
