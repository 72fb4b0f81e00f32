// simulatedinputs.h - the offline modules' calibration input and wave recorder: an edge at a
// delay the caller chooses
#pragma once

class AnchoredItem;
class DataParcel;

// Without module hardware the clock module's calibration input and the analyzers' wave
// recorders see one simulated pulse: low before `delay`, high from it for `width` seconds, low
// after. The calibration input looks at the cable deskew of the output that is switched on;
// the recorder at its swept sampling delay (plus its connector's cable deskew where no receive
// delay holds it already), each further sample of a step one bit time (sequencer period over
// MUX1) later. While an edge is set these answers replace the modules' (offline or on the
// simulated module bus); without one the modules answer as always.
//   simulatedinputs::SetEdge(1.5e-9, 1e-8);
//   ... a deskew measurement runs ...
//   simulatedinputs::ClearEdge();
namespace simulatedinputs {

void SetEdge(double delay, double width);
void ClearEdge();
// Whether the recorders report their result ready (yes at the start and after ClearEdge).
void SetRecorderReady(bool ready);
// Whole steps in each wave result (1 at the start and after ClearEdge); 0 makes a result
// shorter than one step.
void SetStepsPerResult(unsigned long steps);

// The simulated answers; false without an edge.
bool ReadCalibrationInput(const AnchoredItem& input, unsigned long& level);
bool ReadWaveReady(unsigned long& ready);
bool ReadWaveResult(const AnchoredItem& recorder, DataParcel& value);

}  // namespace simulatedinputs
