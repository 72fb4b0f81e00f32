// apisession.cpp - one session of the C API: a connection to a firmware server and the handle of
// the application selected on it
#include "apisession.h"

#include "defaultserver.h"
#include "rigapi/qx38655.h"

#include "basetypes/dstring.h"
#include "riglink/vyrinstrument.h"

namespace rigapi {

struct ApiConnection {
  ApiConnection() {
    const DefaultServer server = ReadDefaultServer();
    target = server.host + ":" + server.port;
    link.SetReceiveTimeout(server.timeoutMs);
  }
  ~ApiConnection() {
    if (link.IsConnectedToServer()) link.DisconnectServer();
  }

  std::mutex mutex;
  riglink::VyrInstrument link;
  std::string target;  // "host:port" of the server the connection reaches
  // The last answer as received; its buffer is kept for the next one, unless it grew large.
  Dstring reply;
};

ApiSession::ApiSession(std::shared_ptr<ApiConnection> connection)
    : connection_(connection ? std::move(connection) : std::make_shared<ApiConnection>()) {}

// The last session of a connection closes it.
ApiSession::~ApiSession() {
  std::lock_guard<std::mutex> hold(connection_->mutex);
  ReleaseHandle();
}

std::mutex& ApiSession::Mutex() { return connection_->mutex; }

riglink::VyrInstrument& ApiSession::Link() { return connection_->link; }

const std::string& ApiSession::MetaQueue() {
  static const std::string meta = "VYR";
  return meta;
}

const std::string& ApiSession::MeasQueue() {
  static const std::string meas = "MEAS";
  return meas;
}

std::int32_t ApiSession::Connect(const std::string& hostAndPort) {
  ReleaseHandle();
  if (Link().IsConnectedToServer()) Link().DisconnectServer();
  connection_->target = hostAndPort;
  errorQueue_.clear();
  return Link().ConnectToServer(Dstring(hostAndPort.c_str()));
}

std::int32_t ApiSession::ConnectToTarget() {
  if (Link().IsConnectedToServer()) return 0;
  return Link().ConnectToServer(Dstring(connection_->target.c_str()));
}

std::int32_t ApiSession::Exchange(const std::string& message, const std::string& errorQueue,
                                  std::string& answer) {
  const std::int32_t connected = ConnectToTarget();
  if (connected != 0) return connected;
  Dstring& reply = connection_->reply;
  const int status = Link().Call(Dstring(message.c_str()), reply);
  answer.assign(reply.c_str(), reply.length());
  constexpr unsigned long kKeptReply = 1ul << 20;
  if (reply.length() > kKeptReply) reply = Dstring();
  if (status > 0) {
    errorQueue_ = errorQueue;
    return QX38655_INSTRUMENT_ERROR;
  }
  return status;
}

void ApiSession::ReleaseHandle() {
  if (handle_.empty()) return;
  Dstring ignored;
  Link().Call(Dstring((":VYR:INST:HAND:DEST " + handle_).c_str()), ignored);
  // A destroyed handle's queue cannot be read any more.
  if (errorQueue_ == handle_) errorQueue_.clear();
  handle_.clear();
}

}  // namespace rigapi
