// analyzercdr.cpp - the CDR range list read from the S2349A front end
#include "hwengine/drivers/analyzercdr.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>

#include "basetypes/dataitem.h"
#include "drivers/shared/moduleaccess.h"
#include "drivers/shared/moduleregisters.h"
#include "hwengine/moduleio/byteorder.h"
#include "hwengine/moduleio/moduleio.h"

namespace {

// The block of the range list and the value code of the highest usable frequency.
constexpr unsigned long kCdrListBlock = 0x40010E25;
constexpr unsigned long kHighestFrequencyCode = 12;
// Without an answer the front end runs up to 1 / 74.07 ps.
const float kDefaultHighest = static_cast<float>(1 / 7.407407407407407e-11);
// The block: the number of values (two per range) at byte 22, the ranges from byte 24.
constexpr std::size_t kCountOffset = 22;
constexpr std::size_t kRangesOffset = 24;
constexpr std::size_t kRangeBytes = 8;

constexpr CdrRange kDefaultRanges[] = {{2.115e9, 3.21e9}, {4.23e9, 6.42e9}, {9.9e9, 1.09e10}};

// The ranges of the block, cut to the highest frequency; false when the block holds no
// valid list.
bool ParseRanges(const std::vector<unsigned char>& block, double highest,
                 std::vector<CdrRange>& ranges) {
  if (block.size() <= kRangesOffset) return false;
  const auto count = static_cast<std::int16_t>((block[kCountOffset] << 8) | block[kCountOffset + 1]);
  if (count < 0 || count % 2 != 0) return false;
  const std::size_t pairs = static_cast<std::size_t>(count) / 2;
  if (kRangesOffset + pairs * kRangeBytes > block.size()) return false;
  std::vector<CdrRange> read;
  for (std::size_t k = 0; k < pairs; ++k) {
    const std::size_t at = kRangesOffset + k * kRangeBytes;
    const CdrRange range{BigEndianFloatAt(block, at), BigEndianFloatAt(block, at + 4)};
    if (!(range.low < range.high)) return false;
    read.push_back(range);
  }
  ranges.clear();
  for (CdrRange range : read) {
    if (range.low > highest) break;
    range.high = std::min(range.high, highest);
    ranges.push_back(range);
  }
  return true;
}

}  // namespace

ExState RdPropAnalyzerCDR::Link(ConditionList& conditions) {
  ranges_.assign(std::begin(kDefaultRanges), std::end(kDefaultRanges));
  ModuleAccess module;
  const ExState found = module.Find(*this, conditions);
  if (found >= 2 || module.IsOffline()) return found;
  ExState worst = std::max(found, module.SelectPin(conditions));
  if (worst >= 2) return worst;
  std::vector<unsigned char> block;
  worst = std::max(worst, module.ReadReply(modulereg::kReadBlock, kCdrListBlock, block,
                                           modulereg::kTimeOut, conditions));
  if (worst >= 2) return worst;
  DataItem highest(0.0f);
  worst = std::max(worst, module.io->RdSimpleDataWithWait(*module.instrument,
                                                          modulereg::kReadValue,
                                                          kHighestFrequencyCode, highest, 0,
                                                          conditions, modulereg::kTimeOut));
  if (worst >= 2) return worst;
  const float top = highest.f() == 0.0f ? kDefaultHighest : highest.f();
  std::vector<CdrRange> ranges;
  if (ParseRanges(block, top, ranges)) ranges_ = std::move(ranges);
  return worst;
}
