// bercounters.h - the error counters of the analyzer's terminals as the bit-error-count server
// keeps them: per terminal the counts of the last interval and of the whole run, their ratios
// and the time since the counters were reset in the GUI
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class DataParcel;

// 999.0 stands for "no ratio": fewer than one compared bit.
constexpr double kNoRatio = 999.0;

struct CErrTerminal {
  double intervalBits = 0.0;
  double intervalErrors = 0.0;
  double intervalRatio = kNoRatio;
  double totalBits = 0.0;
  double totalErrors = 0.0;
  double totalRatio = kNoRatio;
  double previousBits = 0.0;
  double previousErrors = 0.0;
  std::int32_t elapsedTime = 0;
  std::int32_t startTime = 0;

  // Takes a reading of the instrument's totals; a total below the previous one (the counters
  // were restarted) makes the interval the whole reading.
  void SetBitsErrors(double bits, double errors);
  void UpdateTermTime(long now);
  // Everything zero but the ratios, started at now.
  void Reset(long now);
  // The value of a grid column: 0 interval bits, 1 interval errors, 2 interval ratio, 3 total
  // bits, 4 total errors, 5 total ratio.
  double Value(int column) const;
};

// The counters of one data port.
class CPort {
public:
  // Takes a counter answer: pairs of compared and error bits in terminal order, each terminal
  // read at now. Pairs past the port's terminals and a single value at the end are left out.
  void ApplyCounts(const DataParcel& items, long now);
  void CreateTerminals(long count);
  void ResetAllTerminals(unsigned long count);
  void ResetTerminal(long terminal);
  long GetTermTime(long terminal) const;
  unsigned long GetNumTerminals() const { return static_cast<unsigned long>(mTerminals.size()); }
  CErrTerminal& Terminal(unsigned long terminal) { return mTerminals[terminal]; }
  const CErrTerminal& Terminal(unsigned long terminal) const { return mTerminals[terminal]; }

private:
  std::vector<CErrTerminal> mTerminals;
};

// The table handed to the clients: entry port - 1. Shared, so that a client that still holds
// the table of before a port change never reads freed counters.
using BerTable = std::vector<CPort>;
using BerTablePtr = std::shared_ptr<const BerTable>;

// The server's clock in seconds: the display layer's clock, so a fake clock drives it.
long BerNow();
