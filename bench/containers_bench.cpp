// containers_bench.cpp - collectable trees against the standard containers, regex against substring search
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "containers/rwbtree.h"
#include "containers/rwcollectablestring.h"
#include "containers/rwcregexp.h"
#include "containers/rwcstring.h"
#include "containers/rwhashdictionary.h"
#include "containers/rwnpos.h"
#include "containers/rwset.h"

namespace {

constexpr int kElements = 100000;
constexpr std::size_t kTextBytes = 1 << 20;

// 100,000 distinct property-like names in a fixed shuffled order.
const std::vector<std::string>& names() {
  static const std::vector<std::string> all = [] {
    std::vector<std::string> result;
    result.reserve(kElements);
    char buffer[32];
    for (int i = 0; i < kElements; ++i) {
      std::snprintf(buffer, sizeof buffer, "PROP_%06d_VALUE", i);
      result.emplace_back(buffer);
    }
    std::shuffle(result.begin(), result.end(), std::mt19937(7));
    return result;
  }();
  return all;
}

// The same names as collectable strings; built twice so that lookups use
// probes that are equal to, but not the same objects as, the stored keys.
std::vector<RWCollectableString> collectables() {
  std::vector<RWCollectableString> result;
  result.reserve(kElements);
  for (const std::string& name : names()) result.emplace_back(name.c_str());
  return result;
}

void BM_RWSetInsert(benchmark::State& state) {
  std::vector<RWCollectableString> keys = collectables();
  for (auto _ : state) {
    RWSet set;
    for (RWCollectableString& key : keys) set.insert(&key);
    benchmark::DoNotOptimize(set.entries());
  }
  state.SetItemsProcessed(state.iterations() * kElements);
}
BENCHMARK(BM_RWSetInsert)->Unit(benchmark::kMillisecond);

void BM_StdSetInsert(benchmark::State& state) {
  for (auto _ : state) {
    std::set<std::string> set;
    for (const std::string& name : names()) set.insert(name);
    benchmark::DoNotOptimize(set.size());
  }
  state.SetItemsProcessed(state.iterations() * kElements);
}
BENCHMARK(BM_StdSetInsert)->Unit(benchmark::kMillisecond);

// RWSet offers no lookup; RWBTree is the same tree with find.
void BM_RWBTreeFind(benchmark::State& state) {
  std::vector<RWCollectableString> keys = collectables();
  const std::vector<RWCollectableString> probes = collectables();
  RWBTree tree;
  for (RWCollectableString& key : keys) tree.insert(&key);
  for (auto _ : state) {
    for (const RWCollectableString& probe : probes) benchmark::DoNotOptimize(tree.find(&probe));
  }
  state.SetItemsProcessed(state.iterations() * kElements);
}
BENCHMARK(BM_RWBTreeFind)->Unit(benchmark::kMillisecond);

void BM_StdSetFind(benchmark::State& state) {
  const std::set<std::string> set(names().begin(), names().end());
  const std::vector<std::string> probes = names();
  for (auto _ : state) {
    for (const std::string& probe : probes) benchmark::DoNotOptimize(set.find(probe));
  }
  state.SetItemsProcessed(state.iterations() * kElements);
}
BENCHMARK(BM_StdSetFind)->Unit(benchmark::kMillisecond);

void BM_RWHashDictionaryInsert(benchmark::State& state) {
  std::vector<RWCollectableString> keys = collectables();
  for (auto _ : state) {
    RWHashDictionary dictionary;
    for (RWCollectableString& key : keys) dictionary.insertKeyAndValue(&key, &key);
    benchmark::DoNotOptimize(dictionary);
  }
  state.SetItemsProcessed(state.iterations() * kElements);
}
BENCHMARK(BM_RWHashDictionaryInsert)->Unit(benchmark::kMillisecond);

void BM_StdMapInsert(benchmark::State& state) {
  for (auto _ : state) {
    std::map<std::string, int> map;
    int value = 0;
    for (const std::string& name : names()) map.emplace(name, value++);
    benchmark::DoNotOptimize(map.size());
  }
  state.SetItemsProcessed(state.iterations() * kElements);
}
BENCHMARK(BM_StdMapInsert)->Unit(benchmark::kMillisecond);

void BM_RWHashDictionaryFind(benchmark::State& state) {
  std::vector<RWCollectableString> keys = collectables();
  const std::vector<RWCollectableString> probes = collectables();
  RWHashDictionary dictionary;
  for (RWCollectableString& key : keys) dictionary.insertKeyAndValue(&key, &key);
  for (auto _ : state) {
    for (const RWCollectableString& probe : probes) {
      benchmark::DoNotOptimize(dictionary.findValue(&probe));
    }
  }
  state.SetItemsProcessed(state.iterations() * kElements);
}
BENCHMARK(BM_RWHashDictionaryFind)->Unit(benchmark::kMillisecond);

void BM_StdMapFind(benchmark::State& state) {
  std::map<std::string, int> map;
  int value = 0;
  for (const std::string& name : names()) map.emplace(name, value++);
  const std::vector<std::string> probes = names();
  for (auto _ : state) {
    for (const std::string& probe : probes) benchmark::DoNotOptimize(map.find(probe));
  }
  state.SetItemsProcessed(state.iterations() * kElements);
}
BENCHMARK(BM_StdMapFind)->Unit(benchmark::kMillisecond);

// 1 MB of lower-case words with the one target at the very end, so every
// search reads the whole text.
const RWCString& text() {
  static const RWCString all = [] {
    std::mt19937 random(11);
    std::uniform_int_distribution<int> letter('a', 'z');
    std::uniform_int_distribution<int> wordLength(2, 9);
    std::string result;
    result.reserve(kTextBytes + 16);
    while (result.size() < kTextBytes) {
      for (int n = wordLength(random); n > 0; --n) result += static_cast<char>(letter(random));
      result += ' ';
    }
    result += "needle42";
    return RWCString(result.c_str());
  }();
  return all;
}

void regexSearch(benchmark::State& state, const char* pattern) {
  const RWCRegexp re(pattern);
  const RWCString& subject = text();
  for (auto _ : state) {
    const std::size_t at = subject.index(re);
    if (at == RW_NPOS) state.SkipWithError("no match");
    benchmark::DoNotOptimize(at);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(subject.length()));
}

void BM_SubstringSearch(benchmark::State& state) {
  const RWCString& subject = text();
  for (auto _ : state) {
    const std::size_t at = subject.index("needle42");
    if (at == RW_NPOS) state.SkipWithError("no match");
    benchmark::DoNotOptimize(at);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(subject.length()));
}
BENCHMARK(BM_SubstringSearch)->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(regexSearch, literal, "needle42")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(regexSearch, classes, "ne+dle[0-9]+")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(regexSearch, leadingRange, "[a-z]+dle42")->Unit(benchmark::kMicrosecond);

}  // namespace
