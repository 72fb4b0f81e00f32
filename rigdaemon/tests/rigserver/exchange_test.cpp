// exchange_test.cpp - requests and answers on the wire, through a raw socket and through riglink
#include "rawclient.h"
#include "runningserver.h"
#include "scriptedmodel.h"

#include "basetypes/dstring.h"
#include "basetypes/vyrenvironment.h"
#include "riglink/vyrinstrument.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::string_literals;

class ExchangeTest : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(server_.Opened()); }

  ScriptedModel model_;
  RunningServer server_{model_};
};

TEST_F(ExchangeTest, QueryIsAnsweredWithStatusFieldAndText) {
  RawClient client(server_.Port());
  client.Send("*IDN?\r");
  EXPECT_EQ(client.ReadFrame(), "  0\t*IDN?\r");
  server_.Server().RequestClientTable();
  // Six bytes received (the CR counts), five answer bytes sent (status field and CR do not).
  EXPECT_TRUE(server_.WaitForLog("Hostname LOCALHOST, IP-Address 127.0.0.1, Bytes Received: 6, Bytes Sent: 5"))
      << server_.Log();
}

TEST_F(ExchangeTest, StatusFieldIsRightAlignedInThreeCharacters) {
  RawClient client(server_.Port());
  struct Case {
    const char* request;
    const char* frame;
  } cases[] = {{"STATUS 0\r", "  0\t\r"}, {"STATUS -19\r", "-19\t\r"}, {"STATUS 7\r", "  7\t\r"},
               {"STATUS -5\r", " -5\t\r"}};
  for (const Case& c : cases) {
    client.Send(c.request);
    EXPECT_EQ(client.ReadFrame(), c.frame) << c.request;
  }
}

TEST_F(ExchangeTest, CrAndEscTravelEscapedInBothDirections) {
  RawClient client(server_.Port());
  client.Send("A\x1b\rB\x1b\x1b\r");
  EXPECT_EQ(client.ReadFrame(), "  0\tA\x1b\rB\x1b\x1b\r");
  ASSERT_EQ(model_.Calls().size(), 1u);
  EXPECT_EQ(model_.Calls()[0].message, "A\rB\x1b");
}

TEST_F(ExchangeTest, RequestInSeveralSegmentsRunsOnceWhenItsCrArrives) {
  RawClient client(server_.Port());
  client.Send("AB\x1b");
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  client.Send("\rC");
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_TRUE(model_.Calls().empty());
  client.Send("D\r");
  EXPECT_EQ(client.ReadFrame(), "  0\tAB\x1b\rCD\r");
  EXPECT_EQ(model_.Calls().size(), 1u);
}

TEST_F(ExchangeTest, BinaryBytesAndEmptyRequestsPassUnchanged) {
  RawClient client(server_.Port());
  client.Send("\0\n\t\x80\xff\r"s);
  EXPECT_EQ(client.ReadFrame(), "  0\t\0\n\t\x80\xff\r"s);
  client.Send("\r");
  EXPECT_EQ(client.ReadFrame(), "  0\t\r");
}

TEST_F(ExchangeTest, EveryRequestOfOneClientRunsOnTheSameThreadInOrder) {
  RawClient client(server_.Port());
  for (const char* request : {"ONE\r", "TWO\r", "THREE\r"}) {
    client.Send(request);
    client.ReadFrame();
  }
  const auto calls = model_.Calls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].message, "ONE");
  EXPECT_EQ(calls[2].message, "THREE");
  EXPECT_EQ(calls[0].thread, calls[1].thread);
  EXPECT_EQ(calls[1].thread, calls[2].thread);
  EXPECT_NE(calls[0].thread, std::this_thread::get_id());
}

// A worker reads its client's next request itself: at once when the client answers quickly,
// else (after looks that found nothing) by waiting in the socket. Whichever way, every request
// runs once, whole, in order, also one split across a pause.
TEST_F(ExchangeTest, RequestsAfterPausesOrAtOnceAreAllAnsweredInOrder) {
  RawClient client(server_.Port());
  const int pausesMs[] = {0, 3, 0, 0, 3, 3, 3, 3, 0, 0, 0, 3, 0};
  int n = 0;
  for (int pause : pausesMs) {
    std::this_thread::sleep_for(std::chrono::milliseconds(pause));
    const std::string request = "R" + std::to_string(n++);
    client.Send(request.substr(0, 1));
    if (pause != 0) std::this_thread::sleep_for(std::chrono::milliseconds(pause));
    client.Send(request.substr(1) + "\r");
    EXPECT_EQ(client.ReadFrame(), "  0\t" + request + "\r");
  }
  const auto calls = model_.Calls();
  ASSERT_EQ(calls.size(), std::size(pausesMs));
  for (std::size_t k = 0; k < calls.size(); ++k) EXPECT_EQ(calls[k].message, "R" + std::to_string(k));
}

// Requests that arrive together, in one write, are each answered whole, in order: read by the
// socket thread as the connection's first requests, by the worker after an answer, with a
// request split at an escape, and by the socket thread after it wrote an answer that the client
// was slow to take.
TEST_F(ExchangeTest, RequestsInOneWriteAreEachAnsweredWholeInOrder) {
  struct Case {
    const char* name;
    std::vector<std::string> writes;  // each sent once the answers to the one before have come
    std::vector<std::vector<std::string>> frames;  // the answers to each write
    bool slowReader;  // a small receive buffer, read only after a pause
  } cases[] = {
      {"first requests", {"*IDN?\r*IDN?\r"}, {{"  0\t*IDN?\r", "  0\t*IDN?\r"}}, false},
      {"after an answer", {"HELLO\r", "*IDN?\r*IDN?\r"}, {{"  0\tHELLO\r"}, {"  0\t*IDN?\r", "  0\t*IDN?\r"}}, false},
      {"three and a part", {"A\rB\x1b\rC\rD\x1b", "\rE\r"},
       {{"  0\tA\r", "  0\tB\x1b\rC\r"}, {"  0\tD\x1b\rE\r"}}, false},
      {"after a waiting answer", {"BIG 3000000\rLAST\r"}, {{"  0\t" + std::string(3000000, 'b') + "\r", "  0\tLAST\r"}},
       true},
  };
  for (const Case& c : cases) {
    RawClient client(server_.Port(), c.slowReader ? 4096 : 0);
    for (std::size_t w = 0; w < c.writes.size(); ++w) {
      client.Send(c.writes[w]);
      if (c.slowReader) std::this_thread::sleep_for(std::chrono::milliseconds(100));
      for (const std::string& frame : c.frames[w]) EXPECT_EQ(client.ReadFrame(), frame) << c.name;
    }
    EXPECT_FALSE(client.Readable(50)) << c.name;
  }
}

TEST_F(ExchangeTest, LargeAnswerArrivesWhole) {
  RawClient client(server_.Port());
  client.Send("BIG 3000000\r");
  const std::string frame = client.ReadFrame();
  EXPECT_EQ(frame.size(), 4 + 3000000 + 1u);
}

TEST_F(ExchangeTest, RiglinkClientCallsThroughTheServer) {
  VYREnvironment::SetEnv(VYRKESSPORT, "2203");
  riglink::VyrInstrument instrument;
  const std::string address = "127.0.0.1:" + std::to_string(server_.Port());
  ASSERT_EQ(instrument.ConnectToServer(Dstring(address.c_str())), 0);
  Dstring request;
  request.setbin("X\rY\x1bZ", 5);
  Dstring answer;
  EXPECT_EQ(instrument.Call(request, answer), 0);
  EXPECT_TRUE(answer == request);
  EXPECT_EQ(instrument.Call("STATUS -19", answer), -19);
  EXPECT_EQ(answer.length(), 0u);
  EXPECT_EQ(instrument.DisconnectServer(), 0);
}

}  // namespace
