// ordinals_test.cpp - each library's ordinal table: unique numbers within the library's range, in
// the order its rule gives
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

struct Ordinal {
  int number;
  const char* name;
};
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

// Ordinals left free by the exports not offered (the export settings).
const std::set<int> kEyeReserved = {5, 20, 21, 22, 23, 24, 25, 26, 27, 28, 83, 84, 85, 86, 87, 88, 89, 90, 91};
const std::set<int> kOutputLevelReserved = {6, 23, 24, 25, 26, 27, 28, 29, 30, 31, 80, 81, 82, 83, 84, 85, 86, 87, 88};
// The spectral-jitter library's reserved ordinals with the names they are kept for.
const std::map<int, std::string> kSpectralJitterReserved = {
    {6, "SPECJITExecuteExport"},         {18, "SPECJITGetExportDataType"},   {19, "SPECJITGetExportDelimiter"},
    {20, "SPECJITGetExportFileName"},    {21, "SPECJITGetExportLocale"},     {22, "SPECJITGetExportToClipboard"},
    {67, "SPECJITSetExportDataType"},    {68, "SPECJITSetExportDelimiter"},  {69, "SPECJITSetExportFileName"},
    {70, "SPECJITSetExportLocale"},      {71, "SPECJITSetExportToClipboard"}};

// The output timing library's reserved ordinals with the names they are kept for.
const std::map<int, std::string> kOutputTimingReserved = {
    {5, "DUTOUTExecuteExport"},          {21, "DUTOUTGetExportDataType"},       {22, "DUTOUTGetExportDelimiter"},
    {23, "DUTOUTGetExportFileName"},     {24, "DUTOUTGetExportLocale"},         {25, "DUTOUTGetExportToClipboard"},
    {26, "DUTOUTGetExportUse0s"},        {27, "DUTOUTGetExportUse1s"},          {28, "DUTOUTGetExportUseAll1s0s"},
    {29, "DUTOUTGetExportUseExtrapolatedFlag"}, {92, "DUTOUTSetExportDataType"}, {93, "DUTOUTSetExportDelimiter"},
    {94, "DUTOUTSetExportFileName"},     {95, "DUTOUTSetExportLocale"},         {96, "DUTOUTSetExportToClipboard"},
    {97, "DUTOUTSetExportUse0s"},        {98, "DUTOUTSetExportUse1s"},          {99, "DUTOUTSetExportUseAll1s0s"},
    {100, "DUTOUTSetExportUseExtrapolatedFlag"}};

// The bit-error-ratio library's reserved ordinals with the names they are kept for.
const std::map<int, std::string> kBitErrorRatioReserved = {
    {5, "BERExecuteExport"},          {17, "BERGetExportDataType"},       {18, "BERGetExportDelimiter"},
    {19, "BERGetExportFileName"},     {20, "BERGetExportLocale"},         {21, "BERGetExportToClipboard"},
    {22, "BERGetExportUse0s"},        {23, "BERGetExportUse1s"},          {24, "BERGetExportUseAll1s0s"},
    {25, "BERGetExportUseExtrapolatedFlag"}, {73, "BERSetExportDataType"}, {74, "BERSetExportDelimiter"},
    {75, "BERSetExportFileName"},     {76, "BERSetExportLocale"},         {77, "BERSetExportToClipboard"},
    {78, "BERSetExportUse0s"},        {79, "BERSetExportUse1s"},          {80, "BERSetExportUseAll1s0s"},
    {81, "BERSetExportUseExtrapolatedFlag"}};

template <std::size_t N>
std::map<int, std::string> ByNumber(const Ordinal (&table)[N]) {
  std::map<int, std::string> numbers;
  for (const Ordinal& ordinal : table) EXPECT_TRUE(numbers.emplace(ordinal.number, ordinal.name).second) << ordinal.name;
  return numbers;
}

// The numbers first to last that are not reserved name exports in ascending byte order; the
// reserved ones name none.
void ExpectByteOrder(const std::map<int, std::string>& numbers, int first, int last, const std::set<int>& reserved) {
  std::string previous;
  for (int number = first; number <= last; ++number) {
    if (reserved.count(number) != 0) {
      EXPECT_EQ(numbers.count(number), 0u) << number;
      continue;
    }
    ASSERT_EQ(numbers.count(number), 1u) << number;
    const std::string& name = numbers.at(number);
    EXPECT_LT(previous, name) << number;  // std::string compares bytes
    previous = name;
  }
}

TEST(OrdinalsTest, TheEyeLibraryNumbersItsFixedExportsFrom121AndTheRestInByteOrder) {
  const std::map<int, std::string> numbers = ByNumber(kEye);
  EXPECT_EQ(numbers.size() + kEyeReserved.size(), 143u);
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
  ExpectByteOrder(numbers, 1, 120, kEyeReserved);
  EXPECT_EQ(numbers.at(1), "EYECloseMeasurement");
  EXPECT_EQ(numbers.at(2), "EYECreateMeasEx");
  EXPECT_EQ(numbers.at(120), "EYESetVoltageResolution");
}

// A library of total numbers whose fixed exports follow one another from the first number after
// the others, and whose other numbers, with the reserved ones named as they are kept, follow byte
// order.
void ExpectFixedLastAndTheRestInByteOrder(std::map<int, std::string> numbers,
                                          const std::map<int, std::string>& reserved, std::size_t total,
                                          const std::vector<std::string>& fixed) {
  EXPECT_EQ(numbers.size() + reserved.size(), total);
  const int first = static_cast<int>(total - fixed.size()) + 1;
  for (std::size_t at = 0; at < fixed.size(); ++at) EXPECT_EQ(numbers.at(first + static_cast<int>(at)), fixed[at]);
  for (const auto& [number, name] : reserved) EXPECT_TRUE(numbers.emplace(number, name).second) << number;
  ExpectByteOrder(numbers, 1, first - 1, {});
}

TEST(OrdinalsTest, TheOutputTimingLibraryNumbersItsFixedExportsFrom135AndTheRestInByteOrder) {
  const std::map<int, std::string> numbers = ByNumber(kOutputTiming);
  ExpectFixedLastAndTheRestInByteOrder(
      numbers, kOutputTimingReserved, 149,
      {"DUTOUTGetMeasurementType", "DUTOUTSetMeasurementType", "DUTOUTGetDisplayThresholdUnits",
       "DUTOUTSetDisplayThresholdUnits", "DUTOUTCreateMeasurementEx", "DUTOUTGetMeasThresholdPrecision",
       "DUTOUTGetMeasTimingPrecision", "DUTOUTGetMinBERForRJDJ", "DUTOUTSetMinBERForRJDJ", "DUTOUTGetResBERForTJ",
       "DUTOUTSetResBERForTJ", "DUTOUTSetPassFailUse", "DUTOUTGetPassFailUse", "DUTOUTSetPassFailValueTiming",
       "DUTOUTGetPassFailValueTiming"});
  EXPECT_EQ(numbers.at(1), "DUTOUTCloseMeasurement");
  EXPECT_EQ(numbers.at(2), "DUTOUTCreateMeasEx");
  EXPECT_EQ(numbers.at(3), "DUTOUTCreateMeasurement");
  EXPECT_EQ(numbers.at(134), "DUTOUTSetUseSampleDelay");
}

TEST(OrdinalsTest, TheBitErrorRatioLibraryNumbersItsFixedExportsFrom104AndTheRestInByteOrder) {
  const std::map<int, std::string> numbers = ByNumber(kBitErrorRatio);
  ExpectFixedLastAndTheRestInByteOrder(
      numbers, kBitErrorRatioReserved, 111,
      {"BERGetMeasurementType", "BERSetMeasurementType", "BERGetDisplayThresholdUnits", "BERSetDisplayThresholdUnits",
       "BERCreateMeasurementEx", "BERGetMeasThresholdPrecision", "BERGetMeasTimingPrecision", "BERGetMeasPeriod"});
  EXPECT_EQ(numbers.at(1), "BERCloseMeasurement");
  EXPECT_EQ(numbers.at(2), "BERCreateMeasEx");
  EXPECT_EQ(numbers.at(3), "BERCreateMeasurement");
  EXPECT_EQ(numbers.at(103), "BERShowLogFile");
}

// The fast eye-mask library's reserved ordinals with the names they are kept for.
const std::map<int, std::string> kFastEyeMaskReserved = {
    {5, "FEMExecuteExport"},          {18, "FEMGetExportDataType"},       {19, "FEMGetExportDelimiter"},
    {20, "FEMGetExportFileName"},     {21, "FEMGetExportLocale"},         {22, "FEMGetExportToClipboard"},
    {23, "FEMGetExportUse0s"},        {24, "FEMGetExportUse1s"},          {25, "FEMGetExportUseAll1s0s"},
    {26, "FEMGetExportUseExtrapolatedFlag"}, {69, "FEMSetExportDataType"}, {70, "FEMSetExportDelimiter"},
    {71, "FEMSetExportFileName"},     {72, "FEMSetExportLocale"},         {73, "FEMSetExportToClipboard"},
    {74, "FEMSetExportUse0s"},        {75, "FEMSetExportUse1s"},          {76, "FEMSetExportUseAll1s0s"},
    {77, "FEMSetExportUseExtrapolatedFlag"}};

TEST(OrdinalsTest, TheFastEyeMaskLibraryNumbersItsFixedExportsFrom94AndTheRestInByteOrder) {
  const std::map<int, std::string> numbers = ByNumber(kFastEyeMask);
  ExpectFixedLastAndTheRestInByteOrder(
      numbers, kFastEyeMaskReserved, 102,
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
  EXPECT_EQ(numbers.size() + kOutputLevelReserved.size(), 110u);
  for (int number = 1; number <= 110; ++number)
    EXPECT_NE(numbers.count(number) != 0, kOutputLevelReserved.count(number) != 0) << number;
  const std::map<int, std::string> listed = {
      {1, "OLEVCloseMeasurement"},       {15, "OLEVGetBERDataArray"},        {37, "OLEVGetLastMeasError"},
      {42, "OLEVGetBERDataPointCount"},  {66, "OLEVInitMeasurement"},        {95, "OLEVSetMeasEventsCallback"},
      {108, "OLEVSetUseMaxError"},       {109, "OLEVGetDerivativeBERDataPointCount"},
      {110, "OLEVGetQFactorDataPointCount"}};
  for (const auto& [number, name] : listed) EXPECT_EQ(numbers.at(number), name);
}

TEST(OrdinalsTest, TheSpectralJitterLibraryNumbersThePassValueFirstTheViewTypeLastAndTheRestInByteOrder) {
  std::map<int, std::string> numbers = ByNumber(kSpectralJitter);
  EXPECT_EQ(numbers.size() + kSpectralJitterReserved.size(), 92u);
  EXPECT_EQ(numbers.at(1), "SPECJITGetMeasPassValue");
  EXPECT_EQ(numbers.at(91), "SPECJITGetViewType");
  EXPECT_EQ(numbers.at(92), "SPECJITSetViewType");
  // The reserved numbers are free, and with the names they are kept for all 89 follow byte order.
  for (const auto& [number, name] : kSpectralJitterReserved) EXPECT_TRUE(numbers.emplace(number, name).second) << number;
  ExpectByteOrder(numbers, 2, 90, {});
  const std::map<int, std::string> listed = {{2, "SPECJITCloseMeasurement"},
                                             {3, "SPECJITCreateMeasEx"},
                                             {4, "SPECJITCreateMeasurementEx"},
                                             {41, "SPECJITGetPowerDataArray"},
                                             {90, "SPECJITSetTopFrequencyCount"}};
  for (const auto& [number, name] : listed) EXPECT_EQ(numbers.at(number), name);
}

}  // namespace
