// output_test.cpp - what a client receives for the output the session writes, raw and telnet
#include "linkfixture.h"

#include <gtest/gtest.h>

#include <future>

namespace {

// Writes the pieces (a code above 255 written with putChar, text with putBlock), marks the
// message parsed and asks for input, which sends the output; the client's byte "x" ends the read,
// and a "~" written after it ends what the client collects.
std::string ClientSees(bool telnet, const std::vector<std::string>& pieces, bool endMessage) {
  LinkFixture f(telnet);
  if (telnet) {
    // Echo off, so that the reader gets the "x" without a line end.
    f.Client().ReadUntil(kTelnetOffers);
    f.Control(ioc_telnet_echo_mode, 1);
    f.Client().Read(6);
  }
  for (const std::string& piece : pieces) {
    if (piece == "<END>")
      f.Table().putChar(f.Link(), LEX_NL_END);
    else
      f.Table().putBlock(f.Link(), piece.data(), static_cast<long>(piece.size()));
  }
  if (endMessage) f.Control(ioc_eom_parsed);
  auto reader = std::async(std::launch::async, [&f] { return f.Table().getChar(f.Link()); });
  f.Client().Send("x");
  EXPECT_EQ(reader.get(), 'x');
  f.Table().putChar(f.Link(), '~');
  f.Control(ioc_flush_output);
  return f.Client().ReadUntil("~");
}

TEST(OutputTest, AnswerGoesOutWithLineEndAndPromptWhenTheReaderAsksForInput) {
  struct Case {
    bool telnet;
    std::vector<std::string> pieces;
    bool endMessage;
    std::string expected;
  } cases[] = {
      {false, {"1.5", "<END>"}, true, "1.5\n~"},
      {true, {"1.5", "<END>"}, true, "1.5\r\nSCPI> ~"},
      {true, {"a\nb", "<END>"}, true, "a\r\nb\r\nSCPI> ~"},
      {true, {"\r", "<END>"}, true, std::string("\r\0\r\nSCPI> ~", 11)},
      {true, {"a\r\nb\n\rc", "<END>"}, true, "a\r\nb\r\nc\r\nSCPI> ~"},
      {true, {"x\xFFy", "<END>"}, true, "xy\r\nSCPI> ~"},
      // Without a parsed message the answer goes out without the prompt.
      {true, {"7", "<END>"}, false, "7\r\n~"},
      {false, {"7", "<END>"}, false, "7\n~"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClientSees(c.telnet, c.pieces, c.endMessage), c.expected) << c.pieces[0];
  }
}

TEST(OutputTest, TrailingLineFeedWaitsForTheNextByte) {
  LinkFixture f(true);
  f.Client().ReadUntil(kTelnetOffers);
  f.Table().putBlock(f.Link(), "ab\n", 3);
  f.Control(ioc_flush_output);
  f.Table().putBlock(f.Link(), "c.", 2);
  f.Control(ioc_flush_output);
  EXPECT_EQ(f.Client().ReadUntil("."), "ab\r\nc.");
}

TEST(OutputTest, LongAnswerArrivesWhole) {
  LinkFixture f(false);
  std::string answer(100000, 'a');
  for (std::size_t i = 0; i < answer.size(); ++i) answer[i] = static_cast<char>('a' + i % 26);
  auto writer = std::async(std::launch::async, [&] {
    f.Table().putBlock(f.Link(), answer.data(), static_cast<long>(answer.size()));
    f.Table().putChar(f.Link(), LEX_NL_END);
    f.Control(ioc_flush_output);
  });
  EXPECT_EQ(f.Client().Read(answer.size() + 1), answer + "\n");
  writer.get();
}

TEST(OutputTest, ServiceRequestIsSignalledWhenAnEnabledBitIsSet) {
  LinkFixture telnet(true);
  telnet.Client().ReadUntil(kTelnetOffers);
  telnet.Table().spollEnSet(telnet.Link(), 16);
  telnet.Table().putBlock(telnet.Link(), "1", 1);
  telnet.Table().putChar(telnet.Link(), LEX_NL_END);
  telnet.Control(ioc_flush_output);
  EXPECT_EQ(telnet.Client().ReadUntil("1\r\n"), " <Service Request +80> 1\r\n");
  EXPECT_EQ(telnet.Table().spollRead(telnet.Link()), 80);
  EXPECT_EQ(telnet.Table().spollEnRead(telnet.Link()), 16);

  LinkFixture quiet(true);  // mask 0: output never requests service
  quiet.Client().ReadUntil(kTelnetOffers);
  quiet.Table().putBlock(quiet.Link(), "2", 1);
  quiet.Table().putChar(quiet.Link(), LEX_NL_END);
  quiet.Control(ioc_flush_output);
  EXPECT_EQ(quiet.Client().ReadUntil("\r\n"), "2\r\n");
  EXPECT_EQ(quiet.Table().spollRead(quiet.Link()), 16);
}

}  // namespace
