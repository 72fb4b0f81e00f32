// telnet_test.cpp - telnet option answers, echo modes and the prompt
#include "linkfixture.h"

#include <gtest/gtest.h>

#include <future>

namespace {

std::string Iac(unsigned char verb, unsigned char option) {
  return std::string{'\xFF', static_cast<char>(verb), static_cast<char>(option)};
}

constexpr unsigned char WILL = 251, WONT = 252, DO = 253, DONT = 254;

TEST(TelnetTest, ServerOffersEchoAndAnswersOptionsAsNegotiated) {
  struct Case {
    std::string sent;
    std::string answer;  // empty: no answer
  } cases[] = {
      {Iac(DO, 1), ""},                // already offered
      {Iac(DO, 3), ""},
      {Iac(WILL, 24), Iac(DONT, 24)},  // terminal type
      {Iac(WILL, 3), Iac(DO, 3)},
      {Iac(WONT, 3), ""},              // the peer never had it
      {Iac(WONT, 30), Iac(DONT, 30)},
      {Iac(DO, 24), Iac(WONT, 24)},
      {Iac(DONT, 3), Iac(WONT, 3)},
      {Iac(DONT, 5), ""},
      {Iac(DONT, 31), Iac(WONT, 31)},
  };
  for (const Case& c : cases) {
    LinkFixture f(true);
    EXPECT_EQ(f.Client().Read(kTelnetOffers.size()), kTelnetOffers);
    // A marker line after the verb: its echo shows that nothing else was sent before it.
    f.Client().Send(c.sent + "m\r\n");
    EXPECT_EQ(f.Client().ReadUntil("m"), c.answer + "m") << static_cast<int>(c.sent[1]) << " " << static_cast<int>(c.sent[2]);
  }
}

TEST(TelnetTest, PeerEchoSwitchesOursOffAndBack) {
  LinkFixture f(true);
  f.Client().Read(kTelnetOffers.size());
  f.Client().Send(Iac(WILL, 1));
  EXPECT_EQ(f.Client().Read(3), Iac(DO, 1));
  EXPECT_EQ(f.Status(ios_telnet_echo_mode), 1);  // we do not echo
  f.Client().Send(Iac(WONT, 1) + "e\r\n");
  EXPECT_EQ(f.Client().ReadUntil("e"), Iac(DONT, 1) + "e");
  EXPECT_EQ(f.Status(ios_telnet_echo_mode), 2);
}

TEST(TelnetTest, EchoModesChangeWhatTheClientSeesNotWhatIsRead) {
  LinkFixture f(true);
  f.Client().Read(kTelnetOffers.size());
  f.Control(ioc_telnet_echo_mode, 2);  // offered, suppressed
  EXPECT_EQ(f.Status(ios_telnet_echo_mode), 0);
  f.Client().Send("abc\r\n");
  for (char expected : std::string("abc\n")) EXPECT_EQ(f.Table().getChar(f.Link()), expected);
  f.Control(ioc_telnet_echo_mode, 1);  // off: withdrawn
  EXPECT_EQ(f.Client().Read(6), Iac(WONT, 1) + Iac(WONT, 3));
  f.Control(ioc_telnet_echo_mode, 0);
  EXPECT_EQ(f.Client().Read(6), kTelnetOffers);
  f.Client().Send("z\r\n");
  EXPECT_EQ(f.Client().ReadUntil("\r\n"), "z\r\n");
}

TEST(TelnetTest, PromptIsAtMostTwentyFiveCharacters) {
  LinkFixture f(true);
  f.Control(ioc_telnet_prompt, reinterpret_cast<std::intptr_t>("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
  EXPECT_NE(f.Errors().find("ERROR 5,parameter error; Operation: ioc_telnet_prompt"), std::string::npos) << f.Errors();
  EXPECT_STREQ(reinterpret_cast<const char*>(f.Status(ios_telnet_prompt)), "SCPI> ");
  f.Control(ioc_telnet_prompt, reinterpret_cast<std::intptr_t>("ABCDEFGHIJKLMNOPQRSTUVWXY"));
  EXPECT_STREQ(reinterpret_cast<const char*>(f.Status(ios_telnet_prompt)), "ABCDEFGHIJKLMNOPQRSTUVWXY");
}

}  // namespace
