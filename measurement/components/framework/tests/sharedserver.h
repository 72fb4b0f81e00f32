// sharedserver.h - one firmware server program for the whole test program, serving the
// demonstration system, registered in a registry of its own: a second one in the same registry,
// also one still ending, is refused
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "com/bstr.h"
#include "qzframework/qzTavMeasureBase.h"
#include "registry/scopedregistryroot.h"
#include "rigapi/qx38655.h"
#include "testsupport/demoserver.h"
#include "testsupport/eyeport.h"
#include "testsupport/jitterports.h"

inline DemoServer& SharedDemoServer() {
  struct IsolatedServer {
    registry::ScopedRegistryRoot registry;
    DemoServer server;
  };
  static IsolatedServer isolated;
  return isolated.server;
}

// A session on the system "DEMO" of Server (by default the shared one) that holds Ports (made
// from a function that asks the system a question and answers its answer) while it is open.
template <class Ports, DemoServer& (*Server)() = SharedDemoServer>
class DemoSession {
 public:
  ~DemoSession() { Close(); }

  ::testing::AssertionResult Open() {
    DemoServer& server = Server();
    if (!server.Listening()) return ::testing::AssertionFailure() << server.Output();
    if (qx38655_init("VXI::0::INSTR", 0, 0, &id_) != 0 || qx38655_connect(id_, "127.0.0.1", Port().c_str()) != 0 ||
        qx38655_systemSelect(id_, "DEMO", "KESS") != 0)
      return ::testing::AssertionFailure() << "no session on the system DEMO";
    ports_ = std::make_unique<Ports>([this](const std::string& command) {
      char answer[5002];
      EXPECT_EQ(qx38655_call_Q(id_, command.c_str(), sizeof answer, answer), 0) << command;
      return std::string(answer);
    });
    return ::testing::AssertionSuccess();
  }
  void Close() {
    ports_.reset();
    if (id_ != 0) qx38655_close(id_);
    id_ = 0;
  }
  static std::string Port() { return std::to_string(Server().Port()); }

 private:
  std::int32_t id_ = 0;
  std::unique_ptr<Ports> ports_;
};

// Lends the analyzer's input to the eye port "EYERX" while it is open.
using DemoEyeSession = DemoSession<EyeReceiverPort>;

// Holds the generator port "SJTX" and the analyzer port "SJRX" for spectral jitter while it is open.
using DemoJitterSession = DemoSession<JitterPorts>;

// Through a control whose measurement is created: every terminal left out but those of the port
// named (only its first one when firstOnly), whose id port receives.
inline void InvolvePortOnly(ITavMeasureBase* measure, const std::string& portName, bool firstOnly, short& port) {
  short ports = 0;
  ASSERT_EQ(measure->GetAnalyzerPortCount(&ports), S_OK);
  for (short index = 0; index < ports; ++index) {
    short id = 0;
    ASSERT_EQ(measure->GetPortId(index, &id), S_OK);
    BSTR name = nullptr;
    ASSERT_EQ(measure->GetAnalyzerPortName(id, &name), S_OK);
    const bool named = com::Utf8FromBstr(name) == portName;
    SysFreeString(name);
    if (named) port = id;
    short terminals = 0;
    ASSERT_EQ(measure->GetAnalyzerTermCount(id, &terminals), S_OK);
    for (short t = 0; t < terminals; ++t) {
      short terminal = 0;
      ASSERT_EQ(measure->GetTerminalId(t, id, &terminal), S_OK);
      const bool involved = named && (!firstOnly || t == 0);
      EXPECT_EQ(measure->SetTermInvolved(id, terminal, involved ? VARIANT_TRUE : VARIANT_FALSE), S_OK);
    }
  }
  ASSERT_GT(port, 0);
}

// Through a control whose measurement is created on the system "DEMO": every terminal left out
// but the first of the eye port "EYERX", whose id eyePort receives.
inline void InvolveFirstEyeTerminalOnly(ITavMeasureBase* measure, short& eyePort) {
  InvolvePortOnly(measure, "EYERX", true, eyePort);
}
