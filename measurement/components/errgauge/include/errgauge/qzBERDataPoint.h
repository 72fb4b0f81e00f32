// qzBERDataPoint.h - one measured interval of one terminal (or the sum of several): resyncs,
// interval number, elapsed time, compared bits and the three error counts, and its bit error ratio
#pragma once

#include <cstdint>

#include "com/comtypes.h"

struct IStream;
struct _ViBerData;

// The error kinds: all errors, errors where 0s were expected, where 1s were expected.
enum AnalyzeEnums : std::int32_t { AnalyzeAll = 0, Analyze0s = 1, Analyze1s = 2 };

class CqzBERDataPoint {
 public:
  CqzBERDataPoint() = default;
  // All seven values as they are.
  explicit CqzBERDataPoint(const _ViBerData& record);
  // The errors in all are those on 0s and 1s together; the argument is not used.
  CqzBERDataPoint(std::int32_t resync, std::uint32_t interval, double elapsed, double compared, double errorsAll,
                  double errors0s, double errors1s);

  bool GetResync() const { return resync_ != 0; }
  // An accumulated point counts its resynchronisations.
  std::int32_t GetResyncCount() const { return resync_; }
  std::uint32_t GetIntervalNumber() const { return interval_; }
  double GetElapsedTime() const { return elapsed_; }
  double GetComparedBits() const { return compared_; }
  double GetNbrErrors(AnalyzeEnums kind) const { return errors_[kind]; }
  // 1.0 without compared bits, else the errors of the kind over the compared bits.
  double GetBER(AnalyzeEnums kind) const;
  std::int32_t GetDataCategory() const { return category_; }

  // Sums the counts and resyncs; the larger interval number and elapsed time; the category stays.
  void Accumulate(const CqzBERDataPoint& point);
  // Everything but the category becomes 0.
  void Clear();
  void SetDataCategory(std::int32_t category) { category_ = category; }

  // The category, then the 48-byte record.
  HRESULT PersistSave(IStream* stream) const;
  HRESULT PersistLoad(IStream* stream);

 private:
  std::int32_t category_ = 0;
  std::int32_t resync_ = 0;
  std::uint32_t interval_ = 0;
  double elapsed_ = 0;
  double compared_ = 0;
  double errors_[3] = {0, 0, 0};
};
