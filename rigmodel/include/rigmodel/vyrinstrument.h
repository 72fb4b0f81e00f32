// vyrinstrument.h - the instrument client interface as the model serves it in process.
#pragma once

#include <cstdint>

#include "basetypes/exstate.h"

class ConditionList;
class DataParcel;
class Dstring;
class DstringList;
class LocalServer;

// Callback through which applications reach the host program.
using VyrHostCallback = ExState (*)(unsigned long request, DataParcel& data,
                                    ConditionList& conditions);

extern const char* const VyrMetaHandle;    // "VYR"
extern const char* const VyrMetaAppl;      // "VYR_META_INSTRUMENT"
extern const char* const VyrMetaSyst;      // "VYR_META_SYSTEM"
extern const char* const LocalServerName;  // "VYR_LOCAL_SERVER"
extern const char* const LocalServerIP;    // ""
extern const char* const LumiMetaHandle;   // "_S275XA"
extern const char* const LumiMetaAppl;     // "S275XA"
extern const char* const LumiMetaSyst;     // "S275XA"

// The firmware server's one instrument object: connected once at start, then every client's
// program messages run through Call on that client's worker thread.
//   VyrInstrument instrument;
//   if (instrument.ConnectToServer("") >= 0) instrument.Call(client, ":VYR:IDN?", answer);
class VyrInstrument {
public:
  VyrInstrument();
  ~VyrInstrument();
  VyrInstrument(const VyrInstrument&) = delete;
  VyrInstrument& operator=(const VyrInstrument&) = delete;

  // 0 clean start, 1 started with conditions in client 0's error queue, negative on failure.
  int ConnectToServer(const Dstring& serverName);
  int DisconnectServer();
  // Negative statuses are client error codes; positive ones the worst state of the message.
  int Call(int client, const Dstring& message, Dstring& answer);
  // The server accepted the client from this IPv4 address (network byte order); the
  // applications the client creates share the clipboard of that host.
  void ClientConnected(int client, std::uint32_t peerAddress);
  void ClientDied(int client);
  // The server has seen the client's connection close; the client's worker may still be
  // waiting in a command, which this ends where it waits for a measurement.
  void ConnectionGone(int client);
  void ThreadIsTerminating(int client);
  int RegisterCallBackFct(VyrHostCallback callback);
  Dstring GetErrMessage(int errorCode);
  int IsConnectedToServer();
  int ListServerHostsAtPort(DstringList& hosts, unsigned short port, unsigned long timeoutMs,
                            int names);
  const char* GetHost();
  const char* GetPort();

private:
  LocalServer* server_;
};
