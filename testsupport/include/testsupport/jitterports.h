// jitterports.h - a generator port on the demonstration system's output 0102001 and an analyzer
// port on its input 0103001 whose delay can sweep, as spectral-jitter measurements need; given
// back afterwards
#pragma once

#include <functional>
#include <string>

// ask sends one command or query below a handle of the system "DEMO" and gives its answer.
//   JitterPorts ports([&](const std::string& c) { return Ask(c); });
//   ... measure spectral jitter on the analyzer port "SJRX" ...
class JitterPorts {
public:
  using Ask = std::function<std::string(const std::string&)>;

  explicit JitterPorts(Ask ask);
  ~JitterPorts();
  JitterPorts(const JitterPorts&) = delete;
  JitterPorts& operator=(const JitterPorts&) = delete;

private:
  Ask ask_;
  std::string transmitter_;
  std::string receiver_;
};
