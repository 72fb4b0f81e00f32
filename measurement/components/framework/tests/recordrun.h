// recordrun.h - a record measurement run on the shared server: the wait for its end, the fetch
// of one terminal's records in blocks of 200, as the measurement managers fetch them, and the
// whole run with the checks every record answers
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

// Asks the wrapper for the run's state until it no longer says "RUNN" (every 10 ms, 10 s at the
// most); the last state.
template <class Plug>
std::string AwaitRunEnd(Plug& plug) {
  std::string state = "RUNN";
  for (int guard = 0; guard < 1000 && state == "RUNN"; ++guard) {
    if (guard > 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(plug.GetMeasState(state), 0);
  }
  return state;
}

// Blocks of 200 from fetch(pending, count, records), the wrapper's record query of a terminal,
// until a short block (100 blocks at the most) into all; blocks counts the queries, pending is the
// last one's.
template <class Record, class Fetch>
::testing::AssertionResult FetchAllRecords(Fetch fetch, std::vector<Record>& all, int& blocks,
                                           std::int16_t& pending) {
  std::vector<Record> block(200);
  std::int32_t count = 200;
  pending = 1;
  for (blocks = 0; count == 200 && blocks < 100;) {
    count = 200;
    const std::int32_t status = fetch(pending, count, block.data());
    if (status != 0) return ::testing::AssertionFailure() << "status " << status;
    if (count > 200) return ::testing::AssertionFailure() << count << " records in a block of 200";
    all.insert(all.end(), block.begin(), block.begin() + count);
    ++blocks;
  }
  return ::testing::AssertionSuccess();
}

// A terminal's records as FetchAllRecords got them, with its count of queries and the last one's
// pending flag.
template <class Record>
struct FetchedRecords {
  std::vector<Record> all;
  int blocks = 0;
  std::int16_t pending = 1;
};

// Starts the run, awaits its end and fetches the terminal's records through the wrapper's
// FetchData as FetchAllRecords does; the run ends, some records come in blocks of 200, and every
// record counts bits compared and no more erroneous zeros and ones than erroneous bits.
template <class Record, class Plug>
void RunAndFetchAllRecords(Plug& plug, std::int32_t port, std::int32_t terminal, FetchedRecords<Record>& run) {
  ASSERT_EQ(plug.MeasGo(), 0);
  EXPECT_NE(AwaitRunEnd(plug), "RUNN");
  const auto fetch = [&](std::int16_t& pending, std::int32_t& count, Record* records) {
    return plug.FetchData(port, terminal, pending, count, records);
  };
  ASSERT_TRUE(FetchAllRecords<Record>(fetch, run.all, run.blocks, run.pending));
  const std::vector<Record>& all = run.all;
  ASSERT_GT(all.size(), 0u);
  EXPECT_EQ(plug.Capacity(), 200u);
  for (std::size_t k = 0; k < all.size(); ++k) {
    EXPECT_GT(all[k].comparedBits, 0) << k;
    EXPECT_LE(all[k].erroneousZeros + all[k].erroneousOnes, all[k].erroneousBits + 0.5) << k;
  }
}
