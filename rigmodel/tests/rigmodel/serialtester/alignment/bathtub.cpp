// bathtub.cpp - the simulated bathtub analyzer of the alignment tests
#include "bathtub.h"

#include <algorithm>
#include <cmath>

#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "basetypes/dataitem.h"
#include "basetypes/dataparcel.h"
#include "hwengine/exportednames.h"
#include "serialtester/firmware/itemnumber.h"

namespace {

// Each counter read stands for this much time of the detector.
constexpr unsigned long kReadMilliseconds = 20;

// Gives the BER along one axis. Half way to the border, as with distance 0.15 and half 0.3, the
// exponent is -12 + 12 * 0.25 = -9, so the result is 1e-9.
double Side(double distance, double half) {
  const double relative = std::fabs(distance) / half;
  if (relative >= 1) return 0.5;
  // Just inside the border the power alone passes 0.5, about 0.58 at 0.99 of the way, so the cap
  // keeps the curve from overshooting its own plateau.
  return std::min(0.5, std::pow(10.0, -12.0 + 12.0 * relative * relative));
}

ExState Refuse(const char* property, ConditionList& conditions) {
  return ReportCondition(conditions, "KESS_FUNCTION_NOT_AVAILABLE", property, 0, 0);
}

}  // namespace

double BathtubAnalyzer::Ber(double atThreshold, double atDelay) const {
  if (polarity != eyePolarity) return 0.5;
  // The worse axis decides alone; the two are not added, so the result never exceeds 0.5.
  return std::max(Side(atThreshold - thresholdCentre, eyeHalfHeight),
                  Side(atDelay - delayCentre, eyeHalfWidth));
}

void BathtubAnalyzer::Count() {
  clock += kReadMilliseconds;
  // The clock has already moved, so time passes even while the counters stall. stuckFrom itself is
  // outside the window and stuckUntil inside; equal values never stall.
  if (clock > stuckFrom && clock <= stuckUntil) return;
  const double ber = Ber(threshold, delay);
  bits_ += bitsPerRead;
  // Counters count whole errors: deep inside the eye a read sees none.
  exactErrors_ += bitsPerRead * ber;
  // The fraction is carried over to later reads: at 0.25 expected errors a read, the first three
  // reads add none and the fourth adds one.
  const double errors = std::floor(exactErrors_) - errors_;
  errors_ += errors;
  const double ones = pattern == Pattern::kOnlyZeroes ? 0
                      : pattern == Pattern::kOnlyOnes ? bitsPerRead
                                                      : bitsPerRead / 2;
  ones_ += ones;
  zeros_ += bitsPerRead - ones;
  if (pattern == Pattern::kMixed) {
    erroredOnes_ += std::round(errors * ones / bitsPerRead);
    // The zeros take the remainder, so both parts add up to errors: 7 errors on half ones split
    // into 4 and 3.
    erroredZeros_ += errors - std::round(errors * ones / bitsPerRead);
  }
}

ExState BathtubAnalyzer::Read(const char* property, DataParcel& value,
                              ConditionList& conditions) {
  const std::string name = property;
  // Refusing before any branch runs means that a failing read moves neither the clock nor the
  // counters.
  if (name == failing) return Refuse(property, conditions);
  // The order of the appends is the layout: the automatic threshold is item 4 and the polarity
  // item 10, with zeros filling 5 to 9.
  if (name == prNameS234x_LUMI_THR_VALUE_SET) {
    for (double item : {upperLimit, lowerLimit, scanBase, startThreshold})
      value.append(DataItem(static_cast<float>(item)));
    value.append(DataItem(autoThreshold));
    for (int i = 5; i < 10; ++i) value.append(DataItem(0ul));
    value.append(DataItem(polarity));
  } else if (name == prNameS234x_LUMI_DEL_VALUE_SET) {
    for (double item : {0.0, delay, rangeStart, rangeEnd}) value.append(DataItem(item));
  } else if (name == prNameR2322_EXT_ERR_RATE) {
    // The answer carries running totals, not the amount of this read.
    Count();
    for (double item : {0.0, bits_, errors_}) value.append(DataItem(item));
  } else if (name == prNameS2349_LUMI_SYNC_STATE) {
    value.append(DataItem(syncState));
  } else if (numbers.count(name) != 0) {
    value.append(DataItem(numbers.at(name)));
  } else {
    return Refuse(property, conditions);
  }
  return 0;
}

ExState BathtubAnalyzer::Write(const char* property, const DataItem& value, ConditionList&) {
  const std::string name = property;
  const double number = LumiItemNumber(value);
  writes.emplace_back(name, number);
  if (name == prNameR2322_KESS_THRESHOLD) threshold = number;
  if (name == prNameLUMI_REC_DEL_SWEEP) delay = number;
  if (name == prName_Polarity) polarity = static_cast<unsigned long>(number);
  if (name == prNameLUMI_VOLT_ZOTHRESHOLD_AUTO) autoThreshold = static_cast<unsigned long>(number);
  if (name == prNameS2349_LUMI_SYNC_STATE) syncState = static_cast<unsigned long>(number);
  // Only names a test has put into numbers are updated; a write to another name is logged but does
  // not make it readable.
  if (numbers.count(name) != 0) numbers[name] = number;
  return 0;
}

ExState BathtubAnalyzer::ReadStatusRecord(DataParcel& record, ConditionList& conditions) {
  if (failing == prNameS234x_LUMI_QUERY) return Refuse(prNameS234x_LUMI_QUERY, conditions);
  Count();
  // The padding places the four counts at items 20 to 23 of a record of 31.
  for (int i = 0; i < 20; ++i) record.append(DataItem(0ul));
  for (double item : {ones_, zeros_, erroredOnes_, erroredZeros_}) record.append(DataItem(item));
  for (int i = 24; i < 31; ++i) record.append(DataItem(0ul));
  return 0;
}

std::vector<double> BathtubAnalyzer::Written(const std::string& property) const {
  std::vector<double> values;
  for (const auto& write : writes)
    if (write.first == property) values.push_back(write.second);
  return values;
}
