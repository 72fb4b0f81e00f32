// serverentry_test.cpp - the server entry: the driver object, its control and query requests,
// notifications and interfaces by name, and closing it
#include "clientcalls.h"
#include "deviceloop.h"
#include "drivertable.h"
#include "lanlink/l488.h"
#include "lanlink/linkrecords.h"
#include "linkfixture.h"

#include <future>
#include <string>

using namespace lanlink_test;

namespace {

CallLog* entryLog = nullptr;

void EntryStateNotify(int state, void* argument) { entryLog->Add({state, argument != nullptr ? 1L : 0L}); }
void EntrySessionNotify(void* object, int count, int opened, void*) {
  entryLog->Add({object != nullptr ? 1L : 0L, count, opened});
}

class ServerEntryTest : public DriverObjectTest {
 protected:
  void SetUp() override {
    DriverObjectTest::SetUp();
    entryLog = &log;
  }
  lanlink::DeviceRecord* Device() const { return static_cast<lanlink::DeviceRecord*>(object->device); }
  L488Handle* OpenClient(const char* name = "inst0") {
    int result = -1;
    L488Handle* handle = L488_open(name, 0, -1, nullptr, nullptr, nullptr, nullptr, nullptr, &result);
    EXPECT_EQ(result, 0);
    return handle;
  }

  CallLog log;
};

}  // namespace

TEST_F(ServerEntryTest, OpenFillsTheObjectAndRefusesNamesUnitsAndAddressesThatDoNotFit) {
  EXPECT_EQ(status, 0);
  EXPECT_EQ(object->getChar, object->table->getChar);
  EXPECT_EQ(object->one, 1u);
  EXPECT_EQ(object->hostAllocator, host);
  EXPECT_EQ(object->deviceNumber, 0);
  EXPECT_EQ(object->reporter, nullptr);
  EXPECT_EQ(lanlink::Drivers()->devicesInUse, 1u);
  const std::string tooLong(64, 'n');
  struct Case {
    const char* lanName;
    int lanUnit;
    const char* gpibName;
    int address;
    int status;
  } cases[] = {
      {"inst0", 9, "", 0, 29},       {"other", 9, "", 0, 29},        {"inst0", -1, "", 0, 29},
      {"other", 10001, "", 0, 21},   {"other", -1, "qxib8", 12, 29}, {"other", -1, "gpib2", 31, 21},
      {tooLong.c_str(), -1, "", 0, 21},
  };
  for (const Case& c : cases) {
    int result = -1;
    EXPECT_EQ(Open(c.lanName, c.lanUnit, c.gpibName, 7, c.address, &result), nullptr) << c.lanName;
    EXPECT_EQ(result, c.status) << c.lanName << " " << c.lanUnit;
  }
  EXPECT_EQ(lanlink::Drivers()->devicesInUse, 1u);
}

TEST_F(ServerEntryTest, ControlRequestsAreReadBackByQueries) {
  struct Case {
    int control;
    std::intptr_t value;
    int query;
    std::intptr_t expected;
  } cases[] = {
      {ioc_set_input_dwell, 200, ios_get_input_dwell, 200}, {ioc_set_input_dwell, 203, ios_get_input_dwell, 200},
      {ioc_set_input_dwell, 4, ios_get_input_dwell, 0},     {ioc_set_output_dwell, 1000, ios_get_output_dwell, 1000},
      {ioc_set_address, 0x10B, ios_get_address, 11},        {ioc_set_userptr, 77, ios_get_userptr, 77},
      {99, 5, 99, 0},
  };
  EXPECT_EQ(Request(object, ios_get_input_dwell, 0, true), 200);
  EXPECT_EQ(Request(object, ios_connection_type, 0, true), 1);
  for (const Case& c : cases) {
    EXPECT_EQ(Request(object, c.control, c.value), 0) << c.control;
    EXPECT_EQ(Request(object, c.query, 0, true), c.expected) << c.control << " " << c.value;
  }
  L488Handle* client = OpenClient();
  ASSERT_EQ(WriteMessage(client, "AB"), 0);
  EXPECT_EQ(Request(object, ios_inbuff_count, 0, true), 3);
  EXPECT_NE(Request(object, ios_address_status, 0, true) & 0x04, 0);  // listener
  EXPECT_EQ(Request(object, ioc_clear_input), 0);
  EXPECT_EQ(Request(object, ios_inbuff_count, 0, true), 0);
  L488_close(client);
}

TEST_F(ServerEntryTest, NotificationsAndTheReporterAreKeptByTheirExactNames) {
  int argument = 0;
  for (const char* name : {"MACNotify", "RLCNotify", "DCASNotify", "GETNotify", "SRQCNotify", "UntermNotify",
                           "InterrNotify", "DeadlockNotify"}) {
    EXPECT_EQ(object->setNotification(object, name, reinterpret_cast<void (*)()>(&EntryStateNotify), &argument), 100)
        << name;
    void* stored = nullptr;
    EXPECT_EQ(object->getNotification(object, name, &stored), reinterpret_cast<void (*)()>(&EntryStateNotify)) << name;
    EXPECT_EQ(stored, &argument) << name;
  }
  for (const char* name : {"ErrorNotify", "macnotify", "MACNotify ", ""}) {
    EXPECT_EQ(object->setNotification(object, name, reinterpret_cast<void (*)()>(&EntryStateNotify), &argument), 103);
    void* stored = nullptr;
    EXPECT_EQ(object->getNotification(object, name, &stored), nullptr) << name;
  }
  LanHappeningReporter reporter{nullptr};
  EXPECT_EQ(object->setInterface(object, "Reporter", &reporter), 103);
  EXPECT_EQ(object->getInterface(object, kLanHappeningReporterName), nullptr);
  EXPECT_EQ(object->setInterface(object, kLanHappeningReporterName, &reporter), 100);
  EXPECT_EQ(object->getInterface(object, kLanHappeningReporterName), &reporter);
}

TEST_F(ServerEntryTest, EndOfAQueryMessageWithNoMoreInputIsDoneAndLeavesTheResponseToRead) {
  L488Handle* client = OpenClient();
  ASSERT_EQ(WriteMessage(client, "Q?"), 0);
  char query[2] = {};
  ASSERT_EQ(object->table->getBlock(object, query, 2), 2);
  ASSERT_EQ(object->getChar(object), LEX_END);
  EXPECT_EQ(Request(object, ioc_valid_query), 0);
  object->table->putBlock(object, "R", 1);
  object->table->putChar(object, LEX_NL_END);
  EXPECT_EQ(Request(object, ioc_eom_parsed), 100);
  EXPECT_EQ(Device()->exchangeState, 6);
  EXPECT_EQ(object->table->spollRead(object) & 0x10, 0x10);
  L488_close(client);
}

TEST_F(ServerEntryTest, EndOfInputMakesTheReaderSeeTheEnd) {
  EXPECT_EQ(Request(object, ioc_eof_terminate), 0);
  EXPECT_EQ(object->getChar(object), LEX_EOF);
}

TEST_F(ServerEntryTest, GoingLocalClearsRemoteWithoutLockoutAndTellsTheNotification) {
  ASSERT_EQ(object->setNotification(object, "RLCNotify", reinterpret_cast<void (*)()>(&EntryStateNotify), &log), 100);
  Device()->interfaceState = 0xC0;  // remote with lockout stays
  EXPECT_EQ(Request(object, ioc_return_to_local), 0);
  EXPECT_EQ(Device()->interfaceState, 0xC0);
  Device()->interfaceState = 0x80;
  EXPECT_EQ(Request(object, ioc_return_to_local), 0);
  EXPECT_EQ(Device()->interfaceState, 0);
  EXPECT_EQ(log.WaitFor(1), (std::vector<std::vector<long>>{{0, 1}}));
}

TEST_F(ServerEntryTest, ClosingWithASessionOpenKeepsTheRecordUntilItClosesAndTheClientGets3) {
  L488Handle* client = OpenClient();
  ASSERT_NE(client, nullptr);
  object->table->close(object);
  object = nullptr;
  EXPECT_EQ(lanlink::Drivers()->devicesInUse, 1u);
  int count = 1;
  int reason = 0;
  EXPECT_EQ(L488_writeBytes(client, 1000, "A", &count, &reason, kL488WriteEnd), 3);
  char buffer[4];
  count = 4;
  EXPECT_EQ(L488_readBytes(client, 1000, buffer, &count, &reason, -1), 3);
  L488_close(client);
  EXPECT_EQ(lanlink::Drivers()->devicesInUse, 0u);
  int result = -1;
  EXPECT_EQ(L488_open("inst0", 0, -1, nullptr, nullptr, nullptr, nullptr, nullptr, &result), nullptr);
  EXPECT_EQ(result, 21);
}

TEST_F(ServerEntryTest, TheSessionFunctionHearsOfOpensAndCloses) {
  int result = -1;
  LanDriverObject* second = lanlink_openMSWin("inst1", 3, "", 0, 0, 4096, 4096, 10, host, EntrySessionNotify, nullptr,
                                              &result);
  ASSERT_NE(second, nullptr);
  L488Handle* first = OpenClient("inst1");
  L488Handle* other = OpenClient("inst1");
  L488_close(first);
  EXPECT_EQ(log.WaitFor(3), (std::vector<std::vector<long>>{{1, 1, 1}, {1, 2, 1}, {1, 1, 0}}));
  L488_close(other);
  second->table->close(second);
}

TEST_F(ServerEntryTest, AFailedLibraryStartAnswers17) {
  object->table->close(object);
  object = nullptr;
  lanlink::EndLibrary();
  int result = -1;
  EXPECT_EQ(Open("inst2", -1, "", 0, 0, &result), nullptr);
  EXPECT_EQ(result, 17);
  result = -1;
  EXPECT_EQ(L488_open("inst0", 0, -1, nullptr, nullptr, nullptr, nullptr, nullptr, &result), nullptr);
  EXPECT_EQ(result, 17);
}

namespace {

void ReportHappening(LanHappeningReporter*, int text, LanDriverObject* object, int condition) {
  entryLog->Add({text, object != nullptr ? 1L : 0L, condition});
}

}  // namespace

// The device side fills its output while the client, unread, fills the input: the output is
// dropped and the server's reporter hears of the deadlock.
TEST_F(ServerEntryTest, ADeadlockIsToldToTheHappeningReporter) {
  int result = -1;
  LanDriverObject* tight = lanlink_openMSWin("tight", -1, "", -1, 0, 16, 64, 10, host, nullptr, nullptr, &result);
  ASSERT_NE(tight, nullptr) << result;
  tight->hostResult = TestHostResult;
  const LanHappeningOperation operations[7] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, ReportHappening};
  LanHappeningReporter reporter{operations};
  ASSERT_EQ(tight->setInterface(tight, kLanHappeningReporterName, &reporter), 100);
  L488Handle* client = OpenClient("tight");
  const std::string message(100, 'A');
  auto writer = std::async(std::launch::async, [&] { return WriteMessage(client, message + "?"); });
  ASSERT_EQ(tight->getChar(tight), 'A');
  EXPECT_EQ(Request(tight, ioc_valid_query), 0);
  const std::string answer(200, 'R');
  tight->table->putBlock(tight, answer.data(), static_cast<long>(answer.size()));
  EXPECT_EQ(log.WaitFor(1), (std::vector<std::vector<long>>{{102, 1, 2}}));
  // The device side reads on to the end of the message, and the writer finishes.
  int item = 0;
  while ((item = tight->getChar(tight)) <= 0xFF) {
  }
  EXPECT_EQ(item, LEX_END);
  EXPECT_EQ(writer.get(), 0);
  L488_close(client);
  tight->table->close(tight);
}
