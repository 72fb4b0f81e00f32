// call_test.cpp - one request and its answer through the client object
#include "portsetting.h"
#include "testsupport/scriptedpeer.h"

#include "basetypes/dstring.h"
#include "riglink/vyrinstrument.h"
#include "rigwire/wireconstants.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::string_literals;

// Tests VyrInstrument::Call against a scripted peer that stands in for the server. Start creates
// the peer with a reply function and connects the instrument to it; the tests then compare the
// returned status, the answer, the error message or the frames the peer received. Answers are
// compared by length, not as C strings, where they may hold NUL bytes.
std::string AsString(const Dstring& text) { return std::string(text.c_str(), text.length()); }

// Connects a client object to a peer that answers every frame with reply(frame).
class CallTest : public ::testing::Test {
protected:
  void Start(ScriptedPeer::ReplyFunction reply) {
    peer_ = std::make_unique<ScriptedPeer>(std::move(reply));
    ASSERT_EQ(instrument_.ConnectToServer(Dstring(peer_->Address().c_str())), 0);
  }

  // Must stay declared before instrument_: members are built in order, and the ServerLink
  // constructor reads the port setting.
  ScopedPortSetting setting_{"2203"};
  std::unique_ptr<ScriptedPeer> peer_;
  riglink::VyrInstrument instrument_;
};

TEST_F(CallTest, CallBeforeConnectingIsMinusFiveAndLeavesTheAnswer) {
  riglink::VyrInstrument unconnected;
  Dstring answer("kept");
  // The state is checked before the answer is reset, so the caller's text survives.
  EXPECT_EQ(unconnected.Call(":VYR:IDN?", answer), -5);
  EXPECT_STREQ(answer.c_str(), "kept");
  EXPECT_STREQ(unconnected.GetErrMessage(-5).c_str(),
               "-360,\"Communication error;70005 The interface is not connected\"");
}

TEST_F(CallTest, StatusAndAnswerTextAreReadBack) {
  // The fifth reply carries an escaped CR and an escape ESC, which decode to A, CR, B, ESC. The
  // last one holds a NUL and an LF, which need no escape; its s suffix keeps the text from ending
  // at the NUL.
  struct Case {
    std::string reply;
    int status;
    std::string answer;
  } cases[] = {
      {"  0\t\r", 0, ""},
      {"  0\tVelmora,38605\r", 0, "Velmora,38605"},
      {"-19\t\r", -19, ""},
      {"  7\tx\r", 7, "x"},
      {" -5\tA\x1b\rB\x1b\x1b\r", -5, "A\rB\x1b"},
      {"  0\t\0bin\n\r"s, 0, "\0bin\n"s},
  };
  std::size_t next = 0;
  // The lambda sees next by reference, so each request is answered with the case the loop has
  // reached.
  Start([&](const std::string&) { return ScriptedPeer::Reply{cases[next].reply}; });
  for (; next < std::size(cases); ++next) {
    Dstring answer;
    EXPECT_EQ(instrument_.Call("*OPC?", answer), cases[next].status) << next;
    EXPECT_EQ(AsString(answer), cases[next].answer) << next;
  }
}

TEST_F(CallTest, RequestIsEscapedAndEndedByCr) {
  Start([](const std::string&) { return ScriptedPeer::Reply{"  0\t\r"}; });
  Dstring request;
  request.setbin("A\rB\x1b", 4);
  Dstring answer;
  EXPECT_EQ(instrument_.Call(request, answer), 0);
  EXPECT_EQ(instrument_.Call("", answer), 0);
  // The four request bytes arrive as six and the closing CR; the empty request arrives as the CR
  // alone.
  EXPECT_EQ(peer_->Frames(), (std::vector<std::string>{"A\x1b\rB\x1b\x1b\r", "\r"}));
}

TEST_F(CallTest, LongRequestArrivesWhole) {
  Start([](const std::string&) { return ScriptedPeer::Reply{"  0\t\r"}; });
  std::string text(50000, 'd');
  // Places escapes at the piece limit. The CR at 8189 fills the first piece to exactly 8191 bytes;
  // the one at 16380 follows 8190 plain bytes, and its pair takes the second piece to 8192.
  for (std::size_t i = 8189; i < text.size(); i += 8191) text[i] = '\r';
  Dstring request;
  request.setbin(text.data(), text.size());
  Dstring answer;
  ASSERT_EQ(instrument_.Call(request, answer), 0);
  std::string expected;
  for (char c : text) {
    if (c == '\r') expected += '\x1b';
    expected += c;
  }
  expected += '\r';
  ASSERT_EQ(peer_->Frames().size(), 1u);
  EXPECT_EQ(peer_->Frames()[0], expected);
}

TEST_F(CallTest, ServerClosingDuringCallIsMinusEighteen) {
  Start([](const std::string&) { return ScriptedPeer::Reply{"  0\tpart", true}; });
  Dstring answer;
  EXPECT_EQ(instrument_.Call(":VYR:IDN?", answer), -18);
  EXPECT_STREQ(instrument_.GetErrMessage(-18).c_str(),
               "-360,\"Communication error;70018 Error in send/receive data: Server has closed "
               "connection\"");
  // The server's close fails the call but leaves the state alone, so the object still counts as
  // connected and can be disconnected in the normal way.
  EXPECT_EQ(instrument_.IsConnectedToServer(), 1);
  EXPECT_EQ(instrument_.DisconnectServer(), 0);
}

TEST_F(CallTest, OverlongStatusFieldIsRefused) {
  // Forty spaces without a TAB: sixteen are stored, and the seventeenth makes the client give up.
  Start([](const std::string&) { return ScriptedPeer::Reply{std::string(40, ' ')}; });
  Dstring answer;
  EXPECT_EQ(instrument_.Call("*IDN?", answer), -18);
  EXPECT_STREQ(instrument_.GetErrMessage(-18).c_str(),
               "-360,\"Communication error;70018 Error in send/receive data: The answer's status "
               "field is longer than 16 bytes\"");
}

TEST_F(CallTest, AnswerBeyondTheLimitIsRefusedAndTheConnectionBroken) {
  Start([](const std::string&) {
    return ScriptedPeer::Reply{"  0\t" + std::string(rigwire::kMaxFrameText + 1, 'a') + "\r"};
  });
  Dstring answer;
  EXPECT_EQ(instrument_.Call("DUMP?", answer), -18);
  EXPECT_NE(std::string(instrument_.GetErrMessage(-18).c_str()).find("The answer is longer than 67108864 bytes"),
            std::string::npos);
  // The socket was shut down after the first failure, so this call fails too instead of reading
  // the rest of the long answer.
  EXPECT_EQ(instrument_.Call("*IDN?", answer), -18);
}

TEST_F(CallTest, CallsFromSeveralThreadsKeepRequestAndAnswerTogether) {
  // The peer answers every request with its own text.
  Start([](const std::string& frame) {
    return ScriptedPeer::Reply{"  0\t" + frame.substr(0, frame.size() - 1) + "\r"};
  });
  std::vector<std::thread> threads;
  // Each thread counts in its own element, so the counters need no lock; they are read after the
  // joins.
  std::vector<int> mismatches(4, 0);
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < 50; ++i) {
        Dstring request;
        request.sprintf("THREAD%d:CALL%d", t, i);
        Dstring answer;
        // The text names thread and call, so an answer that reached the wrong caller would differ
        // from its request.
        if (instrument_.Call(request, answer) != 0 || answer != request) ++mismatches[t];
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(mismatches, std::vector<int>(4, 0));
}

}  // namespace
