// deskewsteps.h - reads, typed writes and the set-up bookkeeping of the deskew measurements
#pragma once

#include <initializer_list>

#include "basetypes/dataparcel.h"
#include "basetypes/dstring.h"
#include "basetypes/exstate.h"

class ConditionList;
class Deskew;

namespace deskewstep {

// Signals of clock group 1's list: the clock signal and the sequencer's.
inline constexpr unsigned kClockSignal = 4;
inline constexpr unsigned kSequencerSignal = 5;
// Below this rate an S234x front end runs at half its largest multiplexer.
inline constexpr double kFullMuxRate = 10666600000.0;

// The number in item `index` of the property's value; 0.0 when it holds none. The read's state.
ExState ReadNumber(const char* property, const Dstring& signal, double& value,
                   ConditionList& conditions, unsigned long index = 0);
ExState ReadText(const char* property, const Dstring& signal, Dstring& value,
                 ConditionList& conditions);
// Whether the property exists on the signal; a failed check counts as missing.
bool Exists(const char* property, const Dstring& signal, ExState& worst,
            ConditionList& conditions);

DataParcel FloatValue(double value);
DataParcel DoubleValue(double value);
DataParcel UnsignedValue(unsigned long value);

// One setting of a set-up list; known 0 leaves a property the signal lacks alone.
struct Setting {
  int known;
  const char* property;
  const Dstring& signal;
  DataParcel value;
};
// Deskew::SaveAndSetProperty of every setting in turn, whatever each gives; the worst state.
ExState SaveAndSetEach(Deskew& deskew, std::initializer_list<Setting> settings,
                       ConditionList& conditions);

// Raises worst to the state and tells whether this state itself is a failure: a transaction
// begun or ended is judged by its own state, not by earlier errors of the run.
inline bool Failed(ExState& worst, ExState state) {
  if (state > worst) worst = state;
  return state >= 2;
}

// To the picosecond: floor(x * 1e12 + 0.5) * 1e-12.
float RoundToPicoseconds(double seconds);

bool IsS234x(const Dstring& frontEnd);
// Any connector of the system has an S234x front end.
bool SystemHasS234x(ConditionList& conditions);
// A front end that a deskew measurement leaves alone: no outputs to switch off.
bool IsPassiveFrontEnd(const Dstring& frontEnd);

// A firmware value that the measurement divides by: 0 is refused with
// DESKEW_ZERO_FIRMWARE_VALUE and never divided by.
ExState RequireNonZero(double value, const char* property, const Dstring& signal,
                       ConditionList& conditions);

}  // namespace deskewstep

// The changes of one measurement run that are put back on every way out of it: the saved
// properties, the port scheme and the sequence texts, and the optical reference's power unit
// and levels method. Each part is restored only once it was changed.
class DeskewSetup {
public:
  DeskewSetup(Deskew& deskew, ConditionList& conditions)
      : deskew_(deskew), conditions_(conditions) {}
  ~DeskewSetup() { Restore(); }
  DeskewSetup(const DeskewSetup&) = delete;
  DeskewSetup& operator=(const DeskewSetup&) = delete;

  void KeepSequence();  // reads the parser's texts for the restore
  void SchemeStarted() { schemeStarted_ = true; }
  void KeepOpticalReference(const Dstring& pin, const DataParcel& unitAndMethod);
  // Puts everything back; the worst state. A second call does nothing.
  ExState Restore();

private:
  Deskew& deskew_;
  ConditionList& conditions_;
  bool sequenceKept_ = false;
  bool schemeStarted_ = false;
  bool opticalKept_ = false;
  bool restored_ = false;
  Dstring sequence_;
  Dstring events_;
  Dstring opticalPin_;
  DataParcel opticalValues_;
};
