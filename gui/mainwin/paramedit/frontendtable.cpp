// frontendtable.cpp - the front-end table: capabilities per front-end type text
#include <cstdlib>
#include <cstring>

#include "basetypes/conditionlist.h"
#include "mainwin/frontendinfo.h"
#include "panelcore/frontdeskinst.h"

namespace {

// Each list ends with a row of null pointers, since the record keeps only a pointer and no length.
// The second and third texts are the upper and lower limit in volts.
const AnalyzerInputRange kRangesA[] = {{"#3=-2 ... 3 V", "3.0", "-2.0", "3"},
                                       {"#5= 0 ... 5 V", "5.0", "0.0", "5"},
                                       {nullptr, nullptr, nullptr, nullptr}};
// Each of these ranges spans 3 V, for example -2 to 1.
const AnalyzerInputRange kRangesB[] = {{"#1=-2 ... 1 V", "1.0", "-2.0", "1"},
                                       {"#2=-1 ... 2 V", "2.0", "-1.0", "2"},
                                       {"#3= 0 ... 3 V", "3.0", "0.0", "3"},
                                       {nullptr, nullptr, nullptr, nullptr}};
// Each of these ranges spans 2 V, for example -1 to 1.
const AnalyzerInputRange kRangesC[] = {{"#0=-2 ... 0 V", "0.0", "-2.0", "0"},
                                       {"#1=-1 ... 1 V", "1.0", "-1.0", "1"},
                                       {"#2= 0 ... 2 V", "2.0", "0.0", "2"},
                                       {nullptr, nullptr, nullptr, nullptr}};
// These entries are named by logic family instead of a numbered span. The three ECL entries share
// the limits 0 and -2 V, so limits alone can't tell which one was chosen.
const AnalyzerInputRange kRangesD[] = {{"ECL DIFF", "0.0", "-2.0", "0"},
                                       {"LVDS DIFF", "2.0", "0.0", "0"},
                                       {"CML DIFF", "1.0", "-1.0", "0"},
                                       {"ECL to -2V", "0.0", "-2.0", "-2.0"},
                                       {"ECL to GND", "0.0", "-2.0", "0"},
                                       {nullptr, nullptr, nullptr, nullptr}};

// How a row treats the input range list.
enum class Ranges { kKeep, kNone, kA, kB, kC, kD };

// kKeep and kNone both give null here, so the caller has to sort out kKeep first; otherwise
// keeping a list would erase it.
const AnalyzerInputRange* RangeList(Ranges ranges) {
  switch (ranges) {
    case Ranges::kA: return kRangesA;
    case Ranges::kB: return kRangesB;
    case Ranges::kC: return kRangesC;
    case Ranges::kD: return kRangesD;
    default: return nullptr;
  }
}

// Periods are in seconds, so a larger value means a slower front end: 1.5e-9 is 1.5 ns, or about
// 667 MHz. InitPort relies on this when it takes the maximum over the terminals of a port.
constexpr double kPeriod667MHz = 1.5e-9;
constexpr double kPeriod2G67 = 3.7453183520599253e-10;
constexpr double kPeriod2G68 = 3.0223880597014925e-10;
constexpr double kPeriod1G34 = 7.462686567164179e-10;
constexpr double kPeriod1G65 = 6.060606060606061e-10;
constexpr double kPeriod10G67 = 9.37207122774133e-11;
constexpr double kPeriod13G33 = 7.500075000750008e-11;
// Not used by any row: LimitByConnectorDetails puts it in place of the 13.33 GHz period, which
// raises the minimum from about 75 ps to about 145 ps.
constexpr double kPeriod6G9 = 1.44644303585893e-10;
constexpr double kPeriod43G2 = 2.3148148148148147e-11;
constexpr double kPeriod46G = 2.1739130434782608e-11;

}  // namespace

// Finds the row whose type text equals feType and copies it into the record. Only the flags a row
// names are touched, the others keep their values. InitPort calls this once per terminal without a
// reset between, so flags add up over a port: one differential and one non-differential terminal
// leave both mIsDiff and mIsNotDiff set. The layout choice for ports depends on that to recognise
// mixed ports. A text without a row changes nothing but mLevels.
void CFrontendInfo::SetBasedOnFrontendType(unsigned long clockGroup, unsigned long module, const Dstring& feType,
                                           unsigned onChannel2or4) {
  using Flag = unsigned CFrontendInfo::*;
  // One row: up to four type texts with their module-type texts, the flags set to 1 and to 0, the
  // flag cleared unless on channel 2 or 4, period (0 keeps it), multiplexer range (0 keeps it),
  // levels, ranges, and which type texts the connector details may slow down.
  struct Row {
    // The search stops at the first null, so texts must fill the array from the front without
    // gaps.
    const char* types[4];
    // Matched to types by index. Null leaves mModuleType as it was. The quotes belong to the text,
    // because the layout rules compare against quoted module types.
    const char* modules[4];
    // Unused slots are null and skipped. The longest lists here fill 14 of the 16, so a row built
    // on the R2319A flags has little room left.
    Flag set[16];
    // Needed because flags add up over a port: the FE_R2314A row clears
    // mSupportsDiffTermWithSingleEnded in case an earlier terminal set it.
    Flag cleared[2];
    // The row can only clear this flag, not set it. InitResource passes 0 for a plain connector,
    // so there the flag is cleared whichever channel the connector is on.
    Flag clearedUnlessChannel2or4;
    double period;
    double minMux, maxMux;
    // A bit mask. InitPort ANDs the masks of its terminals, so a port offers only what they share:
    // 0x5D37 and 0x1D37 give 0x1D37, and one row with 0x0000 leaves the port no levels.
    LevelType levels;
    Ranges ranges;
    // For example 0xC is binary 1100, which picks the third and fourth type text, such as
    // FE_S2342A and FE_S2342A_LUMI, and leaves out the first two.
    unsigned detailsLimit;  // bit i: type text i may be limited by its connector details
  };
  // A typed null member pointer, which lets rows without a channel-dependent flag say so by name.
  constexpr Flag kEmpty = nullptr;
  // The flag lists shared by several rows.
#define VYR_FE_R2316A                                                                                    \
  {&CFrontendInfo::mIsGen, &CFrontendInfo::mIsDiff, &CFrontendInfo::mIsNotDual, &CFrontendInfo::mHasNoAnal, \
   &CFrontendInfo::mHasDClk, &CFrontendInfo::mHasNoRiseFall, &CFrontendInfo::mHas5MuxMults,                \
   &CFrontendInfo::mHasComp, &CFrontendInfo::mIsDelayChangeAllowedWhileHalted}
// Left without braces, unlike VYR_FE_R2316A, so that a row can put its own flags after the shared
// ones inside one list. A change here reaches every row that uses it.
#define VYR_FE_R2319A_BASE                                                                                 \
  &CFrontendInfo::mIsAna, &CFrontendInfo::mIsDiff, &CFrontendInfo::mIsNotDual, &CFrontendInfo::mHasNoAnal,  \
      &CFrontendInfo::mHasNoDClk, &CFrontendInfo::mHasNoRiseFall, &CFrontendInfo::mHas5MuxMults,            \
      &CFrontendInfo::mSupportsDelaySweep, &CFrontendInfo::mIsGiga, &CFrontendInfo::mSupportsDifferentialMode, \
      &CFrontendInfo::mSupportsSingleEndedNormalMode, &CFrontendInfo::mSupportsSingleEndedComplementMode
  // Built once and shared by all records. The member pointers name fields, not objects, so one
  // table serves any CFrontendInfo.
  static const Row kRows[] = {
      {{"R2390A"}, {nullptr},
       {&CFrontendInfo::mIsAna, &CFrontendInfo::mIsDiff, &CFrontendInfo::mIsNotDual, &CFrontendInfo::mHasNoAnal,
        &CFrontendInfo::mHasNoDClk, &CFrontendInfo::mHasNoRiseFall, &CFrontendInfo::mHasPolarity,
        &CFrontendInfo::mSupportsDelaySweep, &CFrontendInfo::mSupportsDifferentialMode,
        &CFrontendInfo::mSupportsSingleEndedNormalMode, &CFrontendInfo::mSupportsSingleEndedComplementMode,
        &CFrontendInfo::mIsDelayChangeAllowedWhileHalted},
       {}, kEmpty, kPeriod667MHz, 1, 16, 0x1F3F, Ranges::kA, 0},
      {{"R2393A"}, {nullptr},
       {&CFrontendInfo::mIsGen, &CFrontendInfo::mIsDiff, &CFrontendInfo::mIsNotDual, &CFrontendInfo::mHasAnal,
        &CFrontendInfo::mHasNoDClk, &CFrontendInfo::mHasRiseFall, &CFrontendInfo::mHas5MuxMults,
        &CFrontendInfo::mHasComp, &CFrontendInfo::mHasPolarity, &CFrontendInfo::mHasWidth,
        &CFrontendInfo::mIsDelayChangeAllowedWhileHalted},
       {}, &CFrontendInfo::mCanCAC, kPeriod667MHz, 1, 16, 0x3FF7, Ranges::kKeep, 0},
      {{"R2329A"}, {nullptr},
       {&CFrontendInfo::mIsGen, &CFrontendInfo::mIsDiff, &CFrontendInfo::mIsNotDual, &CFrontendInfo::mHasNoAnal,
        &CFrontendInfo::mHasNoDClk, &CFrontendInfo::mHasNoRiseFall, &CFrontendInfo::mHas5MuxMults,
        &CFrontendInfo::mHasComp, &CFrontendInfo::mHasWidth, &CFrontendInfo::mIsDelayChangeAllowedWhileHalted},
       {}, kEmpty, kPeriod667MHz, 1, 16, 0x3FFF, Ranges::kKeep, 0},
      {{"R2316A"}, {nullptr}, VYR_FE_R2316A, {}, kEmpty, kPeriod2G67, 16, 64, 0x7FE1, Ranges::kKeep, 0},
      {{"R2316B", "FE_R2385A"}, {"\"R2316B\"", "\"FE_R2385A\""},
       {&CFrontendInfo::mIsGen, &CFrontendInfo::mIsDiff, &CFrontendInfo::mIsNotDual, &CFrontendInfo::mHasNoAnal,
        &CFrontendInfo::mHasNoDClk, &CFrontendInfo::mHasNoRiseFall, &CFrontendInfo::mHas5MuxMults,
        &CFrontendInfo::mHasComp, &CFrontendInfo::mHasPolarity, &CFrontendInfo::mHasWidth,
        &CFrontendInfo::mSupportsAmplOffsCorrFactor, &CFrontendInfo::mHasDelayCtrl,
        &CFrontendInfo::mHasVariableCrossing},
       {}, kEmpty, kPeriod2G68, 1, 128, 0x7B61, Ranges::kKeep, 0},
      {{"R2319A"}, {nullptr}, {VYR_FE_R2319A_BASE, &CFrontendInfo::mIsDelayChangeAllowedWhileHalted}, {}, kEmpty,
       kPeriod2G67, 16, 64, 0x5D37, Ranges::kB, 0},
      {{"FE_R2388A", "R2319B"}, {nullptr, "\"R2319B\""},
       {VYR_FE_R2319A_BASE, &CFrontendInfo::mHasPolarity, &CFrontendInfo::mSupportsAmplOffsCorrFactor}, {}, kEmpty,
       kPeriod2G68, 1, 128, 0x5D37, Ranges::kB, 0},
      {{"R2312A"}, {nullptr}, VYR_FE_R2316A, {}, kEmpty, kPeriod1G34, 16, 64, 0x3FE1, Ranges::kKeep, 0},
      {{"R2312B"}, {nullptr},
       {&CFrontendInfo::mIsGen, &CFrontendInfo::mIsDiff, &CFrontendInfo::mIsNotDual, &CFrontendInfo::mHasNoAnal,
        &CFrontendInfo::mHasNoDClk, &CFrontendInfo::mHasNoRiseFall, &CFrontendInfo::mHas5MuxMults,
        &CFrontendInfo::mHasComp, &CFrontendInfo::mHasPolarity, &CFrontendInfo::mHasWidth,
        &CFrontendInfo::mHasDelayCtrl, &CFrontendInfo::mHasVariableCrossing},
       {}, kEmpty, kPeriod1G65, 1, 128, 0x3B61, Ranges::kKeep, 0},
      {{"R2310A"}, {nullptr}, {VYR_FE_R2319A_BASE, &CFrontendInfo::mIsDelayChangeAllowedWhileHalted}, {}, kEmpty,
       kPeriod1G34, 16, 64, 0x1D37, Ranges::kB, 0},
      {{"R2310B"}, {nullptr}, {VYR_FE_R2319A_BASE}, {}, kEmpty, kPeriod1G65, 1, 128, 0x1D37, Ranges::kB, 0},
      {{"FE_R2311A"}, {nullptr},
       {&CFrontendInfo::mIsGen, &CFrontendInfo::mIsDiff, &CFrontendInfo::mIsNotDual, &CFrontendInfo::mHasNoAnal,
        &CFrontendInfo::mHasDClk, &CFrontendInfo::mHasNoRiseFall, &CFrontendInfo::mHas5MuxMults,
        &CFrontendInfo::mHasComp, &CFrontendInfo::mSupportsAmplOffsCorrFactor},
       {}, kEmpty, kPeriod10G67, 256, 256, 0xBB61, Ranges::kKeep, 0},
      {{"FE_R2314A"}, {nullptr}, {VYR_FE_R2319A_BASE, &CFrontendInfo::mSupportsAmplOffsCorrFactor},
       {&CFrontendInfo::mSupportsDiffTermWithSingleEnded}, kEmpty, kPeriod10G67, 256, 256, 0x2107, Ranges::kC,
       0},
      {{"FE_S2346A", "FE_S2346A_LUMI", "FE_S2342A", "FE_S2342A_LUMI"},
       {"\"S2346A\"", "\"S2346A\"", "\"S2342A\"", "\"S2342A\""},
       {&CFrontendInfo::mIsGen, &CFrontendInfo::mIsDiff, &CFrontendInfo::mIsClkDiff, &CFrontendInfo::mIsNotDual,
        &CFrontendInfo::mHasNoAnal, &CFrontendInfo::mHasNoDClk, &CFrontendInfo::mHasNoRiseFall,
        &CFrontendInfo::mHas5MuxMults, &CFrontendInfo::mHasComp, &CFrontendInfo::mHasPolarity,
        &CFrontendInfo::mHasWidth, &CFrontendInfo::mHasDelayCtrl, &CFrontendInfo::mHasVariableCrossing},
       {}, kEmpty, kPeriod13G33, 16, 512, 0x3B61, Ranges::kKeep, 0xC},
      {{"FE_S2349A", "FE_S2349A_LUMI", "FE_S2340A", "FE_S2340A_LUMI"},
       {"\"S2349A\"", "\"S2349A\"", "\"S2340A\"", "\"S2340A\""},
       {VYR_FE_R2319A_BASE, &CFrontendInfo::mSupportsDiffTermWithSingleEnded,
        &CFrontendInfo::mSupportsThresholdWithDiffInput},
       {}, kEmpty, kPeriod13G33, 16, 512, 0x6107, Ranges::kD, 0xC},
      {{"FE_R2313", "FE_R2313B"}, {nullptr},
       {&CFrontendInfo::mIsGen, &CFrontendInfo::mIsDiff, &CFrontendInfo::mIsNotDual, &CFrontendInfo::mHasNoAnal,
        &CFrontendInfo::mHasNoRiseFall, &CFrontendInfo::mHasComp},
       {&CFrontendInfo::mHasDClk}, kEmpty, kPeriod43G2, 1024, 2048, 0x0000, Ranges::kKeep, 0},
      {{"FE_R2317", "FE_R2317B"}, {nullptr},
       {&CFrontendInfo::mIsAna, &CFrontendInfo::mIsDiff, &CFrontendInfo::mIsNotDual, &CFrontendInfo::mHasNoAnal,
        &CFrontendInfo::mHasNoDClk, &CFrontendInfo::mHasNoRiseFall, &CFrontendInfo::mSupportsDelaySweep,
        &CFrontendInfo::mIsGiga, &CFrontendInfo::mSupportsDifferentialMode},
       {}, kEmpty, kPeriod43G2, 1024, 2048, 0x0000, Ranges::kNone, 0},
      {{"FE_S2313A"}, {"\"S2313A\""},
       {&CFrontendInfo::mIsGen, &CFrontendInfo::mIsDiff, &CFrontendInfo::mHasNoAnal, &CFrontendInfo::mHasNoRiseFall,
        &CFrontendInfo::mHasComp, &CFrontendInfo::mIsConv},
       {&CFrontendInfo::mIsNotDual, &CFrontendInfo::mHasDClk}, kEmpty, kPeriod43G2, 256, 256, 0x0000,
       Ranges::kKeep, 0},
      {{"FE_R2338A"}, {nullptr},
       {&CFrontendInfo::mIsGen, &CFrontendInfo::mHasAmplitude, &CFrontendInfo::mHasExternalClockInput,
        &CFrontendInfo::mHasClockOutputSubrate},
       {}, kEmpty, kPeriod46G, 1024, 2048, 0x3B61, Ranges::kKeep, 0},
      {{"FE_R2336A"}, {nullptr}, {&CFrontendInfo::mIsAna, &CFrontendInfo::mHasExternalClockInput}, {}, kEmpty,
       kPeriod46G, 1024, 2048, 0x2107, Ranges::kKeep, 0},
      {{"R23IO_recv"}, {nullptr},
       {&CFrontendInfo::mIsAna, &CFrontendInfo::mIsNotDiff, &CFrontendInfo::mIsNotDual, &CFrontendInfo::mHasNoAnal,
        &CFrontendInfo::mHasNoDClk, &CFrontendInfo::mHasNoRiseFall, &CFrontendInfo::mIsProductionFE,
        &CFrontendInfo::mIsDelayChangeAllowedWhileHalted},
       {&CFrontendInfo::mSupportsDifferentialMode}, kEmpty, kPeriod667MHz, 1, 16, 0x0000, Ranges::kNone, 0},
      {{"R23IO_stim"}, {nullptr},
       {&CFrontendInfo::mIsGen, &CFrontendInfo::mIsNotDiff, &CFrontendInfo::mIsNotDual, &CFrontendInfo::mHasAnal,
        &CFrontendInfo::mHasNoDClk, &CFrontendInfo::mHasNoRiseFall, &CFrontendInfo::mHas5MuxMults,
        &CFrontendInfo::mHasNoComp, &CFrontendInfo::mHasWidth, &CFrontendInfo::mIsProductionFE,
        &CFrontendInfo::mIsDelayChangeAllowedWhileHalted},
       {}, &CFrontendInfo::mCanCAC, kPeriod667MHz, 1, 16, 0x0000, Ranges::kKeep, 0},
  };
#undef VYR_FE_R2316A
#undef VYR_FE_R2319A_BASE

  // Cleared before the search so that an unknown type ends with no levels instead of those of the
  // terminal handled before it. In a port scan such a type therefore clears the common mask as
  // well.
  mLevels = 0;
  // An empty type is a valid answer, meaning no front end is fitted. ConnectorLayout checks the
  // empty mark before its other rules.
  if (feType.length() == 0) {
    mIsEmpty = 1;
    mHasWidth = 1;
    return;
  }
  for (const Row& row : kRows) {
    for (unsigned i = 0; i < 4 && row.types[i] != nullptr; ++i) {
      // The comparison is exact and case-sensitive. That is why QueryType keeps the instrument's
      // own spelling: an upper-case "R23IO_STIM" would match no row.
      if (std::strcmp(row.types[i], feType.c_str()) != 0) continue;
      for (Flag flag : row.set)
        if (flag != nullptr) this->*flag = 1;
      // Runs after the set loop, so a flag listed in both would end as 0.
      for (Flag flag : row.cleared)
        if (flag != nullptr) this->*flag = 0;
      if (row.clearedUnlessChannel2or4 != nullptr && onChannel2or4 == 0) this->*row.clearedUnlessChannel2or4 = 0;
      // Period, multiplexer range and levels are stored without a test, so every row has to carry
      // real values: a 0 here would be stored as 0. In a port scan they hold the latest terminal's
      // values, and InitPort replaces period and levels with its combined ones at the end.
      mMinPeriod = row.period;
      mMinRealMux = row.minMux;
      mMaxRealMux = row.maxMux;
      mLevels = row.levels;
      // kNone stores null and so removes a list left by an earlier terminal, while kKeep leaves
      // that list in place.
      if (row.ranges != Ranges::kKeep) mInputRange = RangeList(row.ranges);
      if (row.modules[i] != nullptr) mModuleType = row.modules[i];
      // Has to follow the period assignment above, which would otherwise overwrite the slower
      // limit. For FE_S2342A i is 2, and 0xC >> 2 is 3, whose low bit is set; for FE_S2346A i is 0
      // and the low bit of 0xC is clear.
      if ((row.detailsLimit >> i) & 1) LimitByConnectorDetails(clockGroup, module);
      return;
    }
  }
}

// Asks the module for its connector details and, for a small enough second field, replaces the
// period the row has just set. A failed query or an answer without a comma keeps the row's period.
void CFrontendInfo::LimitByConnectorDetails(unsigned long clockGroup, unsigned long module) {
  ConditionList ownList;  // its conditions are dropped: the query never fails the row
  Dstring command, answer;
  // The query names CONN1 whichever connector is being edited, so the result holds for the module
  // as a whole.
  command.sprintf(":%s:CGR%lu:MOD%lu:CONN1:CINF? SHOR", FrontdeskInst::GetAppHandle().c_str(), clockGroup, module);
  if (FrontdeskInst::Call(command, answer, ownList) != 0) return;
  const char* comma = std::strchr(answer.c_str(), ',');
  if (comma == nullptr) return;
  // The number is read right after the first comma and ends at the first character that is not a
  // digit. A field of 7000 slows the front end down, 10000 or more keeps the row's period. Text
  // that is not a number reads as 0 and so counts as slow.
  if (std::strtol(comma + 1, nullptr, 10) < 10000) mMinPeriod = kPeriod6G9;
}
