// sjittermeasurement.h - the spectral jitter measurement: capture, then a spectrum per terminal
#pragma once

#include <memory>
#include <optional>

#include "basetypes/dstring.h"
#include "measurements/manager/runclock.h"
#include "rigmodel/measurement.h"

// Puts the sampling point of every involved output terminal at a fixed offset near the edge
// of the eye, lets the analyzer capture the compare result of each received bit while the
// generator runs, and turns each terminal's capture into a power spectrum with its 64
// dominant frequencies. The run switches the analyzer to compare capture (CCAPture) and
// restores its mode afterwards when allowed.
//   SJitterMeasurement jitter(client, manager, "H1", "H1", "H1", 0.0f, SteadyRunClock());
class SJitterMeasurement final : public Measurement {
public:
  enum Sub : int {
    UPORTS = 0, DELAY_OFFSET = 2, DEPTH = 4, WINDOW = 6, RESTORE_MODE = 8, WINDOW_LIST = 12,
    RESOLUTION = 13, FETCH_TEXT = 15, FETCH_BLOCK = 16, FETCH_RESOLUTION = 17, FETCH_POWER = 18,
    FETCH_MINIMUM = 19, FETCH_MAXIMUM = 20, FETCH_BER = 21, FETCH_TOTAL = 22,
    FETCH_DOMINANT = 23
  };

  // seed: the synthetic capture's noise generator starts from seed + port + terminal; without
  // one, from the present time in seconds instead of the seed.
  SJitterMeasurement(int client, MeasurementManager& manager, const Dstring& analyzerSystem,
                     const Dstring& generatorSystem, const Dstring& delayedSystem, float delay,
                     std::unique_ptr<RunClock> clock, std::optional<unsigned> seed = {});

  ExState Initialize(ConditionList& conditions) override;
  ExState Prepare(ConditionList& conditions) override;
  ExState PrepareRun(bool& needsGenerator, ConditionList& conditions) override;
  ExState RunStep(bool& done, ConditionList& conditions) override;
  ExState FinishRun(int& passFail, ConditionList& conditions) override;
  ExState QueryMeasurementPossible(DataParcel& suffixes, DataParcel& answer,
                                   ConditionList& conditions) override;
  ExState QueryDataAvailable(bool pulse, DataParcel& suffixes, DataParcel& answer,
                             ConditionList& conditions) override;
  ExState SetKindCommand(int subCode, DataParcel& suffixes, DataParcel& arguments,
                         ConditionList& conditions) override;
  ExState QueryKindCommand(int subCode, DataParcel& suffixes, DataParcel& arguments,
                           DataParcel& answer, ConditionList& conditions) override;

private:
  // Sweep delays, the analyzer's capture mode, the generator's start, the aligned terminals.
  ExState FirstStep(bool& done, ConditionList& conditions);
  // Twice the acquisition depth in bit periods; false when a stop request ended it early.
  bool WaitForCapture();
  // The capture of the next terminal due becomes its spectrum; done when none is left.
  ExState AnalyseNextTerminal(bool& done, ConditionList& conditions);
  ExState AnalyseTerminal(unsigned long port, unsigned long terminal, DataParcel& suffixes,
                          bool& done, ConditionList& conditions);
  // The capture's samples (+1 for an error, -1 else) and its bit error ratio.
  ExState ReadCapture(DataParcel& suffixes, unsigned n, float samples[], double& ber,
                      ConditionList& conditions);
  void SynthesizeCapture(unsigned long port, unsigned long terminal, unsigned n,
                         float samples[], double& ber) const;
  ExState FetchSpectrum(int subCode, DataParcel& suffixes, DataParcel& arguments,
                        DataParcel& answer, ConditionList& conditions);
  ExState RestoreAnalyzerMode(ConditionList& conditions);
  double SweepDelay() const;

  std::unique_ptr<RunClock> clock_;
  std::optional<unsigned> seed_;
  double delayOffset_ = -0.5;
  unsigned acquisitionDepth_ = 131072;
  Dstring fftWindow_{"Uniform"};
  unsigned restoreAnalyzerMode_ = 1;
  Dstring savedAnalyzerMode_;
  float inputDelay_ = 0.0f;
  bool syncPhase_ = false;
  bool firstStepPending_ = false;
};
