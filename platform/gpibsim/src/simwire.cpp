// simwire.cpp - the device end's socket of the simulated GPIB bus
#include "simwire.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>

#include "simframes.h"

namespace gpibsim {

int SimWire::Listen(const std::string& interfaceName) {
  const int listening = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listening < 0) return -1;
  sockaddr_un address;
  const unsigned length = FillAddress(interfaceName, &address);
  if (::bind(listening, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
      ::listen(listening, 4) != 0) {
    ::close(listening);
    return -1;
  }
  return listening;
}

SimWire::~SimWire() {
  Drop();
  ::close(listen_);
}

bool SimWire::Pump(int timeoutMs) {
  pollfd watched{Connected() ? client_ : listen_, POLLIN, 0};
  int ready;
  do {
    ready = ::poll(&watched, 1, timeoutMs < 0 ? -1 : timeoutMs);
  } while (ready < 0 && errno == EINTR);
  if (ready <= 0) return false;
  if (Connected()) Receive();
  else Accept();
  return true;
}

void SimWire::Accept() {
  const int accepted = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
  if (accepted < 0) return;
  // Only a controller of the same user drives the board.
  ucred peer{};
  socklen_t size = sizeof peer;
  if (::getsockopt(accepted, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || peer.uid != ::getuid()) {
    ::close(accepted);
    return;
  }
  client_ = accepted;
}

void SimWire::Receive() {
  char chunk[65536];
  const ssize_t n = ::recv(client_, chunk, sizeof chunk, 0);
  if (n <= 0) {
    if (n == 0 || errno != EINTR) Drop();
    return;
  }
  pending_.append(chunk, static_cast<std::size_t>(n));
  char type = 0;
  std::string payload;
  while (TakeFrame(pending_, type, payload)) Handle(type, payload);
}

void SimWire::Handle(char type, const std::string& payload) {
  switch (type) {
    case kFrameData:
    case kFrameDataEnd:
      input += payload;
      if (type == kFrameDataEnd) ends.push_back(input.size());
      break;
    case kFrameClear:
      input.clear();
      head = 0;
      ends.clear();
      clearEvent = true;
      break;
    case kFrameReadError: readError = true; break;
    case kFrameWriteError: writeError = true; break;
    default: Drop(); break;  // not a controller of this bus
  }
}

bool SimWire::Send(char type, const std::string& payload) {
  if (!Connected()) return false;
  if (SendAll(client_, EncodeFrame(type, payload))) return true;
  Drop();
  return false;
}

void SimWire::Drop() {
  if (client_ >= 0) ::close(client_);
  client_ = -1;
  pending_.clear();
}

}  // namespace gpibsim
