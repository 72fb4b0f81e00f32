// sharedserver.h - one firmware server program for the whole test program, serving the
// demonstration system, registered in a registry of its own: a second one in the same registry,
// also one still ending, is refused
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "registry/scopedregistryroot.h"
#include "rigapi/qx38655.h"
#include "testsupport/demoserver.h"
#include "testsupport/eyeport.h"

inline DemoServer& SharedDemoServer() {
  struct IsolatedServer {
    registry::ScopedRegistryRoot registry;
    DemoServer server;
  };
  static IsolatedServer isolated;
  return isolated.server;
}

// A session on the shared server's system "DEMO" that lends the analyzer's input to the eye port
// "EYERX" while it is open.
class DemoEyeSession {
 public:
  ~DemoEyeSession() { Close(); }

  ::testing::AssertionResult Open() {
    DemoServer& server = SharedDemoServer();
    if (!server.Listening()) return ::testing::AssertionFailure() << server.Output();
    if (qx38655_init("VXI::0::INSTR", 0, 0, &id_) != 0 || qx38655_connect(id_, "127.0.0.1", Port().c_str()) != 0 ||
        qx38655_systemSelect(id_, "DEMO", "KESS") != 0)
      return ::testing::AssertionFailure() << "no session on the system DEMO";
    eye_ = std::make_unique<EyeReceiverPort>([this](const std::string& command) {
      char answer[5002];
      EXPECT_EQ(qx38655_call_Q(id_, command.c_str(), sizeof answer, answer), 0) << command;
      return std::string(answer);
    });
    return ::testing::AssertionSuccess();
  }
  void Close() {
    eye_.reset();
    if (id_ != 0) qx38655_close(id_);
    id_ = 0;
  }
  static std::string Port() { return std::to_string(SharedDemoServer().Port()); }

 private:
  std::int32_t id_ = 0;
  std::unique_ptr<EyeReceiverPort> eye_;
};
