// vectordumpchanges_test.cpp - a dump's value changes, trace by trace or four at a time, as plain text
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "segments/vectorfiles/vectordumpchanges.h"

namespace {

// Changes of a vector's word: a pattern drawn from the generator.
using ChangeDraw = std::uint64_t (*)(std::mt19937_64& random);

// Vectors of every word of the width: the changes of each drawn, none past the width. The text
// written is compared with the changes formatted one by one.
struct DumpChangesCase {
  const char* title;
  std::uint64_t width;
  unsigned vectors;
  ChangeDraw draw;
};

std::uint64_t EveryTrace(std::mt19937_64&) { return ~std::uint64_t{0}; }
std::uint64_t HalfTheTraces(std::mt19937_64& random) { return random(); }
std::uint64_t AnEighthOfTheTraces(std::mt19937_64& random) { return random() & random() & random(); }
// Around the count from which a word goes four traces at a time.
std::uint64_t FifteenToSeventeen(std::mt19937_64& random) {
  std::uint64_t changed = 0;
  const unsigned count = 15 + static_cast<unsigned>(random() % 3);
  while (__builtin_popcountll(changed) < static_cast<int>(count)) changed |= std::uint64_t{1} << (random() % 64);
  return changed;
}

TEST(VectorDumpChanges, ChangesAreWrittenAsTheirTextsInTraceOrder) {
  const DumpChangesCase cases[] = {
      {"three traces, all changing", 3, 50, EveryTrace},
      {"one word, half changing", 64, 8000, HalfTheTraces},  // more than a buffer's limit
      {"one word, an eighth changing", 64, 500, AnEighthOfTheTraces},
      {"around the count of many changes", 64, 500, FifteenToSeventeen},
      {"two words and a part", 130, 300, HalfTheTraces},
      {"identifiers of four digits", 1024, 40, HalfTheTraces},
      {"wider than the quads' texts hold", 10001, 3, HalfTheTraces},
  };
  for (const DumpChangesCase& c : cases) {
    SCOPED_TRACE(c.title);
    std::mt19937_64 random(c.width);
    char* written = nullptr;
    std::size_t size = 0;
    std::FILE* file = open_memstream(&written, &size);
    ASSERT_NE(file, nullptr);
    std::string expected;
    {
      VectorDumpChanges changes(c.width);
      ASSERT_TRUE(changes.Ok());
      const std::uint64_t words = (c.width + 63) / 64;
      for (unsigned v = 0; v < c.vectors; ++v) {
        changes.Time(v);
        expected += "#" + std::to_string(v) + "\n";
        for (std::uint64_t w = 0; w < words; ++w) {
          const std::uint64_t traces = std::min<std::uint64_t>(64, c.width - 64 * w);
          const std::uint64_t inside = traces == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << traces) - 1;
          const std::uint64_t changed = c.draw(random) & inside;
          const std::uint64_t states = random();
          changes.Word(w, states, changed);
          for (unsigned i = 0; i < 64; ++i) {
            if (((changed >> i) & 1u) == 0) continue;
            expected += (((states >> i) & 1u) != 0 ? "1n" : "0n") + std::to_string(64 * w + i) + "\n";
          }
        }
        if (changes.Full()) {
          ASSERT_TRUE(changes.WriteTo(file));
        }
      }
      ASSERT_TRUE(changes.WriteTo(file));
    }
    std::fclose(file);
    const std::string text(written, size);
    std::free(written);
    EXPECT_TRUE(text == expected) << text.size() << " bytes written, " << expected.size() << " expected";
  }
}

// The identifiers come from the same texts as the changes.
TEST(VectorDumpChanges, IdentifiersAreTheTracesNumbers) {
  const VectorDumpChanges changes(1200);
  ASSERT_TRUE(changes.Ok());
  for (const std::uint64_t t : {0u, 9u, 10u, 999u, 1000u, 1199u})
    EXPECT_EQ(changes.Identifier(t), "n" + std::to_string(t) + "\n");
}

}  // namespace
