// scannerconversions.cpp - ScannerBase: range-checked number conversions and hexadecimal text to bytes
#include <climits>
#include <cmath>
#include <string>

#include "basetypes/conditionlistloader.h"
#include "parser/scannerbase.h"
#include "scannerchars.h"

namespace {

template <class Limit>
void ReportRangeOverflow(ConditionListLoader& loader, double number, Limit lower, Limit upper) {
  loader.ConditionToken("PARSER_RANGE_OVERFLOW");
  loader.ConditionArgument(number);
  loader.ConditionArgument(lower);
  loader.ConditionArgument(upper);
  loader.ConditionDone();
}

// A rounded number as a long; beyond what a long holds, the nearest end (NaN gives 0).
long ClampToLong(double rounded) {
  if (!(rounded == rounded)) return 0;
  if (rounded <= static_cast<double>(LONG_MIN)) return LONG_MIN;
  if (rounded >= static_cast<double>(LONG_MAX)) return LONG_MAX;
  return static_cast<long>(rounded);
}

unsigned long ClampToUnsignedLong(double rounded) {
  if (!(rounded > 0.0)) return 0;  // NaN too
  if (rounded >= static_cast<double>(ULONG_MAX)) return ULONG_MAX;
  return static_cast<unsigned long>(rounded);
}

}  // namespace

long ScannerBase::getDoubleAsInt32(ExState& state) {
  const double x = number_;
  state = 0;
  if (!(x >= -2147483648.0 && x <= 2147483647.0)) {
    ReportRangeOverflow(*loader_, x, -2147483648L, 2147483647L);
    state = 2;
  }
  return ClampToLong(std::trunc(x > 0.0 ? x + 0.5 : x - 0.5));
}

unsigned long ScannerBase::getDoubleAsUint32(ExState& state) {
  const double x = number_;
  state = 0;
  if (!(x >= 0.0 && x <= 4294967295.0)) {
    ReportRangeOverflow(*loader_, x, 0UL, 4294967295UL);
    state = 2;
  }
  return ClampToUnsignedLong(std::trunc(x + 0.5));
}

float ScannerBase::getDoubleAsFloat(ExState& state) {
  const double x = number_;
  const double limit = 3.40282347E+38;
  state = 0;
  if (x < -limit || x > limit) {  // a NaN passes
    ReportRangeOverflow(*loader_, x, -limit, limit);
    state = 2;
  }
  return static_cast<float>(x);
}

ExState ScannerBase::convertHexBin() {
  const unsigned long length = data_.length();
  bool valid = length % 2 == 0;
  std::string bytes;
  if (valid) bytes.resize(length / 2);
  for (unsigned long i = 0; valid && i < length; i += 2) {
    const int high = scannerchars::HexValue(static_cast<unsigned char>(data_[i]));
    const int low = scannerchars::HexValue(static_cast<unsigned char>(data_[i + 1]));
    valid = high >= 0 && low >= 0;
    bytes[i / 2] = static_cast<char>(high * 16 + low);
  }
  if (!valid) {
    loader_->ConditionToken("PARSER_HEX_STRING_NOT_VALID");
    loader_->ConditionDone();
    return 2;
  }
  data_.setbin(bytes.data(), bytes.size());
  return 0;
}
