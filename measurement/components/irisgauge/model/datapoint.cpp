// datapoint.cpp - eye data point values, arithmetic and record
#include "irisgauge/qzEYEDataPoint.h"

#include <cstring>

#include "irisgauge/qzEYEPlugNPlay.h"
#include "qzframework/persist/qzStreamFields.h"

CqzEYEDataPoint::CqzEYEDataPoint(const _ViEyeDiagramData& record)
    : delay_(record.values[0]),
      threshold_(record.values[1]),
      extrapolated_(record.extrapolated),
      comparedBits_(record.values[2]),
      errors_{record.values[3], record.values[4], record.values[5]} {}

CqzEYEDataPoint::CqzEYEDataPoint(double delay, double threshold, double comparedBits, double, double errors0s,
                                 double errors1s, bool extrapolated)
    : delay_(delay),
      threshold_(threshold),
      extrapolated_(extrapolated),
      comparedBits_(comparedBits),
      errors_{errors0s + errors1s, errors0s, errors1s} {}

double CqzEYEDataPoint::GetValue(int coordinate) const {
  switch (coordinate) {
    case 0: return delay_;
    case 1: return threshold_;
    case 2: return GetBER();
    default: return 0.0;
  }
}

CqzEYEDataPoint CqzEYEDataPoint::operator*(double factor) const {
  CqzEYEDataPoint scaled = *this;
  scaled.delay_ *= factor;
  scaled.threshold_ *= factor;
  for (double& errors : scaled.errors_) errors *= factor;
  return scaled;
}

CqzEYEDataPoint CqzEYEDataPoint::operator+(const CqzEYEDataPoint& other) const {
  CqzEYEDataPoint sum = *this;
  sum.delay_ += other.delay_;
  sum.threshold_ += other.threshold_;
  sum.comparedBits_ = comparedBits_ * other.comparedBits_;
  for (int k = 0; k < 3; ++k) sum.errors_[k] = errors_[k] * other.comparedBits_ + other.errors_[k] * comparedBits_;
  sum.extrapolated_ = extrapolated_ || other.extrapolated_;
  return sum;
}

bool CqzEYEDataPoint::operator<(const CqzEYEDataPoint& other) const {
  if (delay_ != other.delay_) return delay_ < other.delay_;
  if (threshold_ != other.threshold_) return threshold_ < other.threshold_;
  return other.GetBER(category_) > GetBER(category_) && other.GetBER() > GetBER(other.category_);
}

bool CqzEYEDataPoint::operator==(const CqzEYEDataPoint& other) const {
  return delay_ == other.delay_ && threshold_ == other.threshold_ &&
         GetBER(category_) == other.GetBER(category_) && GetBER(other.category_) == other.GetBER(other.category_);
}

void CqzEYEDataPoint::SaveRecord(std::uint8_t* record) const {
  record[0] = static_cast<std::uint8_t>((extrapolated_ ? 1 : 0) | (category_ << 1));
  const double values[6] = {delay_, threshold_, comparedBits_, errors_[0], errors_[1], errors_[2]};
  std::memcpy(record + 1, values, sizeof values);
  record[1 + 48] = extrapolated_ ? 1 : 0;
  std::memset(record + 1 + 48 + 1, 0, kRecordSize - (1 + 48 + 1));
}

void CqzEYEDataPoint::LoadRecord(const std::uint8_t* record) {
  double values[6];
  std::memcpy(values, record + 1, sizeof values);
  delay_ = values[0];
  threshold_ = values[1];
  comparedBits_ = values[2];
  errors_[0] = values[3];
  errors_[1] = values[4];
  errors_[2] = values[5];
  extrapolated_ = (record[0] & 1) != 0;
  category_ = Category(record[0] >> 1);
}

HRESULT CqzEYEDataPoint::PersistSave(IStream* stream) const {
  std::uint8_t record[kRecordSize];
  SaveRecord(record);
  return NqzPersist::WriteBytes(stream, record, kRecordSize);
}

HRESULT CqzEYEDataPoint::PersistLoad(IStream* stream) {
  std::uint8_t record[kRecordSize];
  const HRESULT result = NqzPersist::ReadBytes(stream, record, kRecordSize);
  if (FAILED(result)) return result;
  LoadRecord(record);
  return S_OK;
}
