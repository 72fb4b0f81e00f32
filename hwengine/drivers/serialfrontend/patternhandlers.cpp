// patternhandlers.cpp - the serial tester's pattern settings kept in range, and their reload and restart requests
#include "drivers/serialfrontend/patternhandlers.h"

#include "basetypes/dataitem.h"
#include "drivers/serialfrontend/lumiwords.h"
#include "drivers/shared/driverhelpers.h"
#include "hwengine/objectmodel/property.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr std::int64_t kMemoryBits = 33554432;
constexpr std::int64_t kWordBits = 512;

// Whether the flag was set to a value other than 0 in this transaction.
bool Raised(const Property* flag) {
  return flag != nullptr && StateChanged(flag) && NewWhole(flag) != 0;
}

// True when the pattern select changed in this transaction to a family other than `family`.
bool OtherFamilySelected(const Property* patternSelect, LumiPatternFamily family) {
  return patternSelect != nullptr && StateChanged(patternSelect) &&
         NewPattern(patternSelect).family != family;
}

// Pattern halves outside 1..2 count as one.
std::int64_t Halves(std::int64_t halves) { return halves >= 1 && halves <= 2 ? halves : 1; }

}  // namespace

ExState LumiPatternRequestHandler::Link(ConditionList&) {
  SetCheckMode(kCheckAlways);
  FindPropertiesAtPin(*this, {{"LUMI_PATTERN_CHANGED_FLAG", &changed_},
                              {"LUMI_RUN_STOP_REQUEST", &runStop_},
                              {"LUMI_PATTERN_SELECT", &patternSelect_}});
  if (watched_.name == nullptr) return 0;
  subject_ = watched_.atPin ? FindPropertyAtPin(watched_.name) : FindProperty(watched_.name);
  if (watched_.followsSelect && subject_ != nullptr && patternSelect_ != nullptr)
    AnchorPropertyPair(subject_, patternSelect_);
  return 0;
}

void LumiPatternRequestHandler::RequestReload() const {
  if (changed_ != nullptr) OverWriteItem(changed_, DataItem(kLumiReloadPattern));
  RequestRestart();
}

void LumiPatternRequestHandler::RequestRestart() const {
  if (runStop_ != nullptr) OverWriteItem(runStop_, DataItem(kLumiRestartRun));
}

ExState PropHdlrLumiPatternMarkDensity::Validate(ConditionList&) {
  if (subject_ == nullptr || OtherFamilySelected(patternSelect_, kLumiMarkDensity)) return 0;
  if (DataItemsDiffer(subject_->CurrentValue(), subject_->NewValue())) RequestReload();
  return 0;
}

ExState PropHdlrLumiPatternZeroRun::Validate(ConditionList&) {
  if (subject_ == nullptr || OtherFamilySelected(patternSelect_, kLumiZeroSubstitution)) return 0;
  const LumiPolynomial pattern = NewPattern(patternSelect_);
  unsigned long run = NewWhole(subject_);
  if (pattern.family == kLumiZeroSubstitution) {
    const unsigned long shortest = static_cast<unsigned long>(pattern.value);
    const unsigned long longest = (1ul << shortest) - 1;
    if (run == 0)
      run = shortest;
    else if (run == 4294967295ul)
      run = longest;
    else
      run = std::clamp(run, shortest, longest);
  }
  if (CurrentWhole(subject_) != run) {
    OverWriteItem(subject_, DataItem(run));
    RequestReload();
  }
  if (NewWhole(subject_) != run) subject_->CorrectNewValue(DataItem(run));
  return 0;
}

ExState PropHdlrLumiPatternChanged::Validate(ConditionList&) {
  if (Raised(changed_)) RequestRestart();
  return 0;
}

ExState PropHdlrLumiPatternUpat0Flag::Validate(ConditionList&) {
  if (Raised(subject_)) RequestReload();
  return 0;
}

ExState PropHdlrLumiPatternMemoryLength::Link(ConditionList&) {
  SetCheckMode(kCheckAlways);
  memoryLength_ = FindPropertyAtPin("LUMI_PATTERN_MEMORY_LENGTH");
  alternate_ = FindPropertyAtPin("LUMI_PATTERN_ALTERNATE_FLAG");
  return 0;
}

ExState PropHdlrLumiPatternMemoryLength::Validate(ConditionList&) {
  if (memoryLength_ == nullptr) return 0;
  const std::int64_t halves = static_cast<std::int64_t>(NewWhole(alternate_)) + 1;
  const std::int64_t requested = static_cast<std::int32_t>(NewWhole(memoryLength_));
  const Fit fit = FitLength(halves, requested);
  if (CurrentWhole(memoryLength_) != static_cast<unsigned long>(fit.length))
    OverWriteItem(memoryLength_, DataItem(static_cast<unsigned long>(fit.length)));
  return 0;
}

// Only a repetition count that divides the word size (or is a multiple of it) keeps the pattern
// aligned; 512 itself always fills whole words, so no count above it is ever the first to fit.
std::int64_t PropHdlrLumiPatternMemoryLength::CountRepetitions(std::int64_t halves,
                                                               std::int64_t length) {
  if (length <= 0) return 0;
  const std::int64_t limit = (kMemoryBits / Halves(halves)) / length;
  for (std::int64_t i = 1; i <= std::min(limit, kWordBits); i *= 2) {
    const std::int64_t bits = i * length;
    if (bits % kWordBits == 0 && bits >= kWordBits) return i;
  }
  return 0;
}

PropHdlrLumiPatternMemoryLength::Bracket PropHdlrLumiPatternMemoryLength::BracketLength(
    std::int64_t halves, std::int64_t length) {
  const std::int64_t bits = length <= 0 ? 1 : length;
  const std::int64_t capacity = kMemoryBits / Halves(halves);
  Bracket bracket{1, capacity};
  for (std::int64_t i = 1; i <= std::min(capacity / bits, kWordBits); i *= 2) {
    const std::int64_t step = kWordBits / i;
    const std::int64_t whole = bits / step;
    bracket.below = std::max(bracket.below, step * whole);
    bracket.above = std::min(bracket.above, step * (whole + 1));
  }
  return bracket;
}

PropHdlrLumiPatternMemoryLength::Fit PropHdlrLumiPatternMemoryLength::FitLength(
    std::int64_t halves, std::int64_t length) {
  if (const std::int64_t count = CountRepetitions(halves, length); count != 0)
    return {length, count};
  const Bracket bracket = BracketLength(halves, length);
  const std::int64_t candidate =
      std::llabs(bracket.above - length) < std::llabs(length - bracket.below) ? bracket.above
                                                                               : bracket.below;
  if (const std::int64_t count = CountRepetitions(halves, candidate); count != 0)
    return {candidate, count};
  return {1, kWordBits};
}
