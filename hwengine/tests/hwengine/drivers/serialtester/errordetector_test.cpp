// errordetector_test.cpp - the analyzer's error-detection mode, block and bit address, and its output drivers
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "../../networkfixture.h"
#include "basetypes/dataitem.h"
#include "drivers/serialanalyzer/errordetector.h"
#include "drivers/shared/driverhelpers.h"
#include "hwengine/objectmodel/property.h"
#include "serialanalyzersettings.h"

namespace {

constexpr unsigned long kUserPattern = 36;  // user pattern slot 1
constexpr unsigned long kPatternPrbs23 = 4;

// The analyzer's three request words.
struct Detector {
  unsigned long changed;
  unsigned long runStop;
  unsigned long sync;
  bool operator==(const Detector&) const = default;
};

class ErrorDetectorSystem : public SerialTesterSettings {
protected:
  // Built without the bus, so these tests judge the handlers by the values they commit.
  void SetUp() override { BuildReset(false); }

  Detector RequestsNow() {
    return {Committed("LUMI_PATTERN_CHANGED_FLAG", kAnalyzerPin),
            Committed("LUMI_RUN_STOP_REQUEST", kAnalyzerPin),
            Committed("LUMI_SYNC_REQUIRED", kAnalyzerPin)};
  }
  // A request stays raised until it is set back to 0, and one left over would look like a new one.
  // The tests therefore clear after their setup and after each case.
  void ClearAll() {
    ASSERT_EQ(SetAll({{"LUMI_PATTERN_CHANGED_FLAG", kAnalyzerPin, 0},
                      {"LUMI_RUN_STOP_REQUEST", kAnalyzerPin, 0},
                      {"LUMI_SYNC_REQUIRED", kAnalyzerPin, 0}}),
              0)
        << Collected();
  }
  // A user pattern of 1000 bits in block mode, requests cleared.
  void UserPatternIn(unsigned long block) {
    // These settings can raise requests themselves, so the requests are cleared once they are
    // committed.
    ASSERT_EQ(SetAll({{"LUMI_PATTERN_MEMORY_LENGTH", kAnalyzerPin, 1000},
                      {"LUMI_PATTERN_SELECT", kAnalyzerPin, kUserPattern},
                      {"LUMI_ERRORDETECT_BLOCK", kAnalyzerPin, block}}),
              0)
        << Collected();
    ClearAll();
  }
};

// The requests as the block and address handlers (last pass) leave them; the mode handler runs
// a pass earlier, so the pattern-changed handler turns its raised flag into its own restart 1.
constexpr Detector kRaised{3, 3, 1};
constexpr Detector kModeRaised{3, 1, 1};
constexpr Detector kQuiet{0, 0, 0};

// The cases run in order and each starts from the mode the one before left. What raises the
// requests is a change of mode, not of selection: going from 1 to 2 keeps mode 2 and stays quiet,
// while going from 2 to 4 changes the mode to 0 and raises them.
TEST_F(ErrorDetectorSystem, TheBlockSelectionGivesTheModeAndAChangeRaisesTheRequests) {
  struct Case {
    unsigned long block;
    unsigned long mode;
    bool raised;
  } const cases[] = {
      {3, 1, true}, {3, 1, false}, {1, 2, true}, {2, 2, false}, {4, 0, true},
      {0, 0, false}, {5, 0, false},  // no selection beyond 4: the mode stays
      {2, 2, true},  {7, 2, false},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(SetAll({{"LUMI_ERRORDETECT_BLOCK", kAnalyzerPin, c.block}}), 0) << Collected();
    EXPECT_EQ(Committed("LUMI_ERRORDETECT_MODE", kAnalyzerPin), c.mode) << c.block;
    EXPECT_EQ(RequestsNow(), c.raised ? kModeRaised : kQuiet) << c.block;
    ClearAll();
  }
}

// In a memory of 1000 bits the start is held to 0..999 and the length to 1..1000, each on its own:
// start 999 with length 1000 is accepted although the block then runs past the end. The two large
// words are -5 and -1 when read as signed, so they go to the lower limits 0 and 1 and not to the
// upper ones.
TEST_F(ErrorDetectorSystem, TheBlockStaysInsideTheUserPatternsMemory) {
  UserPatternIn(1);
  struct Case {
    unsigned long start;
    unsigned long length;
    unsigned long startAfter;
    unsigned long lengthAfter;
  } const cases[] = {
      {1200, 0, 999, 1},
      {10, 20, 10, 20},                // inside: kept, the user's change raises the requests
      {10, 1000, 10, 1000},            // the whole memory: written again as it stands
      {999, 5000, 999, 1000},
      {4294967291ul, 4294967295ul, 0, 1},  // negative as signed words
      {1000, 1, 999, 1},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(SetAll({{"LUMI_ERRORDETECT_BLOCK_START", kAnalyzerPin, c.start},
                      {"LUMI_ERRORDETECT_BLOCK_BLENGTH", kAnalyzerPin, c.length}}),
              0)
        << Collected();
    EXPECT_EQ(Committed("LUMI_ERRORDETECT_BLOCK_START", kAnalyzerPin), c.startAfter) << c.start;
    EXPECT_EQ(Committed("LUMI_ERRORDETECT_BLOCK_BLENGTH", kAnalyzerPin), c.lengthAfter)
        << c.length;
    EXPECT_EQ(RequestsNow(), kRaised) << c.start << " " << c.length;
    ClearAll();
  }
}

TEST_F(ErrorDetectorSystem, AShorterMemoryPullsTheBlockAndAddressIn) {
  UserPatternIn(1);
  ASSERT_EQ(SetAll({{"LUMI_ERRORDETECT_BLOCK_START", kAnalyzerPin, 900},
                    {"LUMI_ERRORDETECT_BLOCK_BLENGTH", kAnalyzerPin, 50}}),
            0);
  // Cleared so that the requests checked next come from the shorter memory alone.
  ClearAll();
  // With 512 bits the last position is 511, so the start drops from 900 to 511, while the length
  // of 50 still fits and stays.
  ASSERT_EQ(SetAll({{"LUMI_PATTERN_MEMORY_LENGTH", kAnalyzerPin, 512}}), 0) << Collected();
  EXPECT_EQ(Committed("LUMI_ERRORDETECT_BLOCK_START", kAnalyzerPin), 511u);
  EXPECT_EQ(Committed("LUMI_ERRORDETECT_BLOCK_BLENGTH", kAnalyzerPin), 50u);
  EXPECT_EQ(RequestsNow(), kRaised);

  // Selection 3 gives mode 1, in which the bit address counts. The mode handler runs a pass before
  // the address handler, so the address is already limited under the new mode within this one
  // transaction.
  ASSERT_EQ(SetAll({{"LUMI_ERRORDETECT_BLOCK", kAnalyzerPin, 3},
                    {"LUMI_ERRORDETECT_ELOCATION_BEADDRESS", kAnalyzerPin, 600}}),
            0)
      << Collected();
  EXPECT_EQ(Committed("LUMI_ERRORDETECT_ELOCATION_BEADDRESS", kAnalyzerPin), 511u);
}

// The address is limited to 0..999 and raises the requests only with a memory-based pattern in
// address mode; otherwise 1500 is stored unchanged and nothing is raised. 4294967000 is -296 as a
// signed word and becomes 0.
TEST_F(ErrorDetectorSystem, TheBitAddressIsKeptOnlyForMemoryPatternsInAddressMode) {
  struct Case {
    unsigned long pattern;
    unsigned long block;
    unsigned long address;
    unsigned long after;
    bool raised;
  } const cases[] = {
      {kUserPattern, 3, 1500, 999, true},
      {kUserPattern, 3, 4294967000ul, 0, true},
      {kUserPattern, 3, 400, 400, true},
      {62, 3, 1500, 999, true},            // a sequence counts as memory-based
      {kPatternPrbs23, 3, 1500, 1500, false},     // PRBS: no memory to keep the address in
      {kUserPattern, 1, 1500, 1500, false},  // block mode: the address is not used
  };
  for (const Case& c : cases) {
    ASSERT_EQ(SetAll({{"LUMI_PATTERN_MEMORY_LENGTH", kAnalyzerPin, 1000},
                      {"LUMI_PATTERN_SELECT", kAnalyzerPin, c.pattern},
                      {"LUMI_ERRORDETECT_BLOCK", kAnalyzerPin, c.block}}),
              0)
        << Collected();
    // The pattern and mode changes can raise requests too. Clearing here leaves those caused by
    // the address.
    ClearAll();
    ASSERT_EQ(SetAll({{"LUMI_ERRORDETECT_ELOCATION_BEADDRESS", kAnalyzerPin, c.address}}), 0)
        << Collected();
    EXPECT_EQ(Committed("LUMI_ERRORDETECT_ELOCATION_BEADDRESS", kAnalyzerPin), c.after)
        << c.pattern << " " << c.address;
    EXPECT_EQ(RequestsNow(), c.raised ? kRaised : kQuiet) << c.pattern << " " << c.address;
    ClearAll();
  }
}

TEST_F(ErrorDetectorSystem, TheAuxiliaryModeFollowsTheUsersSetting) {
  // The user's value is set at the analyzer pin under the name with the trailing underscore and
  // must arrive at the AUXOUT terminal under the name without it.
  ASSERT_EQ(SetAll({{"S2349_AUX_OUT_MODE_", kAnalyzerPin, 2}}), 0) << Collected();
  EXPECT_EQ(Committed("S2349_AUX_OUT_MODE", "ANA:ANALYZER1 .AUXOUT"), 2u);
}

// A memory of length 0 reaches the handlers only from a network without the length fitting.
class ErrorDetectorHandler : public NetworkFixture {
protected:
  Property* Unsigned(const char* name, unsigned long reset, Pin* pin,
                     PropertyHandler* handler = nullptr) {
    return Anchor(new Property(name, DIuintT, &reset, "", 0, 0), {pin}, handler);
  }
};

// With length 0 there is no last bit, and length - 1 would wrap around in unsigned arithmetic.
// Start 5 and address 3 must become 0 and block length 7 must become 1, without a condition. Of
// the three request rows only LUMI_SYNC_REQUIRED exists here, and validation still succeeds.
TEST_F(ErrorDetectorHandler, AnEmptyMemoryKeepsStartAndAddressAtZeroAndTheBlockAtOneBit) {
  Pin* pin = AddPin("IN", 1);
  // One handler serves both the start and the length, so a single Validate call settles the two
  // together.
  auto* block = new PropHdlrLumiErrordetectBlockValues;
  auto* address = new PropHdlrLumiErrordetectBitErrorAddress;
  Property* start = Unsigned("LUMI_ERRORDETECT_BLOCK_START", 0, pin, block);
  Property* length = Unsigned("LUMI_ERRORDETECT_BLOCK_BLENGTH", 1, pin, block);
  Property* bit = Unsigned("LUMI_ERRORDETECT_ELOCATION_BEADDRESS", 0, pin, address);
  Property* mode = Unsigned("LUMI_ERRORDETECT_MODE", 2, pin);
  Unsigned("LUMI_PATTERN_SELECT", kUserPattern, pin);
  Unsigned("LUMI_PATTERN_MEMORY_LENGTH", 0, pin);
  Property* sync = Unsigned("LUMI_SYNC_REQUIRED", 0, pin);
  // Linked once all the rows stand at the pin, including those made after the handlers' own.
  ASSERT_EQ(block->Link(conditions), 0);
  ASSERT_EQ(address->Link(conditions), 0);

  ASSERT_EQ(start->SetNewValue(One(5ul), conditions), 0);
  ASSERT_EQ(length->SetNewValue(One(7ul), conditions), 0);
  EXPECT_EQ(block->Validate(conditions), 0);
  EXPECT_EQ(WholeNumber(start->NewValue()), 0u);
  EXPECT_EQ(WholeNumber(length->NewValue()), 1u);
  EXPECT_EQ(WholeNumber(sync->NewValue()), 1u);

  // The row starts in block mode, 2, where the bit address is not used, so address mode is set
  // before the address handler validates.
  ASSERT_EQ(mode->SetNewValue(One(1ul), conditions), 0);
  ASSERT_EQ(bit->SetNewValue(One(3ul), conditions), 0);
  EXPECT_EQ(address->Validate(conditions), 0);
  EXPECT_EQ(WholeNumber(bit->NewValue()), 0u);
  EXPECT_EQ(conditions.length(), 0u);
}

class ErrorDetectorOnBus : public SerialAnalyzerSettings {
protected:
  void SetUp() override { BuildReset(true); }
};

TEST_F(ErrorDetectorOnBus, TheOutputsReachTheirRegisters) {
  // Register 127 selects the terminal before its value is written, so the order of the pair
  // matters: 5 goes with the error output and 3 with the auxiliary output below.
  ASSERT_EQ(SetAll({{"S2349_LUMI_ERROR_OUT_MODE", "ANA:ANALYZER1 .ERROUT", 2}}), 0)
      << Collected();
  EXPECT_EQ(AnalyzerWrites({127, 308}),
            (std::vector<modulebus::RegisterWrite>{{127, 5}, {308, 2}}));
  bus.ClearLog();
  ASSERT_EQ(SetAll({{"S2349_AUX_OUT_MODE_", kAnalyzerPin, 1}}), 0) << Collected();
  EXPECT_EQ(AnalyzerWrites({127, 304}),
            (std::vector<modulebus::RegisterWrite>{{127, 3}, {304, 1}}));
}

TEST_F(ErrorDetectorOnBus, TheTriggerOutputWritesItsChangedValuesInOneFrame) {
  ASSERT_EQ(SetAll({{"LUMI_PATTERN_SELECT", kAnalyzerPin, 0},
                    {"S2346_LUMI_TRIGGER_MODE", kAnalyzerTrigger, 1},
                    {"S2346_LUMI_TRIGGER_DIVIDER", kAnalyzerTrigger, 16}}),
            0)
      << Collected();
  // The writes of 1 and 0 to register 120 open and close the frame around the changed values.
  // Registers 4 and 300 are in the filter although no write to them is expected, so one to either
  // would fail the comparison.
  EXPECT_EQ(AnalyzerWrites({127, 120, 303, 301, 4, 300}),
            (std::vector<modulebus::RegisterWrite>{
                {127, 6}, {120, 1}, {303, 2}, {301, 127}, {120, 0}}));
}

}  // namespace
