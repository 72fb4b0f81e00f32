// busmessages_test.cpp - command bytes and line changes on both halves of the emulated bus
#include "bus/busmessages.h"
#include "bus/busrecord.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace lanlink;

// A step is a command byte, or a line number offset by kLine.
constexpr int kLine = 0x1000;
// The offset puts line steps above the command bytes, which end at 0xFF, so both kinds fit in one
// list of ints.
constexpr int kRen = kLine + kLineRenTrue, kNoRen = kLine + kLineRenFalse, kAtn = kLine + kLineAtnTrue;
constexpr int kStandby = kLine + kLineAtnFalse, kIfc = kLine + kLineIfc, kWentLocal = kLine + kLineWentLocal;
// The controller half has address 5, the device half 7.
constexpr int kTalk5 = 0x45, kListen5 = 0x25, kTalk7 = 0x47, kListen7 = 0x27;

// Each case starts from its own record, with the controller half in control and neither half
// addressed, so cases do not depend on their order.
BusRecord FreshBus() { return {InitialControllerHalf(), InitialDeviceHalf(), 5, 7, 0}; }

// Plays the steps in order on one record. A step of 0x1000 or more loses the offset and goes to
// LineEvent; a smaller one, such as 0x27, goes to CommandByte. The events of earlier steps are
// overwritten, so a case that checks an event must end with the step that causes it.
BusEvents RunSteps(BusRecord& bus, const std::vector<int>& steps) {
  BusEvents last;
  for (int step : steps)
    last = step >= kLine ? LineEvent(bus, step - kLine) : CommandByte(bus, static_cast<std::uint8_t>(step));
  return last;
}

// The part of a half that the step cases compare. All fields are ints, so two swapped values in a
// table row still compile; keep to the order talker, listener, remote/local, address status,
// controller. The line status is left out here and is checked by the handshake cases.
struct HalfState {
  int talker, listener, remoteLocal, addressStatus, controller;
  bool operator==(const HalfState&) const = default;
};

HalfState StateOf(const BusHalf& half) {
  return {half.talker, half.listener, half.remoteLocal, half.addressStatus, half.controller};
}

// One row of the table: the steps and what they leave behind. The device half comes before the
// controller half, and the pair of events follows the same order: {14, 13} means 14 for the device
// half and 13 for the controller half. The name becomes part of the test's name, so it must be
// unique and made of letters and digits.
struct StepCase {
  std::string name;
  std::vector<int> steps;
  HalfState device;
  HalfState controller;
  BusEvents lastEvents;  // of the last step
};

class BusStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(BusStepTest, MovesBothHalves) {
  const StepCase& c = GetParam();
  BusRecord bus = FreshBus();
  const BusEvents last = RunSteps(bus, c.steps);
  EXPECT_EQ(StateOf(bus.deviceHalf), c.device);
  EXPECT_EQ(StateOf(bus.controllerHalf), c.controller);
  EXPECT_EQ(last, c.lastEvents);
}

// Idle as talker and listener, but still the active controller of the bus. It is the expected
// value wherever the steps leave the controller half as it began, or bring it back there.
const HalfState kIdleController{kTalkerIdle, kListenerIdle, kLocal, 0, kControllerActive};

// In the address status 0x80 is remote, 0x40 lockout, 0x20 ATN, 0x04 listener and 0x02 talker.
// After REN, lockout (0x11) and listen the device half has 0x80 + 0x40 + 0x04 = 0xC4, while the
// controller half, not addressed, has just 0x40. The 0x20 shows up only in the case that raises
// ATN and does not go to standby. Among the steps 0x04 is the selected clear; 0x84 is the same
// command with the top bit set, which must not matter.
INSTANTIATE_TEST_SUITE_P(
    Cases, BusStepTest,
    ::testing::Values(
        StepCase{"ListenWithRenGoesRemote", {kRen, kListen7},
                 {kTalkerIdle, kListenerAddressed, kRemote, 0x84, kControllerIdle}, kIdleController, {1, 0}},
        StepCase{"ListenWithoutRenStaysLocal", {kAtn, kListen7},
                 {kTalkerIdle, kListenerAddressed, kLocal, 0x24, kControllerIdle},
                 {kTalkerIdle, kListenerIdle, kLocal, 0x20, kControllerActive}, {0, 0}},
        StepCase{"LockoutThenListen", {kRen, 0x11, kListen7},
                 {kTalkerIdle, kListenerAddressed, kRemoteLockout, 0xC4, kControllerIdle},
                 {kTalkerIdle, kListenerIdle, kLocalLockout, 0x40, kControllerActive}, {5, 0}},
        StepCase{"GoToLocalKeepsLockout", {kRen, 0x11, kListen7, 0x01},
                 {kTalkerIdle, kListenerAddressed, kLocalLockout, 0x44, kControllerIdle},
                 {kTalkerIdle, kListenerIdle, kLocalLockout, 0x40, kControllerActive}, {6, 0}},
        StepCase{"RenFalseEndsLockout", {kRen, 0x11, kListen7, 0x01, kNoRen},
                 {kTalkerIdle, kListenerAddressed, kLocal, 0x04, kControllerIdle}, kIdleController, {7, 7}},
        StepCase{"RenFalseFromRemoteLockout", {kRen, 0x11, kListen7, kNoRen},
                 {kTalkerIdle, kListenerAddressed, kLocal, 0x04, kControllerIdle}, kIdleController, {8, 7}},
        StepCase{"SelectedClearNeedsListener", {0x04},
                 {kTalkerIdle, kListenerIdle, kLocal, 0, kControllerIdle}, kIdleController, {0, 0}},
        StepCase{"SelectedClearOfListener", {kListen7, 0x84},
                 {kTalkerIdle, kListenerAddressed, kLocal, 0x04, kControllerIdle}, kIdleController, {9, 0}},
        StepCase{"DeviceClearReachesAll", {0x14},
                 {kTalkerIdle, kListenerIdle, kLocal, 0, kControllerIdle}, kIdleController, {9, 9}},
        StepCase{"TriggerOfListener", {kListen7, 0x08},
                 {kTalkerIdle, kListenerAddressed, kLocal, 0x04, kControllerIdle}, kIdleController, {11, 0}},
        StepCase{"TalkAddressEndsListening", {kListen7, kTalk7},
                 {kTalkerAddressed, kListenerIdle, kLocal, 0x02, kControllerIdle}, kIdleController, {0, 0}},
        StepCase{"OtherTalkerUntalks", {kTalk7, kTalk5},
                 {kTalkerIdle, kListenerIdle, kLocal, 0, kControllerIdle},
                 {kTalkerAddressed, kListenerIdle, kLocal, 0x02, kControllerActive}, {0, 0}},
        StepCase{"UnlistenAndUntalk", {kTalk5, kListen7, 0x3F, 0x5F},
                 {kTalkerIdle, kListenerIdle, kLocal, 0, kControllerIdle}, kIdleController, {0, 0}},
        StepCase{"SecondaryDoesNothing", {kListen7, 0x63},
                 {kTalkerIdle, kListenerAddressed, kLocal, 0x04, kControllerIdle}, kIdleController, {0, 0}},
        StepCase{"TakeControlPassesIt", {kTalk7, 0x09},
                 {kTalkerAddressed, kListenerIdle, kLocal, 0x02, kControllerReceiving},
                 {kTalkerIdle, kListenerIdle, kLocal, 0, kControllerIdle}, {14, 13}},
        StepCase{"StandbyMakesReceiverActive", {kTalk7, 0x09, kAtn, kStandby},
                 {kTalkerActive, kListenerIdle, kLocal, 0x02, kControllerActive},
                 {kTalkerIdle, kListenerIdle, kLocal, 0, kControllerIdle}, {0, 0}},
        StepCase{"StandbyActivatesAddressed", {kAtn, kTalk5, kListen7, kStandby},
                 {kTalkerIdle, kListenerActive, kLocal, 0x04, kControllerIdle},
                 {kTalkerActive, kListenerIdle, kLocal, 0x02, kControllerActive}, {0, 0}},
        StepCase{"SerialPollTalker", {kAtn, 0x18, kListen5, kTalk7, kStandby},
                 {kSerialPollActive, kListenerIdle, kLocal, 0x02, kControllerIdle},
                 {kTalkerIdle, kListenerActive, kLocal, 0x04, kControllerActive}, {12, 0}},
        StepCase{"IfcUnaddressesAll", {kRen, kTalk5, kListen7, kIfc},
                 {kTalkerIdle, kListenerIdle, kRemote, 0x80, kControllerIdle},
                 {kTalkerIdle, kListenerIdle, kLocal, 0, kControllerActive}, {0, 0}},
        StepCase{"IfcTakesControlBack", {kTalk7, 0x09, kStandby, kIfc},
                 {kTalkerIdle, kListenerIdle, kLocal, 0, kControllerIdle},
                 {kTalkerIdle, kListenerIdle, kLocal, 0, kControllerReceiving}, {13, 0}},
        StepCase{"InstrumentWentLocal", {kRen, kListen7, kWentLocal},
                 {kTalkerIdle, kListenerAddressed, kLocal, 0x04, kControllerIdle}, kIdleController, {3, 0}},
        StepCase{"WentLocalKeepsLockout", {kRen, 0x11, kListen7, kWentLocal},
                 {kTalkerIdle, kListenerAddressed, kRemoteLockout, 0xC4, kControllerIdle},
                 {kTalkerIdle, kListenerIdle, kLocalLockout, 0x40, kControllerActive}, {0, 0}}),
    [](const auto& info) { return info.param.name; });

// status is handed to UpdateHandshake after the steps; handshake is the one value that both halves
// must then show.
struct HandshakeCase {
  std::string name;
  std::vector<int> steps;
  int status;
  int handshake;  // line status bits 4 and 5 of both halves
};

class BusHandshakeTest : public ::testing::TestWithParam<HandshakeCase> {};

TEST_P(BusHandshakeTest, FollowsTheAddressing) {
  const HandshakeCase& c = GetParam();
  BusRecord bus = FreshBus();
  // Bits 4 to 6 start set on both halves, so the cases prove clearing as well as setting. The mask
  // 0x70 takes in bit 6 too, and since no case expects 0x40, that bit must end cleared.
  bus.controllerHalf.lineStatus = bus.deviceHalf.lineStatus = 0x70;
  RunSteps(bus, c.steps);
  // The handshake follows from the addressing the steps leave behind, so it is worked out once,
  // after the last of them.
  UpdateHandshake(bus, c.status);
  EXPECT_EQ(bus.controllerHalf.lineStatus & 0x70, c.handshake);
  EXPECT_EQ(bus.deviceHalf.lineStatus & 0x70, c.handshake);
}

// The status counts when a talker has a listener: 0 gives 0x20 and 15 gives 0x30. With nobody
// listening the bits are 0 even for status 15. A controller that listens sees 0x30 if the talker
// is being serially polled (0x18 came first) and 0x20 if not.
INSTANTIATE_TEST_SUITE_P(
    Cases, BusHandshakeTest,
    ::testing::Values(HandshakeCase{"AtnTrue", {kAtn}, 0, 0x20},
                      HandshakeCase{"TalkingToListener", {kAtn, kTalk5, kListen7, kStandby}, 0, 0x20},
                      HandshakeCase{"TalkingToListenerFailed", {kAtn, kTalk5, kListen7, kStandby}, 15, 0x30},
                      HandshakeCase{"TalkingToNobody", {kAtn, kTalk5, kStandby}, 15, 0},
                      HandshakeCase{"Unaddressed", {}, 0, 0},
                      HandshakeCase{"ListeningToPolledTalker", {kAtn, 0x18, kListen5, kTalk7, kStandby}, 0, 0x30},
                      HandshakeCase{"ListeningWithoutPoll", {kAtn, kListen5, kTalk7, kStandby}, 0, 0x20}),
    [](const auto& info) { return info.param.name; });

}  // namespace
