// lansocket.h - one outgoing TCP connection of the serial tester's result stream
#pragma once

#include <cstddef>
#include <string>

// A TCP client that sends whole records without ever blocking the sender: what the peer does
// not take at once waits in the connection's queue and goes out before the next record; a peer
// that falls more than kMaxQueuedBytes behind is closed, as is one that resets.
//   cLanSocket socket;
//   if (socket.Connect("127.0.0.1", 5000, 3000) == 0) socket.Send(record, size);
class cLanSocket {
public:
  static constexpr std::size_t kMaxQueuedBytes = 4 * 844;

  cLanSocket() = default;
  ~cLanSocket();
  cLanSocket(const cLanSocket&) = delete;
  cLanSocket& operator=(const cLanSocket&) = delete;

  // 0 when connected; -2 when already connected, -1 when no socket can be made or the host is
  // unknown, else the error number of the connect (ETIMEDOUT after timeoutMs).
  int Connect(const std::string& host, unsigned port, int timeoutMs);
  // -1 when not connected, else 0. Data beginning with "EOF" closes the connection instead.
  int Send(const void* data, std::size_t length);
  void Close();
  bool Connected() const { return handle_ >= 0; }

private:
  // Sends what waits in the queue as far as the peer takes it; false when the peer is gone.
  bool Flush();

  int handle_ = -1;
  std::string queued_;
};
