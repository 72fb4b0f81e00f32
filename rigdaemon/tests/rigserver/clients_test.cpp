// clients_test.cpp - several clients, the one-request rule, clients that go and client ids
#include "rawclient.h"
#include "runningserver.h"
#include "scriptedmodel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

class ClientsTest : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(server_.Opened()); }

  bool DiedOnce(int client) {
    return model_.WaitUntil([&] {
      const auto died = model_.Died();
      return std::count_if(died.begin(), died.end(), [&](const auto& r) { return r.client == client; }) == 1;
    });
  }
  int ClientOf(const std::string& message) {
    for (const auto& call : model_.Calls())
      if (call.message == message) return call.client;
    return -1;
  }

  ScriptedModel model_;
  RunningServer server_{model_};
};

TEST_F(ClientsTest, TwoClientsRunAtOnceOnThreadsOfTheirOwn) {
  RawClient slow(server_.Port());
  RawClient quick(server_.Port());
  slow.Send("WAIT A\r");
  ASSERT_TRUE(model_.WaitUntil([&] { return model_.Waiting() == 1; }));
  quick.Send("QUICK\r");
  EXPECT_EQ(quick.ReadFrame(), "  0\tQUICK\r");
  model_.Release();
  EXPECT_EQ(slow.ReadFrame(), "  0\tdone\r");
  const auto calls = model_.Calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_NE(calls[0].client, calls[1].client);
  EXPECT_NE(calls[0].thread, calls[1].thread);
}

TEST_F(ClientsTest, ClientThatDoesNotReadItsAnswerStallsNoOtherClient) {
  RawClient reader(server_.Port());
  // A small receive buffer, and an answer far larger than what the socket buffers hold: once its
  // first bytes have arrived the rest is stuck in the server for as long as the test runs.
  RawClient sleeper(server_.Port(), 4096);
  sleeper.Send("BIG 16000000\r");
  ASSERT_TRUE(sleeper.Readable(60000));
  for (int i = 0; i < 20; ++i) {
    reader.Send("PING\r");
    ASSERT_EQ(reader.ReadFrame(), "  0\tPING\r");
  }
}

TEST_F(ClientsTest, SecondRequestBeforeTheAnswerClosesTheConnection) {
  RawClient client(server_.Port());
  client.Send("WAIT FIRST\r");
  ASSERT_TRUE(model_.WaitUntil([&] { return model_.Waiting() == 1; }));
  client.Send("SECOND\r");
  EXPECT_TRUE(client.WaitForClose());
  EXPECT_TRUE(server_.WaitForLog("Severe Communication Error: Got new command while the previous command is still processed."));
  // The first command still completes in the model, then the model forgets the client.
  const int id = ClientOf("WAIT FIRST");
  model_.Release();
  EXPECT_TRUE(DiedOnce(id));
  EXPECT_EQ(ClientOf("SECOND"), -1);
}

TEST_F(ClientsTest, ClientWithoutRequestLeavesNoWorker) {
  {
    RawClient client(server_.Port());
    ASSERT_TRUE(server_.WaitForLog("Client 0 connected"));
  }
  EXPECT_TRUE(server_.WaitForLog("Client 0 (LOCALHOST) closed"));
  server_.Server().RequestClientTable();
  EXPECT_TRUE(server_.WaitForLog("Clients: 0, Active: 0"));
  EXPECT_TRUE(model_.Died().empty());
  EXPECT_TRUE(model_.Terminating().empty());
}

TEST_F(ClientsTest, ClientThatLeavesIsForgottenOnItsWorkerThread) {
  int id;
  {
    RawClient client(server_.Port());
    client.Send("HELLO\r");
    client.ReadFrame();
    id = ClientOf("HELLO");
  }
  ASSERT_TRUE(DiedOnce(id));
  ASSERT_TRUE(model_.WaitUntil([&] { return model_.Terminating().size() == 1; }));
  const auto died = model_.Died();
  EXPECT_EQ(model_.Terminating()[0].client, id);
  // Both on the worker, which ran the client's command.
  EXPECT_EQ(died[0].thread, model_.Calls()[0].thread);
  EXPECT_EQ(model_.Terminating()[0].thread, model_.Calls()[0].thread);
}

TEST_F(ClientsTest, ClientKilledMidCommandIsForgottenAfterTheCommandAndNeverTouchesANewClient) {
  RawClient doomed(server_.Port());
  doomed.Send("WAIT DOOMED\r");
  ASSERT_TRUE(model_.WaitUntil([&] { return model_.Waiting() == 1; }));
  const int doomedId = ClientOf("WAIT DOOMED");
  doomed.Kill();
  ASSERT_TRUE(server_.WaitForLog("Client 0 (LOCALHOST) closed"));

  // A new client, very likely on the socket descriptor the killed one had.
  RawClient next(server_.Port());
  next.Send("NEXT\r");
  EXPECT_EQ(next.ReadFrame(), "  0\tNEXT\r");
  const int nextId = ClientOf("NEXT");
  EXPECT_NE(nextId, doomedId);
  EXPECT_TRUE(model_.Died().empty());

  model_.Release();
  EXPECT_TRUE(DiedOnce(doomedId));
  next.Send("AGAIN\r");
  EXPECT_EQ(next.ReadFrame(), "  0\tAGAIN\r");
  for (const auto& died : model_.Died()) EXPECT_NE(died.client, nextId);
}

TEST_F(ClientsTest, ClientIdsCountUpAndAreNotReusedForTheNextClient) {
  std::vector<int> ids;
  for (int i = 0; i < 3; ++i) {
    RawClient client(server_.Port());
    const std::string request = "CLIENT" + std::to_string(i) + "\r";
    client.Send(request);
    client.ReadFrame();
    ids.push_back(ClientOf(request.substr(0, request.size() - 1)));
  }
  EXPECT_EQ(ids[1], ids[0] + 1);
  EXPECT_EQ(ids[2], ids[1] + 1);
  EXPECT_GT(ids[0], 0);
}

TEST_F(ClientsTest, InternalErrorDropsTheClientAndTheOthersGoOn) {
  RawClient failing(server_.Port());
  RawClient other(server_.Port());
  failing.Send("THROW\r");
  EXPECT_TRUE(failing.WaitForClose());
  const int id = ClientOf("THROW");
  EXPECT_TRUE(DiedOnce(id));
  EXPECT_TRUE(model_.WaitUntil([&] { return model_.Terminating().size() == 1; }));
  EXPECT_TRUE(server_.WaitForLog("Firmware Internal Error"));
  EXPECT_TRUE(server_.WaitForLog("scripted failure"));
  other.Send("STILL THERE\r");
  EXPECT_EQ(other.ReadFrame(), "  0\tSTILL THERE\r");
}

TEST_F(ClientsTest, RequestLongerThanTheLimitIsRefusedAndTheConnectionClosed) {
  RawClient client(server_.Port());
  const std::string chunk(1 << 20, 'x');
  bool closed = false;
  // 65 MiB without a CR; the server closes somewhere after 64 MiB.
  for (int i = 0; i < 65; ++i) client.Send(chunk);
  closed = client.WaitForClose();
  EXPECT_TRUE(closed);
  EXPECT_TRUE(server_.WaitForLog("sent a request longer than 67108864 bytes"));
  EXPECT_TRUE(model_.Calls().empty());
}

// After its first answer a client's worker reads the client's requests itself; the rules of the
// connection hold for those requests as for the first one.
class ClientsAfterAnAnswerTest : public ClientsTest {
protected:
  void SetUp() override {
    ClientsTest::SetUp();
    client_.Send("HELLO\r");
    ASSERT_EQ(client_.ReadFrame(), "  0\tHELLO\r");
    id_ = ClientOf("HELLO");
  }
  std::size_t Count(const std::string& text) const {
    const std::string log = server_.Log();
    std::size_t count = 0;
    for (auto at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++count;
    return count;
  }

  RawClient client_{server_.Port()};
  int id_ = -1;
};

TEST_F(ClientsAfterAnAnswerTest, SecondRequestBeforeTheAnswerClosesTheConnection) {
  client_.Send("WAIT FIRST\r");
  ASSERT_TRUE(model_.WaitUntil([&] { return model_.Waiting() == 1; }));
  client_.Send("SECOND\r");
  EXPECT_TRUE(client_.WaitForClose());
  EXPECT_TRUE(server_.WaitForLog("Got new command while the previous command is still processed."));
  model_.Release();
  EXPECT_TRUE(DiedOnce(id_));
  EXPECT_EQ(ClientOf("SECOND"), -1);
}

TEST_F(ClientsAfterAnAnswerTest, ClientKilledMidCommandIsForgottenAfterTheCommand) {
  client_.Send("WAIT DOOMED\r");
  ASSERT_TRUE(model_.WaitUntil([&] { return model_.Waiting() == 1; }));
  client_.Kill();
  ASSERT_TRUE(server_.WaitForLog("Client 0 (LOCALHOST) closed"));
  EXPECT_TRUE(model_.Died().empty());
  model_.Release();
  EXPECT_TRUE(DiedOnce(id_));
}

TEST_F(ClientsAfterAnAnswerTest, ClientKilledWhileItsWorkerWaitsIsClosedOnce) {
  client_.Kill();
  ASSERT_TRUE(server_.WaitForLog("Client 0 (LOCALHOST) closed"));
  EXPECT_TRUE(DiedOnce(id_));
  RawClient next(server_.Port());
  next.Send("NEXT\r");
  EXPECT_EQ(next.ReadFrame(), "  0\tNEXT\r");
  EXPECT_EQ(Count("Client 0 (LOCALHOST) closed"), 1u);
}

TEST_F(ClientsAfterAnAnswerTest, RequestLongerThanTheLimitIsRefusedAndTheConnectionClosed) {
  const std::string chunk(1 << 20, 'x');
  for (int i = 0; i < 65; ++i) client_.Send(chunk);
  EXPECT_TRUE(client_.WaitForClose());
  EXPECT_TRUE(server_.WaitForLog("sent a request longer than 67108864 bytes"));
  EXPECT_EQ(model_.Calls().size(), 1u);
  EXPECT_TRUE(DiedOnce(id_));
}

}  // namespace
