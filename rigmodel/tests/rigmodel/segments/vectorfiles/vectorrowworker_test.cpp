// vectorrowworker_test.cpp - the vector rows' worker thread: order of jobs, waiting, its end
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "segments/vectorfiles/vectorrowworker.h"

namespace {

// Each job starts after the one before has ended, on one thread other than the poster's, and
// what it wrote is seen after Wait.
TEST(VectorRowWorker, JobsRunOneAfterTheOtherOnAThreadOfTheirOwnAndAreSeenAfterWait) {
  VectorRowWorker worker;
  std::vector<int> order;
  std::vector<std::thread::id> threads;
  for (int job = 0; job < 50; ++job) {
    worker.Post([&order, &threads, job] {
      order.push_back(job);
      threads.push_back(std::this_thread::get_id());
    });
  }
  worker.Wait();
  ASSERT_EQ(order.size(), 50u);
  for (int job = 0; job < 50; ++job) EXPECT_EQ(order[job], job);
  for (const std::thread::id id : threads) {
    EXPECT_EQ(id, threads.front());
    EXPECT_NE(id, std::this_thread::get_id());
  }
}

// A worker that ends with a job posted runs it first; one that never had a job ends too.
TEST(VectorRowWorker, AJobPostedBeforeTheEndStillRuns) {
  int runs = 0;
  {
    VectorRowWorker worker;
    worker.Post([&runs] { ++runs; });
    worker.Post([&runs] { ++runs; });
  }
  EXPECT_EQ(runs, 2);
  auto idle = std::make_unique<VectorRowWorker>();
  idle->Wait();
  idle.reset();
  EXPECT_EQ(runs, 2);
}

}  // namespace
