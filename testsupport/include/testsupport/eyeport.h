// eyeport.h - the demonstration analyzer's input 0103001 made an R2319A input of a data port
// "EYERX" of its own, for eye-diagram measurements; given back afterwards
#pragma once

#include <functional>
#include <string>

// ask sends one command or query below a handle of the system "DEMO" and gives its answer.
//   EyeReceiverPort eye([&](const std::string& c) { return Ask(c); });
//   ... measure on data port eye.Port() ...
class EyeReceiverPort {
public:
  using Ask = std::function<std::string(const std::string&)>;

  explicit EyeReceiverPort(Ask ask);
  ~EyeReceiverPort();
  EyeReceiverPort(const EyeReceiverPort&) = delete;
  EyeReceiverPort& operator=(const EyeReceiverPort&) = delete;

  // The number of the data port, as the instrument answered it.
  const std::string& Port() const { return port_; }

private:
  Ask ask_;
  std::string product_;
  std::string type_;
  std::string port_;
};
