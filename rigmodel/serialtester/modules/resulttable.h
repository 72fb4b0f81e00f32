// resulttable.h - the serial tester's table of accumulated and momentary measurement results
#pragma once

#include <cstddef>
#include <cstdint>

#include "basetypes/mutex.h"

class Dstring;

// Three rows of 35 results: row 0 the running accumulation, row 1 the previous one (PFETch),
// row 2 the momentary values of the last fetch cycle. FETCh and PFETch queries, the result
// stream and the accumulation log read it; the measurement and the generator's poll write it.
//   LumiResultTable table;
//   table.SetValue(LumiResultTable::kMomentary, 30, frequency, true);
//   float answer = table.GetFetchValue(140);  // FETCh:ECOunt:FULL:TOTal?
class LumiResultTable {
public:
  static constexpr int kCurrent = 0, kPrevious = 1, kMomentary = 2;
  static constexpr int kRows = 3, kEntries = 35;
  static constexpr std::uint32_t kResetMarker = 987654321;
  // The SCPI not-a-number, recognised by its exact bit pattern.
  static constexpr double kNotAvailable = 9.91e37;
  static constexpr std::size_t kRecordSize = 4 + kRows * kEntries * sizeof(double);

  LumiResultTable();
  LumiResultTable(const LumiResultTable&) = delete;
  LumiResultTable& operator=(const LumiResultTable&) = delete;

  // Zero everywhere, the reset marker, the burst entries 4 to 7 not available.
  void Reset();
  // The current row becomes the previous one; a cleared row becomes current.
  void BeginPeriod();
  // Indexes above 34 are ignored; lock takes the table's mutex around the write.
  void SetValue(int row, int index, double value, bool lock);
  // Without the mutex; the not-available value for an index above 34.
  double GetValue(int row, int index) const;
  void Lock() { mutex_.Get(); }
  void Unlock() { mutex_.Release(); }
  // Rows 0 and 1 of source into this table (only this table's mutex is taken).
  void Publish(const LumiResultTable& source);
  // The fetch cycle number in rows 0 and 2.
  void SetRoundCounter(unsigned long count);
  // The 844-byte record: the marker, then rows 0, 1 and 2 in machine byte order; buffer holds
  // at least kRecordSize bytes.
  void CopyOut(unsigned char* buffer, std::size_t& size);
  // The rows as "%e" numbers separated by ",", rows separated by ";".
  void FormatText(Dstring& text);
  // The entry that a FETCh (135-167) or PFETch (169-201) sub code names; 0 for other subs.
  float GetFetchValue(int subCode);

  static bool IsNotAvailable(double value);

private:
  static void ClearRow(double* row);

  std::uint32_t marker_ = kResetMarker;
  double storage_[kRows][kEntries] = {};
  double* rows_[kRows] = {storage_[0], storage_[1], storage_[2]};
  Mutex mutex_;
};
