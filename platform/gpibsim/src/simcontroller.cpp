// simcontroller.cpp - the controller end of the simulated GPIB bus
#include "gpibsim/simcontroller.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "simframes.h"

namespace gpibsim {
namespace {

// Sends typed frames to a board's local socket and collects the answer frames that come back.
// Every outgoing action passes through Send, which connects when needed and repeats the frame once
// over a new connection. ReadAnswer uses the connection that an earlier Send made, and keeps bytes
// beyond the answer in pending_ for the next call.
constexpr int kConnectAttempts = 250;  // 5 s in steps of 20 ms for the board to (re)open

}  // namespace

SimController::SimController(std::string interfaceName) : name_(std::move(interfaceName)) {}

SimController::~SimController() {
  if (socket_ >= 0) ::close(socket_);
}

bool SimController::Connect() {
  for (int attempt = 0; attempt < kConnectAttempts; ++attempt) {
    const int connection = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (connection < 0) return false;
    sockaddr_un address;
    const unsigned length = FillAddress(name_, &address);
    if (::connect(connection, reinterpret_cast<sockaddr*>(&address), length) == 0) {
      socket_ = connection;
      // Left-over bytes of the old connection could end in half a frame and would shift the
      // parsing of the new stream.
      pending_.clear();
      return true;
    }
    ::close(connection);
    // The board may not be listening yet, so a refused connection is tried again; failing to
    // create a socket ends the attempt at once.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

bool SimController::Send(char type, const std::string& payload) {
  const std::string frame = EncodeFrame(type, payload);
  if (socket_ >= 0 && SendAll(socket_, frame)) return true;
  // The board was closed and perhaps opened again: one new connection, one more try.
  if (socket_ >= 0) ::close(socket_);
  socket_ = -1;
  return Connect() && SendAll(socket_, frame);
}

bool SimController::Write(const std::string& bytes, bool end) {
  return Send(end ? kFrameDataEnd : kFrameData, bytes);
}

bool SimController::ReadAnswer(std::string& answer, int timeoutMs) {
  answer.clear();
  // Does not connect by itself: without an earlier successful send there is no answer to wait for.
  if (socket_ < 0) return false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    char type = 0;
    std::string payload;
    // Parsed before waiting, since the previous receive may already have brought this answer.
    while (TakeFrame(pending_, type, payload)) {
      // An answer may span several frames; when the call returns false, answer can hold the parts
      // that did arrive.
      answer += payload;
      if (type == kFrameDataEnd) return true;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd watched{socket_, POLLIN, 0};
    // A time-out or an interrupted poll returns to the loop, where the deadline decides.
    if (::poll(&watched, 1, static_cast<int>(left.count())) <= 0) continue;
    char chunk[65536];
    const ssize_t n = ::recv(socket_, chunk, sizeof chunk, 0);
    // The board has closed the connection, so no more bytes will come.
    if (n == 0) return false;
    if (n > 0) pending_.append(chunk, static_cast<std::size_t>(n));
  }
}

bool SimController::DeviceClear() {
  pending_.clear();
  if (socket_ >= 0) {
    // Answer bytes already on their way are dropped with the device's output queue.
    char chunk[65536];
    // Emptied before the clear frame goes out, so that answers the device sends after the clear
    // are not thrown away here.
    while (::recv(socket_, chunk, sizeof chunk, MSG_DONTWAIT) > 0) {
    }
  }
  return Send(kFrameClear, std::string());
}

bool SimController::InjectReadError() { return Send(kFrameReadError, std::string()); }
bool SimController::InjectWriteError() { return Send(kFrameWriteError, std::string()); }

}  // namespace gpibsim
