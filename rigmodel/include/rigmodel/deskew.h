// deskew.h - the deskew handler: connector delay measurements and the global
// calibration
#pragma once

#include <vector>

#include "basetypes/dstring.h"
#include "rigmodel/kessadmtransactionhdlg.h"

class VyrInstKess;

// The handler of op code 15: the system-wide calibration settings under
// `:SGENeral:GLOBal:CALibration` (reference-channel delay, reference channel,
// probe use, attenuation and delay, self calibration), which live on clock
// group 1's first clock-module signal, the zero- and cable-delay measurements
// of a connector and `:DIAGnosis:WAVeplot?`. The measurements change module
// settings through SaveAndSetProperty and put every one back with
// RestoreSavedProperties.
//   Deskew deskew(&application);
//   application.SetHandler(KessHandlerGroup::Deskew, &deskew);
class Deskew : public KessAdmTransActionHdlg {
public:
  explicit Deskew(VyrInstKess* application);
  ~Deskew() override;

  ExState ExecuteItem(TransActionItem* item, ConditionList& conditions) override;
  ExState CheckItem(TransActionItem* item, ConditionList& conditions) override;
  ExState SetCommand(int opCode, int subCode, DataParcel& input, DataParcel& side,
                     ConditionList& conditions) override;
  ExState QueryCommand(int opCode, int subCode, DataParcel& input, DataParcel& side,
                       DataParcel& output, ConditionList& conditions) override;
  // After a reset to the untitled setting: the clock module is checked again.
  ExState RegisterScpiStrings(const Dstring& handle, ConditionList& conditions) override;
  ExState StartUp(const Dstring& handle, ConditionList& conditions) override;
  // VC and RC: the command text (the measurements as the connector's deskew
  // values); SR: the suffix counts of the measurement commands.
  ExState AnswerRequest(RequestMode mode, int opCode, int subCode, DataParcel& suffixes,
                        Dstring& text, ConditionList& conditions) override;

  // Keeps clock group 1's clock module product and, for a supported one, its
  // calibration input (signal 7) as the reference signal;
  // DESKEW_UNSUPPORTED_CLOCK_MODULE otherwise.
  ExState CheckClockModule(ConditionList& conditions);
  const Dstring& ClockModuleProduct() const { return clockModuleProduct_; }
  const Dstring& ReferenceSignal() const { return referenceSignal_; }
  void SetApplication(VyrInstKess* application) { application_ = application; }

  // Reads the property's value, writes the new one and keeps the old one for
  // the restore; with known 0 a property the signal lacks is left alone.
  ExState SaveAndSetProperty(int known, const Dstring& name, const Dstring& signal,
                             DataParcel& value, ConditionList& conditions);
  // The same, keeping oldValue for the restore instead of a read.
  ExState SaveGivenAndSetProperty(int known, const Dstring& name, const Dstring& signal,
                                  DataParcel& value, const DataParcel& oldValue,
                                  ConditionList& conditions);
  // Writes every kept value back, first saved first, in one firmware
  // transaction, going on after failures; the list is empty afterwards.
  ExState RestoreSavedProperties(ConditionList& conditions);
  unsigned SavedPropertyCount() const;

  // The firmware transactions of the measurements and the waveform sweep. For tests of the
  // restore: FailTransactionStep(n) makes the n-th begin or end from now on (counted from 1)
  // fail after it did its work, as a firmware refusal would; 0 switches it off.
  ExState Begin(ConditionList& conditions) override;
  using KessAdmTransActionHdlg::End;
  ExState End(VcRcMode mode, ConditionList& conditions);
  void FailTransactionStep(unsigned step) {
    failStep_ = step;
    transactionSteps_ = 0;
  }

  // Sweeps the analyzer connector's sampling delay over `steps` steps and collects the
  // recorder's results: `count` = steps x MUX1 x REC_COUNT floats, sample k of step j at
  // j + steps * k. The array belongs to the caller (delete[]), also after a failure.
  ExState AcquireWaveform(const Dstring& pin, float low, float high, unsigned long mode1,
                          unsigned long steps, long mode2, unsigned long& count, float*& array,
                          ConditionList& conditions);
  // The answer of :DIAGnosis:WAVeplot?: "(v,v,...)" of the synchronisation analyzer's stored
  // wave settings.
  ExState WavePlot(Dstring& text, ConditionList& conditions);

private:
  struct SavedProperty;
  struct GeneratorRun;

  // The zero (mode 0) or cable (mode 1) delay of connector (group, module, connector).
  ExState MeasureDelay(int mode, unsigned long group, unsigned long module,
                       unsigned long connector, ConditionList& conditions);
  ExState MeasureGeneratorConnector(int mode, unsigned long group, unsigned long module,
                                    unsigned long connector, ConditionList& conditions);
  ExState MeasureAnalyzerConnector(int mode, unsigned long group, unsigned long module,
                                   unsigned long connector, ConditionList& conditions);
  // One point of the generator search: the cable deskew set, the calibration input read
  // `samples` times; count goes up for each high and down for each low reading.
  ExState SampleProbeState(const Dstring& signal, float deskew, int& count, int samples,
                           bool noStopStart, ConditionList& conditions);
  // Outputs off, except on S234x front ends, which keep theirs; each saved when it exists.
  ExState SwitchOffOutputs(const Dstring& pin, const Dstring& frontEnd, ConditionList& conditions);
  // The connector's pulse and recorder delays to 0, a single output at 50 % duty cycle with
  // its pulse held; each saved when the connector has it.
  ExState ClearConnectorDelays(const Dstring& pin, ConditionList& conditions);
  // The group multiplier of a connector beside the measurement: its least multiplier times
  // the factor the period grew by, while its largest allows that.
  ExState ScaleMultiplier(const Dstring& pin, unsigned long periodFactor,
                          ConditionList& conditions);
  // Starts the system for the measurement with the rewiring usage off meanwhile.
  ExState StartRun(ConditionList& conditions);
  // The new zero or cable deskew, in a transaction of its own.
  ExState WriteResult(int mode, const Dstring& pin, double result, ConditionList& conditions);

  ExState AnswerSelfAvailable(DataParcel& output, ConditionList& conditions);
  ExState StartSelfCalibration(DataParcel arguments, ConditionList& conditions);
  // The measured connector's suffixes, the one-command rule and the adjustment
  // lock.
  ExState CheckMeasurement(int subCode, const DataParcel& suffixes, ConditionList& conditions);
  ExState CheckConnectorSuffixes(const DataParcel& suffixes, ConditionList& conditions);
  ExState CheckAdjustmentLock(int subCode, const DataParcel& suffixes, ConditionList& conditions);
  ExState SuffixRange(int subCode, DataParcel& suffixes, Dstring& text, ConditionList& conditions);
  // Clock group 1's first clock-module signal, which carries the calibration
  // settings.
  Dstring SystemSignal() const;

  std::vector<SavedProperty> saved_;
  Dstring clockModuleProduct_;
  Dstring referenceSignal_;
  Dstring handle_;
  VyrInstKess* application_;
  unsigned failStep_ = 0;
  unsigned transactionSteps_ = 0;
};
