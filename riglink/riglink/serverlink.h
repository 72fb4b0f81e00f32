// serverlink.h - connection state of one client object: socket, host, port and last error text
#pragma once

#include "basetypes/dstring.h"

#include <atomic>
#include <mutex>

namespace riglink {

// What a VyrInstrument holds. States: 1 ready (not connected), 2 connected, 3 unusable after a
// set-up error (an invalid port setting).
class ServerLink {
public:
  ServerLink();
  ~ServerLink();
  ServerLink(const ServerLink&) = delete;
  ServerLink& operator=(const ServerLink&) = delete;

  int Connect(const Dstring& hostAndPort);
  int Disconnect();
  bool IsConnected() const { return state_ == kConnected; }
  int Call(const Dstring& request, Dstring& answer);
  // 0: wait for answers without limit.
  void SetReceiveTimeout(unsigned long milliseconds);

  const char* Host() const { return host_.c_str(); }
  const char* Port() const { return portText_.c_str(); }
  // The text of the last failure; discovery stores its failures here too.
  Dstring& ErrorText() { return errorText_; }

private:
  static constexpr int kReady = 1;
  static constexpr int kConnected = 2;
  static constexpr int kUnusable = 3;
  // A server host that has not answered a connect within this time counts as unreachable.
  static constexpr int kConnectTimeoutMs = 5000;
  // A piece is sent once it holds more than 8190 encoded bytes; with an escaped byte and the
  // frame's CR it holds at most 8193.
  static constexpr unsigned long kSendThreshold = 8191;
  // Answers carry up to megabytes of block data: large pieces keep the calls to recv few.
  static constexpr unsigned long kReceivePiece = 65536;

  int SendRequest(const Dstring& request);
  int ReceiveAnswer(Dstring& answer);
  // The time-out becomes the socket's own for every receive, so that a call waits in recv alone.
  void ApplyReceiveTimeout();
  // Breaks the connection after the time-out passed without the whole answer; -18.
  int AnswerTimedOut();
  // Makes the connection unusable after a frame that cannot be read to its end, so that the
  // rest of it is never taken for the next answer.
  int BreakConnection(const Dstring& reason);

  unsigned short defaultPort_;
  int state_;
  Dstring errorText_;
  std::mutex lock_;  // held for the whole of one Call
  std::atomic<unsigned long> receiveTimeoutMs_{0};
  int socket_;
  Dstring host_;
  Dstring portText_;
  char buffer_[kReceivePiece];  // the pieces sent and received; the link lives on the heap
};

}  // namespace riglink
