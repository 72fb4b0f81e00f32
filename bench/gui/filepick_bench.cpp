// filepick_bench.cpp - the file picker lists a directory of 1,000 segments over loopback: one
// listing and one node query per segment
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dstringlist.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "peersession.h"
#include "segments/filepickcatalog.h"
#include "testsupport/scriptedpeer.h"

namespace {

constexpr int kSegments = 1000;

// A peer whose "LocalSegments/" holds kSegments segments; every other command succeeds empty.
// Counts the commands it answers.
class CatalogPeer {
public:
  CatalogPeer() : mPeer([this](const std::string& frame) { return Reply(frame); }) {
    std::string names = "(\".\"";
    for (int i = 0; i < kSegments; ++i) {
      char name[16];
      std::snprintf(name, sizeof name, "S%04d", i);
      names += ",\"" + std::string(name) + "\"";
    }
    mListing = names + ")";
  }
  std::atomic<long> mCommands{0};

private:
  ScriptedPeer::Reply Reply(const std::string& frame) {
    ++mCommands;
    std::string text;
    if (frame.find("MMEM:LIST?") != std::string::npos) text = mListing;
    if (frame.find("MMEM:INF?") != std::string::npos) text = "(\"DBOBJECT\",86400,4096,\"rw\",\"Segment\")";
    return ScriptedPeer::Reply{"  0\t" + text + "\r"};
  }
  std::string mListing;
  ScriptedPeer mPeer;
  PeerSession mSession{mPeer};
};

void BM_PickerListsThousandSegments(benchmark::State& state) {
  CatalogPeer peer;
  ConditionList conditions;
  // The dialog holds one block for its whole run; the listing nests inside it.
  FWBlocker blocker("filepick_bench", conditions);
  blocker.Block();
  DstringList roots;
  roots.append("LocalSegments/");
  FilePickPath path;
  path.Start("LocalSegments", roots);
  FilePickFilter filter;
  long roundTrips = 0;
  for (auto _ : state) {
    std::vector<CFileInfo> entries;
    const long before = peer.mCommands;
    if (ListPickDirectory(path, filter, entries, conditions) != 0 || entries.size() != kSegments) {
      state.SkipWithError("the listing failed");
      break;
    }
    roundTrips = peer.mCommands - before;
    benchmark::DoNotOptimize(entries.data());
  }
  state.counters["round_trips"] = static_cast<double>(roundTrips);
}
BENCHMARK(BM_PickerListsThousandSegments)->Unit(benchmark::kMillisecond);

}  // namespace
