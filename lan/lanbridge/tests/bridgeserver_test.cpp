// bridgeserver_test.cpp - library sessions on the real firmware server: queries, reads of
// nothing, addressing on the emulated bus, bus control kinds and requests on the wrong session
#include "bridgefixture.h"

#include <cstdint>

namespace lanbridge_test {
namespace {

std::vector<std::string> printed;
void Print(const char* text) { printed.emplace_back(text); }
void NoHook(QxinstOnOffHook) {}
int On() { return 1; }
const QxinstServices kServices{NoHook, On, Print};

TEST_F(BridgeTest, InstAnswersAsTheSocketPortAndAReadOfNothingEndsAtOnce) {
  ASSERT_NO_FATAL_FAILURE(StartServer(false));
  const std::string expected = SocketAnswer(":VYR:IDN?");
  ASSERT_NE(expected.find("Velmora"), std::string::npos) << expected;
  void* session = OpenOk("inst0");
  ASSERT_NE(session, nullptr);
  EXPECT_EQ(config.sessionKind, 6);
  ASSERT_EQ(Write(session, ":VYR:IDN?"), 0);
  EXPECT_EQ(Read(session), (Reply{0, expected, 4}));
  EXPECT_EQ(Read(session, 0), (Reply{0, "", 1}));
  // The answer cut by the count, then the rest up to the termination character.
  ASSERT_EQ(Write(session, ":VYR:IDN?"), 0);
  EXPECT_EQ(Read(session, 3), (Reply{0, expected.substr(0, 3), 1}));
  EXPECT_EQ(Read(session, 512, 0x80, ','), (Reply{0, expected.substr(3, expected.find(',') - 2), 2}));
  std::int32_t answer[2] = {};
  EXPECT_EQ(entries.control(session, 0, kWaitMs, 8, 0, 0, answer), 0);
  EXPECT_EQ(answer[0], -1);
  EXPECT_EQ(answer[1], -1);
  EXPECT_EQ(entries.control(session, 0, kWaitMs, 6, 0, 0, answer), 0);
  EXPECT_EQ(answer[0], 6);
}

TEST_F(BridgeTest, ADeviceSessionAddressesTheInstrumentAsTalkerAndListener) {
  ASSERT_NO_FATAL_FAILURE(StartServer(true));
  const std::string expected = SocketAnswer(":VYR:IDN?");
  void* session = OpenOk("qxib8", kServerBusAddress);
  ASSERT_NE(session, nullptr);
  EXPECT_EQ(config.sessionKind, 1);
  // The write addresses talker 21, listener 5; the read talker 5, listener 21.
  ASSERT_EQ(Write(session, ":VYR:IDN?"), 0);
  EXPECT_EQ(Read(session), (Reply{0, expected, 4}));
  std::int32_t addresses[2] = {};
  EXPECT_EQ(entries.control(session, 0, kWaitMs, 8, 0, 0, addresses), 0);
  EXPECT_EQ(addresses[0], kServerBusAddress);
  EXPECT_EQ(addresses[1], -1);
  std::uint8_t status = 0xff;
  EXPECT_EQ(entries.control(session, 0, kWaitMs, 3, 0, 0, &status), 0);
  EXPECT_EQ(status & 0x10, 0);
}

TEST_F(BridgeTest, T1DelayKindsSendTheCodeAndRememberTheRoundedDelay) {
  ASSERT_NO_FATAL_FAILURE(StartServer(true));
  void* board = OpenOk("qxib8", -1);
  ASSERT_NE(board, nullptr);
  for (const auto& [delay, remembered] : {std::pair{600, 600}, {601, 1200}, {1200, 1200}, {1201, 2200}}) {
    std::int16_t value = static_cast<std::int16_t>(delay);
    // lanlink accepts only the codes 3, 6 and 11.
    EXPECT_EQ(entries.control(board, 0, kWaitMs, 0x2000d, 0, 0, &value), 0) << delay;
    EXPECT_EQ(entries.control(board, 0, kWaitMs, 0x2000c, 0, 0, &value), 0);
    EXPECT_EQ(value, remembered) << delay;
  }
}

TEST_F(BridgeTest, RequestsOnTheWrongSessionKindGive8) {
  ASSERT_NO_FATAL_FAILURE(StartServer(true));
  void* board = OpenOk("qxib8", -1);
  void* device = OpenOk("qxib8", kServerBusAddress);
  ASSERT_NE(board, nullptr);
  ASSERT_NE(device, nullptr);
  std::int16_t on = 1;
  std::int32_t word = 1;
  std::uint8_t status = 0;
  const char command = 0x3f;
  EXPECT_EQ(entries.control(board, 0, kWaitMs, 3, 0, 0, &status), 8);           // status byte
  EXPECT_EQ(entries.control(board, 0, kWaitMs, 8, 0, 0, &word), 8);             // addresses
  EXPECT_EQ(entries.control(device, 0, kWaitMs, 0x20000, 1, 0, const_cast<char*>(&command)), 8);
  EXPECT_EQ(entries.control(device, 0, kWaitMs, 0x20002, 0, 0, &on), 8);        // ATN
  EXPECT_EQ(entries.control(device, 0, kWaitMs, 0x20008, 0, 0, nullptr), 8);    // local lockout
  EXPECT_EQ(entries.control(device, 0, kWaitMs, 2, 0, 0, &word), 8);
  EXPECT_EQ(entries.enable(device, 1, 1), 8);
  EXPECT_EQ(entries.control(board, 0, kWaitMs, 0x20005, 0, 0, nullptr), 22);
  EXPECT_EQ(entries.control(device, 0, kWaitMs, 0x20005, 0, 0, nullptr), 8);
  EXPECT_EQ(entries.control(board, 0, kWaitMs, 4, 0, 0, nullptr), 8);
  EXPECT_EQ(entries.control(board, 0, kWaitMs, 0x20004, 0, 0, nullptr), 5);
  word = 31;
  EXPECT_EQ(entries.control(board, 0, kWaitMs, 0x20004, 0, 0, &word), 5);
  std::int16_t subCode = 10;
  EXPECT_EQ(entries.control(board, 0, kWaitMs, 0x20001, 0, 0, &subCode), 5);
  subCode = 8;
  EXPECT_EQ(entries.control(board, 0, kWaitMs, 0x20001, 0, 0, &subCode), 0);
  EXPECT_EQ(subCode, kControllerBusAddress);
  char buffer[4];
  int read = -1;
  int reason = -1;
  EXPECT_EQ(entries.read(device, 0, kWaitMs, 0, nullptr, 4, &read, &reason), 5);
  EXPECT_EQ(entries.read(device, 0, kWaitMs, 0, buffer, -1, &read, &reason), 5);
  EXPECT_EQ(read, 0);
  EXPECT_EQ(entries.write(device, 0, kWaitMs, nullptr, 1, &read), 5);
  EXPECT_EQ(entries.write(device, 0, kWaitMs, nullptr, 0, &read), 0);
}

TEST_F(BridgeTest, BytesThatCannotMoveWithoutControlGive10OnEverySessionAndAddressingGives20) {
  ASSERT_NO_FATAL_FAILURE(StartServer(true));
  void* board = OpenOk("qxib8", -1);
  void* lan = OpenOk("inst0");
  void* device = OpenOk("qxib8", kServerBusAddress);
  ASSERT_NE(board, nullptr);
  ASSERT_NE(lan, nullptr);
  ASSERT_NE(device, nullptr);
  // Control passed to address 9: the board is no longer the active controller.
  std::int32_t elsewhere = 9;
  entries.control(board, 0, kWaitMs, 0x20004, 0, 0, &elsewhere);
  std::int16_t activeController = 5;
  ASSERT_EQ(entries.control(board, 0, kWaitMs, 0x20001, 0, 0, &activeController), 0);
  ASSERT_EQ(activeController, 0);
  EXPECT_EQ(Write(lan, ":VYR:IDN?"), 10);
  EXPECT_EQ(Read(lan).status, 10);
  EXPECT_EQ(Write(board, ":VYR:IDN?"), 10);
  EXPECT_EQ(Read(board).status, 10);
  EXPECT_EQ(Write(device, ":VYR:IDN?"), 20);
  EXPECT_EQ(Read(device).status, 20);
}

TEST_F(BridgeTest, AnUnknownNameIsPrintedAndGivesTheOpenStatusUntilReportsAreOff) {
  ASSERT_NO_FATAL_FAILURE(StartServer(false));
  printed.clear();
  ASSERT_EQ(entries.takeServices(&kServices), 0);
  void* session = nullptr;
  const int status = Open("nosuch", -1, &session);
  EXPECT_EQ(status, 20);
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(printed[0].rfind("QX Internal Instrument driver - Error 20, Open(nosuch) internal error ", 0), 0u)
      << printed[0];
  config.errorReport = "0";
  EXPECT_EQ(Open("nosuch", -1, &session), 20);
  EXPECT_EQ(printed.size(), 1u);
  config.errorReport = "0x1";
  EXPECT_EQ(Open("nosuch", -1, &session), 20);
  EXPECT_EQ(printed.size(), 2u);
  config.errorReport = nullptr;
  entries.takeServices(nullptr);
}

}  // namespace
}  // namespace lanbridge_test
