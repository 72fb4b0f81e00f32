// bathtub.h - test helper: an error detector whose BER is a bathtub over threshold and delay
#pragma once

#include <map>
#include <string>
#include <vector>

#include "serialtester/alignment/alignmentport.h"

// Serves the alignment's properties as the analyzer would: the extended error rate and the
// status record count bits and errors as the BER at the current threshold and delay says, a
// fake clock moves with every read and sleep, writes are recorded.
//   BathtubAnalyzer analyzer;
//   analyzer.thresholdCentre = 0.1;
//   ACenterAlignment alignment(&analyzer, 1e-6f, 3);
class BathtubAnalyzer : public LumiAlignmentPort {
public:
  enum class Pattern { kMixed, kOnlyZeroes, kOnlyOnes };

  ExState Read(const char* property, DataParcel& value, ConditionList& conditions) override;
  ExState Write(const char* property, const DataItem& value, ConditionList& conditions) override;
  ExState ReadStatusRecord(DataParcel& record, ConditionList& conditions) override;
  unsigned long Tick() override { return clock; }
  void Sleep(unsigned long milliseconds) override { clock += milliseconds; }
  void Report(int happening) override { happenings.push_back(happening); }

  // The BER at a sampling point: 1e-12 in the eye's middle, rising as the square of the
  // distance to 0.5 at the eye's border and beyond.
  double Ber(double atThreshold, double atDelay) const;
  // The values written to property, in order.
  std::vector<double> Written(const std::string& property) const;

  // The eye and the analyzer's ranges.
  double thresholdCentre = 0, eyeHalfHeight = 0.3;
  double delayCentre = 0.5, eyeHalfWidth = 0.3;
  double upperLimit = 0.5, lowerLimit = -0.5, scanBase = 0, startThreshold = 0;
  double rangeStart = 0, rangeEnd = 1;
  unsigned long autoThreshold = 0, polarity = 0, syncState = 1;
  // The eye shows only with this polarity; any other gives a BER of 0.5.
  unsigned long eyePolarity = 0;
  Pattern pattern = Pattern::kMixed;
  // Counters stand still between these clock readings.
  unsigned long stuckFrom = 0, stuckUntil = 0;
  double bitsPerRead = 1e7;
  // Further properties the analyzer answers, by name; writes of them land here too.
  std::map<std::string, double> numbers;
  // Reads of this property fail with state 2.
  std::string failing;

  double threshold = 0, delay = 0.5;
  unsigned long clock = 1000;
  std::vector<int> happenings;
  std::vector<std::pair<std::string, double>> writes;

private:
  void Count();

  double bits_ = 0, errors_ = 0, exactErrors_ = 0;
  double ones_ = 0, zeros_ = 0, erroredOnes_ = 0, erroredZeros_ = 0;
};
