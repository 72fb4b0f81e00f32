// muxlevels_test.cpp - amplitude, offset and attenuator of the multiplexer front ends
#include "drivers/multiplexer/muxlevels.h"
#include "hwengine/drivers/multiplexerlevels.h"

#include "../../driverfixture.h"
#include "../pinhandlerfixture.h"
#include "hwengine/objectmodel/factoryregistry.h"
#include "hwengine/objectmodel/hardwaredriver.h"

namespace {

using TokenList = std::vector<std::string>;

// A feature block: flags in byte 7, big-endian float limits from byte 8.
std::vector<std::uint8_t> FeatureBlock(std::uint8_t flags, float amplitudeLow, float amplitudeHigh,
                                       float offsetLow, float offsetHigh, std::size_t size = 24) {
  // The vector starts at the full 24 bytes whatever size is asked for, because the last limit
  // fills bytes 20 to 23 and would run past the end of a shorter one.
  std::vector<std::uint8_t> block(24, 0);
  block[7] = flags;
  const float limits[] = {amplitudeLow, amplitudeHigh, offsetLow, offsetHigh};
  const std::size_t at[] = {8, 12, 16, 20};
  for (int k = 0; k < 4; ++k) {
    const std::uint32_t word = Bits(limits[k]);
    // Most significant byte first: 0.5f has the bits 0x3F000000 and is stored as 3F 00 00 00.
    for (int b = 0; b < 4; ++b) block[at[k] + b] = static_cast<std::uint8_t>(word >> (24 - 8 * b));
  }
  // Cutting comes last, so a size of 20 loses offsetHigh and keeps the flags and the other three
  // limits whole.
  block.resize(size);
  return block;
}

// Amplitude and offset share one handler, which judges them against the two availability rows and
// the attenuator. Those availability rows are missing until LinkAvailability runs, since the
// module's answer has to be scripted before they are linked.
class MuxLevels : public PinHandlerFixture {
protected:
  MuxLevels() {
    amplitude = Make("AMPLITUDE", DIfloatT, 0.5f, handler);
    offset = Make("OFFSET", DIfloatT, 0.0f, handler);
    attenuator = Make("OUT_EXTERNAL_ATTENUATOR", DIfloatT, 0.0f);
    enable = Make("OFFSET_ENABLE", DIuintT, 1ul);
  }
  // The availability rows, linked against the block the module answers (offline without one).
  ExState LinkAvailability(const std::vector<std::uint8_t>* block) {
    if (block == nullptr) instrument.SetIoPathToken(IoPathOffline, 1);
    if (block != nullptr) AnswerBlock(module, 402, 0x40010427, *block);
    // A block that is too short shows up in the result of Link, so the answer has to be in place
    // by then.
    ampAvail = static_cast<RdPropR2313aAmplAvail*>(Anchor(
        new RdPropR2313aAmplAvail("AMPLITUDE_AVAILABLE", DIuintT, nullptr, "", 0, 0x1000), {pin}));
    // Scripted a second time because the offset row needs the block as well; each row reports a
    // short block for itself.
    if (block != nullptr) AnswerBlock(module, 402, 0x40010427, *block);
    offAvail = static_cast<RdPropR2313aOffsAvail*>(
        Anchor(new RdPropR2313aOffsAvail("OFFSET_AVAIL", DIuintT, nullptr, "", 0, 0x1000), {pin}));
    // Both Link calls are evaluated before max compares them, so the offset row is linked even
    // when the amplitude row fails, and the worse result is returned.
    const ExState result = std::max(ampAvail->Link(conditions), offAvail->Link(conditions));
    EXPECT_EQ(handler->Link(conditions), 0);
    // Each row gets a current value before the transaction begins, so that a later Set counts as a
    // change against a known value.
    for (Property* p : {amplitude, offset, attenuator, enable}) Hold(p, p->ResetValue());
    Begin();
    return result;
  }
  unsigned long Answer(Property* p) {
    // 99 stands for an answer without exactly one item; it matches neither 0 nor 1, so the
    // comparison in the test fails instead of reading an absent item.
    DataParcel value;
    EXPECT_EQ(p->GetCurrentValue(value, conditions), 0);
    return value.length() == 1 ? value[0].u() : 99;
  }

  // The member initializer runs before the constructor body, which already hands the handler to
  // Make.
  PropHdlrR2313aAmplOffset* handler = new PropHdlrR2313aAmplOffset;
  Property *amplitude, *offset, *attenuator, *enable;
  RdPropR2313aAmplAvail* ampAvail = nullptr;
  RdPropR2313aOffsAvail* offAvail = nullptr;
};

TEST_F(MuxLevels, OfflineTheModuleTypeTellsWhetherTheOffsetCanBeSet) {
  for (const char* type : {"R2313A", "R2313B", "R2338A"}) {
    instrument.SetType(type, 1);
    ASSERT_EQ(LinkAvailability(nullptr), 0);
    EXPECT_EQ(Answer(ampAvail), 1u) << type;
    EXPECT_EQ(Answer(offAvail), std::string(type) == "R2313A" ? 0u : 1u) << type;
    // Started at -1, a value outside the expected range, so that limits left unfilled are noticed.
    float low = -1, high = -1;
    ampAvail->GetAmplitudeLimits(low, high);
    EXPECT_FLOAT_EQ(low, 0.5f);
    EXPECT_FLOAT_EQ(high, 2.5f);
    ConditionList ignored;
    // LinkAvailability opened a transaction through Begin; it has to end here because the next
    // round opens another one.
    system.GetTransactions().Abort(1, ignored);
  }
  EXPECT_TRUE(module.Calls().empty());
}

TEST_F(MuxLevels, TheFeatureBlockGivesAvailabilityAndLimits) {
  const auto block = FeatureBlock(0x3, 0.2f, 3.0f, -0.5f, 0.8f);
  ASSERT_EQ(LinkAvailability(&block), 0);
  EXPECT_EQ(Answer(ampAvail), 1u);
  EXPECT_EQ(Answer(offAvail), 1u);
  // 6 dB divide the limits by 10^(6/20) = 1.99526: 0.5 becomes 0.2506 and 2.5 becomes 1.2530. The
  // offset limits are divided by the same factor.
  Set(attenuator, DataItem(6.0f));
  float low = 0, high = 0;
  ampAvail->GetAmplitudeLimits(low, high);  // clamped to 0.5 .. 2.5, then 6 dB down
  EXPECT_NEAR(low, 0.2506, 1e-4);
  EXPECT_NEAR(high, 1.2530, 1e-4);
  offAvail->GetOffsetLimits(low, high);  // not clamped
  EXPECT_NEAR(low, -0.5 / 1.99526, 1e-4);
  EXPECT_NEAR(high, 0.8 / 1.99526, 1e-4);
}

TEST_F(MuxLevels, AShortFeatureBlockKeepsTheInitialValues) {
  // With 20 bytes the amplitude limits are still complete, yet both rows refuse the block, so no
  // row works with part of it.
  const auto block = FeatureBlock(0x2, 0.2f, 3.0f, -0.5f, 0.8f, 20);
  EXPECT_EQ(LinkAvailability(&block), 2);
  EXPECT_EQ(ConditionTokens(), (TokenList{"FW_MODULE_DATA_TOO_SHORT", "FW_MODULE_DATA_TOO_SHORT"}));
  EXPECT_EQ(Answer(ampAvail), 1u);
  EXPECT_EQ(Answer(offAvail), 0u);
  float low = 0, high = 0;
  ampAvail->GetAmplitudeLimits(low, high);
  EXPECT_FLOAT_EQ(high, 2.5f);
}

TEST_F(MuxLevels, AmplitudeAndOffsetStayWithinTheFrontEndsRanges) {
  const auto block = FeatureBlock(0x3, 0.2f, 3.0f, -0.5f, 0.8f);
  ASSERT_EQ(LinkAvailability(&block), 0);
  // 6 dB narrow the amplitude range to 0.2506 to 1.2530, so 1.3 is refused and 1.2 passes. An
  // offset of 0.9 is above the limit of 0.8, but it is not checked while the enable row is 0.
  struct Case {
    float amplitude, offset, attenuation;
    unsigned long enabled;
    TokenList tokens;
  } const cases[] = {
      {1.0f, 0.5f, 0.0f, 1, {}},
      {2.6f, 0.0f, 0.0f, 1, {"FW_ERR_AMP_RANGE"}},
      {0.4f, 0.0f, 0.0f, 1, {"FW_ERR_AMP_RANGE"}},
      {1.3f, 0.0f, 6.0f, 1, {"FW_ERR_AMP_RANGE"}},
      {1.2f, 0.0f, 6.0f, 1, {}},
      {1.0f, 0.9f, 0.0f, 1, {"FW_ERR_OFFS_RANGE"}},
      {1.0f, 0.9f, 0.0f, 0, {}},  // the offset is not switched on
      {3.0f, -0.6f, 0.0f, 1, {"FW_ERR_AMP_RANGE", "FW_ERR_OFFS_RANGE"}},
  };
  // Every case sets all four rows, so nothing is left over from the case before it.
  for (const Case& c : cases) {
    Set(amplitude, DataItem(c.amplitude));
    Set(offset, DataItem(c.offset));
    Set(attenuator, DataItem(c.attenuation));
    Set(enable, DataItem(c.enabled));
    EXPECT_EQ(Validate(*handler), c.tokens.empty() ? 0 : 2) << c.amplitude << " " << c.offset;
    // The lists are compared in order: the amplitude's token comes before the offset's.
    EXPECT_EQ(ConditionTokens(), c.tokens) << c.amplitude << " " << c.offset;
  }
  // The offset goes back to 0 because the last case left it out of range; the amplitude's message
  // is then the one at index 0.
  Set(amplitude, DataItem(2.6f));
  Set(attenuator, DataItem(0.0f));
  Set(offset, DataItem(0.0f));
  EXPECT_EQ(Validate(*handler), 2);
  EXPECT_EQ(std::string(static_cast<const ConditionList&>(conditions)[0].message.c_str()),
            "The amplitude 2.6V of DG1:IN is outside 500mV to 2.5V");
}

TEST_F(MuxLevels, AnOutOfRangeValueHeldUnchangedPasses) {
  const auto block = FeatureBlock(0x3, 0.2f, 3.0f, -0.5f, 0.8f);
  ASSERT_EQ(LinkAvailability(&block), 0);
  // The out-of-range values become the current ones, so setting them again is no change and the
  // handler lets them pass.
  amplitude->CorrectCurrentValue(DataItem(2.8f));
  offset->CorrectCurrentValue(DataItem(0.9f));
  Set(amplitude, DataItem(2.8f));
  Set(offset, DataItem(0.9f));
  EXPECT_EQ(Validate(*handler), 0);
  // A new attenuation moves the limits, so both values are judged again although they did not
  // change: 1 dB lowers the upper limits to about 2.228 and 0.713.
  Set(attenuator, DataItem(1.0f));
  EXPECT_EQ(Validate(*handler), 2);
  EXPECT_EQ(ConditionTokens(), (TokenList{"FW_ERR_AMP_RANGE", "FW_ERR_OFFS_RANGE"}));
}

TEST_F(MuxLevels, WithoutControlOnlyZeroIsAccepted) {
  const auto block = FeatureBlock(0x0, 0.2f, 3.0f, -0.5f, 0.8f);
  ASSERT_EQ(LinkAvailability(&block), 0);
  EXPECT_EQ(Answer(ampAvail), 0u);
  // Zero is accepted although it lies below the lower limit of 0.5, and 1e-8 still counts as zero,
  // so the comparison has a tolerance.
  Set(amplitude, DataItem(0.0f));
  Set(offset, DataItem(1e-8f));
  EXPECT_EQ(Validate(*handler), 0);
  Set(amplitude, DataItem(0.3f));
  Set(offset, DataItem(0.1f));
  EXPECT_EQ(Validate(*handler), 2);
  EXPECT_EQ(ConditionTokens(), (TokenList{"FW_ERR_INVALID_PARAMETER_FOR_THIS_FE",
                                          "FW_ERR_INVALID_PARAMETER_FOR_THIS_FE"}));
}

TEST_F(MuxLevels, TheAttenuatorStaysWithinZeroTo120Decibels) {
  // This range is fixed and needs no availability rows, so the test links the handler and begins
  // the transaction itself.
  auto* check = new PropHdlrR2313aExtAttenuator;
  Anchor(attenuator, {pin}, check);
  ASSERT_EQ(check->Link(conditions), 0);
  Begin();
  // The upper limit has a small tolerance: 120.0002 passes and 120.001 does not.
  for (auto [value, result] : {std::pair{120.0002f, 0}, std::pair{120.001f, 2},
                               std::pair{-0.1f, 2}, std::pair{60.0f, 0}}) {
    Set(attenuator, DataItem(value));
    EXPECT_EQ(Validate(*check), result) << value;
  }
  attenuator->CorrectCurrentValue(DataItem(-0.1f));
  Set(attenuator, DataItem(-0.1f));
  EXPECT_EQ(Validate(*check), 0);
}

TEST_F(MuxLevels, TheLevelDriverWritesAmplitudeAndOffsetFramed) {
  // FindDriver returns a factory, which is called at once. The one driver is then anchored to both
  // rows, so that it can write them together.
  HardwareDriver* driver = FactoryRegistry::Global().FindDriver("HwDrvR2313aLevels")();
  Anchor(amplitude, {pin}, nullptr, driver);
  Anchor(offset, {pin}, nullptr, driver);
  ASSERT_EQ(driver->Link(conditions), 0);
  const auto block = FeatureBlock(0x3, 0.2f, 3.0f, -0.5f, 0.8f);
  ASSERT_EQ(LinkAvailability(&block), 0);
  Set(amplitude, DataItem(1.5f));
  Set(offset, DataItem(0.25f));
  // Linking has used the bus too; clearing the log leaves the driver's own writes for the
  // comparison.
  bus.ClearLog();
  ExState worst = 0;
  // A result other than 0 asks for another step through GoAgain. The limit of five calls ends the
  // loop if the driver never finishes.
  for (int again = driver->Execute(worst, conditions), calls = 0; again != 0 && calls < 5; ++calls)
    again = driver->GoAgain(worst, conditions);
  // Register 120 is 1 before the two values and 0 after them, so both fall into one frame. The
  // values go out as raw float bits, 1.5f as 0x3FC00000.
  EXPECT_EQ(Writes(), (std::vector<modulebus::RegisterWrite>{
                          {127, 1}, {120, 1}, {137, Bits(1.5f)}, {138, Bits(0.25f)}, {120, 0}}));
}

}  // namespace
