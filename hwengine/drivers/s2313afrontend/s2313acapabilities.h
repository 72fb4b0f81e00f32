// s2313acapabilities.h - what the S2313A front end offers, read from the module at start-up
#pragma once

#include <vector>

#include "hwengine/objectmodel/readonlyproperty.h"

// One capability of the S2313A (amplitude, offset or single-ended mode), read from the
// front end's capability block when the properties are linked and answered as 1 or 0. The
// amplitude and offset capabilities also carry the window the front end can produce.
class S2313aCapabilityProperty : public ReadOnlyProperty {
public:
  enum Capability { kAmplitude = 0, kOffset = 1, kSingleEnded = 2 };

  S2313aCapabilityProperty(const char* name, int dataType, const void* resetValue,
                           const char* attribute, int semanticType,
                           unsigned short categoryFlags, Capability capability);

  ExState Link(ConditionList& conditions) override;
  ExState GetCurrentValue(DataParcel& value, ConditionList& conditions) override;

  bool IsAvailable() const { return available_; }
  // The window behind an external attenuator of `attenuation` dB; both 0 when unavailable.
  // The amplitude window is clamped to 0.5 V to 2.5 V first.
  void Limits(float attenuation, float& lowest, float& highest) const;

private:
  // The capability from the block's bytes; a short block keeps the initial values.
  ExState TakeBlock(const std::vector<unsigned char>& block, ConditionList& conditions);

  Capability capability_;
  bool available_;
  float minimum_;
  float maximum_;
};

// "AMPLITUDE_AVAILABLE": available, 0.5 V to 2.5 V until the module says otherwise.
class RdPropS2313aAmplAvail : public S2313aCapabilityProperty {
public:
  RdPropS2313aAmplAvail(const char* name, int dataType, const void* resetValue,
                        const char* attribute, int semanticType, unsigned short categoryFlags)
      : S2313aCapabilityProperty(name, dataType, resetValue, attribute, semanticType,
                                 categoryFlags, kAmplitude) {}
};

// "OFFSET_AVAIL": not available, 0 V to 1 V until the module says otherwise.
class RdPropS2313aOffsAvail : public S2313aCapabilityProperty {
public:
  RdPropS2313aOffsAvail(const char* name, int dataType, const void* resetValue,
                        const char* attribute, int semanticType, unsigned short categoryFlags)
      : S2313aCapabilityProperty(name, dataType, resetValue, attribute, semanticType,
                                 categoryFlags, kOffset) {}
};

// "SINGLE_ENDED_AVAILABLE": offline, available on an S2313A module.
class RdPropS2313aSE_Avail : public S2313aCapabilityProperty {
public:
  RdPropS2313aSE_Avail(const char* name, int dataType, const void* resetValue,
                       const char* attribute, int semanticType, unsigned short categoryFlags)
      : S2313aCapabilityProperty(name, dataType, resetValue, attribute, semanticType,
                                 categoryFlags, kSingleEnded) {}
};
