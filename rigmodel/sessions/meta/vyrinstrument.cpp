// vyrinstrument.cpp - the in-process instrument object: connect, commands, clients, disconnect
#include "rigmodel/vyrinstrument.h"

#include <optional>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "basetypes/dstringlist.h"
#include "basetypes/lorvodebug.h"
#include "basetypes/meastimer.h"
#include "rigmodel/errorqueue.h"
#include "segments/editor/clientpeers.h"
#include "sessions/meta/localserver.h"

namespace {

constexpr int kNoHandle = -1;           // ERR_NO_HDL
constexpr int kTooManyHandles = -2;     // ERR_TOO_MANY_HDL
constexpr int kNoServerConnected = -5;  // ERR_NO_SERV_CONNECTED
constexpr int kUnknownServerName = -6;  // ERR_UNKNOWN_SERV_NAME
constexpr int kHandleMisuse = -21;      // ERR_HDL_MISUSE

// The parser's codes for a message whose errors it could give to no application: it named no
// known handle (garbage included), a second handle, or another client's handle.
bool ErrorsWentNowhere(int status) {
  return status == kNoHandle || status == kTooManyHandles || status == kHandleMisuse;
}

// Withdraws the handles of both applications and destroys them with everything behind them.
void TearDown(LocalServer& server) {
  ConditionList scratch;
  // The measurements go first: their runs still use the instrument applications.
  if (MeasurementManager* measurements = server.measurementManager.get()) {
    measurements->ReleaseHandle(0, "", scratch);
    server.measurementManager.reset();
  }
  if (VyrInstAndManager* meta = server.metaApplication.get()) {
    if (meta->HandleName().length() > 0) meta->ReleaseHandle(0, VyrMetaHandle, scratch);
    server.metaApplication.reset();
  }
}

}  // namespace

VyrInstrument::VyrInstrument() : server_(new LocalServer) {}

VyrInstrument::~VyrInstrument() { delete server_; }

int VyrInstrument::ConnectToServer(const Dstring& serverName) {
  if (serverName != LocalServerName && serverName != "") return kUnknownServerName;
  LocalServer& s = *server_;
  if (s.connectCount != 0) {
    ++s.connectCount;
    return 0;
  }
  s.measurementManager = std::make_unique<MeasurementManager>(&s.parser);
  s.metaApplication = std::make_unique<VyrInstAndManager>(
      s.measurementManager.get(), &s.firmware, &s.parser, &s.clientManager);
  // Start-up conditions wait in client 0's error queue of the meta application.
  ConditionList& conditions = *s.metaApplication->ClientErrors(0);
  int metaState = 0;
  const ExState metaResult = s.metaApplication->Startup(0, VyrMetaHandle, VyrMetaAppl,
                                                        VyrMetaSyst, &metaState, conditions);
  int measurementState = 0;
  const ExState measurementResult =
      s.measurementManager->Initialize(0, measurementState, conditions);
  if (metaState != 0 || measurementState != 0) {
    // A failed start-up leaves nothing behind, so that a later connect starts afresh.
    TearDown(s);
    return metaState != 0 ? metaState : measurementState;
  }
  s.connectCount = 1;
  s.gate.Open();
  return metaResult != 0 || measurementResult != 0 ? 1 : 0;
}

int VyrInstrument::DisconnectServer() {
  LocalServer& s = *server_;
  if (s.connectCount == 0) return 0;
  if (s.connectCount > 1) {
    --s.connectCount;
    return 0;
  }
  VyrInstAndManager* meta = s.metaApplication.get();
  MeasurementManager* measurements = s.measurementManager.get();
  s.gate.CloseAndDrain([meta, measurements] {
    meta->ReleaseAllClientLocks();
    measurements->AllConnectionsGone();
  });
  TearDown(s);
  s.connectCount = 0;
  return 0;
}

int VyrInstrument::Call(int client, const Dstring& message, Dstring& answer) {
  // Only the log shows how long a command took; the trace settings never change once read.
  std::optional<MeasTimer> timer;
  if (LorvoDebug::AnyActive()) timer.emplace();
  int status = kNoServerConnected;
  if (server_->gate.Enter(client)) {
    status = server_->parser.Call(client, message, answer);
    // The parser keeps nothing of such a message; its code goes to the client's queue on the
    // meta handle, where ":VYR:SYST:ERR?" tells the client why the message failed.
    if (ErrorsWentNowhere(status)) {
      ConditionList failure;
      AppendClientError(status, failure);
      server_->metaApplication->AppendErrors(client, failure);
    }
    server_->gate.Leave(client);
  }
  // Without any trace active there is no log to ask, nor a trace object to make per command.
  if (!timer) return status;
  // The log has no name of its own, so that only its categories switch it on.
  if (status == 0) {
    LorvoDebug log("", "scpilogall");
    if (log.Active())
      log.o("  %4.3fs %s --> %d, [%s]\n", timer->Get(), message.c_str(), 0, answer.c_str());
  } else {
    LorvoDebug log("", "scpilogall,scpilogerrors");
    if (log.Active())
      log.o("! %4.3fs %s --> %d, [%s]\n", timer->Get(), message.c_str(), status, answer.c_str());
  }
  return status;
}

void VyrInstrument::ClientDied(int client) {
  ForgetClientPeerAddress(client);
  LocalServer& s = *server_;
  if (!s.gate.Enter(client)) return;
  s.parser.ClientDied(client);
  // Whatever the client still holds through handles that were not its own goes as well.
  s.metaApplication->ReleaseClientLocks(client);
  s.gate.Leave(client);
}

void VyrInstrument::ConnectionGone(int client) {
  LocalServer& s = *server_;
  if (!s.gate.Enter(client)) return;
  s.measurementManager->ConnectionGone(client);
  s.gate.Leave(client);
}

void VyrInstrument::ThreadIsTerminating(int client) {
  LocalServer& s = *server_;
  if (!s.gate.Enter(client)) return;
  ParserClass::ThreadIsTerminating();
  s.measurementManager->ClientGone(client);
  s.metaApplication->DropErrorList(client);
  s.gate.Leave(client);
}

int VyrInstrument::RegisterCallBackFct(VyrHostCallback callback) {
  VyrInstAndManager* meta = server_->metaApplication.get();
  return meta ? meta->RegisterCallBackFct(callback) : kNoServerConnected;
}

Dstring VyrInstrument::GetErrMessage(int errorCode) { return GetErrorText(errorCode); }

int VyrInstrument::IsConnectedToServer() { return server_->connectCount != 0 ? 1 : 0; }

int VyrInstrument::ListServerHostsAtPort(DstringList& hosts, unsigned short, unsigned long, int) {
  hosts.append(LocalServerName);
  return 0;
}

const char* VyrInstrument::GetHost() { return LocalServerName; }

const char* VyrInstrument::GetPort() { return LocalServerIP; }
