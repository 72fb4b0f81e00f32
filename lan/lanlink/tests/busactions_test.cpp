// busactions_test.cpp - the emulated bus driven through a session: addressing, remote and local,
// clears, control passing and the instrument going local
#include "bus/busactions.h"
#include "bus/busmessages.h"
#include "bus/busrecord.h"
#include "dispatchers.h"
#include "exchange/messageexchange.h"
#include "exchangefixture.h"
#include "lanlink/linkrecords.h"
#include "processids.h"

#include <algorithm>
#include <vector>

using namespace lanlink_test;

namespace {

// The two addresses differ so that each half can be addressed alone: talk and listen bytes are
// 0x45 and 0x25 for the controller, 0x47 and 0x27 for the device.
constexpr int kMyAddress = 5;
constexpr int kDeviceAddress = 7;

// The leading 100 and 300 tell which callback wrote an entry, so one log can hold both kinds.
void RemoteLocalNotify(int state, void*) { exchangeLog->Add({100, state}); }
void ClientInterrupt(void*, unsigned, unsigned condition) { exchangeLog->Add({300, static_cast<long>(condition)}); }

// Attaches an emulated bus to the fixture's session and routes the device's notifications into the
// shared log. Tests push command bytes through Send and line changes through Line, then read the
// result from the two halves of the record, from the device or from the logged calls.
class BusSessionTest : public ExchangeTest {
 protected:
  void SetUp() override {
    ExchangeTest::SetUp();
    ASSERT_EQ(lanlink::AttachBusRecord(session, kMyAddress, kDeviceAddress), 0);
    bus = lanlink::BusOf(session);
    ASSERT_NE(bus, nullptr);
    device->notifications[lanlink::kRemoteLocalChange] = {lanlink::FunctionId(&RemoteLocalNotify), 0};
    // The argument is the id of clearTag_, so a device clear is logged as the one-element entry
    // {14}, which Clears counts. The tag is a member so that its address stays valid while a test
    // runs.
    device->notifications[lanlink::kDeviceClear] = {lanlink::FunctionId(&TaggedCall), lanlink::IdOf(&clearTag_)};
  }
  // sent starts at -1, so a successful call that leaves the count unset fails the check too. An
  // empty byte list is still useful with standby true: ATN drops and addressed halves become
  // active.
  int Send(std::vector<std::uint8_t> bytes, bool standby = false) {
    int sent = -1;
    const int status = lanlink::SendCommandBytes(session, 10000, bytes.data(), static_cast<int>(bytes.size()), &sent,
                                                 standby, lanlink::kActAll);
    if (status == 0) {
      EXPECT_EQ(sent, static_cast<int>(bytes.size()));
    }
    return status;
  }
  // LineEvent moves the halves of the record and returns the resulting events, which
  // ActOnBusEvents then acts on for the session.
  int Line(int line) { return lanlink::ActOnBusEvents(session, 10000, lanlink::LineEvent(*bus, line), lanlink::kActAll); }
  // The device clear notifications run so far.
  long Clears() {
    const auto calls = DrainedCalls();
    return std::count(calls.begin(), calls.end(), std::vector<long>{clearTag_});
  }

  lanlink::BusRecord* bus = nullptr;

 private:
  int clearTag_ = 14;
};

// 0x45 is the controller's talk address (0x40 + 5), 0x3F is unlisten, 0x27 is the device's listen
// address (0x20 + 7) and 0x63 is a secondary address. While ATN is true the roles are merely
// addressed; they turn active when it drops.
TEST_F(BusSessionTest, AddressingBytesMakeControllerTalkerAndDeviceListener) {
  int sent = 0;
  const std::uint8_t bytes[] = {0x45, 0x3F, 0x27, 0x63};
  ASSERT_EQ(lanlink::SendCommandBytes(session, 1000, bytes, 4, &sent, false, lanlink::kActAll), 0);
  EXPECT_EQ(sent, 4);
  EXPECT_EQ(bus->controllerHalf.talker, lanlink::kTalkerAddressed);
  EXPECT_EQ(bus->deviceHalf.listener, lanlink::kListenerAddressed);
  EXPECT_EQ(bus->controllerHalf.lineStatus & 0xB0, 0xA0);  // ATN with the ready handshake
  ASSERT_EQ(Send({}, true), 0);
  EXPECT_EQ(bus->controllerHalf.talker, lanlink::kTalkerActive);
  EXPECT_EQ(bus->deviceHalf.listener, lanlink::kListenerActive);
  EXPECT_EQ(bus->controllerHalf.lineStatus & lanlink::kLineAtn, 0);
}

TEST_F(BusSessionTest, OnlyTheActiveControllerSends) {
  // Control is taken away directly in the record. The refused call must still change sent from -1
  // to 0 and must not raise ATN.
  bus->controllerHalf.controller = lanlink::kControllerIdle;
  int sent = -1;
  const std::uint8_t unlisten = 0x3F;
  EXPECT_EQ(lanlink::SendCommandBytes(session, 1000, &unlisten, 1, &sent, false, lanlink::kActAll), 8);
  EXPECT_EQ(sent, 0);
  EXPECT_EQ(bus->controllerHalf.lineStatus & lanlink::kLineAtn, 0);
}

// Lockout, remote enable and go to local, each step with the instrument's interface byte and the
// Remote Local Change it posts (0: none).
struct RemoteLocalStep {
  int line;                         // 0: send the bytes
  std::vector<std::uint8_t> bytes;
  int interfaceState;
  long posted;
};

// In the interface byte 0x80 is remote, 0x40 lockout, 0x20 ATN and 0x04 the addressed listener. So
// 0xA4 is 0x80 + 0x20 + 0x04, lockout adds 0x40 to give 0xE4, and go to local takes 0x80 away to
// leave 0x64. The first step addresses the listener too, yet the byte stays 0 and nothing is
// posted.
TEST_F(BusSessionTest, LockoutRemoteEnableAndGoToLocalReachTheInstrument) {
  const std::vector<RemoteLocalStep> steps = {
      {0, {0x27}, 0, 0},                             // REN false: the listener stays local
      {lanlink::kLineRenTrue, {}, 0, 0},
      {0, {0x3F, 0x27}, 0xA4, 0xA4},                 // REN true: remote
      {0, {0x11}, 0xE4, 0xE4},                       // lockout
      {0, {0x01}, 0x64, 0x64},                       // go to local keeps the lockout
      {0, {0x27}, 0xE4, 0xE4},
      {lanlink::kLineRenFalse, {}, 0x24, 0x24},      // REN false ends remote and lockout
  };
  std::vector<std::vector<long>> expected;
  // The reference matters: the step number in the failure message is the distance of &step from
  // the start of the vector, which a copy would not give.
  for (const RemoteLocalStep& step : steps) {
    ASSERT_EQ(step.line == 0 ? Send(step.bytes) : Line(step.line), 0);
    EXPECT_EQ(device->interfaceState, step.interfaceState) << "after step " << &step - steps.data();
    if (step.posted != 0) expected.push_back({100, step.posted});
  }
  EXPECT_EQ(DrainedCalls(), expected);
  EXPECT_EQ(bus->deviceHalf.remoteLocal, lanlink::kLocal);
  EXPECT_EQ(bus->deviceHalf.addressStatus & (lanlink::kAddressLockout | lanlink::kAddressRemote), 0);
}

TEST_F(BusSessionTest, SelectedClearNeedsTheListenerDeviceClearDoesNot) {
  ASSERT_EQ(Send({0x3F, 0x04}), 0);
  EXPECT_EQ(device->pendingCondition, lanlink::kPendingNone);
  ASSERT_EQ(Send({0x14}), 0);
  EXPECT_EQ(device->pendingCondition, lanlink::kPendingDeviceClear);
  // Without this the condition of the device clear would still be pending, and the last condition
  // check would pass even if the selected clear did nothing.
  lanlink::AcknowledgeCondition(device);
  ASSERT_EQ(Send({0x27, 0x04}), 0);
  EXPECT_EQ(device->pendingCondition, lanlink::kPendingDeviceClear);
  EXPECT_EQ(Clears(), 2);  // the device clear and the selected clear of the listener
}

TEST_F(BusSessionTest, ControlPassedToTheInstrumentComesStraightBack) {
  session->interruptHandler = lanlink::FunctionId(&ClientInterrupt);
  session->interruptMask = 0xFF;
  // 0x47 makes the device the addressed talker (0x40 + 7), and 0x09, take control, passes control
  // to that talker.
  ASSERT_EQ(Send({0x47, 0x09}), 0);
  EXPECT_EQ(bus->controllerHalf.controller, lanlink::kControllerActive);
  EXPECT_EQ(bus->deviceHalf.controller, lanlink::kControllerIdle);
  EXPECT_EQ(bus->controllerHalf.talker, lanlink::kTalkerActive);
  EXPECT_EQ(bus->deviceHalf.talker, lanlink::kTalkerIdle);
  // The clients lost control, then received it back.
  const auto calls = log.WaitFor(2);
  EXPECT_EQ(calls, (std::vector<std::vector<long>>{{300, 2}, {300, 1}}));
  EXPECT_EQ(Send({0x3F}), 0);  // the clients command the bus again
}

TEST_F(BusSessionTest, InterfaceClearLeavesEveryHalfUnaddressed) {
  // Both sides are made active first, the controller as talker and the device as listener, so that
  // the interface clear has something to undo on each.
  ASSERT_EQ(Send({0x45, 0x27}, true), 0);
  ASSERT_EQ(Line(lanlink::kLineIfc), 0);
  for (const lanlink::BusHalf* half : {&bus->controllerHalf, &bus->deviceHalf}) {
    EXPECT_EQ(half->talker, lanlink::kTalkerIdle);
    EXPECT_EQ(half->listener, lanlink::kListenerIdle);
    EXPECT_EQ(half->addressStatus & (lanlink::kAddressTalker | lanlink::kAddressListener), 0);
  }
}

TEST_F(BusSessionTest, InstrumentGoingLocalMovesTheSessionsBusToLocal) {
  ASSERT_EQ(Line(lanlink::kLineRenTrue), 0);
  ASSERT_EQ(Send({0x27}), 0);
  ASSERT_EQ(bus->deviceHalf.remoteLocal, lanlink::kRemote);
  // Request 24 moves the device half from remote to local without a command byte or line change,
  // so the remote state has to be set up before it.
  EXPECT_EQ(lanlink::DispatchSession(session, 24, 0, 0, 0), 0);
  EXPECT_EQ(bus->deviceHalf.remoteLocal, lanlink::kLocal);
  EXPECT_EQ(bus->deviceHalf.addressStatus & lanlink::kAddressRemote, 0);
}

TEST_F(BusSessionTest, LaterSessionSharesTheRecordAndResetsAnotherAddress) {
  ASSERT_EQ(Send({0x45}), 0);
  const std::uint32_t offset = device->busRecord;
  ASSERT_EQ(lanlink::AttachBusRecord(session, kMyAddress, kDeviceAddress), 0);
  EXPECT_EQ(device->busRecord, offset);
  EXPECT_EQ(bus->controllerHalf.talker, lanlink::kTalkerAddressed);  // same address: kept
  // Address 3 differs from the attached 5, so the controller half starts over, while the record
  // stays at its offset. That is why bus, fetched in SetUp, can still be read here.
  ASSERT_EQ(lanlink::AttachBusRecord(session, 3, kDeviceAddress), 0);
  EXPECT_EQ(device->busRecord, offset);
  EXPECT_EQ(bus->controllerAddress, 3u);
  EXPECT_EQ(bus->controllerHalf.talker, lanlink::kTalkerIdle);
  EXPECT_EQ(bus->controllerHalf.lineStatus, 0);
}

}  // namespace
