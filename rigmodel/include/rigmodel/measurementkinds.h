// measurementkinds.h - the table of measurement kinds: fixed codes, titles and factories
#pragma once

class Dstring;
class Measurement;
class MeasurementManager;

// Builds a measurement of one kind for the client (not yet initialised).
using MeasurementFactoryFunction = Measurement*(int client, MeasurementManager& manager,
                                                const Dstring& analyzerSystem,
                                                const Dstring& generatorSystem,
                                                const Dstring& delayedSystem, float delay);
using MeasurementFactory = MeasurementFactoryFunction*;

// One measurement kind of the MEAS command set: its op code and the sub codes that the manager
// serves itself. The kinds' own code fills the factories; a kind without one cannot be created.
//   RegisterMeasurementFactory(4, &CreateBerMeasurement);
//   const MeasurementKind* eye = FindMeasurementKind(2);   // eye->title "Eye Opening"
struct MeasurementKind {
  int opCode;              // 1 OTIMing ... 6 SJITter
  const char* title;       // the text GENeric:CAPability? selects the kind by
  const char* capability;  // CAPability? of the kind: electrical, optical, both at once
  int createSub;           // CREate?
  int capabilitySub;       // CAPability?
  int possibleSub;         // PDATa:TERMinal:MTPossible?
  int lastSetSub;          // the kind's set commands are the even sub codes up to this one
};

// The kind of an op code, or null for GENeric and unknown codes.
const MeasurementKind* FindMeasurementKind(int opCode);
// The kind whose title is exactly title, or null.
const MeasurementKind* FindMeasurementKindByTitle(const Dstring& title);
// Installs the factory of an op code (null removes it) and returns the one it replaces.
MeasurementFactory RegisterMeasurementFactory(int opCode, MeasurementFactory factory);
MeasurementFactory MeasurementFactoryOf(int opCode);
