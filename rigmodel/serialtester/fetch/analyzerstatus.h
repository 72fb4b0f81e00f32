// analyzerstatus.h - the analyzer's 31-item status record, read once per fetch cycle
#pragma once

class DataParcel;

// The answer of the analyzer status property (prNameS234x_LUMI_QUERY on "ED Data In") as
// numbers: loss indicators, states, frequency, interval and bit counters, burst sums and the
// temperature state. The counters are running totals of the hardware.
//   AnalyzerStatusRecord record;
//   record.Take(answer);
//   double bits = record.item[20] + record.item[21];
struct AnalyzerStatusRecord {
  static constexpr int kItems = 31;

  // Takes the items of a status answer; items the answer lacks read 0.
  void Take(const DataParcel& answer);

  double item[kItems] = {};
};
