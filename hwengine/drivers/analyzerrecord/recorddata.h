// recorddata.h - the analyzer's captured data and error memory, read from the module
#pragma once

#include <cstdint>

#include "hwengine/objectmodel/parcelproperties.h"
#include "hwengine/objectmodel/readonlyproperty.h"

class AnchoredItem;

// Where an offline analyzer pin samples for the simulated device under test: from the pin's
// sweep delay, period and group multiplexer (each may be absent).
struct OfflineSampling {
  void Link(const AnchoredItem& item);
  double UnitInterval() const;  // s
  double Offset() const;        // s from the eye centre

  const Property* sweep = nullptr;
  const Property* period = nullptr;
  const Property* gamux = nullptr;
};

// "REC_CAPT_DATA" (memory kind 0) and "REC_ERROR_MEM" (memory kind 1): reads the words the
// analyzer recorded, MUX1 bits each, in chunks of one transfer buffer. Offline the memory of
// compare results of a pin the simulated device under test feeds holds its compare capture at
// the pin's sweep delay (a bit set where the bit failed), the captured data of a data or error
// capture what arrived; other memories answer the count 4294967295 unread. The caller's parcel may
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
  // Offline, the compare capture of the simulated device under test for a pin a cable feeds,
  // when the memory holds compare results (the error memory, or captured data in compare
  // capture), or its captured data in data capture: false when the model has none.
  bool AppendOfflineCompareCapture(std::uint64_t width, unsigned long mode, std::uint64_t count,
                                   DataParcel& value) const;

  unsigned memoryKind_;
  Property* width_ = nullptr;    // MUX1
  Property* recMode_ = nullptr;  // KESS_REC_MODE
  OfflineSampling sampling_;
};

// "WAVE_PLOT_RESULT": the sampled waveform of the pin, its 32-bit words in host order as a
// binary string.
class RdPropR23XXaWaveResult : public Property {
public:
  using Property::Property;

  ExState GetCurrentValue(DataParcel& value, ConditionList& conditions) override;
};

// "REC_ERR_FLAG": the analyzer's error flag, read while the sequencer runs or stands. Offline
// it is 1 for a pin the simulated device under test feeds when a bit of its compare capture
// failed, else the reset value.
class RdPropR2322ErrFlag : public ReadOnlyProperty {
public:
  using ReadOnlyProperty::ReadOnlyProperty;

  ExState Link(ConditionList& conditions) override;
  ExState GetCurrentValue(DataParcel& value, ConditionList& conditions) override;

private:
  Property* runStop_ = nullptr;
  OfflineSampling sampling_;
};
