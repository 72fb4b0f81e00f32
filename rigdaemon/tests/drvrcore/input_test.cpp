// input_test.cpp - what the session reads of the bytes a client sends, raw and telnet
#include "linkfixture.h"

#include "drvrcore/corehandle.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace {

// Codes read until an LF (or an event); data bytes as characters, events as <n>.
std::string ReadLine(LinkFixture& f) {
  std::string line;
  for (;;) {
    const int code = f.Table().getChar(f.Link());
    if (code > 255) return line + "<" + std::to_string(code) + ">";
    line += static_cast<char>(code);
    if (code == '\n') return line;
  }
}

TEST(InputTest, TelnetInputArrivesFiltered) {
  struct Case {
    std::string sent;
    std::string read;
  } cases[] = {
      {std::string("abc\r\0", 5), "abc\n"},
      {"abc\r\n", "abc\n"},
      {"a\bb\r\n", "b\n"},
      {"\xFF\xFF\n", "\xFF\n"},
      {"ab\r", "ab\n"},  // a CR that ends the block counts as CR LF
      {"ab\rcd\r", "ab\n"},  // as does one followed by anything but NUL or LF
      {"ab\r\xFF\xFF\r", "ab\n"},
      // A block as large as the ring that ends in a CR: its line end is one byte more than came.
      {std::string(4095, 'x') + "\r", std::string(4095, 'x') + "\n"},
  };
  // With the server's echo, and without it (withdrawn before the client sends).
  for (const bool echo : {true, false})
    for (const Case& c : cases) {
      LinkFixture f(true);
      if (!echo) f.Control(ioc_telnet_echo_mode, 1);
      f.Client().Send(c.sent);
      EXPECT_EQ(ReadLine(f), c.read) << c.sent << (echo ? " echoed" : "");
    }
}

// A line begun in one packet and ended in one that fills the ring comes out of the echo's line
// editing longer than the room: the rest of it goes in once the reader has drained the ring,
// though the client sends nothing more.
TEST(InputTest, AnEchoedLineLongerThanTheRoomLeftArrivesWhole) {
  LinkFixture f(true);
  f.Client().ReadUntil(kTelnetOffers);
  f.Client().Send("abc");
  f.Client().ReadUntil("abc");
  f.Client().Send(std::string(4093, 'x') + "\r");
  auto line = std::async(std::launch::async, [&f] {
    std::string read;
    while (read.size() < 4097) read += static_cast<char>(f.Table().getChar(f.Link()));
    return read;
  });
  const bool arrived = line.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
  // More from the client releases a reader left waiting.
  if (!arrived) f.Client().Send("\r\n");
  EXPECT_TRUE(arrived);
  EXPECT_EQ(line.get(), "abc" + std::string(4093, 'x') + "\n");
}

TEST(InputTest, TelnetLineEditingSpansTheClientsPackets) {
  LinkFixture f(true);
  f.Client().ReadUntil(kTelnetOffers);
  auto line = std::async(std::launch::async, [&f] { return ReadLine(f); });
  for (const char* key : {"a", "\b", "b", "\r\n"}) f.Client().Send(key);
  EXPECT_EQ(line.get(), "b\n");
  // The echo of what was typed, as the packets came (the BS goes back when it came alone).
  const std::string echo = f.Client().ReadUntil("\r\n");
  EXPECT_EQ(echo.substr(echo.size() - 3), "b\r\n") << echo;
}

TEST(InputTest, RawBytesPassUnchanged) {
  LinkFixture f(false);
  f.Client().Send(std::string("a\r\0\xFF\b\n", 6));
  EXPECT_EQ(ReadLine(f), std::string("a\r\0\xFF\b\n", 6));
}

TEST(InputTest, GetBlockWaitsForTheWholeCount) {
  LinkFixture f(false);
  f.Client().Send("abcd");
  auto block = std::async(std::launch::async, [&f] {
    char buffer[10];
    const long got = f.Table().getBlock(f.Link(), buffer, sizeof buffer);
    return std::string(buffer, static_cast<std::size_t>(got));
  });
  f.Client().Send("efghij");
  EXPECT_EQ(block.get(), "abcdefghij");
}

TEST(InputTest, UngetReturnsTheLastCodeAgainAndCountsAsInput) {
  LinkFixture f(false);
  f.Client().Send("xy");
  EXPECT_EQ(f.Table().getChar(f.Link()), 'x');
  f.Table().ungetChar(f.Link());
  EXPECT_EQ(f.Status(ios_inbuff_count), 2);
  EXPECT_EQ(f.Table().getChar(f.Link()), 'x');
  EXPECT_EQ(f.Table().getChar(f.Link()), 'y');
}

TEST(InputTest, ClosedOrEndedLinkReadsEof) {
  LinkFixture gone(false);
  gone.Client().Send("q");
  gone.Client().Close();
  EXPECT_EQ(gone.Table().getChar(gone.Link()), 'q');  // what was sent before the close is read
  EXPECT_EQ(gone.Table().getChar(gone.Link()), LEX_EOF);
  EXPECT_TRUE(gone.WaitForDisconnect());
  EXPECT_EQ(gone.Disconnects(), 1);

  LinkFixture ctrlD(true);
  ctrlD.Client().Send("\x04");
  EXPECT_EQ(ctrlD.Table().getChar(ctrlD.Link()), LEX_EOF);
  EXPECT_TRUE(ctrlD.WaitForDisconnect());

  LinkFixture ended(false);
  ended.Control(ioc_eof_terminate);
  EXPECT_EQ(ended.Table().getChar(ended.Link()), LEX_EOF);
  int status = 0;
  EXPECT_EQ(ended.Status(ios_connection_type, &status), kRawSocketConnection);
  EXPECT_EQ(status, 0);
  ended.Table().putBlock(ended.Link(), "x", 1);
  EXPECT_NE(ended.Errors().find("ERROR 24,I/O aborted, EOF terminate; Operation: putBlock"), std::string::npos)
      << ended.Errors();
}

TEST(InputTest, DeviceClearInterruptsTheReaderAndRefusesOutputUntilReleased) {
  LinkFixture f(false);
  auto reader = std::async(std::launch::async, [&f] { return f.Table().getChar(f.Link()); });
  f.Control(ioc_device_clear);
  EXPECT_EQ(reader.get(), LEX_DCAS);
  EXPECT_EQ(f.Table().getChar(f.Link()), LEX_DCAS);
  f.Table().putBlock(f.Link(), "lost", 4);
  EXPECT_NE(f.Errors().find("ERROR 32,device clear occurred"), std::string::npos) << f.Errors();
  f.Control(ioc_release_error);
  f.Table().putBlock(f.Link(), "kept", 4);
  f.Table().putChar(f.Link(), LEX_NL_END);
  f.Control(ioc_flush_output);
  EXPECT_EQ(f.Client().ReadUntil("\n"), "kept\n");
}

// The device clear notification: it takes a while, and says when it has finished.
void SlowNotice(void* argument) {
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  static_cast<std::atomic<bool>*>(argument)->store(true);
}

TEST(InputTest, ReaderMeetsTheDeviceClearOnlyOnceItsNotificationHasRun) {
  LinkFixture f(false);
  std::atomic<bool> notified{false};
  CoreRegisterFunction(f.Link(), "DCASNotify", reinterpret_cast<void (*)()>(SlowNotice), &notified);
  auto clear = std::async(std::launch::async, [&f] { f.Control(ioc_device_clear); });
  while ((f.Status(ios_driver_status) & 0x8) == 0) std::this_thread::yield();
  EXPECT_EQ(f.Table().getChar(f.Link()), LEX_DCAS);
  EXPECT_TRUE(notified);
  clear.get();
}

TEST(InputTest, DeviceClearDuringAPendingOneIsReportedWhenTheFirstIsReleased) {
  LinkFixture f(false);
  f.Control(ioc_device_clear);
  f.Control(ioc_device_clear);
  EXPECT_EQ(f.Table().getChar(f.Link()), LEX_DCAS);
  f.Control(ioc_release_error);
  EXPECT_EQ(f.Table().getChar(f.Link()), LEX_DCAS);  // the second clear, reported at once
  f.Control(ioc_release_error);
  f.Client().Send("a");
  EXPECT_EQ(f.Table().getChar(f.Link()), 'a');
}

TEST(InputTest, ResetEndsAWaitingReadWithItsEventCodeAndTheLinkReadsOnAfterwards) {
  LinkFixture f(false);
  auto reader = std::async(std::launch::async, [&f] { return f.Table().getChar(f.Link()); });
  while ((f.Status(ios_driver_status) & 0x100000) == 0) std::this_thread::yield();
  f.Control(ioc_reset_driver, LEX_INTERRUPT);
  EXPECT_EQ(reader.get(), LEX_INTERRUPT);
  EXPECT_EQ(f.Status(ios_driver_status) & 0x10000, 0);  // the reset has completed
  f.Client().Send("b");
  EXPECT_EQ(f.Table().getChar(f.Link()), 'b');
  EXPECT_EQ(f.Errors(), "");
}

TEST(InputTest, TelnetInterruptKeyIsADeviceClear) {
  LinkFixture f(true);
  f.Client().ReadUntil(kTelnetOffers);
  f.Client().Send("half");
  f.Client().Send("\x03");
  int code;
  while ((code = f.Table().getChar(f.Link())) <= 255) {
  }
  EXPECT_EQ(code, LEX_DCAS);
  f.Control(ioc_release_error);
  EXPECT_EQ(f.Client().ReadUntil("SCPI> "), "half <Device Clear> \r\nSCPI> ");
}

TEST(InputTest, DriverStatusReportsCompletedInputOnce) {
  LinkFixture f(false);
  f.Client().Send("a");
  f.Table().getChar(f.Link());
  EXPECT_NE(f.Status(ios_driver_status) & 0x1000000, 0);
  DriverRequest clear{ios_driver_status, 1};
  f.Table().status(f.Link(), &clear);
  EXPECT_EQ(f.Status(ios_driver_status) & 0x1000000, 0);
}

}  // namespace
