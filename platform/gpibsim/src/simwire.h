// simwire.h - the device end's socket: accepts the controller and collects what it sends
#pragma once

#include <deque>
#include <string>

namespace gpibsim {

// The listening socket of one interface name, the connected controller and the bytes it wrote
// that the board has not read yet, with the positions where a message ended by END.
class SimWire {
public:
  // The socket bound to the interface's name; -1 when taken or not made.
  static int Listen(const std::string& interfaceName);
  explicit SimWire(int listenSocket) : listen_(listenSocket) {}
  ~SimWire();
  SimWire(const SimWire&) = delete;
  SimWire& operator=(const SimWire&) = delete;

  // Waits up to the time-out (negative: no limit) for the controller and handles what it sent.
  // False when the time ran out with nothing new.
  bool Pump(int timeoutMs);
  bool Connected() const { return client_ >= 0; }
  bool Send(char type, const std::string& payload);

  std::string input;             // bytes the controller wrote; those from head on are unread
  std::size_t head = 0;
  std::deque<std::size_t> ends;  // positions in input just after a byte with END
  bool clearEvent = false;
  bool readError = false;
  bool writeError = false;

private:
  void Accept();
  void Receive();
  void Handle(char type, const std::string& payload);
  void Drop();

  int listen_;
  int client_ = -1;
  std::string pending_;
};

}  // namespace gpibsim
