// alignment.h - the BER bathtub strategies that centre the error detector's sampling point
#pragma once

#include <string>

#include "basetypes/dstring.h"
#include "basetypes/exstate.h"

class ConditionList;
class LumiAlignmentPort;

// Base of the strategies that find where the bit error ratio crosses the eye threshold and
// put the sampling point between the crossings. A strategy measures at most one point a
// little further per step, so a caller can step it inside a periodic cycle:
//   ACenterAlignment strategy(&port, eyeThreshold, 3);
//   strategy.Start(0, "", conditions);
//   int done = 0;
//   while (!done) strategy.Step(done, conditions);   // one cycle's budget at a time
//   strategy.Finish(conditions);                     // or Abort() after a reset
class LumiAlignment {
public:
  static constexpr int kPointCount = 32;
  static constexpr int kSuccess = 0, kAborted = 1, kFailed = 2;
  static constexpr double kNotAvailable = 9.91e37;
  static constexpr double kThresholdStep = 0.01;

  struct Point {
    double threshold = 0;
    double delay = 0;
    double ber = kNotAvailable;  // until measured
    int state = 0;  // 0 unused, 1 measured, 2 to be measured, 3 being measured
    double startBits = 0;
    double startErrors = 0;
    int resync = 0;
  };

  LumiAlignment(LumiAlignmentPort* port, float eyeThreshold, int inProgressState);
  virtual ~LumiAlignment();
  LumiAlignment(const LumiAlignment&) = delete;
  LumiAlignment& operator=(const LumiAlignment&) = delete;

  // logFile is the alignment data log's name in the log directory, written while loggingState
  // is nonzero.
  virtual ExState Start(int loggingState, const std::string& logFile,
                        ConditionList& conditions) = 0;
  virtual ExState Step(int& done, ConditionList& conditions) = 0;
  virtual ExState Finish(ConditionList& conditions) = 0;
  virtual void Abort() = 0;

  int InProgressState() const { return inProgressState_; }
  int ResultState() const { return resultState_; }
  const Dstring& Message() const { return message_; }
  double EyeHeight() const { return eyeHeight_; }
  double EyeWidth() const { return eyeWidth_; }
  double ThresholdCentre() const { return thresholdCentre_; }
  double DelayCentre() const { return delayCentre_; }

protected:
  enum Slope : int { kUpperSlope = 0, kLowerSlope = 1 };
  enum SweepMode : int { kFineFalling = 0, kFineRising = 1, kCoarse = 2 };
  enum Pattern : int { kMixed, kOnlyZeroes, kOnlyOnes };

  // Kind 0: the three bisection points, threshold only; 1: the sweep, delay only; 2: both.
  ExState MeasureNextPoint(int kind, int& done, ConditionList& conditions);
  void InitPoints(double startDelay, double step, double threshold, int resync);
  void InitBisection(double a, double b, double middle, double delay);
  // Every point measured again at threshold, with resync, at its delay.
  void RemeasureAll(double threshold);
  void ClearPoints();
  int BestPoint(double limit) const;
  ExState HasGoodPoint(bool& found, ConditionList& conditions);
  ExState CheckCounting(bool& stuck, ConditionList& conditions);
  ExState CheckMonotonous(Pattern& pattern, ConditionList& conditions);
  ExState BisectThreshold(int& done);
  // Point 0 moves through TB +- 0.01 steps; found when it lies inside the eye and counts.
  ExState ScanThreshold(bool& exhausted, bool& found, ConditionList& conditions);
  void FindEdges(int& fall, int& rise) const;
  void FineRange(int kind, int index, double& start, double& step) const;
  ExState RefineEdges(int& done);
  void PrepareProbe(int fall, int rise);
  // After a coarse sweep without both edges: prepares the probe and answers true; after a sweep
  // that a probe had restarted, fails naming the missing edge and answers false (the range
  // would show the same edges again, and probing would go on for ever).
  bool StartProbing(int fall, int rise, int& done);
  ExState ProbeDelay(bool& exhausted, bool& found, ConditionList& conditions);
  // The coarse sweep again at the threshold centre, once a probe found a point inside the eye.
  void RestartCoarseSweep();
  void ResetScan();
  // The next candidate around base alternately up and down by step within [low, high];
  // false when both ends have been reached.
  bool NextScanCandidate(double base, double step, double low, double high, double& candidate);
  // Restarts the coarse delay sweep at threshold.
  void StartCoarseSweep(double threshold);

  ExState ReadThresholdValues(ConditionList& conditions);
  ExState ReadDelayValues(ConditionList& conditions);
  ExState ReadExtErrorRate(double& bits, double& errors, ConditionList& conditions);
  ExState SetThreshold(double value, ConditionList& conditions);
  ExState SetDelay(double value, ConditionList& conditions);
  ExState SetEyeHeight(double value, ConditionList& conditions);
  ExState SetEyeWidth(double value, ConditionList& conditions);
  ExState SetAutoThreshold(unsigned long value, ConditionList& conditions);
  ExState SetPolarity(unsigned long value, ConditionList& conditions);
  ExState Resync(ConditionList& conditions);
  ExState SaveAndStopSync(ConditionList& conditions);
  // Sets the synchronisation state back to what SaveAndStopSync found.
  ExState SetSyncState(ConditionList& conditions);

  void WriteLogHeader(int loggingState, const std::string& logFile, const char* type);
  void AppendLogPoints(int used) const;

  void Fail(const Dstring& message);
  void Succeed();
  // Back to "in progress" after an inner stage succeeded on the way to the whole result.
  void GoOn();
  // The strategy's texts: prefix is "ACenter Alignment:" and the like.
  Dstring MonotonousMessage(const char* prefix, Pattern pattern) const;
  Dstring MissingPointsMessage(const char* prefix) const;
  Dstring FirmwareErrorMessage(const char* prefix) const;
  // The delay centring's text for a crossing not found on the falling or the rising edge.
  Dstring EdgeMessage(bool falling) const;
  // The monotonous text when the status record shows one, else the missing points' text.
  ExState FailWithoutPoints(const char* prefix, ConditionList& conditions);

  LumiAlignmentPort* port_;
  int inProgressState_;
  int loggingState_ = 0;
  std::string logFile_;
  double eyeThreshold_;
  double bitsPerPoint_;
  int resultState_ = kAborted;
  Dstring message_;
  unsigned long syncState_ = 0;
  unsigned long zeroBitTick_ = 0;
  bool waitingForBits_ = false;
  double probeBaseDelay_ = 0;
  bool sweepRestarted_ = false;
  Point points_[kPointCount];
  int slope_ = kUpperSlope;
  double eyeHeight_;
  double upperLimit_ = 0, lowerLimit_ = 0, startThreshold_ = 0, thresholdCentre_ = 0;
  double scanBase_ = 0;
  unsigned long autoThreshold_ = 0;
  unsigned long startPolarity_ = 0, polarity_ = 0;
  double upperCrossing_ = 0, lowerCrossing_ = 0;
  double eyeWidth_;
  double delayCentre_ = 0, rangeStart_ = 0, rangeEnd_ = 0;
  int sweepMode_ = kCoarse;
  double riseStart_ = 0, riseStep_ = 0, fallingCrossing_ = 0, risingCrossing_ = 0;
  double upOffset_ = 0, downOffset_ = 0, coarseStep_ = 0;
  int upperEnd_ = 0, lowerEnd_ = 0, direction_ = -1;
};

// Centres the threshold at the current delay; the crossings' distance is the eye height.
class ACenterAlignment : public LumiAlignment {
public:
  using LumiAlignment::LumiAlignment;
  ExState Start(int loggingState, const std::string& logFile, ConditionList& conditions) override;
  ExState Step(int& done, ConditionList& conditions) override;
  ExState Finish(ConditionList& conditions) override;
  void Abort() override;

private:
  int phase_ = 0;  // 0 first bisection, 1 threshold scan, 2 bisection
};

// Centres the delay at the current threshold; the crossings' distance is the eye width.
class TCenterAlignment : public LumiAlignment {
public:
  using LumiAlignment::LumiAlignment;
  ExState Start(int loggingState, const std::string& logFile, ConditionList& conditions) override;
  ExState Step(int& done, ConditionList& conditions) override;
  ExState Finish(ConditionList& conditions) override;
  void Abort() override;

private:
  int phase_ = 0;  // 0 coarse sweep, 1 probing, 2 fine sweeps
  double startDelay_ = 0;
};

// Finds a start point inside the eye, centres the threshold, the delay, then the threshold.
class BothCenterAlignment : public LumiAlignment {
public:
  using LumiAlignment::LumiAlignment;
  ExState Start(int loggingState, const std::string& logFile, ConditionList& conditions) override;
  ExState Step(int& done, ConditionList& conditions) override;
  ExState Finish(ConditionList& conditions) override;
  void Abort() override;

private:
  ExState AutoStep(int& done, ConditionList& conditions);
  ExState SearchStartPoint(int& done, ConditionList& conditions);

  double savedStartDelay_ = 0;
  double savedStartThreshold_ = 0;
  int phase_ = 0;  // 0, 1 start point, 2 bisection, 3 sweep, 4 probing, 5 fine, 6 bisection
};
