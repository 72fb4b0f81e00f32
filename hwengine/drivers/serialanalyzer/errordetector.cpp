// errordetector.cpp - the analyzer's error-detection mode, block and bit address kept inside the pattern memory
#include "drivers/serialanalyzer/errordetector.h"

#include <algorithm>
#include <cstdint>

#include "basetypes/dataitem.h"
#include "drivers/serialfrontend/lumiwords.h"
#include "drivers/shared/driverhelpers.h"
#include "hwengine/objectmodel/property.h"

namespace {

enum DetectorMode : unsigned long { kWholePattern = 0, kBitAddress = 1, kBlock = 2 };

constexpr unsigned long kLastBlockSelection = 4;

// The request values of an error-detection change.
constexpr unsigned long kReloadForDetector = 3;
constexpr unsigned long kRestartForDetector = 3;
constexpr unsigned long kSyncRequired = 1;

DetectorMode ModeOfBlockSelection(unsigned long block) {
  if (block == 3) return kBitAddress;
  if (block == 1 || block == 2) return kBlock;
  return kWholePattern;
}

// The new value as the module's signed 32-bit word.
std::int64_t Signed(const Property* property) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(NewWhole(property)));
}

// Overwrites the property's new value with the nearest of [low, high] when it lies outside;
// answers whether it did.
bool ClampInto(Property* property, std::int64_t low, std::int64_t high) {
  const std::int64_t value = Signed(property);
  if (value >= low && value <= high) return false;
  OverWriteItem(property, DataItem(static_cast<unsigned long>(std::clamp(value, low, high))));
  return true;
}

}  // namespace

void DetectorRequests::Find(const AnchoredItem& item) {
  changed = item.FindPropertyAtPin("LUMI_PATTERN_CHANGED_FLAG");
  runStop = item.FindPropertyAtPin("LUMI_RUN_STOP_REQUEST");
  sync = item.FindPropertyAtPin("LUMI_SYNC_REQUIRED");
}

void DetectorRequests::Raise() const {
  if (changed != nullptr) OverWriteItem(changed, DataItem(kReloadForDetector));
  if (runStop != nullptr) OverWriteItem(runStop, DataItem(kRestartForDetector));
  if (sync != nullptr) OverWriteItem(sync, DataItem(kSyncRequired));
}

ExState PropHdlrLumiErrordetectMode::Link(ConditionList&) {
  mode_ = FindPropertyAtPin("LUMI_ERRORDETECT_MODE");
  block_ = FindPropertyAtPin("LUMI_ERRORDETECT_BLOCK");
  Property* patternSelect = FindPropertyAtPin("LUMI_PATTERN_SELECT");
  requests_.Find(*this);
  if (mode_ != nullptr) {
    if (block_ != nullptr) AnchorPropertyPair(mode_, block_);
    if (patternSelect != nullptr) AnchorPropertyPair(mode_, patternSelect);
  }
  SetCheckMode(kCheckAlways);
  return 0;
}

ExState PropHdlrLumiErrordetectMode::Validate(ConditionList&) {
  if (mode_ == nullptr || block_ == nullptr) return 0;
  const unsigned long block = NewWhole(block_);
  if (block > kLastBlockSelection) return 0;
  const DetectorMode mode = ModeOfBlockSelection(block);
  if (NewWhole(mode_) != mode) {
    OverWriteItem(mode_, DataItem(static_cast<unsigned long>(mode)));
    requests_.Raise();
  }
  return 0;
}

ExState LumiDetectorMemoryHandler::Link(ConditionList&) {
  FindPropertiesAtPin(*this, {{"LUMI_ERRORDETECT_MODE", &mode_},
                              {"LUMI_PATTERN_SELECT", &patternSelect_},
                              {"LUMI_PATTERN_MEMORY_LENGTH", &memoryLength_}});
  kept_ = FindPropertyAtPin(names_.kept);
  if (names_.companion != nullptr) companion_ = FindPropertyAtPin(names_.companion);
  requests_.Find(*this);
  if (kept_ != nullptr) {
    Property* further = names_.alsoAnchored != nullptr ? FindPropertyAtPin(names_.alsoAnchored)
                                                       : nullptr;
    for (Property* other : {memoryLength_, FindPropertyAtPin("LUMI_PATTERN_UPAT0_FLAG"), further})
      if (other != nullptr) AnchorPropertyPair(kept_, other);
  }
  SetCheckMode(kCheckAlways);
  return 0;
}

bool LumiDetectorMemoryHandler::MemoryPatternIn(unsigned long mode) const {
  if (mode_ == nullptr || NewWhole(mode_) != mode) return false;
  const LumiPatternFamily family = NewPattern(patternSelect_).family;
  return family == kLumiUserPattern || family == kLumiSequence;
}

std::int64_t LumiDetectorMemoryHandler::MemoryLength() const { return Signed(memoryLength_); }

ExState PropHdlrLumiErrordetectBlockValues::Validate(ConditionList&) {
  if (kept_ == nullptr || companion_ == nullptr || !MemoryPatternIn(kBlock)) return 0;
  const std::int64_t length = MemoryLength();
  ClampInto(kept_, 0, std::max<std::int64_t>(length - 1, 0));
  // A block of the whole memory is written again as it stands, which asks for a new start too.
  const std::int64_t blockLength = Signed(companion_);
  if (blockLength < 1 || blockLength >= length)
    OverWriteItem(companion_, DataItem(static_cast<unsigned long>(
                               blockLength < 1 ? 1 : std::max<std::int64_t>(length, 1))));
  if (StateChanged(kept_) || StateChanged(companion_)) requests_.Raise();
  return 0;
}

ExState PropHdlrLumiErrordetectBitErrorAddress::Validate(ConditionList&) {
  if (kept_ == nullptr || !MemoryPatternIn(kBitAddress)) return 0;
  const bool clamped = ClampInto(kept_, 0, std::max<std::int64_t>(MemoryLength() - 1, 0));
  if (clamped || StateChanged(kept_)) requests_.Raise();
  return 0;
}

ExState PropHdlrAuxMode::Link(ConditionList& conditions) {
  if (const ExState own = GetProperty("S2349_AUX_OUT_MODE_", userMode_, conditions); own >= 2)
    return own;
  return GetSystemItem("S2349_AUX_OUT_MODE", outputMode_, conditions);
}

ExState PropHdlrAuxMode::Validate(ConditionList&) {
  OverWriteItem(outputMode_, userMode_->NewValue());
  return 0;
}
