// pipelining_test.cpp - requests that a TCP client sends together in one write, and a client
// that ends its sending after its request
#include "demoserverfixture.h"
#include "rawclient.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kIdnFrame = "  0\tVelmora Technologies,Velmora 38655,0,0\r";

std::string Repeated(const std::string& text, int count) {
  std::string all;
  for (int i = 0; i < count; ++i) all += text;
  return all;
}

class PipeliningTest : public DemoServerTest {
protected:
  static std::string Exchange(RawClient& client, const std::string& request) {
    client.Send(request + "\r");
    return client.ReadFrame();
  }
};

// However long the write, and wherever the server's reads cut it, each request is answered
// whole and in order, and the connection stays for the next.
TEST_F(PipeliningTest, EveryRequestOfOneWriteIsAnsweredWholeInOrder) {
  // About 5 KB: 500 queries in one program message, answered in one.
  const std::string longIdn = ":VYR:IDN?" + Repeated(";:VYR:IDN?", 499);
  const std::string longIdnFrame = kIdnFrame.substr(0, kIdnFrame.size() - 1) +
                                   Repeated(";" + kIdnFrame.substr(4, kIdnFrame.size() - 5), 499) + "\r";
  const struct {
    const char* name;
    std::string request;
    std::string frame;
    int count;
  } cases[] = {
      {"820 queries", ":VYR:IDN?\r", kIdnFrame, 820},
      {"5000 queries", ":VYR:IDN?\r", kIdnFrame, 5000},
      {"two of 5 KB", longIdn + "\r", longIdnFrame, 2},
  };
  for (const auto& c : cases) {
    RawClient client(server_.Port());
    client.Send(Repeated(c.request, c.count));
    int answered = 0;
    while (answered < c.count && client.ReadFrame() == c.frame) ++answered;
    EXPECT_EQ(answered, c.count) << c.name;
    EXPECT_EQ(Exchange(client, ":VYR:IDN?"), kIdnFrame) << c.name;
  }
}

TEST_F(PipeliningTest, ASettingSaveAtTheHeadOfALargeWriteIsExecuted) {
  RawClient client(server_.Port());
  ASSERT_EQ(Exchange(client, ":VYR:INST:HAND:CRE? _PIPE,\"KESS\",\"DEMO\""), "  0\t_PIPE\r");
  client.Send(":_PIPE:MMEM:SETT:SAVE \"PIPELINED\"\r" + Repeated(":VYR:IDN?\r", 1000));
  EXPECT_EQ(client.ReadFrame(), "  0\t\r");
  int answered = 0;
  while (answered < 1000 && client.ReadFrame() == kIdnFrame) ++answered;
  EXPECT_EQ(answered, 1000);
  EXPECT_EQ(Exchange(client, ":_PIPE:MMEM:SETT:NAME?"), "  0\t\"PIPELINED\"\r");
  Exchange(client, ":VYR:INST:HAND:DEL _PIPE");
}

// The client has said all it will: its answer still comes, then the server closes.
TEST_F(PipeliningTest, AClientThatEndsItsSendingAfterARequestGetsItsAnswer) {
  int answered = 0;
  for (int round = 0; round < 200; ++round) {
    RawClient client(server_.Port());
    client.Send(":VYR:IDN?\r");
    client.EndSending();
    if (client.ReadFrame() == kIdnFrame && client.WaitForClose()) ++answered;
  }
  EXPECT_EQ(answered, 200);
}

}  // namespace
