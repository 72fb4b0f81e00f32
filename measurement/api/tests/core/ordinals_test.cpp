// ordinals_test.cpp - each library's ordinal table: unique numbers within the library's range, in
// the order its rule gives
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

// Checks the number-to-name tables of six libraries, each pulled in as an array initializer from
// an include file. A test turns its table into a map by number, which exposes duplicates, then
// checks the total, the names pinned to given numbers and, where the library follows that rule,
// the byte order of the remaining names. Size and order checks work together: the size fixes how
// many numbers exist, and the walk over a range shows that none in it is absent.
struct Ordinal {
  int number;
  const char* name;
};
// The include stands inside the braces, so the included text has to consist of initializers for
// Ordinal, a number followed by a name. The five tables below are filled the same way.
const Ordinal kBitErrorRatio[] = {
#include "errscript_ordinals.inc"
};
const Ordinal kEye[] = {
#include "irisscript_ordinals.inc"
};
const Ordinal kOutputTiming[] = {
#include "skewscript_ordinals.inc"
};
const Ordinal kOutputLevel[] = {
#include "swingscript_ordinals.inc"
};
const Ordinal kSpectralJitter[] = {
#include "wobblescript_ordinals.inc"
};
const Ordinal kFastEyeMask[] = {
#include "stencilscript_ordinals.inc"
};

// N is deduced from the array, so a table can grow or shrink without a count to maintain. When a
// number occurs twice, emplace keeps the first name and returns false, which fails the expectation
// and prints the second name; the map then also comes out smaller than the table.
template <std::size_t N>
std::map<int, std::string> ByNumber(const Ordinal (&table)[N]) {
  std::map<int, std::string> numbers;
  for (const Ordinal& ordinal : table) EXPECT_TRUE(numbers.emplace(ordinal.number, ordinal.name).second) << ordinal.name;
  return numbers;
}

// The numbers first to last name exports in ascending byte order.
void ExpectByteOrder(const std::map<int, std::string>& numbers, int first, int last) {
  // The empty string sorts before any other, so the first name passes unless it is empty itself.
  // The first name is therefore not compared with the one numbered just before the range.
  std::string previous;
  for (int number = first; number <= last; ++number) {
    // A gap ends the walk here, before at() would throw. The assertion returns from this helper
    // only, so the calling test goes on with its later checks.
    ASSERT_EQ(numbers.count(number), 1u) << number;
    const std::string& name = numbers.at(number);
    // Strictly less, so the same name under two neighbouring numbers fails too.
    EXPECT_LT(previous, name) << number;  // std::string compares bytes
    previous = name;
  }
}

TEST(OrdinalsTest, TheEyeLibraryNumbersItsFixedExportsFrom121AndTheRestInByteOrder) {
  const std::map<int, std::string> numbers = ByNumber(kEye);
  // 120 names in byte order plus the 23 fixed ones below: the last fixed index is 22, and 121 + 22
  // = 143.
  EXPECT_EQ(numbers.size(), 143u);
  const std::vector<std::string> fixed = {
      "EYEGetMeasurementType", "EYESetMeasurementType", "EYEGetDisplayThresholdUnits",
      "EYESetDisplayThresholdUnits", "EYEGetUseSampleThreshold", "EYESetUseSampleThreshold",
      "EYEGetUseMinThresholdEyeOpening", "EYESetUseMinThresholdEyeOpening", "EYESetThresholdResolution",
      "EYEGetThresholdResolution", "EYESetSampleHighLevelThreshold", "EYEGetSampleHighLevelThreshold",
      "EYESetSampleLowLevelThreshold", "EYEGetSampleLowLevelThreshold", "EYESetMinSampleThreshold",
      "EYEGetMinSampleThreshold", "EYESetMaxSampleThreshold", "EYEGetMaxSampleThreshold",
      "EYESetMinThresholdEyeOpening", "EYEGetMinThresholdEyeOpening", "EYECreateMeasurementEx",
      "EYEGetMeasThresholdPrecision", "EYEGetMeasTimingPrecision"};
  for (std::size_t at = 0; at < fixed.size(); ++at) EXPECT_EQ(numbers.at(static_cast<int>(121 + at)), fixed[at]);
  // The range stops before the fixed block, whose names are not sorted: there a Set name can come
  // ahead of its Get name.
  ExpectByteOrder(numbers, 1, 120);
  EXPECT_EQ(numbers.at(1), "EYECloseMeasurement");
  EXPECT_EQ(numbers.at(2), "EYECreateMeasEx");
  EXPECT_EQ(numbers.at(120), "EYESetVoltageResolution");
}

// A library of total numbers whose fixed exports follow one another from the first number after
// the others, and whose other numbers follow byte order.
void ExpectFixedLastAndTheRestInByteOrder(const std::map<int, std::string>& numbers, std::size_t total,
                                          const std::vector<std::string>& fixed) {
  EXPECT_EQ(numbers.size(), total);
  // With 149 numbers and 15 fixed names the block starts at 149 - 15 + 1 = 135, and byte order has
  // to hold for 1 to 134. Adding a fixed export means changing both the total and the list, or
  // this start moves.
  const int first = static_cast<int>(total - fixed.size()) + 1;
  for (std::size_t at = 0; at < fixed.size(); ++at) EXPECT_EQ(numbers.at(first + static_cast<int>(at)), fixed[at]);
  ExpectByteOrder(numbers, 1, first - 1);
}

// Names the library's numbers must carry.
void ExpectListed(const std::map<int, std::string>& numbers, const std::map<int, std::string>& listed) {
  for (const auto& [number, name] : listed) {
    // Keeps at() below from throwing on a missing number; the names listed after it are then not
    // checked.
    ASSERT_EQ(numbers.count(number), 1u) << number;
    EXPECT_EQ(numbers.at(number), name) << number;
  }
}

TEST(OrdinalsTest, TheOutputTimingLibraryNumbersItsFixedExportsFrom135AndTheRestInByteOrder) {
  const std::map<int, std::string> numbers = ByNumber(kOutputTiming);
  // CreateMeasurementEx has index 4 in the list and so number 135 + 4 = 139, although byte order
  // would place it right after CreateMeasurement near the start.
  ExpectFixedLastAndTheRestInByteOrder(
      numbers, 149,
      {"DUTOUTGetMeasurementType", "DUTOUTSetMeasurementType", "DUTOUTGetDisplayThresholdUnits",
       "DUTOUTSetDisplayThresholdUnits", "DUTOUTCreateMeasurementEx", "DUTOUTGetMeasThresholdPrecision",
       "DUTOUTGetMeasTimingPrecision", "DUTOUTGetMinBERForRJDJ", "DUTOUTSetMinBERForRJDJ", "DUTOUTGetResBERForTJ",
       "DUTOUTSetResBERForTJ", "DUTOUTSetPassFailUse", "DUTOUTGetPassFailUse", "DUTOUTSetPassFailValueTiming",
       "DUTOUTGetPassFailValueTiming"});
  EXPECT_EQ(numbers.at(1), "DUTOUTCloseMeasurement");
  // Upper case sorts before lower case in byte order, so the E of CreateMeasEx puts it ahead of
  // the u in CreateMeasurement. An order that ignores case gives the same result here, but not for
  // all names.
  EXPECT_EQ(numbers.at(2), "DUTOUTCreateMeasEx");
  EXPECT_EQ(numbers.at(3), "DUTOUTCreateMeasurement");
  EXPECT_EQ(numbers.at(134), "DUTOUTSetUseSampleDelay");
}

TEST(OrdinalsTest, TheBitErrorRatioLibraryNumbersItsFixedExportsFrom104AndTheRestInByteOrder) {
  const std::map<int, std::string> numbers = ByNumber(kBitErrorRatio);
  ExpectFixedLastAndTheRestInByteOrder(
      numbers, 111,
      {"BERGetMeasurementType", "BERSetMeasurementType", "BERGetDisplayThresholdUnits", "BERSetDisplayThresholdUnits",
       "BERCreateMeasurementEx", "BERGetMeasThresholdPrecision", "BERGetMeasTimingPrecision", "BERGetMeasPeriod"});
  EXPECT_EQ(numbers.at(1), "BERCloseMeasurement");
  EXPECT_EQ(numbers.at(2), "BERCreateMeasEx");
  EXPECT_EQ(numbers.at(3), "BERCreateMeasurement");
  // Show sorts after the Set names because h follows e, which makes this the last number before
  // the fixed block at 111 - 8 + 1 = 104.
  EXPECT_EQ(numbers.at(103), "BERShowLogFile");
}

TEST(OrdinalsTest, TheFastEyeMaskLibraryNumbersItsFixedExportsFrom94AndTheRestInByteOrder) {
  const std::map<int, std::string> numbers = ByNumber(kFastEyeMask);
  // Nine fixed names out of 102 put the block's start at 102 - 9 + 1 = 94.
  ExpectFixedLastAndTheRestInByteOrder(
      numbers, 102,
      {"FEMGetMeasurementType", "FEMSetMeasurementType", "FEMGetDisplayThresholdUnits", "FEMSetDisplayThresholdUnits",
       "FEMGetDataSetupThresholdUnits", "FEMSetDataSetupThresholdUnits", "FEMCreateMeasurementEx",
       "FEMGetMeasThresholdPrecision", "FEMGetMeasTimingPrecision"});
  EXPECT_EQ(numbers.at(1), "FEMCloseMeasurement");
  EXPECT_EQ(numbers.at(2), "FEMCreateMeasEx");
  EXPECT_EQ(numbers.at(3), "FEMCreateMeasurement");
  EXPECT_EQ(numbers.at(93), "FEMSetUseMaxError");
}

TEST(OrdinalsTest, TheOutputLevelLibraryKeepsItsListedNumbers) {
  const std::map<int, std::string> numbers = ByNumber(kOutputLevel);
  EXPECT_EQ(numbers.size(), 110u);
  // Together with the size this proves that the numbers are exactly 1 to 110. Byte order is not
  // asked for: number 108 is a Set name while 109 and 110 are Get names.
  for (int number = 1; number <= 110; ++number) EXPECT_EQ(numbers.count(number), 1u) << number;
  const std::map<int, std::string> listed = {
      {1, "OLEVCloseMeasurement"},       {15, "OLEVGetBERDataArray"},        {37, "OLEVGetLastMeasError"},
      {6, "OLEVExecuteExport"},          {23, "OLEVGetExportDataType"},      {31, "OLEVGetExportUseExtrapolatedFlag"},
      {80, "OLEVSetExportDataType"},     {88, "OLEVSetExportUseExtrapolatedFlag"},
      {42, "OLEVGetBERDataPointCount"},  {66, "OLEVInitMeasurement"},        {95, "OLEVSetMeasEventsCallback"},
      {108, "OLEVSetUseMaxError"},       {109, "OLEVGetDerivativeBERDataPointCount"},
      {110, "OLEVGetQFactorDataPointCount"}};
  ExpectListed(numbers, listed);
}

TEST(OrdinalsTest, TheSpectralJitterLibraryNumbersThePassValueFirstTheViewTypeLastAndTheRestInByteOrder) {
  const std::map<int, std::string> numbers = ByNumber(kSpectralJitter);
  EXPECT_EQ(numbers.size(), 92u);
  EXPECT_EQ(numbers.at(1), "SPECJITGetMeasPassValue");
  EXPECT_EQ(numbers.at(91), "SPECJITGetViewType");
  EXPECT_EQ(numbers.at(92), "SPECJITSetViewType");
  // Starts at 2 because number 1 is a Get name that would sort after the Close name at 2. One
  // leading name, 89 sorted ones and two trailing ones make up the 92.
  ExpectByteOrder(numbers, 2, 90);
  const std::map<int, std::string> listed = {{2, "SPECJITCloseMeasurement"},
                                             {3, "SPECJITCreateMeasEx"},
                                             {4, "SPECJITCreateMeasurementEx"},
                                             {6, "SPECJITExecuteExport"},
                                             {22, "SPECJITGetExportToClipboard"},
                                             {41, "SPECJITGetPowerDataArray"},
                                             {67, "SPECJITSetExportDataType"},
                                             {90, "SPECJITSetTopFrequencyCount"}};
  ExpectListed(numbers, listed);
}

}  // namespace
