// liveserver.h - the firmware server program on this PC with two offline systems, shared by the
// tests of one test program, and a C API session that closes itself
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class DaemonProcess;
class DemoDescription;
namespace registry {
class ScopedRegistryRoot;
}

// Systems "DEMO" (a clock, a generator and an analyzer, joined by the demonstration's simulated
// device under test) and "SECOND" (a clock and a generator), described by the test. The server
// listens on every address at a free port, so that discovery finds it; the C API's default
// server is set to it.
class LiveServer {
public:
  static LiveServer& Shared();
  ~LiveServer();

  bool Running() const { return running_; }
  const std::string& Port() const { return port_; }
  std::string Output() const;

private:
  LiveServer();

  std::unique_ptr<registry::ScopedRegistryRoot> registry_;
  std::unique_ptr<DemoDescription> description_;
  std::unique_ptr<DaemonProcess> daemon_;
  std::string port_;
  bool running_ = false;
};

// A session opened with qx38655_init, closed with the object.
class ScopedSession {
public:
  ScopedSession();
  ~ScopedSession();
  ScopedSession(const ScopedSession&) = delete;
  ScopedSession& operator=(const ScopedSession&) = delete;

  std::int32_t Id() const { return id_; }
  std::int32_t Opened() const { return opened_; }
  // Selects the system on the instrument application: the status.
  std::int32_t Select(const char* system) const;
  // The error queue's entries up to the code 0, "code text" one a line.
  std::string DrainErrors() const;

private:
  std::int32_t id_ = 0;
  std::int32_t opened_;
};
