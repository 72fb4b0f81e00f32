// vyrinstrument.cpp - the instrument client interface, forwarded to the connection state
#include "riglink/vyrinstrument.h"

#include "discovery.h"
#include "errmessage.h"
#include "serverlink.h"

namespace riglink {

// Passes connection handling, calls and discovery on to one ServerLink, which is created with the
// object and deleted with it. The link also keeps the last error text: failures replace it, and
// GetErrMessage combines it with a result code, so fetch the message before the next operation can
// fail.
VyrInstrument::VyrInstrument() : link_(new ServerLink) {}

VyrInstrument::~VyrInstrument() { delete link_; }

int VyrInstrument::ConnectToServer(const Dstring& hostAndPort) {
  return link_->Connect(hostAndPort);
}

int VyrInstrument::DisconnectServer() { return link_->Disconnect(); }

// A connection that the server closed or a time-out broke still counts as connected until
// DisconnectServer is called.
int VyrInstrument::IsConnectedToServer() { return link_->IsConnected() ? 1 : 0; }

int VyrInstrument::Call(const Dstring& request, Dstring& answer) {
  return link_->Call(request, answer);
}

void VyrInstrument::SetReceiveTimeout(unsigned long milliseconds) {
  link_->SetReceiveTimeout(milliseconds);
}

Dstring VyrInstrument::GetErrMessage(int code) { return ErrMessageText(code, link_->ErrorText()); }

// The pointer leads into the link's own string, which connecting and disconnecting change; copy
// the text to keep it longer.
const char* VyrInstrument::GetHost() { return link_->Host(); }

const char* VyrInstrument::GetPort() { return link_->Port(); }

int VyrInstrument::ListServerHostsAtPort(DstringList& hosts, unsigned short port,
                                         unsigned long timeoutMs, int names) {
  return ListServerHosts(hosts, port, timeoutMs, names, link_->ErrorText());
}

int VyrInstrument::PingServerHostAtPort(const Dstring& host, unsigned short port,
                                        unsigned long timeoutMs) {
  return PingServerHost(host, port, timeoutMs, link_->ErrorText());
}

int VyrInstrument::RegisterCallBackFct(VyrHostCallback) { return 0; }

}  // namespace riglink
