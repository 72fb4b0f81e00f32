// vectordumpchanges.h - the value changes of a Value Change Dump, collected for large writes
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>

// The place of the text of four traces' changes (the bits of changed, 0 to 15) and their states
// among the texts of a quad: for each choice of changed traces in turn, the 2^k texts of the
// states of its k traces, counted as a number of k bits.
struct VectorQuadTextPlaces {
  constexpr VectorQuadTextPlaces() : of() {
    unsigned first = 0;
    for (unsigned changed = 0; changed < 16; ++changed) {
      unsigned count = 0;
      for (unsigned states = 0; states < 16; ++states) {
        unsigned rank = 0;
        count = 0;
        for (unsigned j = 0; j < 4; ++j) {
          if (((changed >> j) & 1u) == 0) continue;
          rank |= ((states >> j) & 1u) << count++;
        }
        of[changed * 16 + states] = static_cast<unsigned char>(first + rank);
      }
      first += 1u << count;
    }
  }
  unsigned char of[256];
};
inline constexpr VectorQuadTextPlaces kVectorQuadTextPlaces;

// The value changes of a dump, collected in a buffer that goes to the file in large writes.
// Each trace's change texts "0n<t>\n" and "1n<t>\n" are made once in slots of 16 bytes and
// copied whole, so that a change costs one copy instead of formatting. A word in which many
// traces change goes four traces at a time: the texts of every choice of changes and states of
// four traces are made once too, so that one copy writes up to four changes without a branch.
//   VectorDumpChanges changes(width);
//   changes.Time(5); changes.Word(0, row[0], row[0] ^ before[0]);
//   if (changes.Full() && !changes.WriteTo(file)) ...;  // the file took less than it got
class VectorDumpChanges {
public:
  explicit VectorDumpChanges(std::uint64_t width);
  bool Ok() const { return slots_ && lengths_ && buffer_; }

  // Trace t's identifier with its line end, "n<t>\n".
  std::string_view Identifier(std::uint64_t t) const {
    return {slots_.get() + 2 * t * kSlot + 1, lengths_[t] - 1u};
  }

  // "#<time>\n".
  void Time(std::uint64_t time);
  // The changes of the 64 traces of word w of a vector: the set bits of changed, their new
  // states in states; trace 64 w + i changes first for the lowest bit i.
  void Word(std::size_t w, std::uint64_t states, std::uint64_t changed) {
    if (quads_ && __builtin_popcountll(changed) >= kManyChanges) return QuadWord(w, states, changed);
    char* at = buffer_.get() + used_;
    for (; changed != 0; changed &= changed - 1) {
      const unsigned bit = static_cast<unsigned>(__builtin_ctzll(changed));
      const std::uint64_t t = 64 * w + bit;
      std::memcpy(at, slots_.get() + (2 * t + ((states >> bit) & 1u)) * kSlot, kSlot);
      at += lengths_[t];
    }
    used_ = static_cast<std::size_t>(at - buffer_.get());
  }
  // True when the next vector should not start before a write.
  bool Full() const { return used_ >= kLimit; }
  // False when the file took fewer bytes than it was given.
  bool WriteTo(std::FILE* file) {
    const bool whole = used_ == 0 || std::fwrite(buffer_.get(), 1, used_, file) == used_;
    used_ = 0;
    return whole;
  }

private:
  static constexpr std::size_t kSlot = 16;       // a state, "n", a 32-bit trace number and "\n"
  static constexpr std::size_t kTimeBytes = 24;  // "#", 20 digits and "\n"
  static constexpr std::size_t kLimit = std::size_t{1} << 20;
  // The texts of a quad's changes, its last byte their length: four texts of traces below
  // 10000 fit.
  static constexpr std::size_t kQuadText = 32;
  static constexpr std::uint64_t kQuadWidthLimit = 10000;
  // Each choice of the changed traces of a quad, with a text for each choice of their states:
  // the sum of 2^k over the 16 choices of k changed traces, 3^4.
  static constexpr std::size_t kQuadTexts = 81;
  // From this many changes in a word on, its quads cost fewer operations than its changes.
  static constexpr int kManyChanges = 16;

  void QuadWord(std::size_t w, std::uint64_t states, std::uint64_t changed) {
    char* at = buffer_.get() + used_;
    const char* quad = quads_.get() + 16 * w * kQuadTexts * kQuadText;
    for (; changed != 0; changed >>= 4, states >>= 4, quad += kQuadTexts * kQuadText) {
      const char* text = quad + QuadTextIndex(changed & 15u, states & 15u) * kQuadText;
      std::memcpy(at, text, kQuadText);
      at += static_cast<unsigned char>(text[kQuadText - 1]);
    }
    used_ = static_cast<std::size_t>(at - buffer_.get());
  }
  static std::size_t QuadTextIndex(std::uint64_t changed, std::uint64_t states) {
    return kVectorQuadTextPlaces.of[changed * 16 + states];
  }

  std::unique_ptr<char[]> slots_;
  std::unique_ptr<unsigned char[]> lengths_;
  // kQuadTexts texts for each four traces of every word, for widths below kQuadWidthLimit.
  std::unique_ptr<char[]> quads_;
  std::unique_ptr<char[]> buffer_;
  std::size_t used_ = 0;
};
