// rawclient.h - a plain TCP socket client for talking to the server byte by byte
#pragma once

#include <string>

// A blocking socket to 127.0.0.1 with a receive time-out, so that a test fails instead of
// hanging when the server does not answer.
class RawClient {
public:
  // A receiveBuffer above 0 sets the socket's receive buffer before connecting, so that the
  // server's answers back up as they do for a client that reads slowly. A source address of
  // the loopback net (127.0.0.2 ...) makes the client come from there.
  explicit RawClient(unsigned short port, int receiveBuffer = 0, const char* source = nullptr);
  ~RawClient();
  RawClient(const RawClient&) = delete;
  RawClient& operator=(const RawClient&) = delete;

  bool Connected() const { return fd_ >= 0; }
  void Send(const std::string& bytes);
  // The raw bytes of one answer frame, up to and including its unescaped CR; what arrived
  // before a close or the time-out when no CR came.
  std::string ReadFrame();
  // True when bytes arrive (or the connection ends) within ms milliseconds.
  bool Readable(int ms);
  // True when the server closes the connection within the time-out (pending bytes are read).
  bool WaitForClose();
  // Shuts down the sending side; answers can still be read.
  void EndSending();
  // Ends the connection with a reset, as the system does for a killed process.
  void Kill();

private:
  int fd_ = -1;
  std::string pending_;
};
