// serverlinkcall.cpp - one request and its answer on the connection
#include "serverlink.h"

#include "socketerror.h"

#include "rigwire/cataloguetext.h"
#include "rigwire/framecodec.h"
#include "rigwire/wireconstants.h"

#include <cerrno>
#include <cstddef>
#include <chrono>
#include <sys/socket.h>
#include <sys/time.h>

namespace riglink {

namespace {

// A conforming status field is "%3d" and a TAB; anything much longer is not one.
constexpr unsigned long kMaxStatusText = 16;

// Repeats send until the kernel has taken the whole length, since one call may take only part of
// it. False leaves the reason in errno, which SendRequest must read before another call changes
// it.
bool SendAll(int fd, const char* data, unsigned long length) {
  while (length > 0) {
    // MSG_NOSIGNAL turns a send on a broken connection into an error return; without it SIGPIPE
    // would by default end the whole program.
    const ssize_t sent = send(fd, data, length, MSG_NOSIGNAL);
    if (sent < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += sent;
    length -= static_cast<unsigned long>(sent);
  }
  return true;
}

}  // namespace

// The -5 comes back before answer is touched. Holding the lock over both halves keeps an answer
// with its request and gives buffer_ one user at a time; after a failed send nothing is received.
int ServerLink::Call(const Dstring& request, Dstring& answer) {
  if (state_ != kConnected) return -5;
  std::lock_guard<std::mutex> hold(lock_);
  const int sent = SendRequest(request);
  return sent != 0 ? sent : ReceiveAnswer(answer);
}

int ServerLink::SendRequest(const Dstring& request) {
  // An empty request is sent as the CR alone: the server answers it like any other.
  const char* text = request.c_str();
  const unsigned long length = request.length();
  unsigned long taken = 0;
  for (;;) {
    std::size_t fill = 0;
    // Each pass refills buffer_ from its start: 10000 plain bytes go out as 8191, then as 1809 and
    // the closing CR.
    taken += rigwire::EncodeWhileBelow(text + taken, length - taken, buffer_, fill, kSendThreshold);
    // This unescaped CR ends the frame, so it belongs to the last piece alone; a CR inside the
    // text travels behind an ESC.
    if (taken == length) buffer_[fill++] = rigwire::kCR;
    if (!SendAll(socket_, buffer_, fill)) {
      errorText_ = SocketErrorText(rigwire::CatalogueText("RIGLINK_OP_SEND"), WsaCodeOfErrno(errno));
      return -18;
    }
    if (taken == length) return 0;
  }
}

// Returns the status that stands before the TAB, or -18 when the transfer fails; answer then keeps
// what was appended up to that point.
int ServerLink::ReceiveAnswer(Dstring& answer) {
  answer.reset();
  char statusText[kMaxStatusText];
  unsigned long statusLength = 0;
  bool inStatus = true;
  rigwire::FrameDecoder decoder;
  // Loaded once, so that a SetReceiveTimeout from another thread does not move this answer's
  // deadline.
  const unsigned long timeoutMs = receiveTimeoutMs_.load();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (!decoder.Complete()) {
    // A server that answers in trickles ends the call once the time-out has passed too.
    if (timeoutMs != 0 && std::chrono::steady_clock::now() > deadline) return AnswerTimedOut();
    const ssize_t got = recv(socket_, buffer_, kReceivePiece, 0);
    if (got < 0 && errno == EINTR) continue;
    // The socket's receive time-out passed without a byte.
    if (got < 0 && timeoutMs != 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return AnswerTimedOut();
    if (got < 0) {
      errorText_ = SocketErrorText(rigwire::CatalogueText("RIGLINK_OP_RECEIVE"), WsaCodeOfErrno(errno));
      return -18;
    }
    if (got == 0) {
      errorText_ = rigwire::CatalogueText("RIGLINK_SERVER_CLOSED");
      return -18;
    }
    std::size_t at = 0;
    const std::size_t length = static_cast<std::size_t>(got);
    // The status field may be split over several receives, so its text, length and inStatus live
    // outside the receive loop.
    while (inStatus && at < length) {
      const char c = buffer_[at++];
      if (c == rigwire::kTAB) {
        inStatus = false;
      } else if (statusLength == kMaxStatusText) {
        Dstring limit;
        limit.sprintf("%lu", kMaxStatusText);
        return BreakConnection(rigwire::CatalogueText("RIGLINK_STATUS_FIELD_TOO_LONG", {limit}));
      } else {
        statusText[statusLength++] = c;
      }
    }
    if (at == length) continue;
    // Decoding in place: the decoded bytes never overtake the bytes still to be read.
    std::size_t decoded = 0;
    // The decoder remembers an ESC that ended the previous piece, so the byte it escapes may
    // arrive in this one.
    decoder.Decode(buffer_ + at, length - at, buffer_, decoded);
    // Tested before appending, so answer never grows past kMaxFrameText; exactly that many bytes
    // still pass.
    if (answer.length() + decoded > rigwire::kMaxFrameText) {
      Dstring limit;
      limit.sprintf("%zu", rigwire::kMaxFrameText);
      return BreakConnection(rigwire::CatalogueText("RIGLINK_ANSWER_TOO_LONG", {limit}));
    }
    answer.appendbin(buffer_, decoded);
  }
  return rigwire::ParseStatusText(statusText, statusLength);
}

// The stored value also serves a later Connect, which applies it to the new socket.
void ServerLink::SetReceiveTimeout(unsigned long milliseconds) {
  receiveTimeoutMs_ = milliseconds;
  if (state_ == kConnected) ApplyReceiveTimeout();
}

void ServerLink::ApplyReceiveTimeout() {
  const unsigned long milliseconds = receiveTimeoutMs_.load();
  timeval limit{};
  // 1500 ms become 1 s and 500000 us; 0 gives a zero timeval, which the socket takes as no limit.
  limit.tv_sec = static_cast<time_t>(milliseconds / 1000);
  limit.tv_usec = static_cast<suseconds_t>((milliseconds % 1000) * 1000);
  setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
}

int ServerLink::AnswerTimedOut() {
  Dstring limit;
  limit.sprintf("%lu", receiveTimeoutMs_.load());
  return BreakConnection(rigwire::CatalogueText("RIGLINK_ANSWER_TIMEOUT", {limit}));
}

int ServerLink::BreakConnection(const Dstring& reason) {
  errorText_ = reason;
  // Shut down but not closed: socket_ and state_ stay as they are, so later calls fail and
  // Disconnect still has a descriptor to close.
  shutdown(socket_, SHUT_RDWR);
  return -18;
}

}  // namespace riglink
