// valueformatrecord.cpp - the persisted record of a value with its reference and unit
#include <cstdint>
#include <cstring>

#include "qzframework/qzValueFormat.h"

// Copies a value to and from a flat record of 32 bytes: reference, value and interval multiple as
// doubles at 0, 8 and 16, then the multiple's flag and the unit type as 32-bit integers at 24 and
// 28. Both directions must keep the same offsets.
void CqzValueFormat::WriteRecord(unsigned char* record) const {
  const std::int32_t relativeValid = relativeValid_ ? 1 : 0;
  std::memcpy(record, &reference_, 8);
  std::memcpy(record + 8, &value_, 8);
  std::memcpy(record + 16, &relativeValue_, 8);
  std::memcpy(record + 24, &relativeValid, 4);
  std::memcpy(record + 28, &unitType_, 4);
}

CqzValueFormat CqzValueFormat::FromRecord(const unsigned char* record) {
  CqzValueFormat value;
  std::int32_t relativeValid = 0;
  std::memcpy(&value.reference_, record, 8);
  std::memcpy(&value.value_, record + 8, 8);
  std::memcpy(&value.relativeValue_, record + 16, 8);
  std::memcpy(&relativeValid, record + 24, 4);
  std::memcpy(&value.unitType_, record + 28, 4);
  value.relativeValid_ = relativeValid != 0;
  return value;
}
