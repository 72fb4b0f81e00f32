// commondrivers_test.cpp - the shared module drivers' register sequences on the simulated module bus
#include "drivers/common/moduledrivers.h"
#include "drivers/common/runstop.h"
#include "drivers/common/transactiondrivers.h"
#include "drivers/deskew/deskewzeropoint.h"

#include "../../driverfixture.h"
#include "../../driverrunfixture.h"
#include "hwengine/objectmodel/pin.h"
#include "hwengine/objectmodel/property.h"

namespace {

using modulebus::RegisterWrite;
using DriverWrites = std::vector<RegisterWrite>;
using DriverTokens = std::vector<std::string>;

// The running tests hang a driver on a property of the pin, link it, set new values, run it and
// compare the logged register writes. A refused value shows in worst and conditions while the
// return value still becomes 0, so a test has to look at both.
class CommonDrivers : public DriverRunFixture {
protected:
  // With a driver, the property becomes one that this driver works for. Without one it is there to
  // be read by another property's driver, as MASTER_SLAVE is for RUN_STOP. A null reset value
  // matters too: after Reset such a property gives its driver nothing to write.
  Property* Make(const char* name, int dataType, Pin* at, HardwareDriver* driver = nullptr,
                 const void* reset = nullptr) {
    return Anchor(new Property(name, dataType, reset, "", 0, 0), {at}, nullptr, driver);
  }

  // The number 3 comes back in the expected writes to register 127, which receives the pin number
  // ahead of the pin's own commands.
  Pin* pin = AddPin("Q", 3);
};

// The command in register 32 depends on the module type, MASTER_SLAVE and the value together: 0
// writes nothing on an R2350B with MASTER_SLAVE 1, but command 3 with MASTER_SLAVE 2. An empty
// list means that the driver must still finish with 0 and leave the bus alone.
TEST_F(CommonDrivers, RunStopWritesTheCommandOfTheModulesRole) {
  struct Case {
    const char* type;
    unsigned long masterSlave;
    DataItem runStop;
    DriverWrites writes;
  } const cases[] = {
      {"R2350B", 1, DataItem(Dstring("START_CENTRAL_MODULE")), {{32, 3}}},
      {"R2350B", 1, DataItem(Dstring("START_NORMAL_MODULES")), {}},
      {"R2350B", 1, DataItem(5ul), {{32, 2}}},
      {"R2350B", 1, DataItem(0ul), {}},
      {"R2350B", 2, DataItem(0ul), {{32, 3}}},
      {"R2350B", 2, DataItem(7ul), {}},
      {"R2350B", 2, DataItem(Dstring("STEP_NORMAL_MODULES")), {}},
      {"R2318A", 0, DataItem(Dstring("START_CENTRAL_MODULE")), {}},
      {"R2318A", 0, DataItem(Dstring("ARM_ALL_WOR_MODULES")), {{32, 6}}},
      {"R2318A", 0, DataItem(7ul), {{32, 11}}},
      {"R2318A", 0, DataItem(3ul), {}},
      {"R2318A", 0, DataItem(1ul), {{32, 1}}},
  };
  auto* driver = new HwDrvR23XXaRs;
  Property* runStop = Make("RUN_STOP", DIstringT, pin, driver, "STOP_NORMAL_MODULES");
  Property* masterSlave = Make("MASTER_SLAVE", DIuintT, pin);
  for (const Case& c : cases) {
    instrument.SetType(c.type, 1);
    // Linking is repeated after the type is set, so each case runs on a driver linked under its
    // own module type.
    ASSERT_EQ(driver->Link(conditions), 0);
    Set(masterSlave, DataItem(c.masterSlave));
    Set(runStop, c.runStop);
    // Cleared after the setup and right before the run; otherwise the writes of earlier cases
    // would be compared again.
    bus.ClearLog();
    EXPECT_EQ(Run(*driver), 0);
    EXPECT_EQ(Writes(), c.writes) << c.type << " " << c.masterSlave;
  }
  EXPECT_EQ(worst, 0);
}

// A return of 1 from Execute or GoAgain asks for another GoAgain, and 0 ends the run. Round one
// has its write refused as busy, round two writes, round three finds the module still busy and
// round four finishes.
TEST_F(CommonDrivers, RunStopRepeatsTheCommandAndWaitsForTheModule) {
  instrument.SetType("R2318A", 1);
  auto* driver = new HwDrvR23XXaRs;
  Property* runStop = Make("RUN_STOP", DIstringT, pin, driver, "STOP_NORMAL_MODULES");
  ASSERT_EQ(driver->Link(conditions), 0);
  Set(runStop, DataItem(Dstring("START_NORMAL_MODULES")));
  module.ScriptRegisterStatus(32, {modulebus::kStatusBusy});
  EXPECT_EQ(driver->Execute(worst, conditions), 1);
  EXPECT_EQ(driver->GoAgain(worst, conditions), 1);  // written, now waiting for the status
  // Both tries count as attempts, while Writes lists just the accepted one; hence the single entry
  // expected at the end.
  EXPECT_EQ(WriteAttempts(module, 32), 2u);
  // Scripted after the write has gone through, so this busy answer meets the wait for the module
  // and must not cause a second command.
  module.ScriptStatus({modulebus::kStatusBusy});
  EXPECT_EQ(driver->GoAgain(worst, conditions), 1);
  EXPECT_EQ(driver->GoAgain(worst, conditions), 0);
  EXPECT_EQ(Writes(), (DriverWrites{{32, 3}}));
  EXPECT_EQ(worst, 0);
}

// CONNECT works as a yes or no: 0 gives command 8, while 1 and 5 both give 7. The delay goes out
// as 0x30002 plus its value, so 2 becomes 0x30004 and 1 becomes 0x30003, framed by 0x20001 and
// 0x20002 in the same register.
TEST_F(CommonDrivers, ConnectAndMainDelayCommands) {
  auto* connectDriver = new HwDrvR23XXaConnect;
  auto* delayDriver = new HwDrvR23XXaMainDel;
  Property* connect = Make("CONNECT", DIuintT, pin, connectDriver);
  Property* mainDelay = Make("MAIN_DELAY", DIuintT, pin, delayDriver);
  ASSERT_EQ(connectDriver->Link(conditions), 0);
  ASSERT_EQ(delayDriver->Link(conditions), 0);
  struct Case {
    HardwareDriver* driver;
    Property* property;
    unsigned long value;
    DriverWrites writes;
  } const cases[] = {
      {connectDriver, connect, 0, {{32, 8}}},
      {connectDriver, connect, 1, {{32, 7}}},
      {connectDriver, connect, 5, {{32, 7}}},
      {delayDriver, mainDelay, 2, {{127, 3}, {33, 0x20001}, {33, 0x30004}, {33, 0x20002}}},
      {delayDriver, mainDelay, 1, {{127, 3}, {33, 0x20001}, {33, 0x30003}, {33, 0x20002}}},
  };
  for (const Case& c : cases) {
    Set(c.property, DataItem(c.value));
    bus.ClearLog();
    EXPECT_EQ(Run(*c.driver), 0);
    EXPECT_EQ(Writes(), c.writes) << c.property->GetName().c_str() << c.value;
  }
  // No value is different from the value 0: CONNECT was made without a reset value, so the driver
  // stays silent here instead of sending command 8.
  connect->Reset();
  bus.ClearLog();
  EXPECT_EQ(Run(*connectDriver), 0);
  EXPECT_TRUE(Writes().empty());
}

// The block starts with a four-byte big-endian length that counts the closing zero byte: ten
// characters give 11. Length field, text and zero make 15 bytes, which is the text length plus 5.
TEST_F(CommonDrivers, TheSerialNumberGoesAsOneBlockAndAnOverlongOneNotAtAll) {
  auto* driver = new HwDrvR23XXaSerNr;
  Property* serial = Make("SERIAL_NUMBER", DIstringT, pin, driver, "0000X00000");
  ASSERT_EQ(driver->Link(conditions), 0);
  Set(serial, DataItem(Dstring("0000X00000")));
  EXPECT_EQ(Run(*driver), 0);
  std::vector<modulebus::Call> blocks = ComplexWrites(module);
  ASSERT_EQ(blocks.size(), 1u);
  EXPECT_EQ(blocks[0].reg, 384u);
  EXPECT_EQ(blocks[0].value, 16u);
  const std::vector<std::uint8_t> expected = {0, 0, 0, 11, '0', '0', '0', '0', 'X',
                                              '0', '0', '0', '0', '0', 0};
  EXPECT_EQ(blocks[0].data, expected);

  // The two lengths lie on either side of kLongestText. If that limit moves outside this pair,
  // both take the same branch and one outcome is no longer tested.
  for (const std::size_t length : {std::size_t{250}, std::size_t{251}}) {
    bus.ClearLog();
    // The conditions and worst pile up over runs, so both are cleared to judge each length by
    // itself.
    conditions.remove();
    worst = 0;
    Set(serial, DataItem(Dstring(std::string(length, '7').c_str())));
    EXPECT_EQ(Run(*driver), 0);
    blocks = ComplexWrites(module);
    if (length <= HwDrvR23XXaSerNr::kLongestText) {
      ASSERT_EQ(blocks.size(), 1u);
      EXPECT_EQ(blocks[0].data.size(), length + 5);
      EXPECT_EQ(worst, 0);
    } else {
      ExpectRefusedUnwritten("FW_ERR_SER_NR_TOO_LONG");
    }
  }
}

TEST_F(CommonDrivers, TheFirmwareLogicUpdateWritesItsSequence) {
  auto* driver = new HwDrvR23XXUpdateCPLDs;
  Property* update = Make("UPDATE_CPLDS", DIuintT, pin, driver);
  ASSERT_EQ(driver->Link(conditions), 0);
  update->Reset();
  EXPECT_EQ(Run(*driver), 0);
  EXPECT_TRUE(Writes().empty());
  // The log needs no clearing here, because the run after Reset is expected to have written
  // nothing.
  Set(update, DataItem(1ul));
  EXPECT_EQ(Run(*driver), 0);
  EXPECT_EQ(Writes(), (DriverWrites{{33, 0x20001}, {34, 0x40001}, {35, 0x60001}, {35, 0x60005},
                               {33, 0x20002}}));
}

// A deskew calibration block of `size` bytes with the big-endian float at byte 24.
std::vector<std::uint8_t> DeskewBlock(float deskew, std::size_t size = 32) {
  // The filler makes a change to a byte outside the float visible when whole blocks are compared.
  std::vector<std::uint8_t> bytes(size, 0x5A);
  // The float takes bytes 24 to 27, so a block below 28 bytes has no room for it and stays pure
  // filler.
  if (size >= 28) {
    const std::uint32_t word = Bits(deskew);
    // The highest byte goes first: a word of 0x3F800000 becomes 3F 80 00 00 from byte 24 on.
    for (int k = 0; k < 4; ++k) bytes[24 + k] = static_cast<std::uint8_t>(word >> (24 - 8 * k));
  }
  return bytes;
}

// The driver reads both blocks through register 402, replaces the float and keeps the other bytes
// and the length, hence the differing sizes 32 and 40. Storing comes next, and then both delays
// are written 1 ns higher and set back to their old values.
TEST_F(CommonDrivers, ADeskewChangeRewritesBothBlocksStoresThemAndNudgesTheDelays) {
  auto* driver = new HwDrvDeskew0;
  Property* deskew = Make("DESKEW_0", DIfloatT, pin, driver);
  Property* del1 = Make("DEL1", DIfloatT, pin);
  Property* del2 = Make("DEL2", DIfloatT, pin);
  ASSERT_EQ(driver->Link(conditions), 0);
  Set(deskew, DataItem(2e-10f));
  Set(del1, DataItem(3e-9f));
  Set(del2, DataItem(4e-9f));
  AnswerBlock(module, 402, 0x9007, DeskewBlock(1.0f));
  AnswerBlock(module, 402, 0x9008, DeskewBlock(1.0f, 40));
  EXPECT_EQ(Run(*driver), 0);
  EXPECT_EQ(worst, 0);
  const std::vector<modulebus::Call> blocks = ComplexWrites(module);
  ASSERT_EQ(blocks.size(), 2u);
  EXPECT_EQ(blocks[0].value, 0x9007u);
  EXPECT_EQ(blocks[0].data, DeskewBlock(2e-10f));
  EXPECT_EQ(blocks[1].value, 0x9008u);
  EXPECT_EQ(blocks[1].data, DeskewBlock(2e-10f, 40));
  const DriverWrites writes = Writes();
  const DriverWrites tail(writes.end() - 8, writes.end());
  // The raised delays are summed in float, since the bit patterns must match exactly and a double
  // sum could round differently.
  EXPECT_EQ(tail, (DriverWrites{{33, 0x20001}, {34, 0x40001}, {34, 0x40003}, {33, 0x20002},
                           {225, Bits(3e-9f + 1e-9f)}, {226, Bits(4e-9f + 1e-9f)},
                           {225, Bits(3e-9f)}, {226, Bits(4e-9f)}}));
}

// The first block is good and the second is one byte short of 28. That neither is written back
// shows that both lengths are checked before the first write, so the module can't end up with one
// new and one old block.
TEST_F(CommonDrivers, AShortDeskewBlockIsRefusedAndNothingIsWrittenBack) {
  auto* driver = new HwDrvDeskew0;
  Property* deskew = Make("DESKEW_0", DIfloatT, pin, driver);
  Make("DEL1", DIfloatT, pin);
  Make("DEL2", DIfloatT, pin);
  ASSERT_EQ(driver->Link(conditions), 0);
  Set(deskew, DataItem(2e-10f));
  AnswerBlock(module, 402, 0x9007, DeskewBlock(1.0f));
  AnswerBlock(module, 402, 0x9008, DeskewBlock(1.0f, 27));
  EXPECT_EQ(Run(*driver), 0);
  EXPECT_EQ(worst, 2);
  EXPECT_EQ(ConditionTokens(), DriverTokens{"FW_ERR_DESKEW_TABLE_TOO_SHORT"});
  EXPECT_TRUE(ComplexWrites(module).empty());
  EXPECT_EQ(WriteAttempts(module, 33), 0u);
  EXPECT_EQ(WriteAttempts(module, 225), 0u);
}

// Preparation is a pass over both pins, each selected in register 127 and then given 0x10080 in
// register 32. The multiplexer value, 4 in register 260, comes last.
TEST_F(CommonDrivers, AResetDelayModePreparesEveryPinBeforeTheFirstMultiplexerWrite) {
  Pin* second = AddPin("~Q", 4);
  auto* driver = new HwDrvR23XXaMuxEtc;
  Property* mux = Make("MUX1", DIuintT, pin, driver);
  Make("MUX1", DIuintT, second);
  Make("DEL1", DIfloatT, pin);
  Make("DEL1", DIfloatT, second);
  Property* delayMode = Make("DELAY_MODE", DIuintT, pin);
  Make("DELAY_MODE", DIuintT, second);
  for (const char* name : {"SEQ_DIV_FAC", "MCLK_DIV_FAC"}) Make(name, DIuintT, pin);
  Make("MCLK_PER", DIdoubleT, pin);
  ASSERT_EQ(driver->Link(conditions), 0);
  delayMode->Reset();
  Set(mux, DataItem(4ul));
  module.ScriptRegisterStatus(127, {modulebus::kStatusBusy});
  EXPECT_EQ(driver->Execute(worst, conditions), 1);  // the first pin was busy: start over
  int again = 1;
  // The limit of ten rounds turns a driver that keeps asking for more into a failed check instead
  // of an endless loop.
  for (int k = 0; again != 0 && k < 10; ++k) again = driver->GoAgain(worst, conditions);
  EXPECT_EQ(again, 0);
  EXPECT_EQ(worst, 0);
  const DriverWrites writes = Writes();
  ASSERT_GE(writes.size(), 6u);
  EXPECT_EQ(DriverWrites(writes.begin(), writes.begin() + 4),
            (DriverWrites{{127, 3}, {32, 0x10080}, {127, 4}, {32, 0x10080}}));
  EXPECT_EQ(writes.back(), (RegisterWrite{260, 4}));
}

TEST_F(CommonDrivers, LevelPinsWithoutCacModeAreLeftOutAndCStateTakesTheSecondAnchor) {
  Pin* second = AddPin("~Q", 4);
  auto* levels = new HwDrvR232XaLevelsSlopesCac;
  Make("CAC_MODE", DIuintT, pin, levels);
  RWOrdered pins;
  EXPECT_EQ(levels->CollectPins(pins, conditions), 0);
  ASSERT_EQ(pins.entries(), 1u);
  EXPECT_EQ(pins[0], pin);

  auto* clockState = new HwDrvR23XXaCState;
  // The order of the pins matters: the driver reports number 4, that of the second anchor, not 3.
  Anchor(new Property("CSTATE", DIuintT, nullptr, "", 0, 0), {pin, second}, nullptr, clockState);
  EXPECT_EQ(clockState->GetPinNumber(), 4);
}

}  // namespace
