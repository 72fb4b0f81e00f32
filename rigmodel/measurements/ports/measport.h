// measport.h - a measurement's picture of one port of its analyzer system and its terminals
#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "basetypes/dataparcel.h"
#include "basetypes/dstring.h"
#include "basetypes/exstate.h"

class ConditionList;
class Measurement;
class Mutex;

// The values of one stored point of a run kind (7 eye and bit error ratio, 10 fast eye mask,
// else 6).
unsigned long ValuesPerPoint(int runKind);
// A fetch answer stays below the firmware server's 64 MiB answer limit.
constexpr unsigned long kFetchAnswerLimit = 60ul << 20;

// One terminal of a measurement port: what the instrument reported (index, identifier, name,
// pin) and the run state of the terminal. The run thread writes the flags, the progress, the
// time offset and the verdicts while client threads read them, so those are atomic; the data
// stays under the measurement's result lock.
struct MeasTerm {
  static constexpr int kMaskPoints = 32;
  static constexpr int kDominantFrequencies = 64;

  MeasTerm(int index, unsigned uid, const Dstring& name, int involved, const Dstring& pin);
  // A new terminal that takes over what a clone keeps of `other`.
  void CopyFrom(const MeasTerm& other);
  // Back to the state before a run, keeping what the instrument reported.
  void ResetRun();

  int index;
  unsigned uid;
  Dstring name;
  std::atomic<int> involved;
  Dstring connectedTo;  // the pin "GGMMCCC", empty when not connected
  DataParcel data;
  std::atomic<int> visited{0};
  std::atomic<int> finished{0};
  std::atomic<int> stopReached{0};
  std::atomic<int> selected{0};
  std::atomic<int> released{1};
  std::atomic<double> timeOffset{0.0};
  double reference = 0.0;
  bool referenceSet = false;
  std::atomic<float> progress{0.0f};
  int pointCursor = 0;
  int maskPointsMeasured = 0;
  std::atomic<int> pointPass[kMaskPoints];
  std::atomic<int> pass{2};
  double lastCounts[4] = {0.0, 0.0, 0.0, 0.0};
  int sampleCount = 0;
  double frequencyResolution = 0.0;
  double powerTotal = 0.0;
  double jitterBer = 0.0;
  float powerMin = 0.0f;
  float powerMax = 0.0f;
  std::unique_ptr<float[]> samples;
  std::unique_ptr<float[]> dominantFrequencies;
  std::unique_ptr<float[]> dominantPowers;
};

// Appends clock group, module and connector of a seven-digit pin text "GGMMCCC" as unsigned
// numbers; any other length appends nothing.
void ParsePin(const Dstring& pin, DataParcel& numbers);

// One data or pulse port of the analyzer system as a measurement sees it: its terminals in
// the instrument's order and their run state. Terminal suffixes count from 1; indices
// (CheckTermIndex) from 0.
//   MeasPort port("DATA", "RX", "OUTPUT_PORT", 0, 1, 100);
//   port.AddTerm(1, 101, "T1", 0, "0103001");
//   while (port.NextTermToMeasure(terminal, pins)) ...
class MeasPort {
public:
  // Run kinds: 0 output timing, 1 eye, 2 fast eye mask, 3 bit error ratio, 4 output level,
  // 5 spectral jitter.
  MeasPort(const Dstring& kind, const Dstring& name, const Dstring& type, unsigned species,
           int index, unsigned uid);
  virtual ~MeasPort();
  MeasPort(const MeasPort&) = delete;
  MeasPort& operator=(const MeasPort&) = delete;

  virtual std::unique_ptr<MeasPort> Clone() const;
  virtual ExState QueryTermInvolved(unsigned long terminal, DataParcel& out,
                                    ConditionList& conditions, bool perTerminal) const;
  virtual bool IsTermConnected(unsigned long terminal) const;
  // The next involved, connected, unfinished terminal not yet handed out in this round.
  virtual bool NextTermToMeasure(int& terminal, DataParcel& pins);
  virtual bool AllTermsFinished() const;
  virtual bool AllTermsStopReached() const;
  // One fetch of the run kind through the measurement's access on its analyzer system.
  virtual ExState RunStep(Measurement& measurement, int runKind, DataParcel& in, DataParcel& aux,
                          DataParcel& out, ConditionList& conditions);
  virtual ExState PrepareRun(Measurement&, ConditionList&) { return 0; }
  virtual ExState FinishRun(Measurement&, ConditionList&) { return 0; }
  virtual bool IsFourChannel() const { return false; }

  void AddTerm(int index, unsigned uid, const Dstring& name, int involved, const Dstring& pin);
  // out[0]: the names in double quotes, joined by ",".
  ExState TermNameList(DataParcel& out) const;
  int ConnectedTermCount() const;
  int InvolvedTermCount() const;
  float ProgressSum() const;
  ExState SetTermInvolved(unsigned long terminal, int value, ConditionList& conditions);
  void ResetTerms(bool visitedOnly);
  bool FinishTermByPin(const Dstring& pin, int value);
  bool SetFinishedByPin(const Dstring& pin, int value);
  bool SetStopReachedByPin(const Dstring& pin, int value);
  bool FindTermByPin(const Dstring& pin, int& portIndex, int& termIndex) const;
  void ClearLastCounts();
  bool GetLastCounts(const Dstring& pin, double counts[4]) const;
  bool SetLastCounts(const Dstring& pin, const double counts[4]);
  bool CheckTermIndex(unsigned long index, ConditionList& conditions) const;
  void SelectTermByPin(const Dstring& pin, bool& found);
  ExState QueryTermSelected(unsigned long terminal, int& out, ConditionList& conditions) const;
  void ClearSelection();
  // terminal 0: every terminal.
  void SetReleased(unsigned long terminal, int value);
  bool AllTermsHaveData(unsigned long terminal) const;
  ExState TermPin(unsigned long terminal, DataParcel& out, Dstring& pin) const;
  bool Equals(const MeasPort& other) const;

  // Terminal results. Every operation on `Data` holds `lock` (the measurement's result lock)
  // throughout. Terminal suffixes count from 1 ("KESS_INVALID_TERM_SUFFIX").
  // out[0]: the whole points stored.
  ExState DataPointCount(int runKind, unsigned long terminal, Mutex& lock, DataParcel& out,
                         ConditionList& conditions) const;
  ExState AppendData(unsigned long terminal, Mutex& lock, const DataParcel& values,
                     ConditionList& conditions);
  // Appends fast eye mask points and judges each whole new point into the next of the
  // terminal's 32 verdicts; points past the 32nd are stored but not judged.
  ExState AppendMaskData(unsigned long terminal, Mutex& lock, double maxRatio, int errorLimitOn,
                         double maxErrors, const DataParcel& values, ConditionList& conditions);
  // out[0] = "count,more" and the oldest points' texts, which are consumed. The points are cut
  // so the text stays within answerLimit; "more" then tells the client to fetch again.
  ExState FetchData(unsigned long terminal, int runKind, unsigned long maxPoints, Mutex& lock,
                    int running, DataParcel& out, ConditionList& conditions, bool relative,
                    unsigned long answerLimit = kFetchAnswerLimit);
  // The port's and the involved terminals' verdicts over the first pointCount mask points;
  // true when none failed.
  bool EvaluatePass(int pointCount);
  // PASSed? of a terminal (sub 25) or of one of its mask points (sub 26, params[0] from 1).
  ExState QueryTermPass(int subCode, unsigned long terminal, DataParcel& params, int pointCount,
                        DataParcel& out, ConditionList& conditions) const;
  // The first involved, connected terminal with data is the reference; later ones are shifted
  // by one period where their first value lies more than half a period away.
  void AlignOffsets(double period);

  // A terminal of a 1-based suffix, or null.
  MeasTerm* TermAt(unsigned long terminal) const;
  unsigned TermCount() const { return static_cast<unsigned>(terms_.size()); }

  bool firstStep = false;
  DataParcel parameters;
  const Dstring kind;
  const Dstring name;
  const Dstring type;
  const unsigned species;
  const int index;
  const unsigned uid;
  std::atomic<int> alignState{0};  // 0 off, 3 waiting for every terminal's data, 1 aligned
  std::atomic<int> pass{2};

protected:
  // A clone's verdict and terminals.
  void CopyInto(MeasPort& copy) const;
  // The first terminal whose pin is `pin`, or null.
  MeasTerm* TermOfPin(const Dstring& pin) const;

  std::vector<std::unique_ptr<MeasTerm>> terms_;
};
