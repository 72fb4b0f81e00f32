// recorddata.h - the analyzer's captured data and error memory, read from the module
#pragma once

#include "hwengine/objectmodel/parcelproperties.h"
#include "hwengine/objectmodel/readonlyproperty.h"

// "REC_CAPT_DATA" (memory kind 0) and "REC_ERROR_MEM" (memory kind 1): reads the words the
// analyzer recorded, MUX1 bits each, in chunks of one transfer buffer. The caller's parcel may
// end with a request (the property name, a mode and a bit count); the answer appends the bit
// count, 1, and the data as a binary string:
//   DataParcel value;   // or: "REC_CAPT_DATA", 1, 400 to read 400 bits without asking
//   property->GetCurrentValue(value, conditions);
class RdPropR2322aRecData : public ReadOnlyParcelProperty {
public:
  RdPropR2322aRecData(const char* name, int dataType, const void* resetValue,
                      const char* attribute, int semanticType, unsigned short categoryFlags,
                      unsigned memoryKind);

  ExState Link(ConditionList& conditions) override;
  ExState GetCurrentValue(DataParcel& value, ConditionList& conditions) override;

private:
  unsigned memoryKind_;
  Property* width_ = nullptr;    // MUX1
  Property* recMode_ = nullptr;  // KESS_REC_MODE
};

// "WAVE_PLOT_RESULT": the sampled waveform of the pin, its 32-bit words in host order as a
// binary string.
class RdPropR23XXaWaveResult : public Property {
public:
  using Property::Property;

  ExState GetCurrentValue(DataParcel& value, ConditionList& conditions) override;
};

// "REC_ERR_FLAG": the analyzer's error flag, read while the sequencer runs or stands.
class RdPropR2322ErrFlag : public ReadOnlyProperty {
public:
  using ReadOnlyProperty::ReadOnlyProperty;

  ExState Link(ConditionList& conditions) override;
  ExState GetCurrentValue(DataParcel& value, ConditionList& conditions) override;

private:
  Property* runStop_ = nullptr;
};
