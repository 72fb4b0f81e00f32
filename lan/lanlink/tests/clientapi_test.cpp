// clientapi_test.cpp - the client API against a device whose server side answers queries: opening
// by name, writes and reads, protocol errors, transactions, the status byte and the emulated bus
#include "bus/busrecord.h"
#include "client/commandbytes.h"
#include "clientcalls.h"
#include "deviceloop.h"
#include "lanlink/l488.h"
#include "lanlink/linkrecords.h"
#include "linkfixture.h"
#include "server/serverobject.h"

#include <future>
#include <string>

using namespace lanlink_test;

namespace {

constexpr int kClientAddress = 5;
constexpr int kInstrumentAddress = 11;

CallLog* clientLog = nullptr;
void ServiceRequest(void* argument) { clientLog->Add({argument != nullptr ? 1L : 0L}); }
void ClientInterrupt(int condition, void* argument) { clientLog->Add({condition, argument != nullptr ? 1L : 0L}); }

class ClientApiTest : public DriverObjectTest {
 protected:
  void SetUp() override {
    DriverObjectTest::SetUp();
    loop = std::make_unique<DeviceLoop>(object);
    clientLog = &log;
  }
  void TearDown() override {
    for (L488Handle* handle : handles) L488_close(handle);
    loop.reset();
    DriverObjectTest::TearDown();
  }
  L488Handle* Open(const char* name, int myAddress, int instrumentAddress, int* result = nullptr, int* mode = nullptr) {
    int ignored = 0;
    L488Handle* handle = L488_open(name, myAddress, instrumentAddress, nullptr, nullptr, nullptr, nullptr, mode,
                                   result != nullptr ? result : &ignored);
    if (handle != nullptr) handles.push_back(handle);
    return handle;
  }
  static int Write(L488Handle* handle, const std::string& text, int mode = kL488WriteEnd, long timeoutMs = 10000) {
    int count = -1;
    const int status = WriteMessage(handle, text, mode, timeoutMs, &count);
    EXPECT_EQ(count, status == 0 ? static_cast<int>(text.size()) : 0);
    return status;
  }
  static Reply Read(L488Handle* handle, int count = 256, long timeoutMs = 10000, int termination = -1) {
    return ReadReply(handle, count, timeoutMs, termination);
  }
  static std::string Bytes(const lanlink::CommandBytes& bytes) {
    return std::string(reinterpret_cast<const char*>(bytes.bytes), static_cast<std::size_t>(bytes.count));
  }

  std::unique_ptr<DeviceLoop> loop;
  std::vector<L488Handle*> handles;
  CallLog log;
};

}  // namespace

TEST_F(ClientApiTest, OpenFindsTheModeAndRefusesAddressesThatDoNotFit) {
  struct Case {
    const char* name;
    int myAddress;
    int instrumentAddress;
    int status;
    int mode;
  } cases[] = {
      {"inst0", 0, -1, 0, kL488Lan},          {"qxib8", 5, 11, 0, kL488GpibDevice},
      {"qxib8", 5, -1, 0, kL488GpibInterface}, {"qxib8", 11, -1, 5, -1},  // my address is the device's
      {"qxib8", 5, 5, 5, -1},                 {"qxib8", 31, 11, 5, -1},
      {"qxib8", 5, 32, 5, -1},                {"nothing", 5, -1, 21, -1},
      {"", 0, -1, 21, -1},                    {"inst0", 0, 11, 21, -1},
  };
  for (const Case& c : cases) {
    int result = -1;
    int mode = -2;
    L488Handle* handle = Open(c.name, c.myAddress, c.instrumentAddress, &result, &mode);
    EXPECT_EQ(result, c.status) << c.name << " " << c.myAddress << " " << c.instrumentAddress;
    EXPECT_EQ(mode, c.mode) << c.name << " " << c.myAddress << " " << c.instrumentAddress;
    EXPECT_EQ(handle != nullptr, c.status == 0);
  }
  L488Handle* handle = handles.front();
  EXPECT_EQ(handle->deviceBusAddress, kInstrumentAddress);
  EXPECT_EQ(handle->instrumentAddress, 255);
  EXPECT_EQ(handles[1]->myAddress, kClientAddress);
  EXPECT_EQ(L488_myAddressQuery(handles[1]), kClientAddress);
}

TEST_F(ClientApiTest, AQueryIsAnsweredWithEndAndAReadWithoutOneIsUnterminated) {
  L488Handle* handle = Open("inst0", 0, -1);
  ASSERT_NE(handle, nullptr);
  EXPECT_EQ(Read(handle, 10, 200), (Reply{15, "", 0}));
  EXPECT_TRUE(loop->WaitForCode(LEX_UNTERM));
  ASSERT_EQ(Write(handle, "*IDN?"), 0);
  EXPECT_EQ(Read(handle), (Reply{0, "ANSWER:*IDN\n", kL488End}));
  ASSERT_EQ(Write(handle, "*IDN?"), 0);
  EXPECT_EQ(Read(handle, 4), (Reply{0, "ANSW", kL488Count}));
  EXPECT_EQ(Read(handle, 20, 10000, ':'), (Reply{0, "ER:", kL488Termination}));
  EXPECT_EQ(Read(handle), (Reply{0, "*IDN\n", kL488End}));
  EXPECT_EQ(Read(handle, 0).status, 5);
}

TEST_F(ClientApiTest, AQueryLongerThanTheRegionIsAnsweredWholeThroughTheDeviceLoop) {
  L488Handle* handle = Open("inst0", 0, -1);
  std::string query(300000, '\0');
  for (std::size_t i = 0; i < query.size(); ++i) query[i] = static_cast<char>('a' + i % 26);
  query += '?';
  ASSERT_EQ(Write(handle, query), 0);
  std::string answer;
  Reply piece{0, "", 0};
  while ((piece.reason & kL488End) == 0 && piece.status == 0) {
    piece = Read(handle, 50000);
    answer += piece.text;
  }
  EXPECT_EQ(piece.status, 0);
  EXPECT_TRUE(answer == "ANSWER:" + query.substr(0, query.size() - 1) + "\n");
}

TEST_F(ClientApiTest, ALongAnswerNobodyReadsWhileALongMessageIsWrittenIsADeadlockThatFreesTheBlocks) {
  L488Handle* handle = Open("inst0", 0, -1);
  ASSERT_EQ(Write(handle, std::string(200000, 'q') + "?"), 0);
  // The answer fills its blocks and the ring while this message fills the input: the deadlock
  // drops the answer, so both sides go on.
  ASSERT_EQ(Write(handle, std::string(200000, 's')), 0);
  ASSERT_TRUE(loop->WaitForMessagesEnded(2));
  const lanlink::DeviceRecord* device = lanlink::ServedDevice(object);
  EXPECT_EQ(device->outputBlocks, 0);
  EXPECT_EQ(device->inputBlocks, 0);
}

TEST_F(ClientApiTest, ANewMessageBeforeTheResponseIsReadInterruptsAndOnlyItsAnswerComes) {
  L488Handle* handle = Open("inst0", 0, -1);
  object->table->spollEnSet(object, 0x10);
  ASSERT_EQ(handle->setServiceRequestHandler(handle, ServiceRequest, &log), 0);
  ASSERT_EQ(Write(handle, "FIRST?"), 0);
  EXPECT_EQ(log.WaitFor(1), (std::vector<std::vector<long>>{{1}}));  // MAV requests service
  unsigned char status = 0;
  ASSERT_EQ(L488_getStatusByte(handle, 10000, 0, 0, &status), 0);
  EXPECT_EQ(status, 0x50);
  // The second message comes once the device has ended the first, its response unread.
  ASSERT_TRUE(loop->WaitForMessagesEnded(1));
  ASSERT_EQ(Write(handle, "SECOND?"), 0);
  EXPECT_TRUE(loop->WaitForCode(LEX_INTERRUPT));
  EXPECT_EQ(Read(handle), (Reply{0, "ANSWER:SECOND\n", kL488End}));
  ASSERT_EQ(L488_getStatusByte(handle, 10000, 0, 0, &status), 0);
  EXPECT_EQ(status & 0x10, 0);
}

TEST_F(ClientApiTest, ATransactionWithBitZeroReturnsAtTheFirstData) {
  L488Handle* handle = Open("inst0", 0, -1);
  char buffer[64] = {};
  L488Transaction whole{"WHOLE?", 6, 0, 1, buffer, 64, 0, -1, 0, 0, 0};
  ASSERT_EQ(L488_instrTransaction(handle, 10000, &whole, 0), 0);
  EXPECT_EQ(whole.written, 6);
  EXPECT_EQ(std::string(buffer, static_cast<std::size_t>(whole.readCount)), "ANSWER:WHOLE\n");
  EXPECT_EQ(whole.reason, kL488End);
  // The device side holds its answer back until the client waits: the first piece is returned alone.
  object->table->putBlock(object, "PART", 4);
  L488Transaction early{nullptr, 0, 0, 0, buffer, 64, 0, -1, 0, 1, 0};
  ASSERT_EQ(L488_instrTransaction(handle, 10000, &early, 0), 0);
  EXPECT_EQ(std::string(buffer, static_cast<std::size_t>(early.readCount)), "PART");
  EXPECT_EQ(early.statusBits & 2, 2);
  L488Transaction none{nullptr, 0, 0, 0, buffer, 0, 0, -1, 0, 0, 0};
  EXPECT_EQ(L488_instrTransaction(handle, 10000, &none, 0), 5);
  // A message without END: the instrument waits for input inside it, and the transaction says so.
  L488Transaction open{"OPEN", 4, 0, 0, buffer, 64, 0, -1, 0, 0, 0};
  ASSERT_EQ(L488_instrTransaction(handle, 10000, &open, 0), 0);
  EXPECT_EQ(open.written, 4);
  EXPECT_EQ(open.readCount, 0);
  EXPECT_EQ(open.statusBits & 1, 1);
}

TEST_F(ClientApiTest, TheBusCarriesAQueryToTheAddressedDeviceInGpibMode) {
  L488Handle* handle = Open("qxib8", kClientAddress, kInstrumentAddress);
  ASSERT_NE(handle, nullptr);
  // Not addressed: the controller is no talker; addressed without the device: it is no listener.
  EXPECT_EQ(Write(handle, "*IDN?", kL488WriteEnd, 50), 8);
  ASSERT_EQ(L488_addressBus(handle, 1000, kClientAddress, kL488NoSecondary, 7, kL488NoSecondary), 0);
  EXPECT_EQ(Write(handle, "*IDN?", kL488WriteEnd, 50), 15);
  ASSERT_EQ(L488_addressBus(handle, 1000, kClientAddress, kL488NoSecondary, kInstrumentAddress, kL488NoSecondary), 0);
  EXPECT_NE(L488_busStatus(handle) & 0x80, 0);  // ATN while addressing
  ASSERT_EQ(L488_gotoStandby(handle), 0);
  EXPECT_EQ(L488_busStatus(handle) & 0x80, 0);
  ASSERT_EQ(Write(handle, "*IDN?"), 0);
  ASSERT_EQ(L488_addressBus(handle, 1000, kInstrumentAddress, kL488NoSecondary, kClientAddress, kL488NoSecondary), 0);
  EXPECT_EQ(Read(handle), (Reply{0, "ANSWER:*IDN\n", kL488End}));
  // A serial poll enable before the device's talk address: the read is the status byte.
  ASSERT_EQ(Write(handle, std::string("\x3F\x25\x18\x4B", 4), kL488WriteCommands), 0);
  EXPECT_EQ(Read(handle, 1), (Reply{0, std::string(1, '\0'), kL488Count}));
}

TEST_F(ClientApiTest, AddressingSendsTheTalkerUnlistenAndListenerWithSecondaries) {
  EXPECT_EQ(Bytes(lanlink::Addressing(5, kL488NoSecondary, 7, 3)), "\x45\x3F\x27\x63");
  EXPECT_EQ(Bytes(lanlink::SerialPollAddressing(5, 11, 2)), "\x3F\x25\x18\x4B\x62");
  L488Handle* handle = Open("qxib8", kClientAddress, -1);
  struct Case {
    int talker, talkerSecondary, listener, listenerSecondary, status;
  } cases[] = {{5, 255, 11, 255, 0}, {31, 255, 11, 255, 5}, {5, 31, 11, 255, 5}, {5, 255, 11, -1, 5}};
  for (const Case& c : cases)
    EXPECT_EQ(L488_addressBus(handle, 1000, c.talker, c.talkerSecondary, c.listener, c.listenerSecondary), c.status);
  const auto* bus = lanlink::BusOf(static_cast<lanlink::SessionRecord*>(handle->session));
  EXPECT_EQ(bus->deviceHalf.listener, lanlink::kListenerAddressed);
  EXPECT_EQ(L488_activeControllerQuery(handle), 1);
  EXPECT_EQ(L488_systemControllerQuery(handle), 1);
  EXPECT_EQ(L488_passControl(handle, 1000, 31), 5);
}

TEST_F(ClientApiTest, MyAddressAndTheT1DelayTakeOnlyValuesThatFit) {
  L488Handle* handle = Open("qxib8", kClientAddress, -1);
  EXPECT_EQ(L488_setMyAddress(handle, kInstrumentAddress), 5);
  EXPECT_EQ(L488_setMyAddress(handle, 31), 5);
  EXPECT_EQ(L488_setMyAddress(handle, 6), 0);
  EXPECT_EQ(L488_myAddressQuery(handle), 6);
  for (auto [value, status] : {std::pair{3, 0}, {6, 0}, {11, 0}, {7, 5}, {0, 5}})
    EXPECT_EQ(L488_9914_T1Delay(handle, value), status) << value;
  L488Handle* lan = Open("inst0", 0, -1);
  EXPECT_EQ(L488_setMyAddress(lan, 6), 0);  // the device has a bus since the GPIB handle opened
}

TEST_F(ClientApiTest, GpibOperationsWithoutABusAnswer30AndLanOnesActDirectly) {
  L488Handle* lan = Open("inst0", 0, -1);
  EXPECT_EQ(L488_lineREN(lan, 1), 8);
  EXPECT_EQ(L488_localLockout(lan, 1000), 8);
  EXPECT_EQ(L488_remote(lan, 1000, 0, 0), 0);
  EXPECT_EQ(static_cast<lanlink::DeviceRecord*>(object->device)->interfaceState & 0xC0, 0xC0);
  EXPECT_EQ(L488_goToLocal(lan, 1000, 0, 0), 0);
  EXPECT_EQ(static_cast<lanlink::DeviceRecord*>(object->device)->interfaceState & 0xC0, 0);
  EXPECT_EQ(L488_groupExecuteTrigger(lan, 1000, 0, 0), 0);
  EXPECT_TRUE(loop->WaitForCode(LEX_GET));
  EXPECT_EQ(L488_selectedDeviceClear(lan, 1000, 0, 0), 0);
  EXPECT_TRUE(loop->WaitForCode(LEX_DCAS));
  ASSERT_EQ(Write(lan, "AFTER?"), 0);
  EXPECT_EQ(Read(lan), (Reply{0, "ANSWER:AFTER\n", kL488End}));
}

TEST_F(ClientApiTest, InterruptHandlersBelongToInterfaceSessionsAndHearOfInterfaceClear) {
  L488Handle* device = Open("qxib8", kClientAddress, kInstrumentAddress);
  EXPECT_EQ(handles.front()->setInterruptHandler(device, ClientInterrupt, &log), 0);
  EXPECT_EQ(device->interruptHandler, 0u);
  L488Handle* board = Open("qxib8", kClientAddress, -1);
  EXPECT_EQ(board->setInterruptHandler(board, nullptr, nullptr), 6);
  EXPECT_EQ(board->setInterruptHandler(board, ClientInterrupt, &log), 0);
  EXPECT_EQ(board->setInterruptHandler(board, ClientInterrupt, &log), 0);  // replaces it
  EXPECT_EQ(L488_lineIFC(board), 0);
  EXPECT_EQ(log.WaitFor(1), (std::vector<std::vector<long>>{{kL488InterfaceClear, 1}}));
  EXPECT_EQ(board->setInterruptHandler(board, nullptr, nullptr), 0);
  EXPECT_EQ(board->setServiceRequestHandler(board, nullptr, nullptr), 6);
}
