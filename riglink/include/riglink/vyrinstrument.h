// vyrinstrument.h - the instrument client interface over TCP to a firmware server
#pragma once

#include "basetypes/exstate.h"

class ConditionList;
class DataParcel;
class Dstring;
class DstringList;

// The client library lives in its own namespace, so that a program may hold it next to the
// instrument model's in-process class of the same name.
namespace riglink {

// A host program's callback; a remote client has none, so it is accepted and ignored.
using VyrHostCallback = ExState (*)(unsigned long request, DataParcel& data,
                                    ConditionList& conditions);

extern const char VyrMetaHandle[];    // "VYR"
extern const char VyrMetaAppl[];      // "VYR_META_INSTRUMENT"
extern const char VyrMetaSyst[];      // "VYR_META_SYSTEM"
extern const char LocalServerName[];  // "": the local server in a host list
extern const char LocalServerIP[];    // "127.0.0.1": default host of ConnectToServer

class ServerLink;

// One connection to a firmware server: sends SCPI program messages and reads back each one's
// status and answer; also finds servers on the network. Negative results are client codes whose
// texts GetErrMessage gives. Call may be used from several threads; the other operations not
// while a Call of the same object runs.
//   riglink::VyrInstrument instrument;
//   Dstring answer;
//   if (instrument.ConnectToServer("rig7:2203") == 0)
//     int status = instrument.Call(":VYR:IDN?", answer);
class VyrInstrument {
public:
  VyrInstrument();
  ~VyrInstrument();
  VyrInstrument(const VyrInstrument&) = delete;
  VyrInstrument& operator=(const VyrInstrument&) = delete;

  // "host", "host:port", "host port", ":port" or "" (127.0.0.1 at the default port).
  // 0, -3 failed, -4 already connected.
  int ConnectToServer(const Dstring& hostAndPort);
  // 0, -5 not connected, -3 closing failed (the connection counts as closed all the same).
  int DisconnectServer();
  int IsConnectedToServer();
  // The server's status of the request (0 success); -5 not connected, -18 send or receive failed
  // or no answer within the receive time-out (which closes the connection).
  int Call(const Dstring& request, Dstring& answer);
  // How long a Call waits for its answer; 0 (the default) waits as long as the connection lasts.
  void SetReceiveTimeout(unsigned long milliseconds);
  Dstring GetErrMessage(int code);
  const char* GetHost();  // of the current connection, "" when none
  const char* GetPort();  // in decimal, "" when none
  // Appends the hosts that answer a discovery broadcast ("" for the local host); 0 or -23.
  int ListServerHostsAtPort(DstringList& hosts, unsigned short port, unsigned long timeoutMs,
                            int names);
  // 1 the host answered discovery, 0 no answer, -24 set-up failure.
  int PingServerHostAtPort(const Dstring& host, unsigned short port, unsigned long timeoutMs);
  int RegisterCallBackFct(VyrHostCallback callback);

private:
  ServerLink* link_;
};

}  // namespace riglink
