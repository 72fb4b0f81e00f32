// serialpattern_test.cpp - the serial tester's pattern families, memory-length fitting and pattern change requests
#include <gtest/gtest.h>

#include <cstdint>

#include "drivers/serialfrontend/patternfamily.h"
#include "drivers/serialfrontend/patternhandlers.h"
#include "serialtestersettings.h"

namespace {

using Fitting = PropHdlrLumiPatternMemoryLength;

TEST(SerialPatternFamily, PatternTypesMapToTheirFamilyAndExponentOrSlot) {
  struct Case {
    unsigned long type;
    LumiPatternFamily family;
    long value;
  } const cases[] = {
      {0, kLumiPrbs, 7},           {5, kLumiPrbs, 31},           {6, kLumiPrbn, 7},
      {9, kLumiPrbn, 13},          {11, kLumiPrbn, 23},          {12, kLumiZeroSubstitution, 7},
      {23, kLumiZeroSubstitution, 23}, {18, kLumiZeroSubstitution, 7}, {24, kLumiMarkDensity, 7},
      {35, kLumiMarkDensity, 23},  {36, kLumiUserPattern, 1},    {37, kLumiUserPattern, 1},
      {38, kLumiUserPattern, 2},   {48, kLumiUserPattern, 12},   {49, kLumiUserPattern, 1},
      {50, kLumiUserPattern, 1},   {51, kLumiUserPattern, 2},    {61, kLumiUserPattern, 12},
      {62, kLumiSequence, 0},      {63, kLumiNoPattern, -1},     {4294967295ul, kLumiNoPattern, -1},
  };
  for (const Case& c : cases) {
    const LumiPolynomial found = LumiPatternTypeToPolynomial(c.type);
    EXPECT_EQ(found.family, c.family) << c.type;
    EXPECT_EQ(found.value, c.value) << c.type;
  }
}

TEST(SerialPatternMemoryLength, LengthsAreFittedToWholeWords) {
  struct Case {
    std::int64_t halves;
    std::int64_t requested;
    std::int64_t length;
    std::int64_t repetitions;
  } const cases[] = {
      {1, 1024, 1024, 1},   {1, 1000, 1000, 64},  {1, 0, 1, 512},         {1, -5, 1, 512},
      {1, 65537, 65536, 1}, {1, 65539, 65538, 256}, {2, 32769, 32768, 1}, {1, 512, 512, 1},
      {1, 1, 1, 512},       {1, 33554432, 33554432, 1}, {2, 33554432, 16777216, 1},
      // Alternate flags outside 0..1 count as one half.
      {4294967296, 1000, 1000, 64}, {0, 65537, 65536, 1},
  };
  for (const Case& c : cases) {
    const Fitting::Fit fit = Fitting::FitLength(c.halves, c.requested);
    EXPECT_EQ(fit.length, c.length) << c.halves << " halves, " << c.requested;
    EXPECT_EQ(fit.repetitions, c.repetitions) << c.halves << " halves, " << c.requested;
  }
  EXPECT_EQ(Fitting::CountRepetitions(0, 1000), 64) << "a flag of all ones gives h = 0";
}

// The literal search tries every repetition count up to the memory's limit; the fitting must
// agree with it.
TEST(SerialPatternMemoryLength, CountAgreesWithTryingEveryRepetitionCount) {
  const auto literal = [](std::int64_t halves, std::int64_t length) -> std::int64_t {
    const std::int64_t limit = (33554432 / halves) / length;
    for (std::int64_t i = 1; i <= limit; ++i) {
      const std::int64_t bits = i * length;
      if ((512 % i == 0 || i % 512 == 0) && bits % 512 == 0 && bits >= 512) return i;
    }
    return 0;
  };
  for (std::int64_t halves : {1, 2})
    for (std::int64_t length : {1, 3, 96, 513, 4096, 65535, 65536, 65537, 100000, 16777216,
                                16777217, 33554431})
      EXPECT_EQ(Fitting::CountRepetitions(halves, length), literal(halves, length))
          << halves << " halves, " << length;
}

class SerialPatternSystem : public SerialTesterSettings {
protected:
  void SetUp() override { BuildReset(false); }
};

TEST_F(SerialPatternSystem, TheResetValuesAreThoseOfTheTables) {
  for (const char* pin : {kGeneratorPin, kAnalyzerPin}) {
    EXPECT_EQ(Committed("LUMI_PATTERN_SELECT", pin), 4u) << pin;
    EXPECT_EQ(Committed("LUMI_PATTERN_MARK_DENSITY", pin), 2u) << pin;
    EXPECT_EQ(Committed("LUMI_PATTERN_ZERO_RUN", pin), 13u) << pin;
    EXPECT_EQ(Committed("LUMI_PATTERN_PACKED_FORMAT", pin), 1u) << pin;
  }
}

TEST_F(SerialPatternSystem, SettingsRaiseTheirRequestsOnEitherModule) {
  struct Case {
    const char* property;
    unsigned long value;
    Requests requests;
  } const cases[] = {
      {"LUMI_PATTERN_MARK_DENSITY", 5, {1, 1}},
      {"LUMI_PATTERN_UPAT0_FLAG", 1, {1, 1}},
      {"LUMI_PATTERN_UPAT0_FLAG", 0, {0, 0}},
      // A raised changed flag asks for a restart; one cleared by hand does not.
      {"LUMI_PATTERN_CHANGED_FLAG", 2, {2, 1}},
      {"LUMI_PATTERN_CHANGED_FLAG", 0, {0, 0}},
      // On a PRBS pattern the zero run is taken as it is and still asks for a reload.
      {"LUMI_PATTERN_ZERO_RUN", 500, {1, 1}},
  };
  // Each module on its own: tracking would pass the generator's settings on.
  ASSERT_EQ(
      SetAll({{"LUMI_PATTERN_TRACK", kGeneratorPin, 0}, {"LUMI_PATTERN_TRACK", kAnalyzerPin, 0}}),
      0)
      << Collected();
  for (const char* pin : {kGeneratorPin, kAnalyzerPin})
    for (const Case& c : cases) {
      ASSERT_EQ(SetAll({{c.property, pin, c.value}}), 0) << Collected();
      EXPECT_EQ(RequestsOf(pin), c.requests) << pin << " " << c.property << " " << c.value;
      ClearRequests(pin);
    }
  EXPECT_EQ(Committed("LUMI_PATTERN_ZERO_RUN", kGeneratorPin), 500u);
}

TEST_F(SerialPatternSystem, ZeroRunsOfZeroSubstitutionStayInsideTheirExponentsRange) {
  struct Case {
    unsigned long requested;
    unsigned long kept;
  } const cases[] = {{0, 7}, {4294967295ul, 127}, {200, 127}, {5, 7}, {64, 64}};
  for (const Case& c : cases) {
    ASSERT_EQ(SetAll({{"LUMI_PATTERN_SELECT", kGeneratorPin, 12},
                      {"LUMI_PATTERN_ZERO_RUN", kGeneratorPin, c.requested}}),
              0)
        << Collected();
    EXPECT_EQ(Committed("LUMI_PATTERN_ZERO_RUN", kGeneratorPin), c.kept) << c.requested;
  }
  // Selecting a zero-substitution pattern alone brings the committed run into range.
  ASSERT_EQ(SetAll({{"LUMI_PATTERN_SELECT", kGeneratorPin, 0},
                    {"LUMI_PATTERN_ZERO_RUN", kGeneratorPin, 3000}}),
            0);
  ClearRequests(kGeneratorPin);
  ASSERT_EQ(SetAll({{"LUMI_PATTERN_SELECT", kGeneratorPin, 13}}), 0) << Collected();
  EXPECT_EQ(Committed("LUMI_PATTERN_ZERO_RUN", kGeneratorPin), 1023u);
  // The new pattern's trigger period asks the generator's restart after the zero run's.
  EXPECT_EQ(RequestsOf(kGeneratorPin), (Requests{1, 2}));
}

TEST_F(SerialPatternSystem, AMarkDensityWithAnotherFamilySelectedAsksNothing) {
  ASSERT_EQ(SetAll({{"LUMI_PATTERN_SELECT", kGeneratorPin, 0},
                    {"LUMI_PATTERN_MARK_DENSITY", kGeneratorPin, 6}}),
            0);
  // Only the new pattern's trigger period asks for the generator's restart.
  EXPECT_EQ(RequestsOf(kGeneratorPin), (Requests{0, 2}));
  ClearRequests(kGeneratorPin);
  ASSERT_EQ(SetAll({{"LUMI_PATTERN_SELECT", kGeneratorPin, 24},
                    {"LUMI_PATTERN_MARK_DENSITY", kGeneratorPin, 3}}),
            0);
  EXPECT_EQ(RequestsOf(kGeneratorPin), (Requests{1, 2}));
}

TEST_F(SerialPatternSystem, MemoryLengthsAreFittedAcrossBothHalves) {
  struct Case {
    unsigned long alternate;
    unsigned long requested;
    unsigned long kept;
  } const cases[] = {{0, 65537, 65536}, {0, 1000, 1000}, {0, 0, 1}, {1, 32769, 32768},
                     {4294967295ul, 65539, 65538}};
  for (const char* pin : {kGeneratorPin, kAnalyzerPin})
    for (const Case& c : cases) {
      ASSERT_EQ(SetAll({{"LUMI_PATTERN_ALTERNATE_FLAG", pin, c.alternate},
                        {"LUMI_PATTERN_MEMORY_LENGTH", pin, c.requested}}),
                0)
          << Collected();
      EXPECT_EQ(Committed("LUMI_PATTERN_MEMORY_LENGTH", pin), c.kept) << pin << " " << c.requested;
    }
}

}  // namespace
