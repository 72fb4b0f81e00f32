// lineclient.h - a TCP client for tests of the text transports: send bytes, read what comes back
#pragma once

#include <string>

// A blocking socket to 127.0.0.1. Reads wait up to ten seconds, so that a test fails instead
// of hanging when the server does not answer.
class LineClient {
public:
  // from: the local address to connect from (any when null).
  explicit LineClient(int port, const char* from = nullptr);
  ~LineClient();
  LineClient(const LineClient&) = delete;
  LineClient& operator=(const LineClient&) = delete;

  bool Connected() const { return fd_ >= 0; }
  int Descriptor() const { return fd_; }
  void Send(const std::string& bytes);
  // Everything received up to and including the first occurrence of end (what came before a
  // close or the time-out when end never came); the rest stays for the next read.
  std::string ReadUntil(const std::string& end);
  // Exactly count bytes, or fewer after a close or the time-out.
  std::string Read(std::size_t count);
  // True when the server closes the connection within the time-out; bytes still coming are read.
  bool WaitForClose();
  // Stops reading; what the server sends piles up in the socket buffers.
  void Close();

private:
  bool Fill();

  int fd_ = -1;
  std::string pending_;
};
