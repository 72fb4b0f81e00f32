// qzEYEDataPoint.h - one measured sample of the eye diagram: delay, threshold, compared bits and
// the errors counted there, with the arithmetic the contour interpolation uses
#pragma once

#include <cstdint>

#include "com/comtypes.h"
#include "irisgauge/qzEYEEnums.h"

struct IStream;
struct _ViEyeDiagramData;

class CqzEYEDataPoint {
 public:
  // The bytes of one point in a terminal's record: a flag byte, then the 56-byte platform record.
  static constexpr std::uint32_t kRecordSize = 57;

  CqzEYEDataPoint() = default;
  // Every value as the platform stored it; the category stays all errors.
  explicit CqzEYEDataPoint(const _ViEyeDiagramData& record);
  // Errors all are the sum of the two kinds, whatever errorsAll says.
  CqzEYEDataPoint(double delay, double threshold, double comparedBits, double errorsAll, double errors0s,
                  double errors1s, bool extrapolated);

  double GetDelay() const { return delay_; }
  double GetThreshold() const { return threshold_; }
  double GetComparedBits() const { return comparedBits_; }
  double GetErrors(std::int32_t category) const { return errors_[Category(category)]; }
  bool IsExtrapolated() const { return extrapolated_; }
  std::int32_t GetDataCategory() const { return category_; }
  void SetDataCategory(std::int32_t category) { category_ = Category(category); }

  // Errors of the category per compared bit: NaN without bits or errors, infinite with errors
  // but no bits.
  double GetBER(std::int32_t category) const { return errors_[Category(category)] / comparedBits_; }
  double GetBER() const { return GetBER(category_); }
  // 0 delay, 1 threshold, 2 the point's own BER, anything else 0.
  double GetValue(int coordinate) const;
  double operator[](int coordinate) const { return GetValue(coordinate); }

  // Scaling multiplies position and errors (so every BER), not the bits.
  CqzEYEDataPoint operator*(double factor) const;
  // Positions add; bits multiply and errors cross-multiply so that every BER is the sum of both.
  CqzEYEDataPoint operator+(const CqzEYEDataPoint& other) const;
  // By delay, then threshold, then BER in both categories.
  bool operator<(const CqzEYEDataPoint& other) const;
  bool operator==(const CqzEYEDataPoint& other) const;

  HRESULT PersistSave(IStream* stream) const;
  HRESULT PersistLoad(IStream* stream);
  // The point's record in kRecordSize bytes, for a terminal that moves many records at once.
  void SaveRecord(std::uint8_t* record) const;
  void LoadRecord(const std::uint8_t* record);

 private:
  static std::int32_t Category(std::int32_t category) { return category >= 0 && category <= 2 ? category : 0; }

  double delay_ = 0;
  double threshold_ = 0;
  bool extrapolated_ = false;
  std::int32_t category_ = AllErrors;
  double comparedBits_ = 1.0;
  double errors_[3] = {0, 0, 0};
};
