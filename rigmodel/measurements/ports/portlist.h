// portlist.h - the data or pulse ports of a measurement: suffix rules, queries and run walks
#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "basetypes/exstate.h"

class ChanList;
class ConditionList;
class DataParcel;
class Dstring;
class Measurement;
class MeasPort;
struct MeasTerm;
class Mutex;

// The ports of one kind (data or pulse) of a measurement's analyzer system, in the
// instrument's order, and the only way the measurement commands reach ports and terminals.
// Port suffixes count from 1 and give "KESS_SCHEME_INVALID_PORT_SUFFIX" outside the list; the
// port checks its terminal suffix. Operations taking 0-based indices expect checked ones.
//   list.AddPort("DATA", "RX", "OUTPUT_PORT", 0, 1, 100, size);
//   list.AddTerm(size, 1, "T1", 101, 0, "0103001");
//   list.QueryPortInvolved(1, answer, conditions, false);
class PortList {
public:
  explicit PortList(Measurement& measurement);
  virtual ~PortList();
  PortList(const PortList&) = delete;
  PortList& operator=(const PortList&) = delete;

  // The involvement commands mark terminals through this.
  virtual ExState SetTermInvolved(unsigned long port, unsigned long terminal, int value,
                                  ConditionList& conditions);

  // Appends a port; size and the answer are the number of ports afterwards. Outside the
  // serial tester's firmware, the instrument's data port 1 is a four-channel port when the last
  // module of clock group 1 runs as a demultiplexer ("VYRKESS4xGEDL" in the environment
  // chooses the variant), and a plain port when that cannot be asked.
  int AddPort(const Dstring& kind, const Dstring& name, const Dstring& type, unsigned species,
              int index, unsigned uid, int& size);
  // Appends a terminal to the port at a 1-based position; another position does nothing. On a
  // four-channel port only terminal 1 is wired, to "0101001", and none is involved.
  void AddTerm(unsigned long position, int index, const Dstring& name, unsigned uid,
               int involved, const Dstring& pin);
  void Clear();
  bool Equals(const PortList& other) const;
  unsigned Count() const { return static_cast<unsigned>(ports_.size()); }
  // The port of a 1-based suffix, or null.
  MeasPort* PortAt(unsigned long port) const;

  // The GENeric queries: one item appended to out (QueryPortInvolved: see the .cpp).
  ExState PortNames(DataParcel& out) const;
  ExState PortType(unsigned long port, DataParcel& out, ConditionList& conditions) const;
  ExState PortSpecies(unsigned long port, DataParcel& out, ConditionList& conditions) const;
  ExState TermCount(unsigned long port, DataParcel& out, ConditionList& conditions) const;
  ExState TermNames(unsigned long port, DataParcel& out, ConditionList& conditions) const;
  ExState QueryPortInvolved(unsigned long port, DataParcel& out, ConditionList& conditions,
                            bool perTerminal) const;
  ExState QueryTermInvolved(unsigned long port, unsigned long terminal, DataParcel& out,
                            ConditionList& conditions) const;
  ExState QueryTermSelected(unsigned long port, unsigned long terminal, int& out,
                            ConditionList& conditions) const;
  // 2 without a condition for a bad port.
  ExState TermPin(unsigned long port, unsigned long terminal, DataParcel& out, Dstring& pin) const;
  ExState QueryClock(DataParcel& out) const;

  bool CheckPortIndex(unsigned long port, ConditionList& conditions) const;  // 0-based
  bool CheckPortAndTerm(unsigned long port, unsigned long terminal,
                        ConditionList& conditions) const;  // 0-based
  bool IsFourChannel(unsigned long port) const;
  bool IsTermConnected(unsigned long port, unsigned long terminal) const;
  // The port's type text, empty for a bad suffix.
  Dstring PortTypeText(unsigned long port) const;
  int ConnectedTermCount() const;
  int InvolvedTermCount() const;
  // The mean progress of the involved terminals; 0 when none is involved.
  float AverageProgress() const;
  void SetProgress(unsigned long port, unsigned long terminal, float progress);  // 0-based
  void SetAllProgress(float progress);
  double GetReference(unsigned long port, unsigned long terminal) const;  // 0-based
  // The first value latched in a run stays.
  void LatchReference(unsigned long port, unsigned long terminal, double value);  // 0-based
  int GetMaskPointsMeasured(unsigned long port, unsigned long terminal) const;
  void SetMaskPointsMeasured(unsigned long port, unsigned long terminal, int count);
  int SetParameters(const DataParcel& parameters);

  // The first port with a terminal on the pin acts.
  bool SetStopReachedByPin(const Dstring& pin, int value);
  bool SetFinishedByPin(const Dstring& pin, int value);
  bool FindTermByPin(const Dstring& pin, int& port, int& terminal) const;
  bool GetLastCounts(const Dstring& pin, double counts[4]) const;
  bool SetLastCounts(const Dstring& pin, const double counts[4]);
  void ClearLastCounts();

  void ResetTerms(bool visitedOnly);
  void MarkFirstStep();
  // The next terminal of this round on a port of the type: its port and terminal suffixes.
  bool FindPortOfType(const Dstring& type, int& port, int& terminal, DataParcel& pins);
  ExState RunStep(int runKind, unsigned long port, DataParcel& in, DataParcel& aux,
                  DataParcel& out, ConditionList& conditions);
  ExState PrepareRunAll(ConditionList& conditions);
  ExState FinishRunAll(ConditionList& conditions);
  bool AllTermsFinished(const Dstring& type) const;
  bool AllTermsStopReached(const Dstring& type) const;
  // Marks the terminals of the output ports wired to the channels' pins, and only those.
  void SelectOutputTerms(ChanList& channels);

  // Terminal results on 1-based port and terminal suffixes; see MeasPort. AppendData then
  // releases a waiting output port once all its terminals have data.
  ExState DataPointCount(unsigned long port, unsigned long terminal, Mutex& lock,
                         DataParcel& out, ConditionList& conditions) const;
  ExState AppendData(unsigned long port, unsigned long terminal, Mutex& lock,
                     const DataParcel& values, ConditionList& conditions);
  ExState AppendMaskData(unsigned long port, unsigned long terminal, Mutex& lock,
                         double maxRatio, int errorLimitOn, double maxErrors,
                         const DataParcel& values, ConditionList& conditions);
  ExState FetchData(unsigned long port, unsigned long terminal, unsigned long maxPoints,
                    Mutex& lock, int running, DataParcel& out, ConditionList& conditions,
                    bool relative);
  // allPass turns false when a port with terminals fails.
  void EvaluatePass(int pointCount, bool& allPass);
  // FEMask PASSed? of a port (sub 24), a terminal (25) or a mask point (26); suffixes[2] is
  // the port, suffixes[3] the terminal. Answers are appended to out.
  ExState QueryPass(int subCode, DataParcel& suffixes, DataParcel& params, int pointCount,
                    DataParcel& out, ConditionList& conditions) const;
  // MTPossible?: out[0] = 1 when the terminal's module can measure.
  ExState QueryMeasurementPossible(Measurement& measurement, const Dstring& system,
                                   unsigned long port, unsigned long terminal, DataParcel& out,
                                   ConditionList& conditions) const;
  // Output ports: off stops aligning, otherwise their data waits until every terminal has some.
  void SetAlignment(bool off);
  void SetAlignmentPeriod(double period) { alignmentPeriod = period; }

  // The spectral jitter result of a terminal, on 0-based indices that CheckPortAndTerm passed;
  // stored by the run thread and read by fetching clients under the measurement's result lock.
  // The terminal takes over the arrays.
  void SetJitterSummary(unsigned long port, unsigned long terminal, float powerMin,
                        float powerMax, double powerTotal);
  enum class JitterResult { kPowerMin, kPowerMax, kPowerTotal, kJitterBer, kFrequencyResolution };
  // One number of the result; 0 for a terminal that is not there.
  double GetJitterResult(unsigned long port, unsigned long terminal, JitterResult which) const;
  void SetJitterBer(unsigned long port, unsigned long terminal, double ber);
  void SetSampleCount(unsigned long port, unsigned long terminal, unsigned count);
  unsigned GetSampleCount(unsigned long port, unsigned long terminal) const;
  void SetFrequencyResolution(unsigned long port, unsigned long terminal, double resolution);
  void SetSamples(unsigned long port, unsigned long terminal, std::unique_ptr<float[]> samples);
  void SetDominantFrequencies(unsigned long port, unsigned long terminal,
                              std::unique_ptr<float[]> frequencies,
                              std::unique_ptr<float[]> powers);
  // The frequency moved onto the sample grid (bins 1 to count - 1) and the fixed second value.
  void SnapFrequency(unsigned long port, unsigned long terminal, double frequency,
                     double& snapped, double& second) const;
  // Samples start to start + count - 1: sub code 15 as text, 16 as little-endian floats.
  ExState FetchSamples(unsigned long port, unsigned long terminal, unsigned long start,
                       unsigned long count, DataParcel& out, ConditionList& conditions,
                       int subCode) const;
  // The first count dominant frequencies with their powers (count at most 64).
  void FetchDominantFrequencies(unsigned long port, unsigned long terminal, unsigned count,
                                DataParcel& out) const;

  std::atomic<int> kind{0};  // the run kind of the owning measurement (data list only)
  std::atomic<double> alignmentPeriod{0.0};

protected:
  // The use case of the last module of clock group 1, asked of the analyzer system.
  virtual ExState ReadLastModuleUseCase(Dstring& useCase);

private:
  MeasPort* CheckedPort(unsigned long port, ConditionList& conditions) const;
  // 0-based indices; null outside.
  MeasPort* PortOfIndex(unsigned long port) const;
  MeasTerm* TermOfIndex(unsigned long port, unsigned long terminal) const;

  Measurement& measurement_;
  std::vector<std::unique_ptr<MeasPort>> ports_;
};
