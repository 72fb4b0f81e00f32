// scriptedpeer.h - a one-connection TCP server on loopback that answers frames as a test says
#pragma once

#include <functional>
#include <string>
#include <thread>
#include <vector>

// Accepts connections on 127.0.0.1 at an ephemeral port, one after the other; for every raw
// request frame (bytes up to and including the unescaped CR) it sends what the reply function
// returns, then closes the connection when the function asks for it.
//   ScriptedPeer peer([](const std::string&) { return ScriptedPeer::Reply{"  0\tOK\r"}; });
//   instrument.ConnectToServer(peer.Address());
class ScriptedPeer {
public:
  struct Reply {
    std::string bytes;
    bool close = false;
  };
  using ReplyFunction = std::function<Reply(const std::string& rawFrame)>;

  explicit ScriptedPeer(ReplyFunction reply);
  ~ScriptedPeer();
  ScriptedPeer(const ScriptedPeer&) = delete;
  ScriptedPeer& operator=(const ScriptedPeer&) = delete;

  unsigned short Port() const { return port_; }
  std::string Address() const;  // "127.0.0.1:<port>"
  // Raw frames received so far; valid once the connection that sent them has closed or after
  // the reply of the last one.
  std::vector<std::string> Frames() const;

private:
  void Serve();

  ReplyFunction reply_;
  int listenFd_ = -1;
  int wakeFd_[2] = {-1, -1};
  unsigned short port_ = 0;
  mutable std::vector<std::string> frames_;
  std::thread thread_;
};

// The command text of a raw request frame: escapes removed, the closing CR dropped.
std::string FrameCommand(const std::string& frame);

// A free port on loopback that nothing listens on (bound once, then released).
unsigned short UnusedPort();
