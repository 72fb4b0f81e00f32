// qzBERPassFail.h - the bit-error-ratio verdicts of a port, terminal or measurement, the BER
// threshold value, and the pass/fail setting that judges against it
#pragma once

#include <cstdint>
#include <string>

class IqzBERDataAnalysis;

// The analysis fields of the control's interface; the Actual ones describe the newest interval,
// the Accum ones what accumulated since the last reset.
enum AnalysisFieldEnums : std::int32_t {
  NbrResyncs = 0,
  ActualBERAll = 1,
  ActualBER0 = 2,
  ActualBER1 = 3,
  ActualComparedBitsAll = 4,
  ActualNbrErrorsAll = 5,
  ActualNbrErrors0 = 6,
  ActualNbrErrors1 = 7,
  AccumBERAll = 8,
  AccumBER0 = 9,
  AccumBER1 = 10,
  AccumComparedBitsAll = 11,
  AccumNbrErrorsAll = 12,
  AccumNbrErrors0 = 13,
  AccumNbrErrors1 = 14,
  AllAnalysis = 15,
};

enum MeasAnalysisFieldEnums : std::int32_t { MeasElaspedTime = 0, MeasResyncs = 1, MeasNbrIntervals = 2 };

// Sixteen verdicts: whether every terminal of a port in the calculation passes, then one per
// analysis field 0 to 14.
class CqzBERDataPassFailAnalysisResults {
 public:
  static constexpr int kFlags = 16;

  // Every verdict passes but the two BER(All) ones, which take pass.
  explicit CqzBERDataPassFailAnalysisResults(bool pass = true);
  virtual ~CqzBERDataPassFailAnalysisResults() = default;
  CqzBERDataPassFailAnalysisResults(const CqzBERDataPassFailAnalysisResults&) = default;
  CqzBERDataPassFailAnalysisResults& operator=(const CqzBERDataPassFailAnalysisResults&) = default;

  void Reset();
  void Combine(const CqzBERDataPassFailAnalysisResults& other);
  bool AllPassed() const;
  bool TerminalsPass() const { return flags_[0]; }
  void SetTerminalsPass(bool pass) { flags_[0] = pass; }
  // The verdict of a field 0 to 14, the overall one for 15.
  bool ForField(std::int32_t field) const;
  void SetField(AnalysisFieldEnums field, bool pass) { flags_[field + 1] = pass; }

  bool operator==(const CqzBERDataPassFailAnalysisResults& other) const;
  bool operator!=(const CqzBERDataPassFailAnalysisResults& other) const { return !(*this == other); }

 private:
  bool flags_[kFlags];
};

// A bit error ratio as a value: compared, converted and written with a number of significant
// digits ("%.*g").
class CqzBERValue {
 public:
  CqzBERValue(double value = 0) : value_(value) {}
  operator double() const { return value_; }
  // Neither less nor greater.
  bool operator==(const CqzBERValue& other) const { return !(value_ < other.value_) && !(value_ > other.value_); }
  std::string Format(int digits) const;

 private:
  double value_;
};

// The pass/fail setting: judging on or off, whether the threshold is used, and the threshold.
class CqzBERDataPassFailAnalysis {
 public:
  // The persisted block's size.
  static constexpr unsigned kBlockSize = 24;

  CqzBERDataPassFailAnalysis() = default;
  virtual ~CqzBERDataPassFailAnalysis() = default;
  CqzBERDataPassFailAnalysis(const CqzBERDataPassFailAnalysis&) = default;
  CqzBERDataPassFailAnalysis& operator=(const CqzBERDataPassFailAnalysis&) = default;

  // The all-pass record for an object that is out of the calculation or not calculable; else
  // the actual and accumulated BER(All) judged against the threshold when judging is on.
  virtual CqzBERDataPassFailAnalysisResults Evaluate(const IqzBERDataAnalysis& object) const;
  virtual bool operator==(const CqzBERDataPassFailAnalysis& other) const;
  bool operator!=(const CqzBERDataPassFailAnalysis& other) const { return !(*this == other); }

  bool enabled = false;
  bool useThreshold = false;
  CqzBERValue threshold = 0.0;

  // Bytes 8 and 9 the flags, 16 to 23 the threshold; the rest carries nothing.
  void WriteBlock(unsigned char* block) const;
  void ReadBlock(const unsigned char* block);
};
