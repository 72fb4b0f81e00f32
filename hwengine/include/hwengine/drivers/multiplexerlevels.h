// multiplexerlevels.h - which output levels a multiplexer front end can set, and their ranges
#pragma once

#include "hwengine/objectmodel/readonlyproperty.h"

class Pin;

// Whether the front end's output amplitude or offset can be set, and within which limits; read
// from the front end's feature block when the system is linked (offline from the module type).
// A query answers the availability as uint 0 or 1; handlers ask for the limits at the output,
// behind the external attenuator:
//   float low, high;
//   available->GetLimits(low, high);   // untouched when the quantity cannot be set
class RdPropR2313aLevelAvail : public ReadOnlyProperty {
public:
  ExState GetCurrentValue(DataParcel& value, ConditionList& conditions) override;
  // Fetches the pin and "OUT_EXTERNAL_ATTENUATOR", then reads the feature block.
  ExState Link(ConditionList& conditions) override;

  bool IsAvailable() const { return available_; }
  // The stored limits divided by the attenuator's gain, in volts.
  void GetLimits(float& low, float& high) const;

  // Which feature the property reports: its bit in byte 7 of the feature block, the byte of its
  // minimum (the maximum follows 4 bytes later), the limits as stored before the block is read,
  // and whether the limits are clamped to the amplitude range.
  struct Feature {
    unsigned char bit;
    unsigned long minimumByte;
    float minimum, maximum;
    bool clamped;
  };

protected:
  RdPropR2313aLevelAvail(const char* name, int dataType, const void* resetValue,
                         const char* attribute, int semanticType, unsigned short categoryFlags,
                         const Feature& feature, bool available);
  // Whether an offline module offers the feature.
  virtual bool AvailableOffline(const Dstring& moduleType) const = 0;

private:
  Feature feature_;
  Pin* pin_ = nullptr;
  Property* attenuator_ = nullptr;
  bool available_;
};

// "AMPLITUDE_AVAILABLE": bit 0, limits at bytes 8 and 12, kept within 0.5 to 2.5 V; offline
// always available with 0.5 to 2.5 V.
class RdPropR2313aAmplAvail : public RdPropR2313aLevelAvail {
public:
  RdPropR2313aAmplAvail(const char* name, int dataType, const void* resetValue,
                        const char* attribute, int semanticType, unsigned short categoryFlags);

  void GetAmplitudeLimits(float& low, float& high) const { GetLimits(low, high); }

protected:
  bool AvailableOffline(const Dstring&) const override { return true; }
};

// "OFFSET_AVAIL": bit 1, limits at bytes 16 and 20; offline available (0 to 1 V) only on the
// R2313B and R2338A.
class RdPropR2313aOffsAvail : public RdPropR2313aLevelAvail {
public:
  RdPropR2313aOffsAvail(const char* name, int dataType, const void* resetValue,
                        const char* attribute, int semanticType, unsigned short categoryFlags);

  void GetOffsetLimits(float& low, float& high) const { GetLimits(low, high); }

protected:
  bool AvailableOffline(const Dstring& moduleType) const override;
};
