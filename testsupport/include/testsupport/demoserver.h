// demoserver.h - the rigdaemon program serving the offline demonstration system on loopback
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "testsupport/daemonprocess.h"
#include "testsupport/demodescription.h"

// Starts rigdaemon on 127.0.0.1 at a free port with a temporary copy of the demonstration
// system, and waits until it listens. The extra environment variables go to the program too;
// without a registry store set in the environment, the program gets one in the copy's folder.
// Description files given by name and text take the place of the demonstration system's.
//   DemoServer server;
//   ASSERT_TRUE(server.Listening()) << server.Output();
//   instrument.ConnectToServer(server.Address().c_str());
class DemoServer {
public:
  using DescriptionFiles = std::vector<std::pair<std::string, std::string>>;
  explicit DemoServer(const std::vector<std::string>& environment = {}, const DescriptionFiles& files = {});
  ~DemoServer();
  DemoServer(const DemoServer&) = delete;
  DemoServer& operator=(const DemoServer&) = delete;

  bool Listening() const { return listening_; }
  unsigned short Port() const { return port_; }
  std::string Address() const;  // "127.0.0.1:<port>"
  const std::string& Directory() const { return description_.Directory(); }
  std::string Output() const { return process_ ? process_->Output() : std::string(); }
  // Ends the program at once, as a crash would.
  void Kill();

private:
  DemoDescription description_;
  unsigned short port_ = 0;
  bool listening_ = false;
  std::unique_ptr<DaemonProcess> process_;
};

// A port on which neither a TCP nor a UDP socket is bound right now.
unsigned short FreeServerPort();
