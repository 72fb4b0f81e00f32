// eyeportpersist.cpp - an eye port's record: the ids of its terminals and its common results
#include <cstring>
#include <string>

#include "irisgauge/qzEYEDataMgr.h"
#include "qzframework/persist/qzStreamFields.h"
#include "qzframework/qzTrace.h"

namespace {

// Writes and reads a port's record: its terminals first, then a fixed block with two flags and
// eight optional bounds. Saving and loading walk the bounds through ForEachBound, so both use the
// same offsets. Records below version 3 hold one flag in place of the block. A successful load
// ends in UpdateCalculations, which works the results out again from the loaded terminals.
constexpr std::uint32_t kBoundsOffset = 8;

// Takes 9 bytes of a 16-byte slot: the value, then the flag. The other 7 are not written, so the
// caller has to zero the block beforehand.
template <bool kKeepLarger>
void WriteBound(std::uint8_t* at, const NqzTools::OptionalBound<kKeepLarger>& bound) {
  std::memcpy(at, &bound.value, 8);
  at[8] = bound.set ? 1 : 0;
}

// The value is copied even when the flag is clear, and any nonzero flag byte counts as set.
template <bool kKeepLarger>
void ReadBound(const std::uint8_t* at, NqzTools::OptionalBound<kKeepLarger>& bound) {
  std::memcpy(&bound.value, at, 8);
  bound.set = at[8] != 0;
}

}  // namespace

// The common contour box, then the common openings, 16 bytes each after the two flags.
template <class Visit>
void CqzEYEDataPort::ForEachBound(Visit visit) {
  // The last slot starts at 8 + 112 = 120 and its flag is byte 128, so the block must reach past
  // that. Changing an offset or the order makes existing records unreadable.
  visit(kBoundsOffset, delayHigh_);
  visit(kBoundsOffset + 16, delayLow_);
  visit(kBoundsOffset + 32, thresholdHigh_);
  visit(kBoundsOffset + 48, thresholdLow_);
  visit(kBoundsOffset + 64, timeEnd_);
  visit(kBoundsOffset + 80, timeStart_);
  visit(kBoundsOffset + 96, thresholdEnd_);
  visit(kBoundsOffset + 112, thresholdStart_);
}

HRESULT CqzEYEDataPort::SaveFields(IStream* stream, BOOL, std::int32_t version) {
  const std::string scope = "PersistSave -- " + GetDisplayName();
  CqzTrace trace(&logger_, scope.c_str(), 8);
  const HRESULT result = SaveTerminals(stream);
  if (FAILED(result)) return result;
  if (version < 3) return NqzPersist::WriteBool(stream, false);
  std::uint8_t block[kResultBlockSize] = {};
  block[0] = allCalculable_ ? 1 : 0;
  block[1] = allValid_ ? 1 : 0;
  ForEachBound([&](std::uint32_t offset, const auto& bound) { WriteBound(block + offset, bound); });
  return NqzPersist::WriteBytes(stream, block, kResultBlockSize);
}

HRESULT CqzEYEDataPort::LoadFields(IStream* stream, std::int32_t version) {
  const std::string scope = "PersistLoad -- " + GetDisplayName();
  CqzTrace trace(&logger_, scope.c_str(), 8);
  // Terminals are attached through AddTerminal while they load, so they are in place for the
  // update at the end.
  HRESULT result = LoadTerminals(stream, [this](CqzEYEDataTerminal* terminal) { AddTerminal(terminal); });
  if (FAILED(result)) return result;
  if (version < 3) {
    // The single byte is read and dropped to leave the stream at the start of whatever follows.
    std::uint8_t skipped = 0;
    result = NqzPersist::Read(stream, skipped);
  } else {
    std::uint8_t block[kResultBlockSize] = {};
    result = NqzPersist::ReadBytes(stream, block, kResultBlockSize);
    if (SUCCEEDED(result)) {
      allCalculable_ = block[0] != 0;
      allValid_ = block[1] != 0;
      ForEachBound([&](std::uint32_t offset, auto& bound) { ReadBound(block + offset, bound); });
    }
  }
  // Replaces the flags and bounds just read with ones calculated from the terminals.
  if (SUCCEEDED(result)) UpdateCalculations();
  return result;
}
