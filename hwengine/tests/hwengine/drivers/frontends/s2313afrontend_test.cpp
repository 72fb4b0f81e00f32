// s2313afrontend_test.cpp - the S2313A front end's capabilities, amplitude, offset, attenuator and single-ended mode
#include "drivers/s2313afrontend/s2313acapabilities.h"
#include "drivers/s2313afrontend/s2313ahandlers.h"

#include <cstdint>
#include <string>

#include "../pinhandlerfixture.h"
#include "drivers/shared/driverhelpers.h"
#include "hwengine/objectmodel/factoryregistry.h"
#include "hwengine/objectmodel/hardwaredriver.h"

namespace {

using S2313aTokens = std::vector<std::string>;

// The capability block: byte 7 the bits, then amplitude and offset windows, big-endian.
std::vector<std::uint8_t> CapabilityBlock(std::uint8_t bits, float amplitudeLow,
                                          float amplitudeHigh, float offsetLow,
                                          float offsetHigh) {
  // Eight leading bytes and four 4-byte floats fill the 24 bytes exactly.
  std::vector<std::uint8_t> block(24, 0);
  // In the tests below 0x1 stands for amplitude, 0x2 for offset and 0x4 for single-ended mode, so
  // 0x3 offers the first two and 0x7 all three.
  block[7] = bits;
  const float window[] = {amplitudeLow, amplitudeHigh, offsetLow, offsetHigh};
  // The floats land at bytes 8, 12, 16 and 20, in the order of the window array.
  for (int k = 0; k < 4; ++k) PutBigEndian(block.data() + 8 + 4 * k, &window[k], 4);
  return block;
}

// Gives an empty text when nothing was reported, so it can also be streamed into an assertion that
// fails without a condition.
std::string FirstText(const ConditionList& conditions) {
  return conditions.length() == 0 ? std::string() : std::string(conditions[0].message.c_str());
}

// Puts five settings and three capabilities on one pin. A test must call Build before it uses any
// of the property pointers, which are null until then; the handlers exist from construction, but
// are attached to their rows and linked only in Build.
class S2313aFrontEnd : public PinHandlerFixture {
protected:
  // Anchor hands back the base type, so the result is cast to the class just created; this holds
  // because the object passed in is the one returned.
  template <class Capability>
  Capability* MakeCapability(const char* name) {
    const unsigned long zero = 0;
    return static_cast<Capability*>(
        Anchor(new Capability(name, DIuintT, &zero, "", 0, 0x1000), {pin}));
  }
  // The three capabilities read from the block, the rows and the handlers linked.
  void Build(const std::vector<std::uint8_t>& block) {
    amplitudeAvailable = MakeCapability<RdPropS2313aAmplAvail>("AMPLITUDE_AVAILABLE");
    offsetAvailable = MakeCapability<RdPropS2313aOffsAvail>("OFFSET_AVAIL");
    singleEndedAvailable = MakeCapability<RdPropS2313aSE_Avail>("SINGLE_ENDED_AVAILABLE");
    for (S2313aCapabilityProperty* capability :
         {amplitudeAvailable, offsetAvailable, singleEndedAvailable}) {
      // Each capability reads the block for itself in its Link, so the answer is scripted anew
      // before every one of them.
      module.ScriptBlock(block);
      // A failed assertion leaves only Build, not the calling test, which would then go on with
      // the remaining pointers still null.
      ASSERT_EQ(capability->Link(conditions), 0) << FirstText(conditions);
    }
    amplitude = Make("AMPLITUDE", DIfloatT, 0.5f, levels);
    offset = Make("OFFSET", DIfloatT, 0.0f, levels);
    // One handler serves both amplitude and offset, since they are judged together with the enable
    // switch and the attenuator.
    enable = Make("OFFSET_ENABLE", DIuintT, 0u);
    attenuator = Make("OUT_EXTERNAL_ATTENUATOR", DIfloatT, 0.0f, attenuation);
    mode = Make("SINGLE_ENDED_MODE_ENABLE", DIuintT, 0u, singleEnded);
    // Linking waits until all five rows exist. OFFSET_ENABLE has no handler of its own, yet both
    // the level check and the single-ended check depend on its value.
    ASSERT_EQ(levels->Link(conditions), 0);
    ASSERT_EQ(attenuation->Link(conditions), 0);
    ASSERT_EQ(singleEnded->Link(conditions), 0);
    // Hold makes the reset values the current state; a later Set is then a requested change
    // against it.
    for (Property* p : {amplitude, offset, enable, attenuator, mode}) Hold(p, p->ResetValue());
  }

  PropHdlrS2313aAmplOffset* levels = new PropHdlrS2313aAmplOffset;
  PropHdlrS2313aExtAttenuator* attenuation = new PropHdlrS2313aExtAttenuator;
  PropHdlrS2313aSE_Mode* singleEnded = new PropHdlrS2313aSE_Mode;
  S2313aCapabilityProperty *amplitudeAvailable = nullptr, *offsetAvailable = nullptr,
                           *singleEndedAvailable = nullptr;
  Property *amplitude = nullptr, *offset = nullptr, *enable = nullptr, *attenuator = nullptr,
           *mode = nullptr;
};

TEST_F(S2313aFrontEnd, TheAmplitudeWindowIsClampedAndFollowsTheAttenuator) {
  Build(CapabilityBlock(0x3, 0.3f, 3.0f, -1.0f, 1.0f));
  // The block offers 0.3 to 3.0, but the limits in force are 0.5 to 2.5. An attenuator of 6 dB
  // divides them by 10^(6/20), about 1.995, giving roughly 0.2506 to 1.253: 0.251 and 1.25 pass,
  // 0.24 and 1.3 do not.
  struct Case {
    float amplitude, attenuation;
    bool accepted;
  } const cases[] = {{0.5f, 0, true},     {2.5f, 0, true},     {0.49f, 0, false},
                     {2.51f, 0, false},   {0.251f, 6, true},    {1.25f, 6, true},
                     {1.3f, 6, false},    {0.24f, 6, false}};
  for (const Case& c : cases) {
    // The attenuator is set only for non-zero cases, so the others rely on this reset to have the
    // undivided window.
    for (Property* p : {amplitude, attenuator}) Hold(p, p->ResetValue());
    Set(amplitude, DataItem(c.amplitude));
    if (c.attenuation != 0) Set(attenuator, DataItem(c.attenuation));
    EXPECT_EQ(Validate(*levels), c.accepted ? 0 : 2) << c.amplitude << " " << c.attenuation;
    EXPECT_EQ(ConditionTokens(), c.accepted ? S2313aTokens{} : S2313aTokens{"FW_ERR_AMP_RANGE"});
  }
  // Restored unchanged, an out-of-window amplitude passes.
  Hold(attenuator, attenuator->ResetValue());
  Hold(amplitude, DataItem(3.0f));
  Set(offset, DataItem(0.0f));
  EXPECT_EQ(Validate(*levels), 0);
}

TEST_F(S2313aFrontEnd, TheOffsetCountsOnlyWhereTheFrontEndOffersIt) {
  Build(CapabilityBlock(0x1, 0.3f, 3.0f, -1.0f, 1.0f));
  EXPECT_FALSE(offsetAvailable->IsAvailable());
  // The offset is not enabled here, yet a non-zero value is already refused when the front end has
  // no offset.
  Set(offset, DataItem(0.01f));
  EXPECT_EQ(Validate(*levels), 2);
  EXPECT_EQ(FirstText(conditions), "The front end of DG1:IN has no setting for Offset");
  // A value this small counts as zero, so the comparison has a tolerance somewhere between 1e-7
  // and 0.01.
  Set(offset, DataItem(1e-7f));
  EXPECT_EQ(Validate(*levels), 0);
  // Switching the offset on is refused by itself, even though the offset value still counts as
  // zero.
  Set(enable, DataItem(1ul));
  EXPECT_EQ(Validate(*levels), 2);
  EXPECT_EQ(FirstText(conditions), "The front end of DG1:IN has no setting for Offset Enable");
}

TEST_F(S2313aFrontEnd, AnEnabledOffsetMustLieInItsWindow) {
  Build(CapabilityBlock(0x3, 0.3f, 3.0f, -1.0f, 1.0f));
  Set(enable, DataItem(1ul));
  // The upper limit belongs to the window, so exactly 1.0 passes.
  Set(offset, DataItem(1.0f));
  EXPECT_EQ(Validate(*levels), 0);
  Set(offset, DataItem(1.2f));
  EXPECT_EQ(Validate(*levels), 2);
  EXPECT_EQ(FirstText(conditions), "The offset 1.2 of DG1:IN is outside -1 to 1");
  // Disabled, any offset passes.
  Set(enable, DataItem(0ul));
  EXPECT_EQ(Validate(*levels), 0);
}

TEST_F(S2313aFrontEnd, WithoutAmplitudeCapabilityOnlyZeroPasses) {
  Build(CapabilityBlock(0x0, 0, 0, 0, 0));
  // Zero passes although it lies below the usual lower limit of 0.5: without the capability the
  // window is not applied, and only a non-zero amplitude is an error.
  Set(amplitude, DataItem(0.0f));
  EXPECT_EQ(Validate(*levels), 0);
  Set(amplitude, DataItem(1.0f));
  EXPECT_EQ(Validate(*levels), 2);
  EXPECT_EQ(FirstText(conditions), "The front end of DG1:IN has no setting for Amplitude");
}

TEST_F(S2313aFrontEnd, TheAttenuatorLiesBetween0And120Decibels) {
  Build(CapabilityBlock(0x7, 0.3f, 3.0f, -1.0f, 1.0f));
  // Both limits are themselves allowed values.
  for (float value : {0.0f, 120.0f}) {
    Set(attenuator, DataItem(value));
    EXPECT_EQ(Validate(*attenuation), 0) << value;
  }
  Set(attenuator, DataItem(121.0f));
  EXPECT_EQ(Validate(*attenuation), 2);
  EXPECT_EQ(FirstText(conditions),
            "The external attenuator 121 of DG1:IN is outside 0 to 120");
  Set(attenuator, DataItem(-1.0f));
  EXPECT_EQ(Validate(*attenuation), 2);
}

TEST_F(S2313aFrontEnd, SingleEndedModeNeedsTheCapabilityAndNoOffset) {
  // 0x3 lacks the 0x4 bit, so the mode is refused even though no offset is enabled.
  Build(CapabilityBlock(0x3, 0.3f, 3.0f, -1.0f, 1.0f));
  Set(mode, DataItem(1ul));
  EXPECT_EQ(Validate(*singleEnded), 2);
  EXPECT_EQ(FirstText(conditions), "The front end of DG1:IN has no setting for Single Ended Mode");
}

TEST_F(S2313aFrontEnd, SingleEndedModeRefusesAnEnabledOffset) {
  Build(CapabilityBlock(0x7, 0.3f, 3.0f, -1.0f, 1.0f));
  Set(mode, DataItem(1ul));
  EXPECT_EQ(Validate(*singleEnded), 0);
  // The offset value is still 0 here; the enable switch alone conflicts with the mode.
  Set(enable, DataItem(1ul));
  EXPECT_EQ(Validate(*singleEnded), 2);
  EXPECT_EQ(ConditionTokens(), S2313aTokens{"FW_ERR_INVALID_PARAMETER_FOR_THIS_FE"});
  Set(mode, DataItem(0ul));
  EXPECT_EQ(Validate(*singleEnded), 0) << "single-ended mode off never refuses an offset";
}

// Starts from the plain pin fixture because these tests link capabilities under conditions Build
// would not accept, such as a short block, or without a module answer at all.
class S2313aCapabilities : public PinHandlerFixture {};

TEST_F(S2313aCapabilities, AShortBlockKeepsTheInitialValues) {
  const unsigned long zero = 0;
  auto* available = new RdPropS2313aAmplAvail("AMPLITUDE_AVAILABLE", DIuintT, &zero, "", 0, 0);
  Anchor(available, {pin});
  // Twenty bytes would hold the amplitude window at bytes 8 to 15 but not the last float at 20 to
  // 23; the block is refused as a whole.
  module.ScriptBlock(std::vector<std::uint8_t>(20, 0));
  EXPECT_EQ(available->Link(conditions), 2);
  EXPECT_EQ(ConditionTokens(), S2313aTokens{"FW_MODULE_DATA_TOO_SHORT"});
  EXPECT_TRUE(available->IsAvailable());
  float lowest = 0, highest = 0;
  available->Limits(0, lowest, highest);
  EXPECT_FLOAT_EQ(lowest, 0.5f);
  EXPECT_FLOAT_EQ(highest, 2.5f);
  DataParcel value;
  EXPECT_EQ(available->GetCurrentValue(value, conditions), 0);
  // The row was created with 0, so this 1 comes from the capability's own initial state and not
  // from the row's default.
  EXPECT_EQ(value[0].u(), 1u);
}

TEST_F(S2313aCapabilities, OfflineOnlyAnS2313AOffersSingleEndedMode) {
  const unsigned long zero = 0;
  // The offline token is set before Link, because Link is where a capability would otherwise read
  // the module.
  instrument.SetIoPathToken(IoPathOffline, 1);
  for (const char* type : {"S2313A", "R2313A"}) {
    instrument.SetType(type, 1);
    auto* singleEnded =
        new RdPropS2313aSE_Avail("SINGLE_ENDED_AVAILABLE", DIuintT, &zero, "", 0, 0);
    auto* offsetAvailable = new RdPropS2313aOffsAvail("OFFSET_AVAIL", DIuintT, &zero, "", 0, 0);
    Anchor(singleEnded, {pin});
    Anchor(offsetAvailable, {pin});
    // Clearing the log here makes the empty call list below prove that neither Link touched the
    // module.
    bus.ClearLog();
    EXPECT_EQ(singleEnded->Link(conditions), 0);
    EXPECT_EQ(offsetAvailable->Link(conditions), 0);
    EXPECT_EQ(singleEnded->IsAvailable(), std::string(type) == "S2313A") << type;
    EXPECT_FALSE(offsetAvailable->IsAvailable());
    EXPECT_TRUE(module.Calls().empty()) << type;
  }
}

// Classes are looked up by name at run time, so a missing or misspelt registration would not stop
// the build; it shows here as a null factory.
TEST(S2313aFactories, TheRowsFindTheirClasses) {
  const FactoryRegistry& registry = FactoryRegistry::Global();
  for (const char* name : {"RdPropS2313aAmplAvail", "RdPropS2313aOffsAvail", "RdPropS2313aSE_Avail"})
    EXPECT_NE(registry.FindProperty(name), nullptr) << name;
  for (const char* name : {"PropHdlrS2313aAmplOffset", "PropHdlrS2313aExtAttenuator",
                           "PropHdlrS2313aSE_Mode", "PropHdlrS2313aCrossing"})
    EXPECT_NE(registry.FindHandler(name), nullptr) << name;
  for (const char* name : {"HwDrvS2313aLevels", "HwDrvS2313aOffsetEnable",
                           "HwDrvS2313aSingleEnded", "HwDrvR2316bCrossing"})
    EXPECT_NE(registry.FindDriver(name), nullptr) << name;
}

}  // namespace
