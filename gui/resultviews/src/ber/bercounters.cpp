// bercounters.cpp - the counters of one terminal and of one port
#include "resultviews/bercounters.h"

#include "basetypes/dataparcel.h"
#include "oikit/ndevent.h"

// Keeps the bit and error counts of terminals and derives intervals, ratios and elapsed times from
// them. A port's ApplyCounts takes a flat list of readings and hands each pair to its terminal. A
// reset clears a terminal and stamps its start time, from which later updates measure in the
// seconds returned here.
long BerNow() { return static_cast<long>(NDEvent::Now() / 1000); }

void CErrTerminal::SetBitsErrors(double bits, double errors) {
  totalBits = bits;
  totalErrors = errors;
  totalRatio = bits < 0.5 ? kNoRatio : errors / bits;
  // If the totals go from 1000 bits and 2 errors to 1500 and 7, the interval is 500 bits and 5
  // errors, a ratio of 0.01.
  intervalBits = bits - previousBits;
  intervalErrors = errors - previousErrors;
  // A total that fell has restarted from zero, so both new totals count as the interval.
  if (intervalBits < 0.0 || intervalErrors < 0.0) {
    intervalBits = bits;
    intervalErrors = errors;
  }
  intervalRatio = intervalBits < 0.5 ? kNoRatio : intervalErrors / intervalBits;
  previousBits = bits;
  previousErrors = errors;
}

void CErrTerminal::UpdateTermTime(long now) {
  const long elapsed = now - startTime;
  elapsedTime = static_cast<std::int32_t>(elapsed == -1 ? 0 : elapsed);
}

void CErrTerminal::Reset(long now) {
  *this = CErrTerminal();
  startTime = static_cast<std::int32_t>(now);
}

double CErrTerminal::Value(int column) const {
  switch (column) {
    case 0: return intervalBits;
    case 1: return intervalErrors;
    case 2: return intervalRatio;
    case 3: return totalBits;
    case 4: return totalErrors;
    default: return totalRatio;
  }
}

void CPort::CreateTerminals(long count) {
  mTerminals.assign(count > 0 ? static_cast<std::size_t>(count) : 0u, CErrTerminal());
  ResetAllTerminals(GetNumTerminals());
}

void CPort::ResetAllTerminals(unsigned long count) {
  // One clock reading serves the whole port, so its terminals start with equal times.
  const long now = BerNow();
  for (unsigned long t = 0; t < count && t < GetNumTerminals(); ++t) mTerminals[t].Reset(now);
}

void CPort::ResetTerminal(long terminal) {
  if (terminal >= 0 && static_cast<unsigned long>(terminal) < GetNumTerminals()) mTerminals[terminal].Reset(BerNow());
}

long CPort::GetTermTime(long terminal) const {
  if (terminal < 0 || static_cast<unsigned long>(terminal) >= GetNumTerminals()) return 0;
  return mTerminals[terminal].elapsedTime;
}

void CPort::ApplyCounts(const DataParcel& items, long now) {
  // Items come as bits, errors per terminal; five items fill terminals 0 and 1, and the unpaired
  // fifth is ignored.
  for (unsigned long j = 0; j + 1 < items.length() && j / 2 < GetNumTerminals(); j += 2) {
    double bits = 0.0, errors = 0.0;
    items[j].GetValue(bits);
    items[j + 1].GetValue(errors);
    mTerminals[j / 2].SetBitsErrors(bits, errors);
    mTerminals[j / 2].UpdateTermTime(now);
  }
}
