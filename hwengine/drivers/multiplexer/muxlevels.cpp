// muxlevels.cpp - amplitude, offset and external attenuator checks of the multiplexer front ends
#include "drivers/multiplexer/muxlevels.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "basetypes/dataitem.h"
#include "basetypes/dataparcel.h"
#include "drivers/common/conditionreport.h"
#include "drivers/shared/driverhelpers.h"
#include "drivers/shared/moduleaccess.h"
#include "drivers/shared/moduleregisters.h"
#include "hwengine/descriptions/instrument.h"
#include "hwengine/drivers/multiplexerlevels.h"
#include "hwengine/moduleio/byteorder.h"
#include "hwengine/objectmodel/property.h"
#include "hwengine/objectmodel/transactionhardwaredriver.h"

namespace {

// The front end's feature block: flags in byte 7, limits as big-endian floats up to byte 23.
constexpr unsigned long kFeatureCommand = 402;
constexpr unsigned long kFeatureBlock = 0x40010427;
constexpr unsigned long kFeatureFlagsByte = 7;
constexpr unsigned long kFeatureBytes = 24;
constexpr float kLowestAmplitude = 0.5f;
constexpr float kHighestAmplitude = 2.5f;

const RdPropR2313aLevelAvail::Feature kAmplitude = {0x1, 8, kLowestAmplitude, kHighestAmplitude,
                                                    true};
const RdPropR2313aLevelAvail::Feature kOffset = {0x2, 16, 0.0f, 1.0f, false};

const TransactionParameterRow kLevelRows[] = {
    {137, "AMPLITUDE", 0}, {138, "OFFSET", 0}, {0, nullptr, 0}};
const TransactionParameterRow kAttenuatorRows[] = {{141, "OUT_EXTERNAL_ATTENUATOR", 0},
                                                   {0, nullptr, 0}};
const TransactionParameterRow kOffsetEnableRows[] = {{140, "OFFSET_ENABLE", 0}, {0, nullptr, 0}};

}  // namespace

RdPropR2313aLevelAvail::RdPropR2313aLevelAvail(const char* name, int dataType,
                                               const void* resetValue, const char* attribute,
                                               int semanticType, unsigned short categoryFlags,
                                               const Feature& feature, bool available)
    : ReadOnlyProperty(name, dataType, resetValue, attribute, semanticType, categoryFlags),
      feature_(feature),
      available_(available) {}

RdPropR2313aAmplAvail::RdPropR2313aAmplAvail(const char* name, int dataType,
                                             const void* resetValue, const char* attribute,
                                             int semanticType, unsigned short categoryFlags)
    : RdPropR2313aLevelAvail(name, dataType, resetValue, attribute, semanticType, categoryFlags,
                             kAmplitude, true) {}

RdPropR2313aOffsAvail::RdPropR2313aOffsAvail(const char* name, int dataType,
                                             const void* resetValue, const char* attribute,
                                             int semanticType, unsigned short categoryFlags)
    : RdPropR2313aLevelAvail(name, dataType, resetValue, attribute, semanticType, categoryFlags,
                             kOffset, false) {}

bool RdPropR2313aOffsAvail::AvailableOffline(const Dstring& moduleType) const {
  return moduleType == "R2313B" || moduleType == "R2338A";
}

ExState RdPropR2313aLevelAvail::Link(ConditionList& conditions) {
  ModuleAccess module;
  if (const ExState found = module.Find(*this, conditions); found >= 2) return found;
  pin_ = module.pin;
  attenuator_ = FindPropertyAtPin("OUT_EXTERNAL_ATTENUATOR");
  if (module.IsOffline()) {
    if (!available_) available_ = AvailableOffline(module.instrument->GetType());
    return 0;
  }
  std::vector<unsigned char> block;
  const ExState read =
      module.ReadReply(kFeatureCommand, kFeatureBlock, block, modulereg::kTimeOut, conditions);
  if (read >= 2) return read;
  if (block.size() < kFeatureBytes)
    return Report(conditions, 2, "FW_MODULE_DATA_TOO_SHORT", kFeatureBlock, kFeatureBytes,
                  static_cast<unsigned long>(block.size()));
  available_ = (block[kFeatureFlagsByte] & feature_.bit) != 0;
  if (available_) {
    feature_.minimum = BigEndianFloatAt(block, feature_.minimumByte);
    feature_.maximum = BigEndianFloatAt(block, feature_.minimumByte + 4);
  }
  return read;
}

ExState RdPropR2313aLevelAvail::GetCurrentValue(DataParcel& value, ConditionList&) {
  value.length(0);
  value.append(DataItem(available_ ? 1ul : 0ul));
  return 0;
}

void RdPropR2313aLevelAvail::GetLimits(float& low, float& high) const {
  if (!available_) return;
  low = feature_.minimum;
  high = feature_.maximum;
  if (feature_.clamped) {
    low = std::max(low, kLowestAmplitude);
    high = std::min(high, kHighestAmplitude);
  }
  const float attenuation = attenuator_ != nullptr ? NewFloat(attenuator_) : 0.0f;
  const float gain = PowF(10.0f, attenuation / 20.0f);
  low /= gain;
  high /= gain;
}

ExState PropHdlrR2313aAmplOffset::Link(ConditionList& conditions) {
  if (const ExState found = GetOwnProperties(*this, {{"AMPLITUDE", &amplitude_}, {"OFFSET", &offset_}},
                                             conditions);
      found >= 2)
    return found;
  amplitudeAvailable_ = dynamic_cast<RdPropR2313aAmplAvail*>(FindPropertyAtPin("AMPLITUDE_AVAILABLE"));
  offsetAvailable_ = dynamic_cast<RdPropR2313aOffsAvail*>(FindPropertyAtPin("OFFSET_AVAIL"));
  offsetEnable_ = FindPropertyAtPin("OFFSET_ENABLE");
  attenuator_ = FindPropertyAtPin("OUT_EXTERNAL_ATTENUATOR");
  if (attenuator_ != nullptr) {
    AnchorPropertyPair(amplitude_, attenuator_);
    AnchorPropertyPair(offset_, attenuator_);
    if (offsetEnable_ != nullptr) AnchorPropertyPair(offset_, offsetEnable_);
  }
  return amplitudeAvailable_ != nullptr && offsetAvailable_ != nullptr ? 0 : 2;
}

ExState PropHdlrR2313aAmplOffset::ValidateAmplitude(ConditionList& conditions) const {
  const float a = NewFloat(amplitude_);
  if (!amplitudeAvailable_->IsAvailable()) {
    if (a == 0.0f) return 0;
    return Report(conditions, 2, "FW_ERR_INVALID_PARAMETER_FOR_THIS_FE", Dstring("Amplitude"),
                  GetShortPinName());
  }
  float low = 0.0f, high = 0.0f;
  amplitudeAvailable_->GetAmplitudeLimits(low, high);
  if (InRange(a, low, high) || (HeldUnchanged(amplitude_) && HeldUnchanged(attenuator_))) return 0;
  return Report(conditions, 2, "FW_ERR_AMP_RANGE", Volts{a}, Volts{low}, Volts{high},
                GetShortPinName());
}

ExState PropHdlrR2313aAmplOffset::ValidateOffset(ConditionList& conditions) const {
  const float o = NewFloat(offset_);
  if (!offsetAvailable_->IsAvailable()) {
    if (std::fabs(o) <= std::numeric_limits<float>::epsilon()) return 0;
    return Report(conditions, 2, "FW_ERR_INVALID_PARAMETER_FOR_THIS_FE", Dstring("Offset"),
                  GetShortPinName());
  }
  float low = 0.0f, high = 0.0f;
  offsetAvailable_->GetOffsetLimits(low, high);
  const bool enabled = NewNumber(offsetEnable_) == 1.0;
  if (InRange(o, low, high) || !enabled ||
      (HeldUnchanged(offset_) && HeldUnchanged(attenuator_) && HeldUnchanged(offsetEnable_)))
    return 0;
  return Report(conditions, 2, "FW_ERR_OFFS_RANGE", static_cast<double>(o),
                static_cast<double>(low), static_cast<double>(high), GetShortPinName());
}

ExState PropHdlrR2313aAmplOffset::Validate(ConditionList& conditions) {
  const ExState amplitude = ValidateAmplitude(conditions);
  return std::max(amplitude, ValidateOffset(conditions));
}

HardwareDriver* MakeMuxLevelDriver() { return new TransactionHardwareDriver(kLevelRows); }

HardwareDriver* MakeMuxAttenuatorDriver() {
  return new TransactionHardwareDriver(kAttenuatorRows);
}

HardwareDriver* MakeMuxOffsetEnableDriver() {
  return new TransactionHardwareDriver(kOffsetEnableRows);
}
