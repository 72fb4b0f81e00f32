// dutlegacyrecords.cpp - reading the display settings and pass/fail records of older stored states
#include "skewgauge/qzDUTPassFailTav4.h"

#include "qzframework/qzConversionContext.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>

namespace {

// Offsets of the switches and of the 32-byte limit records in the 384-byte record.
constexpr unsigned kUseOffsets[] = {8, 9, 80, 120, 160, 232, 233, 272, 312};
// Every entry is found by its enumerator value, so moving one would hand its bytes to another
// switch or limit. The last limit starts at 352 and its 32 bytes end exactly at 384, the size of
// the record.
constexpr unsigned kLimitOffsets[] = {16, 48, 88, 128, 168, 200, 240, 280, 320, 352};

template <class T>
T ReadField(const unsigned char* at) {
  // Copying the bytes avoids a cast pointer: a byte array promises no alignment for a double or an
  // int32. T has to be trivially copyable.
  T value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

}  // namespace

CqzDUTDataFormatter::ConversionContext CqzDUTDataFormatter::ConversionContext::FromLegacyRecord(
    const unsigned char (&record)[kLegacyRecordSize]) {
  CqzConversionContext plain;
  plain.precision = ReadField<std::int32_t>(record);
  plain.relativeDelay = record[4];
  plain.absolute = record[5];
  plain.unitInterval = ReadField<double>(record + 8);
  plain.unitType = ReadField<std::int32_t>(record + 16);
  return ConversionContext(plain);
}

// Reads as far as byte 31; a bare pointer carries no size, so the caller has to provide the 32
// bytes. Any unit number other than 0 becomes 1.
CqzDUTDataFormatter CqzDUTDataFormatter::FromLegacyRecord(const unsigned char* record) {
  CqzDUTDataFormatter value(ReadField<double>(record + 8), ReadField<double>(record),
                            ReadField<std::int32_t>(record + 28) == 0 ? 0 : 1);
  value.valueUI_ = ReadField<double>(record + 16);
  value.hasValueUI_ = record[24] != 0;
  return value;
}

CqzDUTDataPassFailAnalysisTav4::CqzDUTDataPassFailAnalysisTav4(const unsigned char (&record)[kRecordSize]) {
  // Ties both tables to the enumerators: the old record ends just before the random jitter switch
  // and limit.
  static_assert(std::size(kUseOffsets) == PFE_RandomJitterRMS && std::size(kLimitOffsets) == PFV_RandomJitterRMSMax);
  for (std::size_t i = 0; i < use_.size(); ++i) use_[i] = record[kUseOffsets[i]] != 0;
  for (std::size_t i = 0; i < limits_.size(); ++i)
    limits_[i] = CqzDUTDataFormatter::FromLegacyRecord(record + kLimitOffsets[i]);
}
