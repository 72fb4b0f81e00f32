// resulttable.cpp - the serial tester's table of accumulated and momentary measurement results
#include "serialtester/modules/resulttable.h"

#include <cstdio>
#include <cstring>
#include <utility>

#include "basetypes/dstring.h"
#include "basetypes/mutexhold.h"

namespace {

// The burst entries, which a row without a burst measurement does not have.
constexpr int kFirstBurstEntry = 4, kLastBurstEntry = 7;

constexpr int kFirstFetch = 135, kLastFetch = 167;
constexpr int kFirstPreviousFetch = 169, kLastPreviousFetch = 201;
// PFETch sub codes are the FETCh sub codes moved by this much.
constexpr int kPreviousOffset = 34;

// Per FETCh sub code from 135: the entry, and whether it is read from the momentary row.
struct FetchEntry {
  // An index of -1 marks a sub code that has no entry in the table and is answered with 0.
  int index;
  bool momentary;
};
constexpr FetchEntry kFetchEntries[] = {
    {7, false},  {4, false},  {-1, false}, {5, false},  {6, false},   // 135-139
    {20, false}, {20, true},  {18, false}, {21, false}, {9, false},   // 140-144
    {8, false},  {10, false}, {11, false}, {13, false}, {12, false},  // 145-149
    {14, false}, {15, false}, {24, false}, {25, false}, {26, false},  // 150-154
    {27, false}, {28, false}, {1, false},  {1, true},   {23, false},  // 155-159
    {22, false}, {29, false}, {16, false}, {17, false}, {19, false},  // 160-164
    {29, true},  {29, true},  {29, true},                             // 165-167
};

bool ValidIndex(int row, int index) {
  return row >= 0 && row < LumiResultTable::kRows && index >= 0 &&
         index < LumiResultTable::kEntries;
}

}  // namespace

LumiResultTable::LumiResultTable() { Reset(); }

// The burst entries are overwritten after the zeros, so the order of the loops matters. No mutex
// is taken here; the callers hold it.
void LumiResultTable::ClearRow(double* row) {
  for (int index = 0; index < kEntries; ++index) row[index] = 0.0;
  for (int index = kFirstBurstEntry; index <= kLastBurstEntry; ++index) row[index] = kNotAvailable;
}

// Clears the momentary row too, which BeginPeriod leaves alone.
void LumiResultTable::Reset() {
  MutexHold hold(mutex_);
  marker_ = kResetMarker;
  for (double* row : rows_) ClearRow(row);
}

void LumiResultTable::BeginPeriod() {
  MutexHold hold(mutex_);
  // Just the row pointers are exchanged, so the row cleared next is the old previous one.
  // Afterwards storage_[0] may hold the previous row, which is why access has to go through rows_.
  std::swap(rows_[kCurrent], rows_[kPrevious]);
  ClearRow(rows_[kCurrent]);
}

void LumiResultTable::SetValue(int row, int index, double value, bool lock) {
  if (!ValidIndex(row, index)) return;
  // With lock false the caller is expected to hold the mutex already, for instance through Lock().
  if (lock) mutex_.Get();
  rows_[row][index] = value;
  if (lock) mutex_.Release();
}

double LumiResultTable::GetValue(int row, int index) const {
  return ValidIndex(row, index) ? rows_[row][index] : kNotAvailable;
}

// Copies contents through both tables' row pointers, as either table may have swapped its rows.
// The momentary row and the marker keep their values. The caller has to keep source from changing
// meanwhile.
void LumiResultTable::Publish(const LumiResultTable& source) {
  MutexHold hold(mutex_);
  for (int row : {kCurrent, kPrevious})
    std::memcpy(rows_[row], source.rows_[row], sizeof(double) * kEntries);
}

void LumiResultTable::SetRoundCounter(unsigned long count) {
  MutexHold hold(mutex_);
  // The previous row is left out, so it keeps the count of its own period.
  rows_[kCurrent][0] = static_cast<double>(count);
  rows_[kMomentary][0] = static_cast<double>(count);
}

void LumiResultTable::CopyOut(unsigned char* buffer, std::size_t& size) {
  MutexHold hold(mutex_);
  // The record is packed: 4 bytes of marker and 3 * 35 * 8 bytes of rows make 844. The doubles
  // start at offset 4, so they are copied bytewise rather than stored through a double pointer.
  std::memcpy(buffer, &marker_, sizeof(marker_));
  std::size_t offset = sizeof(marker_);
  for (const double* row : rows_) {
    std::memcpy(buffer + offset, row, sizeof(double) * kEntries);
    offset += sizeof(double) * kEntries;
  }
  size = offset;
}

void LumiResultTable::FormatText(Dstring& text) {
  MutexHold hold(mutex_);
  text = Dstring();
  char number[32];
  for (int row = 0; row < kRows; ++row) {
    if (row > 0) text += ';';
    for (int index = 0; index < kEntries; ++index) {
      if (index > 0) text += ',';
      std::snprintf(number, sizeof(number), "%e", rows_[row][index]);
      text += number;
    }
  }
}

float LumiResultTable::GetFetchValue(int subCode) {
  int row = kCurrent;
  // Sub code 174 becomes 140 and reads entry 20 of the previous row. Code 168 lies between the two
  // ranges and gives 0.
  if (subCode >= kFirstPreviousFetch && subCode <= kLastPreviousFetch) {
    row = kPrevious;
    subCode -= kPreviousOffset;
  } else if (subCode < kFirstFetch || subCode > kLastFetch) {
    return 0.0f;
  }
  const FetchEntry& entry = kFetchEntries[subCode - kFirstFetch];
  if (entry.index < 0) return 0.0f;  // the burst duty cycle is answered by the fetch worker
  MutexHold hold(mutex_);
  // A momentary entry overrides the chosen row: 175 becomes 141 and still reads the momentary row.
  // The not-available value 9.91e37 fits into a float, so it stays finite.
  return static_cast<float>(rows_[entry.momentary ? kMomentary : row][entry.index]);
}

// Compares the bytes, so a value that arithmetic has altered even slightly is no longer
// recognised; the constant must be passed on untouched.
bool LumiResultTable::IsNotAvailable(double value) {
  const double reference = kNotAvailable;
  return std::memcmp(&value, &reference, sizeof(double)) == 0;
}
