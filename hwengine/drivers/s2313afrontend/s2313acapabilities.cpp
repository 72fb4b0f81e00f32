// s2313acapabilities.cpp - what the S2313A front end offers, read from the module at start-up
#include "drivers/s2313afrontend/s2313acapabilities.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "basetypes/dataitem.h"
#include "basetypes/dataparcel.h"
#include "drivers/common/conditionreport.h"
#include "drivers/shared/moduleaccess.h"
#include "drivers/shared/moduleregisters.h"
#include "hwengine/descriptions/instrument.h"
#include "hwengine/moduleio/byteorder.h"

namespace {

// The capability block: byte 7 the capability bits, then the amplitude and the offset window
// as big-endian floats.
constexpr unsigned long kCapabilityBlock = 0x40010920;
constexpr unsigned long kCapabilityBytes = 24;
constexpr unsigned long kCapabilityBits = 7;
constexpr unsigned long kAmplitudeWindow = 8;
constexpr unsigned long kOffsetWindow = 16;
constexpr float kS2313aLowestAmplitude = 0.5f;
constexpr float kS2313aHighestAmplitude = 2.5f;

float BlockFloat(const std::vector<unsigned char>& block, unsigned long at) {
  unsigned word = 0;
  std::memcpy(&word, block.data() + at, sizeof word);
  return BigEndianToFloat(word);
}

}  // namespace

S2313aCapabilityProperty::S2313aCapabilityProperty(const char* name, int dataType,
                                                   const void* resetValue, const char* attribute,
                                                   int semanticType,
                                                   unsigned short categoryFlags,
                                                   Capability capability)
    : ReadOnlyProperty(name, dataType, resetValue, attribute, semanticType, categoryFlags),
      capability_(capability),
      available_(capability == kAmplitude),
      minimum_(capability == kAmplitude ? kS2313aLowestAmplitude : 0.0f),
      maximum_(capability == kAmplitude ? kS2313aHighestAmplitude : 1.0f) {}

ExState S2313aCapabilityProperty::Link(ConditionList& conditions) {
  ModuleAccess module;
  if (const ExState found = module.Find(*this, conditions); found >= 2) return found;
  if (module.IsOffline()) {
    if (capability_ == kSingleEnded) available_ = module.instrument->GetType() == "S2313A";
    return 0;
  }
  std::vector<unsigned char> block;
  const ExState read = module.ReadReply(modulereg::kReadBlock, kCapabilityBlock, block,
                                        modulereg::kTimeOut, conditions);
  if (read >= 2) return read;
  return std::max(read, TakeBlock(block, conditions));
}

ExState S2313aCapabilityProperty::TakeBlock(const std::vector<unsigned char>& block,
                                            ConditionList& conditions) {
  if (block.size() < kCapabilityBytes)
    return Report(conditions, 2, "FW_MODULE_DATA_TOO_SHORT", kCapabilityBlock, kCapabilityBytes,
                  static_cast<unsigned long>(block.size()));
  available_ = (block[kCapabilityBits] >> capability_ & 1) != 0;
  if (capability_ == kSingleEnded) return 0;
  const unsigned long window = capability_ == kAmplitude ? kAmplitudeWindow : kOffsetWindow;
  minimum_ = BlockFloat(block, window);
  maximum_ = BlockFloat(block, window + 4);
  return 0;
}

ExState S2313aCapabilityProperty::GetCurrentValue(DataParcel& value, ConditionList&) {
  value.length(0);
  value.append(DataItem(available_ ? 1ul : 0ul));
  return 0;
}

void S2313aCapabilityProperty::Limits(float attenuation, float& lowest, float& highest) const {
  if (!available_) {
    lowest = highest = 0.0f;
    return;
  }
  lowest = minimum_;
  highest = maximum_;
  if (capability_ == kAmplitude) {
    lowest = std::max(lowest, kS2313aLowestAmplitude);
    highest = std::min(highest, kS2313aHighestAmplitude);
  }
  const float factor = static_cast<float>(std::pow(10.0, attenuation / 20.0));
  lowest /= factor;
  highest /= factor;
}
