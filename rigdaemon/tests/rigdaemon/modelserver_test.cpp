// modelserver_test.cpp - the firmware server with the real instrument model, through riglink and
// through a raw socket, measurements included
#include "demoserverfixture.h"
#include "rawclient.h"

#include "basetypes/dstring.h"
#include "rigmodel/errorqueue.h"
#include "riglink/vyrinstrument.h"
#include "rigmodel/measurement.h"
#include "rigmodel/measurementkinds.h"
#include "rigwire/wireconstants.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

const char kMetaIdn[] = "Velmora Technologies,Velmora 38655,0,0";
const char kDemoIdnFrame[] = "  0\tVelmora Technologies,R2340A,0,Rev. 5.69\r";

// A bit error ratio measurement that runs until it is stopped, or one step when told so.
std::atomic<bool> endless{false};

class StepMeasurement : public Measurement {
public:
  using Measurement::Measurement;
  ExState PrepareRun(bool& needsStart, ConditionList&) override {
    needsStart = false;
    return 0;
  }
  ExState RunStep(bool& done, ConditionList&) override {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    done = !endless;
    return 0;
  }
  ExState FinishRun(int& passFail, ConditionList&) override {
    passFail = PASSED;
    return 0;
  }
  ExState Prepare(ConditionList&) override { return 0; }
};

Measurement* CreateStepMeasurement(int client, MeasurementManager& manager, const Dstring& analyzer,
                                   const Dstring& generator, const Dstring& delayed, float delay) {
  return new StepMeasurement(client, manager, analyzer, generator, delayed, delay);
}

class ModelServerTest : public DemoServerTest {
protected:
  // The bytes of a literal, NUL bytes included.
  template <std::size_t N>
  static Dstring Bytes(const char (&text)[N]) {
    Dstring bytes;
    bytes.setbin(text, N - 1);
    return bytes;
  }

  static std::string Exchange(RawClient& client, const std::string& request) {
    client.Send(request + "\r");
    return client.ReadFrame();
  }

  // Sets up a command that runs until the blocker lets it go: the blocker blocks the
  // demonstration system's application, the waiter's IDN? on it waits for the block.
  void StartBlockedCommand(RawClient& blocker, RawClient& waiter) {
    ASSERT_EQ(Exchange(blocker, ":VYR:INST:HAND:CRE? _BLOCKER,\"KESS\",\"DEMO\""), "  0\t_BLOCKER\r");
    ASSERT_EQ(Exchange(waiter, ":VYR:INST:HAND:CRE? _WAITER,\"KESS\",\"DEMO\""), "  0\t_WAITER\r");
    ASSERT_EQ(Exchange(blocker, ":_BLOCKER:SYST:CLI:BLOC"), "  0\t\r");
    waiter.Send(":_WAITER:IDN?\r");
    ASSERT_FALSE(waiter.Readable(300));
  }

  // The handles the model holds, as a fresh client sees them.
  std::string HandleList() {
    RawClient observer(server_.Port());
    return Exchange(observer, ":VYR:INST:HAND:LIST?");
  }

  bool HandleGoes(const std::string& handle) {
    for (int i = 0; i < 500; ++i) {
      if (HandleList().find(handle) == std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }
};

TEST_F(ModelServerTest, IdnAnsweredThroughRiglinkAndRawSocket) {
  riglink::VyrInstrument instrument;
  ASSERT_EQ(instrument.ConnectToServer(Dstring(Address().c_str())), 0);
  Dstring answer;
  EXPECT_EQ(instrument.Call(":VYR:IDN?", answer), 0);
  EXPECT_STREQ(answer.c_str(), kMetaIdn);

  RawClient raw(server_.Port());
  EXPECT_EQ(Exchange(raw, ":VYR:IDN?"), std::string("  0\t") + kMetaIdn + "\r");
}

TEST_F(ModelServerTest, CrAndEscTravelEscapedInBothDirections) {
  // CR and ESC are white space to the parser; the failing second command puts the message
  // text, CR and ESC included, into the error queue, whose entry comes back with them.
  RawClient raw(server_.Port());
  EXPECT_EQ(Exchange(raw, ":VYR:IDN?\x1b\x1b\x1b\r;:VYR:BOG\x1b\x1bUS"),
            std::string("  1\t") + kMetaIdn + "\r");
  EXPECT_NE(Exchange(raw, ":VYR:SYST:ERR?").find(":VYR:IDN?\x1b\x1b\x1b\r;:VYR:BOG"), std::string::npos);

  riglink::VyrInstrument instrument;
  ASSERT_EQ(instrument.ConnectToServer(Dstring(Address().c_str())), 0);
  Dstring answer;
  EXPECT_EQ(instrument.Call(Bytes(":VYR:IDN?\x1b\r;:VYR:BOG\x1bUS"), answer), 1);
  EXPECT_EQ(instrument.Call(":VYR:SYST:ERR?", answer), 0);
  EXPECT_NE(std::string(answer.c_str(), answer.length()).find(":VYR:IDN?\x1b\r;:VYR:BOG"), std::string::npos)
      << answer.c_str();
}

TEST_F(ModelServerTest, AGarbageRequestLeavesItsFailureInTheErrorQueue) {
  riglink::VyrInstrument instrument;
  ASSERT_EQ(instrument.ConnectToServer(Dstring(Address().c_str())), 0);
  Dstring answer;
  EXPECT_EQ(instrument.Call(Bytes("\x01\x02\xff\xfe\x80\x9b\x00garbage\x7f"), answer), -1);
  EXPECT_EQ(answer.length(), 0UL);
  EXPECT_EQ(instrument.Call(":VYR:SYST:ERR?", answer), 0);
  EXPECT_STREQ(answer.c_str(), GetErrorText(-1).c_str()) << "the model's text of ERR_NO_HDL";
  EXPECT_EQ(instrument.Call(":VYR:SYST:ERR?", answer), 0);
  EXPECT_STREQ(answer.c_str(), "0,\"No error\"");
}

TEST_F(ModelServerTest, SecondRequestBeforeTheAnswerIsAProtocolError) {
  RawClient blocker(server_.Port());
  RawClient waiter(server_.Port());
  StartBlockedCommand(blocker, waiter);
  waiter.Send(":_WAITER:IDN?\r");
  EXPECT_TRUE(waiter.WaitForClose());
  EXPECT_TRUE(server_.WaitForLog("Severe Communication Error: Got new command while the previous command is still processed."));
  EXPECT_EQ(Exchange(blocker, ":_BLOCKER:SYST:CLI:UNL"), "  0\t\r");
  // Once its command has returned, the model forgets the client and its handle.
  EXPECT_TRUE(HandleGoes("_WAITER"));
}

TEST_F(ModelServerTest, DiscoveryIsEchoed) {
  riglink::VyrInstrument instrument;
  EXPECT_EQ(instrument.PingServerHostAtPort("127.0.0.1", server_.Port(), 2000), 1);
}

TEST_F(ModelServerTest, TwoClientsAtOnce) {
  std::vector<int> failures(2, 0);
  std::vector<std::thread> clients;
  for (int c = 0; c < 2; ++c) {
    clients.emplace_back([&, c] {
      riglink::VyrInstrument instrument;
      if (instrument.ConnectToServer(Dstring(Address().c_str())) != 0) {
        failures[c] = -1;
        return;
      }
      Dstring answer;
      for (int i = 0; i < 100; ++i)
        if (instrument.Call(":VYR:IDN?", answer) != 0 || answer != kMetaIdn) ++failures[c];
    });
  }
  for (std::thread& client : clients) client.join();
  EXPECT_EQ(failures, std::vector<int>(2, 0));
}

TEST_F(ModelServerTest, ClientKilledMidCommandIsForgottenWhenItsCommandReturns) {
  RawClient blocker(server_.Port());
  RawClient waiter(server_.Port());
  StartBlockedCommand(blocker, waiter);
  waiter.Kill();
  ASSERT_TRUE(server_.WaitForLog("Client 1 (LOCALHOST) closed"));
  // The others go on meanwhile; the killed client's handle stays while its command runs.
  EXPECT_EQ(Exchange(blocker, ":VYR:IDN?"), std::string("  0\t") + kMetaIdn + "\r");
  EXPECT_NE(HandleList().find("_WAITER"), std::string::npos);
  EXPECT_EQ(Exchange(blocker, ":_BLOCKER:SYST:CLI:UNL"), "  0\t\r");
  EXPECT_TRUE(HandleGoes("_WAITER"));
}

TEST_F(ModelServerTest, ShutdownWaitsForTheRunningCommand) {
  RawClient blocker(server_.Port());
  RawClient waiter(server_.Port());
  StartBlockedCommand(blocker, waiter);
  // The ending closes the idle blocker at once; the model then frees its block and the
  // waiting command completes, is answered, and the server ends.
  server_.Server().RequestShutdown();
  EXPECT_TRUE(blocker.WaitForClose());
  EXPECT_EQ(waiter.ReadFrame(), kDemoIdnFrame);
  EXPECT_TRUE(waiter.WaitForClose());
  EXPECT_TRUE(server_.Shutdown());
  EXPECT_TRUE(server_.Ended());
}

// Handles of one base name go on with lower-case letters after "Z" ("_FBCa"); the handle
// words reach the model upper-cased, and a leaving client's handles are found all the same.
class LowerCaseHandleTest : public ModelServerTest {
protected:
  // A riglink client on the server.
  struct Client {
    explicit Client(const std::string& address) {
      connected = instrument.ConnectToServer(Dstring(address.c_str()));
    }
    int Call(const std::string& request) { return instrument.Call(Dstring(request.c_str()), answer); }

    riglink::VyrInstrument instrument;
    Dstring answer;
    int connected;
  };

  // Creates handles of base on the demonstration system until the first lower-case name.
  static std::vector<std::string> CreateUntilLowerCase(Client& client, const std::string& base) {
    std::vector<std::string> created;
    const std::string request = ":VYR:INST:HAND:CRE? " + base + ",\"KESS\",\"DEMO\"";
    while (created.empty() || created.back() != "_" + base + "a") {
      if (client.Call(request) != 0 || created.size() > 300) {
        ADD_FAILURE() << "no lower-case name after " << created.size() << " handles";
        break;
      }
      created.emplace_back(client.answer.c_str());
    }
    return created;
  }
};

TEST_F(LowerCaseHandleTest, ALeavingClientTakesThemAlongAndTheSystemStaysUsable) {
  {
    Client leaving(Address());
    ASSERT_EQ(leaving.connected, 0);
    EXPECT_GT(CreateUntilLowerCase(leaving, "FBC").size(), 200U);
    leaving.instrument.DisconnectServer();
  }
  EXPECT_TRUE(HandleGoes("_FBC"));
  Client other(Address());
  ASSERT_EQ(other.connected, 0);
  EXPECT_EQ(other.Call(":VYR:INST:RES:USAG? \"DEMO\""), 0);
  EXPECT_STREQ(other.answer.c_str(), "0");
  EXPECT_EQ(other.Call(":VYR:INST:HAND:CRE? NEXT,\"KESS\",\"DEMO\""), 0);
  EXPECT_STREQ(other.answer.c_str(), "_NEXT");
  EXPECT_EQ(other.Call(":_NEXT:SYST:RES?"), 0);
  EXPECT_STREQ(other.answer.c_str(), "DEMO");
  EXPECT_EQ(other.Call(":VYR:INST:HAND:DEST _NEXT"), 0);
}

TEST_F(LowerCaseHandleTest, TheOwnerDestroysThemByName) {
  Client owner(Address());
  ASSERT_EQ(owner.connected, 0);
  const std::vector<std::string> created = CreateUntilLowerCase(owner, "ABC");
  for (const std::string& name : created)
    EXPECT_EQ(owner.Call(":VYR:INST:HAND:DEST " + name), 0) << name;
  EXPECT_EQ(owner.Call(":VYR:SYST:ERR?"), 0);
  EXPECT_STREQ(owner.answer.c_str(), "0,\"No error\"");
  EXPECT_EQ(HandleList().find("_ABC"), std::string::npos);
}

// Measurements of a kind that runs one step, or until it is stopped.
class MeasurementServerTest : public ModelServerTest {
protected:
  void SetUp() override {
    ModelServerTest::SetUp();
    endless = false;
    replaced_ = RegisterMeasurementFactory(4, &CreateStepMeasurement);
  }
  // The bit error ratio kind goes back to the factory it had, for the tests that follow.
  void TearDown() override { RegisterMeasurementFactory(4, replaced_); }

private:
  MeasurementFactory replaced_ = nullptr;
};

TEST_F(MeasurementServerTest, AMeasurementRunsThroughRiglink) {
  riglink::VyrInstrument client;
  ASSERT_EQ(client.ConnectToServer(Dstring(Address().c_str())), 0);
  Dstring answer;
  ASSERT_EQ(client.Call(":VYR:INST:HAND:CRE? _LINK,\"KESS\",\"DEMO\"", answer), 0);
  ASSERT_EQ(client.Call(":MEAS:BER:CRE? _LINK", answer), 0);
  const std::string measurement = std::string(":MEAS:GEN") + answer.c_str();
  EXPECT_EQ(client.Call((measurement + ":GO NOST").c_str(), answer), 0);
  EXPECT_EQ(client.Call((measurement + ":OPC?").c_str(), answer), 0);
  EXPECT_STREQ(answer.c_str(), "1");
  EXPECT_EQ(client.Call((measurement + ":PASS?").c_str(), answer), 0);
  EXPECT_STREQ(answer.c_str(), "1");
  EXPECT_EQ(client.Call((measurement + ":CLOS").c_str(), answer), 0);
  EXPECT_EQ(client.Call((measurement + ":STAT?").c_str(), answer), 1);
  EXPECT_EQ(client.Call(":MEAS:SYST:ERR?", answer), 0);
  EXPECT_EQ(std::string(answer.c_str()).rfind("-300,\"Device-specific error;54001 ", 0), 0u)
      << answer.c_str();
}

// The server tells the model that the connection has gone, so the worker's wait for the end
// of the run ends; its clean-up stops the run, and the run's lock on the system goes with it.
TEST_F(MeasurementServerTest, AClientThatGoesWhileWaitingForAnEndlessRunIsCleanedUp) {
  endless = true;
  RawClient waiter(server_.Port());
  ASSERT_EQ(Exchange(waiter, ":VYR:INST:HAND:CRE? _MWAITER,\"KESS\",\"DEMO\""), "  0\t_MWAITER\r");
  const std::string created = Exchange(waiter, ":MEAS:BER:CRE? _MWAITER");
  ASSERT_EQ(created.rfind("  0\t", 0), 0u) << created;
  const std::string measurement = ":MEAS:GEN" + created.substr(4, created.size() - 5);
  ASSERT_EQ(Exchange(waiter, measurement + ":GO NOST"), "  0\t\r");
  waiter.Send(measurement + ":OPC? BLOC\r");
  ASSERT_FALSE(waiter.Readable(200));
  waiter.Kill();

  RawClient other(server_.Port());
  ASSERT_EQ(Exchange(other, ":VYR:INST:HAND:CRE? _MOTHER,\"KESS\",\"DEMO\""), "  0\t_MOTHER\r");
  std::string locked;
  for (int i = 0; i < 500 && locked != "  0\t\r"; ++i) {
    if (i > 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    locked = Exchange(other, ":_MOTHER:SYST:CLI:LOCK");
  }
  EXPECT_EQ(locked, "  0\t\r") << "the measurement still holds the system";
  EXPECT_EQ(Exchange(other, ":_MOTHER:SYST:CLI:UNL"), "  0\t\r");
  EXPECT_TRUE(HandleGoes("_MWAITER"));
}

// An eye measurement through riglink on the demo's analyzer input 0103001, which the test
// turns into an R2319A input of a data port of its own and gives back afterwards.
class EyeServerTest : public RiglinkServerTest {
protected:
  void SetUp() override {
    RiglinkServerTest::SetUp();
    ASSERT_EQ(Ask(":VYR:INST:HAND:CRE? _EYE,\"KESS\",\"DEMO\""), "_EYE");
    product = Ask(":_EYE:DIAG:PROP:STR? \"PRODNO\",\"0103001\"");
    type = Ask(":_EYE:DIAG:PROP:UNS? \"CONNTYPE\",\"0103001\"");
    ASSERT_EQ(Ask(":_EYE:DIAG:PROP:STR \"PRODNO\",\"0103001\",\"R2319A\";"
                  ":_EYE:DIAG:PROP:UNS \"CONNTYPE\",\"0103001\",1"), "");
    ASSERT_EQ(Ask(":_EYE:SGEN:PDAT:APP \"OUTPUT_PORT\",1,\"EYERX\""), "");
    port = Ask(":_EYE:SGEN:PDAT:NUMB?");
    ASSERT_EQ(Ask(":_EYE:SGEN:CONN:PDAT" + port + ":TERM1 (@0103001)"), "");
    ASSERT_EQ(Ask(":_EYE:SGEN:PDAT" + port + ":TERM1:INP:MODE SNOR"), "");
  }
  void TearDown() override {
    Ask(":_EYE:SGEN:PDAT" + port + ":TERM1:INP:MODE DIFF");
    Ask(":_EYE:SGEN:CONN:PDAT" + port + ":TERM1:REM");
    Ask(":_EYE:SGEN:PDAT" + port + ":DEL");
    Ask(":_EYE:DIAG:PROP:STR \"PRODNO\",\"0103001\"," + product);
    Ask(":_EYE:DIAG:PROP:UNS \"CONNTYPE\",\"0103001\"," + type);
    Ask(":VYR:INST:HAND:DEL _EYE");
  }

  std::string product;
  std::string type;
  std::string port;
};

TEST_F(EyeServerTest, AnEyeMeasurementRunsAndFetchesThroughRiglink) {
  const std::string number = Ask(":MEAS:EYE:CRE? _EYE");
  ASSERT_EQ(number.rfind("status", 0), std::string::npos);
  const std::string g = ":MEAS:GEN" + number;
  const std::string e = ":MEAS:EYE" + number;
  EXPECT_EQ(Ask(g + ":PDAT" + port + ":TERM1:INV 1"), "");
  EXPECT_EQ(Ask(g + ":GO"), "");
  EXPECT_EQ(Ask(g + ":OPC?"), "1");
  EXPECT_EQ(Ask(g + ":STAT?"), "PROG");
  EXPECT_EQ(Ask(g + ":PROG?"), "1.0E+0");
  EXPECT_EQ(Ask(e + ":PDAT" + port + ":TERM1:FETC:DATA? 10"),
            "1,0,1.000000000000e+00,2.000000000000e+00,3.000000000000e+00,4.000000000000e+00,"
            "5.000000000000e+00,6.000000000000e+00,1");
  EXPECT_EQ(Ask(e + ":PDAT" + port + ":TERM1:FETC:DATA? 10"), "0,0");
  EXPECT_EQ(Ask(g + ":CLOS"), "");
}

}  // namespace
