// apisession.cpp - one session of the C API: a connection to a firmware server and the handle of
// the application selected on it
#include "apisession.h"

#include "defaultserver.h"
#include "rigapi/qx38655.h"

#include "basetypes/dstring.h"
#include "riglink/vyrinstrument.h"

namespace rigapi {

ApiSession::ApiSession() : link_(std::make_unique<riglink::VyrInstrument>()) {
  const DefaultServer server = ReadDefaultServer();
  target_ = server.host + ":" + server.port;
}

ApiSession::~ApiSession() {
  ReleaseHandle();
  if (link_->IsConnectedToServer()) link_->DisconnectServer();
}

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
  if (link_->IsConnectedToServer()) link_->DisconnectServer();
  target_ = hostAndPort;
  errorQueue_.clear();
  return link_->ConnectToServer(Dstring(target_.c_str()));
}

std::int32_t ApiSession::ConnectToTarget() {
  if (link_->IsConnectedToServer()) return 0;
  return link_->ConnectToServer(Dstring(target_.c_str()));
}

std::int32_t ApiSession::Exchange(const std::string& message, const std::string& errorQueue,
                                  std::string& answer) {
  const std::int32_t connected = ConnectToTarget();
  if (connected != 0) return connected;
  Dstring reply;
  const int status = link_->Call(Dstring(message.c_str()), reply);
  answer.assign(reply.c_str(), reply.length());
  if (status > 0) {
    errorQueue_ = errorQueue;
    return QX38655_INSTRUMENT_ERROR;
  }
  return status;
}

void ApiSession::ReleaseHandle() {
  if (handle_.empty()) return;
  Dstring ignored;
  link_->Call(Dstring((":VYR:INST:HAND:DEST " + handle_).c_str()), ignored);
  // A destroyed handle's queue cannot be read any more.
  if (errorQueue_ == handle_) errorQueue_.clear();
  handle_.clear();
}

}  // namespace rigapi
