// sysperiodmux_test.cpp - the period handler's divider chain, its checks and
// its refusals
#include "drivers/clock/sysperiodmux.h"

#include <cmath>
#include <limits>
#include <map>
#include <string>

#include "../../networkfixture.h"
#include "hwengine/descriptions/systemdescription.h"
#include "hwengine/objectmodel/pin.h"
#include "hwengine/objectmodel/property.h"

namespace {

using Settings = std::vector<std::pair<const char *, DataItem>>;
using Derived = std::map<std::string, double>;

// Drives the system period handler through a table of settings and compares its verdict, its
// condition tokens and the divider values it derives. A PeriodCase row names the system it runs
// on, the settings to change and the expected outcome. Build turns the row into properties at one
// pin, links the handler and applies the settings in order; the test body then validates once and
// reads the new values back. The rows are instantiated as separate tests, so each starts from the
// same reset values. Rows are filled by position, which means a late field can be given only by
// spelling out those before it.
struct PeriodCase {
  const char *name;
  Settings set; // in this order, each marked changed
  // The mask reaches the system before the handler is linked. The same SMUX of 32 that passes in a
  // default row's wide system is refused with kFamilyR2318A alone.
  unsigned families =
      kFamilyR2318B; // listed, not narrow, fixed multiplexer by default
  const char *product = "R2350B";
  // Drives both the error check flag and the frequency check. Some refusals hold even when it is
  // false, such as a period of zero or one of 3e-7 on the default families.
  bool checks = true;
  const char *token = nullptr; // null: accepted
  // Compared for refused rows too, which is how a row shows that a refusal left the earlier values
  // alone. Names missing from the map are not compared.
  Derived derived = {};        // new values after Validate
  // Adds the GCLK_DIV, MCLK_INT_PART and MCLK_FRAC_PART properties. Rows that leave it false also
  // prove that the handler links without them.
  bool withGlobalDivider = false;
  // Upper limit for the multiplexer in the system: with 64, a SMUX of 128 is refused.
  unsigned long maxMux = 64;
  // The type of a module the system's description holds (none: no module described).
  const char *describedModule = nullptr;
};

// GoogleTest constructs a new fixture for each row, so handler, pin and properties are never
// shared between rows.
class PeriodHandler : public NetworkFixture,
                      public ::testing::WithParamInterface<PeriodCase> {
protected:
  // The reset value travels as an untyped pointer, so the compiler cannot check it: what it points
  // to must have the type that dataType names. With own set, the property is anchored together
  // with the handler under test; otherwise it is just present at the pin for the handler to find.
  Property *Make(const char *name, int dataType, const void *reset,
                 bool own = false) {
    Property *property = Anchor(new Property(name, dataType, reset, "", 0, 0),
                                {pin}, own ? handler : nullptr);
    // Rows address properties by this name, so a name may be made only once per fixture; a second
    // one would hide the first.
    properties[name] = property;
    return property;
  }
  // The order matters: properties and the module description exist and the system flags are set
  // before Link, and the row's values are applied only afterwards, to a linked handler.
  void Build(const PeriodCase &c) {
    // The reset values agree with each other: a period of 1e-8 matches a frequency of 1e8, and a
    // master period of 2.5e-9 fits into it four times.
    const double period = 1e-8, frequency = 1e8, masterPeriod = 2.5e-9;
    const unsigned long four = 4, one = 1, sixteen = 16, two = 2;
    const float unity = 1.0f;
    Make("PERIOD", DIdoubleT, &period, true);
    Make("FREQUENCY", DIdoubleT, &frequency, true);
    Make("SMUX", DIuintT, &four, true);
    Make("TRIGMUX", DIfloatT, &unity, true);
    Make("TRIG_SOURCE", DIuintT, &one, true);
    // From here on the properties are anchored without the handler. They are inputs it reads or
    // results it writes.
    Make("MCLK_PER", DIdoubleT, &masterPeriod);
    Make("MCLK_DIV_FAC", DIuintT, &one);
    Make("SEQ_DIV_FAC", DIuintT, &sixteen);
    // The reset value 2 differs on purpose from the 4 that is derived for the same 1e-8 period, so
    // a handler that wrote nothing would fail the Period10ns row.
    Make("SYS_DIV_FAC", DIuintT, &two);
    if (c.withGlobalDivider) {
      Make("GCLK_DIV", DIintT, nullptr);
      Make("MCLK_INT_PART", DIuintT, nullptr);
      Make("MCLK_FRAC_PART", DIfloatT, nullptr);
    }
    Make("TRIG_DIV_FAC", DIuintT, nullptr);
    Make("DELAY", DIfloatT, nullptr);
    Make("SOURCE", DIuintT, &one);
    // The string pointer is passed as it is, without an address operator, because it already
    // points to the characters of the reset value.
    Make("PRODNO", DIstringT, c.product);
    Make("EXT_CLK_MULT", DIuintT, &one);
    Make("EXT_CLK_DIV", DIuintT, &one);
    Make("CLK_GEN", DIuintT, nullptr);
    Make("SYS_FRQ_DIV", DIuintT, &one);
    Make("SEGMENT_RESOLUTION_MODE", DIuintT, nullptr);
    Make("EXT_CLK_MULT_DER", DIuintT, &one);
    Make("EXT_CLK_DIV_DER", DIuintT, &one);
    // The limits 1 to 16 belong to the property and not to the handler. The row with an external
    // divider of 256 relies on them and is refused even with checks off.
    Property *perDer = Make("EXT_CLK_PER_DER", DIuintT, &one);
    perDer->SetLLim(One(1ul), conditions);
    perDer->SetHLim(One(16ul), conditions);
    // The system refers to the module by name, so the component must carry the same name as the
    // instrument. With an R2350B described this way, a system that otherwise refuses SMUX 32
    // accepts it and derives 4 * 32 = 128 for the sequencer.
    if (c.describedModule != nullptr) {
      auto *clock = new Instrument("CLK1");
      clock->SetType(c.describedModule, 0);
      description.AddInstrument(clock);
      auto *described = new SystemDescription("SYS");
      described->AddComponent("CLK1");
      description.AddSystem(described);
    }
    system.SetModuleTypeMask(c.families);
    system.SetMaxMuxFactor(c.maxMux);
    system.SetErrorCheckFlag(c.checks ? 1 : 0);
    system.SetFrequencyCheck(c.checks ? 1 : 0);
    ASSERT_EQ(handler->Link(conditions), 0) << ConditionTokens().size();
    // The order of the row is kept because it decides conflicts: with the period 2e-8 set before
    // the frequency 2e8, the period wins and the frequency becomes 5e7. In the opposite order the
    // frequency wins and the period becomes 5e-9.
    for (const auto &[name, value] : c.set) {
      DataParcel parcel;
      parcel.append(value);
      // Setting a value must succeed even in rows that expect a refusal, so the refusal is shown
      // to come from Validate. A name that was never made throws from at().
      ASSERT_EQ(properties.at(name)->SetNewValue(parcel, conditions), 0)
          << name;
      properties.at(name)->MarkChanged();
    }
  }
  double Value(const std::string &name) const {
    return ClockNumber(properties.at(name));
  }
  // Brings the numeric types to double so that one comparison serves all of them. It reads the new
  // value, since nothing here commits it. The default branch reads a double, so a string property
  // such as PRODNO must not be listed among the derived values.
  static double ClockNumber(const Property *property) {
    const DataItem &item = property->NewValue();
    switch (item.ValueType()) {
    case DIintT:
      return static_cast<double>(item.i());
    case DIuintT:
      return static_cast<double>(item.u());
    case DIfloatT:
      return item.f();
    default:
      return item.d();
    }
  }

  // Created directly, without the factory registry, and initialized before Build runs, so Make can
  // hand it to Anchor.
  PropertyHandler *handler = new PropHdlrR2398aSysPeriodMux;
  Pin *pin = AddPin("TRIG OUT", 5);
  std::map<std::string, Property *> properties;
};

TEST_P(PeriodHandler, DerivesTheChainOrRefuses) {
  const PeriodCase &c = GetParam();
  Build(c);
  // Building may have left conditions behind; clearing them here means the token list below holds
  // only what Validate reports.
  conditions.remove();
  const ExState result = handler->Validate(conditions);
  EXPECT_EQ(result, c.token == nullptr ? 0 : 2);
  EXPECT_EQ(ConditionTokens(), c.token == nullptr
                                   ? std::vector<std::string>{}
                                   : std::vector<std::string>{c.token});
  // The tolerance is relative, one millionth of the expected value, which suits both 1.5e-9 and
  // 666666666. For an expected 0, as with SOURCE, it shrinks to zero and the match must be exact.
  for (const auto &[name, expected] : c.derived)
    EXPECT_NEAR(Value(name), expected, std::fabs(expected) * 1e-6) << name;
}

// Every ordered comparison with NaN is false, so a check that only asks whether the period is too
// small or too large would let it through. The PeriodNaN row covers this.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
// The reset values: a refusal before the derivation leaves every one of them.
const Derived kUntouched = {{"SYS_FRQ_DIV", 1},  {"SEQ_DIV_FAC", 16},
                            {"SYS_DIV_FAC", 2},  {"MCLK_PER", 2.5e-9},
                            {"MCLK_DIV_FAC", 1}, {"SOURCE", 1},
                            {"FREQUENCY", 1e8},  {"EXT_CLK_DIV_DER", 1}};

// The accepted rows can be checked by hand. For LongPeriodUsesTheMasterDivider, 2e-5 / 2.5e-9 =
// 8000 master periods, split into a master divider of 4 and a system divider of 2000; the
// sequencer divider is 2000 * 4 (SMUX) = 8000. In Mux24RoundsTo32 the multiplexer becomes 32
// first, so the sequencer divider is 4 * 32 = 128 and not 96. On the R2357A, 1 / 1.5e-9 is split
// into 666666666 and the fraction 0.666667. The table has to stay below kNaN and kUntouched, whose
// values it copies during initialization.
const PeriodCase kPeriodCases[] = {
    {"Period10ns",
     {{"PERIOD", DataItem(1e-8)}},
     kFamilyR2318B,
     "R2350B",
     true,
     nullptr,
     {{"SYS_FRQ_DIV", 1},
      {"SYS_DIV_FAC", 4},
      {"SEQ_DIV_FAC", 16},
      {"MCLK_DIV_FAC", 1},
      {"MCLK_PER", 2.5e-9},
      {"TRIG_DIV_FAC", 4},
      {"FREQUENCY", 1e8},
      {"SOURCE", 1}}},
    {"LongPeriodUsesTheMasterDivider",
     {{"PERIOD", DataItem(2e-5)}},
     0,
     "R2350B",
     true,
     nullptr,
     {{"SYS_DIV_FAC", 2000},
      {"SEQ_DIV_FAC", 8000},
      {"MCLK_DIV_FAC", 4},
      {"MCLK_PER", 2.5e-9},
      {"TRIG_DIV_FAC", 2000},
      {"FREQUENCY", 5e4}}},
    {"FrequencyModeRewritesThePeriod",
     {{"SMUX", DataItem(8ul)}, {"FREQUENCY", DataItem(2e8)}},
     kFamilyR2318B,
     "R2350B",
     true,
     nullptr,
     {{"PERIOD", 5e-9},
      {"SYS_DIV_FAC", 2},
      {"SEQ_DIV_FAC", 16},
      {"TRIG_DIV_FAC", 2}}},
    {"FrequencySetFirstWins",
     {{"SMUX", DataItem(8ul)},
      {"FREQUENCY", DataItem(2e8)},
      {"PERIOD", DataItem(2e-8)}},
     kFamilyR2318B,
     "R2350B",
     true,
     nullptr,
     {{"PERIOD", 5e-9}, {"FREQUENCY", 2e8}}},
    {"PeriodSetFirstWins",
     {{"PERIOD", DataItem(2e-8)}, {"FREQUENCY", DataItem(2e8)}},
     kFamilyR2318B,
     "R2350B",
     true,
     nullptr,
     {{"PERIOD", 2e-8}, {"FREQUENCY", 5e7}}},
    {"Mux24RoundsTo32",
     {{"SMUX", DataItem(24ul)}},
     kFamilyR2318B,
     "R2350B",
     true,
     nullptr,
     {{"SMUX", 32},
      {"SEQ_DIV_FAC", 128},
      {"SYS_DIV_FAC", 4},
      {"TRIG_DIV_FAC", 4}}},
    {"Mux5RoundsTo4",
     {{"SMUX", DataItem(5ul)}},
     kFamilyR2318B,
     "R2350B",
     true,
     nullptr,
     {{"SMUX", 4}, {"SEQ_DIV_FAC", 16}}},
    {"AutomaticSegmentResolution",
     {{"SMUX", DataItem(1ul)}, {"SEGMENT_RESOLUTION_MODE", DataItem(1ul)}},
     kFamilyR2318B,
     "R2350B",
     true,
     nullptr,
     {{"SMUX", 4}, {"SEQ_DIV_FAC", 16}}},
    {"AutomaticByDefaultBesideAnR2396A",
     {{"SMUX", DataItem(1ul)}},
     kFamilyR2396A,
     "R2350B",
     true,
     nullptr,
     {{"SMUX", 4}, {"SEGMENT_RESOLUTION_MODE", 1}}},
    {"AutomaticOnFastClockOnly",
     {{"SEGMENT_RESOLUTION_MODE", DataItem(1ul)}},
     kFamilyR2357A | kFamilyR2388A,
     "R2357A",
     true,
     nullptr,
     {{"SMUX", 32}}},
    {"AutomaticMayNotChangeWhileRunning",
     {{"SMUX", DataItem(1ul)}, {"SEGMENT_RESOLUTION_MODE", DataItem(2ul)}},
     kFamilyR2318B,
     "R2350B",
     true,
     "KESS_FREQUENCY_OUT_OF_VALID_RANGE_IN_AUTO_SEGRES_MODE_WHILE_RUNNING"},
    {"TriggerFromSequencerDividesBy16",
     {{"TRIG_SOURCE", DataItem(0ul)}, {"SMUX", DataItem(8ul)}},
     kFamilyR2318B,
     "R2350B",
     true,
     nullptr,
     {{"TRIG_DIV_FAC", 16}, {"SOURCE", 0}}},
    {"CalibrationTriggerOnR2350B",
     {{"TRIG_SOURCE", DataItem(3ul)}},
     kFamilyR2318B,
     "R2350B",
     true,
     "FW_SYS_MCALIBRATION_NOT_SUPPORTED",
     kUntouched},
    {"PeriodBelowTheMuxBound",
     {{"PERIOD", DataItem(5e-9)}},
     kFamilyR2318B,
     "R2350B",
     true,
     "FW_ERR_SYS_PERIOD_RANGE"},
    {"PeriodBelowTheMuxBoundChecksOff",
     {{"PERIOD", DataItem(5e-9)}},
     kFamilyR2318B,
     "R2350B",
     false,
     nullptr,
     {{"SEQ_DIV_FAC", 16}, {"SYS_DIV_FAC", 4}, {"MCLK_PER", 1.25e-9}}},
    {"PeriodAboveTheSystemBound",
     {{"PERIOD", DataItem(3e-7)}},
     kFamilyR2318B,
     "R2350B",
     false,
     "FW_ERR_SYS_PERIOD_RANGE"},
    {"FrequencyBelowTheSystemBound",
     {{"FREQUENCY", DataItem(1e6)}},
     kFamilyR2318B,
     "R2350B",
     true,
     "FW_ERR_SYS_FREQUENCY_RANGE"},
    {"ExternalClockPeriodBound",
     {{"CLK_GEN", DataItem(6ul)}, {"PERIOD", DataItem(5e-9)}},
     kFamilyR2318B,
     "R2350B",
     true,
     "FW_ERR_SYS_FREQUENCY_RANGE_EXT"},
    {"MuxAboveTheSystemMaximum",
     {{"SMUX", DataItem(128ul)}},
     kFamilyR2318B,
     "R2350B",
     true,
     "FW_SYS_MUX_OUT_OF_RANGE"},
    {"TriggerMuxZeroSaturates",
     {{"TRIGMUX", DataItem(0.0f)}},
     kFamilyR2318B,
     "R2350B",
     true,
     "FW_ERR_TRIG_DIV_FAC_RANGE"},
    {"TriggerDelayBeyond360ns",
     {{"DELAY", DataItem(4e-7f)}},
     kFamilyR2318B,
     "R2350B",
     true,
     "FW_TRIG_DELAY_OUT_OF_RANGE"},
    {"TriggerDelayBeyond3_3nsAtDivider1",
     {{"TRIGMUX", DataItem(4.0f)}, {"DELAY", DataItem(4e-9f)}},
     kFamilyR2318B,
     "R2350B",
     true,
     "FW_TRIG_DELAY_OUT_OF_RANGE"},
    {"SequencerBeyondANarrowSystem",
     {{"SMUX", DataItem(32ul)}},
     kFamilyR2318A,
     "R2350B",
     false,
     "FW_ERR_OUT_OF_SYS_PERIOD_RANGE"},
    // The clock module types have no bit in the mask: found among the modules.
    {"SequencerBesideAnR2350BModule",
     {{"SMUX", DataItem(32ul)}},
     kFamilyR2318A,
     "R2350B",
     false,
     nullptr,
     {{"SEQ_DIV_FAC", 128}},
     false,
     64,
     "R2350B"},
    {"ExternalMultiplierRange",
     {{"EXT_CLK_MULT", DataItem(0ul)}},
     kFamilyR2318B,
     "R2350B",
     true,
     "FW_EXT_FRQ_MUL_OUT_OF_RANGE"},
    {"ExternalDividerRange",
     {{"EXT_CLK_DIV", DataItem(300ul)}},
     kFamilyR2318B,
     "R2350B",
     true,
     "FW_EXT_FRQ_DIV_OUT_OF_RANGE"},
    {"ExternalProductRange",
     {{"EXT_CLK_MULT", DataItem(64ul)}, {"EXT_CLK_DIV", DataItem(32ul)}},
     kFamilyR2318B,
     "R2350B",
     true,
     "FW_EXT_FRQ_MUL_AND_DIV_OUT_OF_RANGE"},
    {"ExternalFrequencyTooLow",
     {{"CLK_GEN", DataItem(6ul)},
      {"EXT_CLK_MULT", DataItem(8ul)},
      {"PERIOD", DataItem(1.5e-7)}},
     kFamilyR2318B,
     "R2350B",
     true,
     "FW_EXT_FRQ_TO_LOW"},
    {"ExternalDividedFrequencyTooLow",
     {{"CLK_GEN", DataItem(6ul)},
      {"EXT_CLK_MULT", DataItem(8ul)},
      {"EXT_CLK_DIV", DataItem(4ul)},
      {"PERIOD", DataItem(1.5e-7)}},
     kFamilyR2318B,
     "R2350B",
     true,
     "FW_EXT_FRQ_DIV_CLKDIV_TO_LOW"},
    {"ExternalFractionIsReduced",
     {{"CLK_GEN", DataItem(6ul)},
      {"EXT_CLK_MULT", DataItem(3ul)},
      {"EXT_CLK_DIV", DataItem(6ul)}},
     kFamilyR2318B,
     "R2350B",
     true,
     nullptr,
     {{"EXT_CLK_MULT_DER", 1}, {"EXT_CLK_DIV_DER", 2}, {"EXT_CLK_PER_DER", 1}}},
    {"ExternalPeriodFactorBeyondItsLimit",
     {{"CLK_GEN", DataItem(6ul)}, {"EXT_CLK_DIV", DataItem(256ul)}},
     kFamilyR2318B,
     "R2350B",
     false,
     "FW_EXT_FREQ_SYS_FREQ_MISMATCH"},
    {"ExternalWithoutPllNeedsAFastClock",
     {{"CLK_GEN", DataItem(14ul)}},
     kFamilyR2318B,
     "R2350B",
     true,
     "FW_ERR_SYS_FREQUENCY_RANGE_EXT"},
    // With checks off a multiplexer below the frequency divider starts the
    // sequencer at 1.
    {"MuxBelowTheFrequencyDivider",
     {{"SMUX", DataItem(1ul)}, {"PERIOD", DataItem(5e-10)}},
     kFamilyR2318B,
     "R2350B",
     false,
     nullptr,
     {{"SYS_FRQ_DIV", 4}, {"SEQ_DIV_FAC", 16}, {"SYS_DIV_FAC", 16}}},
    {"MuxZeroChecksOffEnds",
     {{"SMUX", DataItem(0ul)}},
     kFamilyR2318B,
     "R2350B",
     false,
     nullptr,
     {{"SEQ_DIV_FAC", 16}, {"SYS_DIV_FAC", 16}}},
    // Periods that are no positive finite number are refused before anything is
    // derived.
    {"PeriodZeroChecksOff",
     {{"PERIOD", DataItem(0.0)}},
     kFamilyR2318B,
     "R2350B",
     false,
     "FW_ERR_SYS_PERIOD_RANGE",
     kUntouched},
    {"PeriodNaN",
     {{"PERIOD", DataItem(kNaN)}},
     kFamilyR2318B,
     "R2350B",
     true,
     "FW_ERR_SYS_PERIOD_RANGE",
     kUntouched},
    {"NegativeExternalPeriodChecksOff",
     {{"CLK_GEN", DataItem(6ul)}, {"PERIOD", DataItem(-1e-9)}},
     kFamilyR2318B,
     "R2350B",
     false,
     "FW_ERR_SYS_FREQUENCY_RANGE_EXT",
     kUntouched},
    {"FrequencyZero",
     {{"FREQUENCY", DataItem(0.0)}},
     kFamilyR2318B,
     "R2350B",
     false,
     "FW_ERR_SYS_FREQUENCY_RANGE",
     {{"SYS_FRQ_DIV", 1}, {"SEQ_DIV_FAC", 16}, {"PERIOD", 1e-8}}},
    {"GlobalClockDividerOnR2357A",
     {{"PERIOD", DataItem(1.2e-8)}},
     kFamilyR2357A,
     "R2357A",
     true,
     nullptr,
     {{"MCLK_PER", 1.5e-9},
      {"GCLK_DIV", 16},
      {"MCLK_INT_PART", 666666666},
      {"MCLK_FRAC_PART", 0.666667},
      {"SEQ_DIV_FAC", 32}},
     true},
    {"GlobalClockDividerWithClockRecovery",
     {{"CLK_GEN", DataItem(15ul)},
      {"SMUX", DataItem(16ul)},
      {"PERIOD", DataItem(2e-9)}},
     kFamilyR2357A,
     "R2357A",
     true,
     nullptr,
     {{"MCLK_PER", 2e-9}, {"GCLK_DIV", 4}},
     true},
};

INSTANTIATE_TEST_SUITE_P(Cases, PeriodHandler,
                         ::testing::ValuesIn(kPeriodCases),
                         [](const auto &info) {
                           // GoogleTest requires these names to be unique and made of letters,
                           // digits and underscores, which is why 3.3 ns is written 3_3ns in a row
                           // name.
                           return std::string(info.param.name);
                         });

} // namespace
