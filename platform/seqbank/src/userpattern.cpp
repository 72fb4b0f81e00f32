// userpattern.cpp - pattern data, length, count and texts of a UserPattern
#include "seqbank/userpattern.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "patternbits.h"

// Holds up to two bit tracks of one common length and moves data in and out of them in units of 1,
// 4 or 8 bits. Callers address bits by position; Track turns a pattern number into its buffer, and
// the patternbits helpers do the coding and the bit access. Between calls each track in use has
// just enough bytes for length_ bits, the unused bits of its last byte are 0, and the second track
// is empty while count_ is 1. Errors leave as thrown _ErrorCode values.
UserPattern::UserPattern() = default;

std::vector<std::uint8_t>& UserPattern::Track(int pattern) {
  // The cast to const selects the other overload; without it this function would call itself
  // without end. Removing const from the result is valid because the object itself is not const
  // here.
  return const_cast<std::vector<std::uint8_t>&>(static_cast<const UserPattern&>(*this).Track(pattern));
}

const std::vector<std::uint8_t>& UserPattern::Track(int pattern) const {
  // The limit is count_, not the array size: pattern 1 is refused until the count is 2.
  if (pattern < 0 || pattern >= count_) throw PtrnInvalidArg;
  return tracks_[pattern];
}

// lastFile_ is not copied, so the object goes on naming the file it last opened or saved itself.
void UserPattern::copyAllData(const UserPattern& other) {
  if (&other == this) return;
  length_ = other.length_;
  count_ = other.count_;
  description_ = other.description_;
  tracks_[0] = other.tracks_[0];
  tracks_[1] = other.tracks_[1];
}

void UserPattern::setData(int pattern, std::uint32_t startBit, int format, std::uint32_t count, const char* data) {
  if (data == nullptr && count > 0) throw PtrnPointerError;
  const int unit = patternbits::UnitBits(format);
  std::vector<std::uint8_t>& track = Track(pattern);
  // A start equal to the length is accepted and writes nothing, since data never extends the
  // pattern.
  if (startBit > length_) throw PtrnInvalidArg;
  // Decode everything first: a bad character leaves the pattern as it was.
  std::vector<std::uint8_t> values(count);
  for (std::uint32_t i = 0; i < count; ++i) values[i] = patternbits::DecodeUnit(format, data[i]);
  std::uint64_t position = startBit;
  for (std::uint32_t i = 0; i < count && position < length_; ++i) {
    // A unit that crosses the end is cut after its leading bits: hex B (1011) written two bits
    // before the end stores 1 and 0.
    for (int b = unit - 1; b >= 0 && position < length_; --b, ++position)
      patternbits::Put(track, position, (values[i] >> b) & 1);
  }
}

// The buffer needs count + 1 bytes. With the 6 bits 101101, one hex unit from bit 4 takes 0 and 1,
// is filled up with two zeros and gives "4".
void UserPattern::getData(int pattern, std::uint32_t startBit, int format, std::uint32_t count, char* buffer) const {
  if (buffer == nullptr) throw PtrnPointerError;
  const int unit = patternbits::UnitBits(format);
  const std::vector<std::uint8_t>& track = Track(pattern);
  if (startBit > length_) throw PtrnInvalidArg;
  std::uint64_t position = startBit;
  for (std::uint32_t i = 0; i < count; ++i) {
    unsigned value = 0;
    for (int b = 0; b < unit; ++b, ++position)
      value = (value << 1) | (position < length_ ? patternbits::Get(track, position) : 0u);
    buffer[i] = patternbits::EncodeUnit(format, value);
  }
  buffer[count] = '\0';
}

void UserPattern::findData(int pattern, std::uint32_t startBit, int format, const char* text, std::int64_t& position) const {
  if (text == nullptr) throw PtrnPointerError;
  const int unit = patternbits::UnitBits(format);
  const std::vector<std::uint8_t>& track = Track(pattern);
  std::vector<std::uint8_t> needle;
  for (const char* c = text; *c != '\0'; ++c) {
    const unsigned value = patternbits::DecodeUnit(format, *c);
    for (int b = unit - 1; b >= 0; --b) needle.push_back((value >> b) & 1);
  }
  // An empty text has no position to report, so it is an error and not a match; position stays
  // unwritten then.
  if (needle.empty() || startBit > length_) throw PtrnInvalidArg;
  position = -1;
  for (std::uint64_t k = 0; k < length_; ++k) {
    // Each start is tried once. A startBit equal to the length wraps to 0, and with length 0 the
    // loop never runs, which leaves -1.
    const std::uint64_t begin = (startBit + k) % length_;
    std::uint64_t at = begin;
    bool match = true;
    for (std::uint8_t bit : needle) {
      if (patternbits::Get(track, at) != bit) { match = false; break; }
      // The comparison wraps as well, so a text may be longer than the pattern: "101" is found at
      // 0 in the pattern "10".
      at = at + 1 == length_ ? 0 : at + 1;
    }
    if (match) { position = static_cast<std::int64_t>(begin); return; }
  }
}

void UserPattern::getPatternLength(std::uint32_t& bits) const { bits = length_; }

void UserPattern::putPatternLength(std::uint32_t bits) {
  if (bits > kMaxLength) throw PtrnInvalidArg;
  try {
    // Resize needs the old length to clear the bits it drops: going from 12 to 9 keeps two bytes
    // and zeroes bits 9 to 11. Hence length_ changes only afterwards.
    for (int t = 0; t < count_; ++t) patternbits::Resize(tracks_[t], length_, bits);
  } catch (const std::bad_alloc&) {
    throw PtrnOutOfMemory;
  }
  length_ = bits;
}

void UserPattern::getTotalPatternCount(int& count) const { count = count_; }

void UserPattern::putTotalPatternCount(int count) {
  if (count != 1 && count != 2) throw PtrnInvalidArg;
  try {
    // Only the step from 1 to 2 makes a zeroed track; setting 2 again keeps the second pattern's
    // bits.
    if (count == 2 && count_ == 1) tracks_[1].assign(tracks_[0].size(), 0);
  } catch (const std::bad_alloc&) {
    throw PtrnOutOfMemory;
  }
  // The swap releases the memory, which clear() would not have to do. The second pattern's bits
  // are lost, even if the count returns to 2.
  if (count == 1) std::vector<std::uint8_t>().swap(tracks_[1]);
  count_ = count;
}

namespace {

void CopyText(const std::string& text, char* buffer) {
  if (buffer == nullptr) throw PtrnPointerError;
  // Leaves room for the closing zero: at most 4094 bytes of text are copied.
  const std::size_t n = std::min(text.size(), UserPattern::kTextBufferSize - 1);
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
}

}  // namespace

void UserPattern::getDescription(char* buffer) const { CopyText(description_, buffer); }

void UserPattern::putDescription(const char* text) {
  if (text == nullptr) throw PtrnPointerError;
  // strnlen stops after 4094 bytes, so what is stored always fits the buffer of getDescription
  // whole.
  description_.assign(text, ::strnlen(text, kTextBufferSize - 1));
}

void UserPattern::getLastPatternFilename(char* buffer) const { CopyText(lastFile_, buffer); }
