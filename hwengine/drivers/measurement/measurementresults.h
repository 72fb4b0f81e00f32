// measurementresults.h - bit error counts and timing, level and eye-diagram streams read back from the analyzer
#pragma once

#include <vector>

#include "hwengine/objectmodel/parcelproperties.h"

class Pin;
struct ModuleAccess;
namespace simulateddut {
struct Counts;
struct SweepPoint;
}

// The simulated device's counts at the pin offline: the system runs while the pin's run/stop
// command says its clock group started, and its bits last the period over the group
// multiplexer (each property may be absent). False, counts untouched, when no cable feeds the
// pin.
bool OfflineModelCounts(const Pin& pin, const Property* runStop, const Property* period,
                        const Property* gamux, simulateddut::Counts& counts);

// The module's error counter block (register 402, code 0x20000) as "EXTENDED_ERROR_RATE"
// answers it: per entry the name of the pin at its 1-based index, A + B, C + D, C and D.
// Entries beyond the bytes read or with an index outside the pins are skipped.
ExState AppendModuleErrorCounts(const ModuleAccess& module, const std::vector<Pin*>& pins,
                                DataParcel& value, ConditionList& conditions);

// "EXTENDED_ERROR_RATE": per pin of the property's signal (by pin number) five items: the pin's
// name (`Pin::GetName`), compared bits (A + B), errors of all kinds (C + D), then C and D. The module
// answers entries of a 1-based pin index and four 64-bit counters; an entry beyond the bytes
// answered or with an index outside the pin list is skipped. Offline a pin that a cable of the
// simulated device under test feeds counts what the model gives while the system runs (bits of
// the channel period); every other count is 0.
class RdPropExtBer : public ReadOnlyParcelProperty {
public:
  using ReadOnlyParcelProperty::ReadOnlyParcelProperty;

  ExState Link(ConditionList& conditions) override;
  ExState GetCurrentValue(DataParcel& value, ConditionList& conditions) override;

private:
  // Appends the four counts of the pin offline.
  void AppendOfflineCounts(const Pin& pin, DataParcel& value) const;

  std::vector<Pin*> pins_;
  // At the pin, each may be absent: the run/stop command, the period and the group multiplexer.
  const Property* runStop_ = nullptr;
  const Property* period_ = nullptr;
  const Property* gamux_ = nullptr;
};

// "OTIM_DATA_STREAM" and "OLEV_DATA_STREAM": the records the analyzer holds for the pin, read
// when its status flags say so (or, for data alone, when the last full read is at least 2 whole
// seconds old): the pin's name, 0, then per record x, A + B, C + D, C, D and k. Without a read
// (also when a status register cannot be read): the name and 1 while the stream is pending,
// else 0. Offline a pin that a cable of the simulated device under test feeds answers the
// finished sweep of the module's "UniBackMeasParams" at once: the name, 1, then a record per point of the model's sweep
// (output timing: x the delay; output level: x the threshold; eye: x the delay, y the
// threshold) with k 1; an eye stream whose parameters are a fast eye mask's answers a record
// per point of the pin's "NPointParams".
class RdPropOTimDataStream : public ReadOnlyParcelProperty {
public:
  RdPropOTimDataStream(const char* name, int dataType, const void* resetValue,
                       const char* attribute, int semanticType, unsigned short categoryFlags);

  ExState Link(ConditionList& conditions) override;
  ExState GetCurrentValue(DataParcel& value, ConditionList& conditions) override;

  // Seconds of a monotonic clock.
  using SecondsClock = double (*)();
  // Replaces the clock that the age of the last full read is judged by (a steady clock at first),
  // so that tests need not wait or race with real time.
  void SetClock(SecondsClock clock) { clock_ = clock; }

protected:
  // A record with `axes` leading floats (1: x; 2: x and y).
  RdPropOTimDataStream(const char* name, int dataType, const void* resetValue,
                       const char* attribute, int semanticType, unsigned short categoryFlags,
                       unsigned axes);

private:
  // The status flags of the pin in registers 300 to 307; 0 when none names the pin.
  ExState ReadFlags(unsigned long& flags, ConditionList& conditions) const;
  void AppendRecords(const std::vector<unsigned char>& reply, DataParcel& value) const;
  // The model's records offline; false when the model gives none for the pin's sweep.
  bool AppendOfflineRecords(DataParcel& value) const;
  // The model's counts over the sweep of the measurement parameters `p` of the stream's kind.
  bool SweptPoints(const DataParcel& p, unsigned long kind, double unitInterval,
                   std::vector<simulateddut::SweepPoint>& points) const;
  // The model's counts at the points of the pin's fast eye mask ("NPointParams"); false
  // without them.
  bool MaskPoints(double unitInterval, std::vector<simulateddut::SweepPoint>& points) const;

  static double SteadySeconds();

  unsigned axes_;
  Pin* pin_ = nullptr;
  // At the pin, each may be absent: the measurement parameters, the period and the group
  // multiplexer.
  const Property* params_ = nullptr;
  const Property* points_ = nullptr;
  const Property* period_ = nullptr;
  const Property* gamux_ = nullptr;
  SecondsClock clock_ = SteadySeconds;
  bool readBefore_ = false;
  double lastRead_ = 0.0;
};

// "EYE_DIAGRAM_DATA_STREAM": as the timing stream, with records of x and y.
class RdPropEyeDiagramDataStream : public RdPropOTimDataStream {
public:
  RdPropEyeDiagramDataStream(const char* name, int dataType, const void* resetValue,
                             const char* attribute, int semanticType,
                             unsigned short categoryFlags);
};
