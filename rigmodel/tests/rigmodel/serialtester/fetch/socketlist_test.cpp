// socketlist_test.cpp - the result stream: connections, whole records, lagging and lost peers
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "../../loopbackpeer.h"
#include "../fixture.h"
#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "conditiontokens.h"
#include "serialtester/fetch/socketlist.h"
#include "serialtester/modules/resulttable.h"

namespace {

using Strings = std::vector<std::string>;
constexpr std::size_t kRecord = LumiResultTable::kRecordSize;

// A listening socket on an ephemeral loopback port; a small receive buffer makes a peer that
// does not read fall behind quickly.
class Listener {
public:
  explicit Listener(int receiveBuffer = 0) { handle_ = ListenOnLoopback(port_, 32, receiveBuffer); }
  ~Listener() {
    for (int peer : peers_) close(peer);
    if (handle_ >= 0) close(handle_);
  }
  unsigned long Port() const { return port_; }
  int Accept() {
    const int peer = accept(handle_, nullptr, nullptr);
    peers_.push_back(peer);
    return peer;
  }
  void StopListening() {
    close(handle_);
    handle_ = -1;
  }

private:
  int handle_ = -1;
  unsigned long port_ = 0;
  std::vector<int> peers_;
};

using RecordBytes = std::string;

RecordBytes ReadRecord(int peer, std::size_t size) { return ReadExactly(peer, size); }

std::uint32_t Word(const RecordBytes& bytes, std::size_t offset = 0) {
  std::uint32_t word = 0;
  std::memcpy(&word, bytes.data() + offset, sizeof(word));
  return word;
}

double Round(const RecordBytes& record) {
  double value = 0;
  std::memcpy(&value, record.data() + 4, sizeof(value));
  return value;
}

class LumiSocketListTest : public ::testing::Test {
protected:
  ExState Connect(unsigned long port, const char* host = "127.0.0.1") {
    ConditionList conditions;
    const ExState state = sockets.Connect(host, port, conditions);
    tokens = Tokens(conditions);
    return state;
  }
  std::string List() {
    Dstring text;
    sockets.ListConnections(text);
    return text.c_str();
  }
  void Round(unsigned long round) {
    table.SetRoundCounter(round);
    sockets.Broadcast(table);
  }

  LumiResultTable table;
  LumiSocketList sockets;
  Strings tokens;
};

TEST_F(LumiSocketListTest, EachRoundSendsOneWholeRecordUntilTheCloseMarker) {
  Listener listener;
  EXPECT_EQ(List(), "");
  ASSERT_EQ(Connect(listener.Port()), 0);
  const int peer = listener.Accept();
  EXPECT_EQ(List(), "127.0.0.1," + std::to_string(listener.Port()));
  for (unsigned long round = 0; round < 3; ++round) Round(round);
  for (unsigned long round = 0; round < 3; ++round) {
    const RecordBytes record = ReadRecord(peer, kRecord);
    ASSERT_EQ(record.size(), kRecord);
    EXPECT_EQ(Word(record), 987654321u);
    EXPECT_EQ(::Round(record), static_cast<double>(round));
  }
  EXPECT_EQ(sockets.Disconnect("127.0.0.1", listener.Port()), 0);
  const RecordBytes marker = ReadRecord(peer, 8);
  ASSERT_EQ(marker.size(), 4u) << "the marker, then the end of the stream";
  EXPECT_EQ(Word(marker), 123456789u);
  EXPECT_EQ(List(), "");
}

TEST_F(LumiSocketListTest, ReconnectingToTheSameHostAndPortClosesTheOldConnectionFirst) {
  Listener listener;
  ASSERT_EQ(Connect(listener.Port()), 0);
  const int first = listener.Accept();
  ASSERT_EQ(Connect(listener.Port()), 0);
  const int second = listener.Accept();
  const RecordBytes marker = ReadRecord(first, 8);
  ASSERT_EQ(marker.size(), 4u);
  EXPECT_EQ(Word(marker), 123456789u);
  EXPECT_EQ(List(), "127.0.0.1," + std::to_string(listener.Port()));
  ASSERT_EQ(Connect(listener.Port(), "localhost"), 0) << "a name is another connection";
  listener.Accept();
  EXPECT_EQ(List(), "127.0.0.1," + std::to_string(listener.Port()) + ";localhost," +
                        std::to_string(listener.Port()));
  Round(5);
  EXPECT_EQ(ReadRecord(second, kRecord).size(), kRecord);
}

TEST_F(LumiSocketListTest, ARefusedPortAddsNoEntry) {
  Listener listener;
  const unsigned long port = listener.Port();
  listener.StopListening();
  EXPECT_EQ(Connect(port), 2);
  EXPECT_EQ(tokens, Strings{"LUMI_SOCKET_CONNECTION_FAILED"});
  EXPECT_EQ(Connect(port, "no-such-host.invalid"), 2);
  EXPECT_EQ(List(), "");
}

TEST_F(LumiSocketListTest, APeerThatResetsIsClosedAndLaterRoundsSkipIt) {
  Listener listener;
  ASSERT_EQ(Connect(listener.Port()), 0);
  const int peer = listener.Accept();
  const linger reset{1, 0};
  setsockopt(peer, SOL_SOCKET, SO_LINGER, &reset, sizeof(reset));
  close(peer);
  for (unsigned long round = 0; round < 5 && sockets.OpenConnections() != 0; ++round) {
    usleep(20000);
    Round(round);
  }
  EXPECT_EQ(sockets.OpenConnections(), 0u);
  EXPECT_EQ(List(), "127.0.0.1," + std::to_string(listener.Port())) << "the entry stays";
  Round(9);  // nothing to send to, nothing breaks
}

TEST_F(LumiSocketListTest, ASlowReaderGetsWholeRecordsInOrder) {
  Listener listener;
  ASSERT_EQ(Connect(listener.Port()), 0);
  const int peer = listener.Accept();
  for (unsigned long round = 0; round < 30; ++round) {
    Round(round);
    if (round % 3 == 0) {
      const RecordBytes record = ReadRecord(peer, kRecord);
      ASSERT_EQ(record.size(), kRecord);
      EXPECT_EQ(Word(record), 987654321u);
      EXPECT_EQ(::Round(record), static_cast<double>(round / 3));
    }
  }
  EXPECT_EQ(sockets.OpenConnections(), 1u);
}

TEST_F(LumiSocketListTest, AStalledPeerIsClosedWithoutHoldingUpTheRounds) {
  Listener stalled(4096);
  Listener reader;
  ASSERT_EQ(Connect(stalled.Port()), 0);
  stalled.Accept();
  ASSERT_EQ(Connect(reader.Port()), 0);
  const int peer = reader.Accept();
  const auto begin = std::chrono::steady_clock::now();
  unsigned long round = 0;
  for (; round < 5000 && sockets.OpenConnections() == 2; ++round) {
    Round(round);
    ReadRecord(peer, kRecord);
  }
  EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(20));
  EXPECT_EQ(sockets.OpenConnections(), 1u) << "after " << round << " rounds";
  Round(round);
  const RecordBytes record = ReadRecord(peer, kRecord);
  ASSERT_EQ(record.size(), kRecord);
  EXPECT_EQ(::Round(record), static_cast<double>(round)) << "the reader keeps up";
}

TEST_F(LumiSocketListTest, TheListHoldsAtMostItsLimitOfConnections) {
  std::vector<std::unique_ptr<Listener>> listeners;
  for (std::size_t count = 0; count <= LumiSocketList::kMaxConnections; ++count)
    listeners.push_back(std::make_unique<Listener>());
  for (std::size_t count = 0; count < LumiSocketList::kMaxConnections; ++count)
    ASSERT_EQ(Connect(listeners[count]->Port()), 0) << count;
  EXPECT_EQ(Connect(listeners.back()->Port()), 2);
  EXPECT_EQ(tokens, Strings{"LUMI_SOCKET_TOO_MANY_CONNECTIONS"});
  EXPECT_EQ(Connect(listeners.front()->Port()), 0) << "replacing one stays within the limit";
}

// The commands a client sends, with the application's own fetch rounds feeding the peer.
class LumiSocketCommandTest : public LumiFixture {};

TEST_F(LumiSocketCommandTest, CommandsConnectListAndDisconnectAPeerThatReceivesTheRounds) {
  ASSERT_TRUE(Start());
  Listener listener;
  const std::string port = std::to_string(listener.Port());
  ASSERT_EQ(Call(kA, ":_A:FETC:SOCK:CONN?"), 0);
  EXPECT_EQ(answer, "");
  ASSERT_EQ(Call(kA, ":_A:FETC:SOCK:CONN \"127.0.0.1\"," + port), 0);
  EXPECT_EQ(TakeErrors(kA), Strings{});
  const int peer = listener.Accept();
  ASSERT_EQ(Call(kA, ":_A:FETC:SOCK:CONN?"), 0);
  EXPECT_EQ(answer, "127.0.0.1," + port);
  const RecordBytes first = ReadExactly(peer, kRecord, 10000);
  ASSERT_EQ(first.size(), kRecord) << "a fetch round sends one record";
  EXPECT_EQ(Word(first), 987654321u);
  ASSERT_EQ(Call(kA, ":_A:FETC:SOCK:DISC \"127.0.0.1\"," + port), 0);
  const RecordBytes rest = ReadExactly(peer, 1 << 20, 10000);
  ASSERT_GE(rest.size(), 4u);
  EXPECT_EQ(rest.size() % kRecord, 4u) << "whole records, then the close marker";
  EXPECT_EQ(Word(rest, rest.size() - 4), 123456789u);
  ASSERT_EQ(Call(kA, ":_A:FETC:SOCK:CONN?"), 0);
  EXPECT_EQ(answer, "");

  listener.StopListening();
  EXPECT_EQ(Call(kA, ":_A:FETC:SOCK:CONN \"127.0.0.1\"," + port), 1);
  EXPECT_EQ(TakeErrors(kA), Strings{"LUMI_SOCKET_CONNECTION_FAILED"});
  ASSERT_EQ(Call(kA, ":_A:FETC:SOCK:CONN?"), 0);
  EXPECT_EQ(answer, "");
}

}  // namespace
