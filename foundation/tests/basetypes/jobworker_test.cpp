// jobworker_test.cpp - the job worker's thread: order of jobs, waiting, its end, a thread refused
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "basetypes/jobworker.h"

namespace {

// Each job starts after the one before has ended and sees what it wrote, in the order they
// were posted, whether the worker's thread or the waiter runs it; after Wait the poster sees
// what the last one wrote.
TEST(JobWorker, JobsRunOneAfterTheOtherInTheOrderPostedAndAreSeenAfterWait) {
  JobWorker worker;
  std::vector<int> order;
  std::vector<std::size_t> seen;  // jobs ended when each began
  for (int job = 0; job < 200; ++job) {
    worker.Post([&order, &seen, job] {
      seen.push_back(order.size());
      order.push_back(job);
    });
    if (job % 7 == 0) worker.Wait();
  }
  worker.Wait();
  ASSERT_EQ(order.size(), 200u);
  for (std::size_t job = 0; job < 200; ++job) {
    EXPECT_EQ(order[job], static_cast<int>(job));
    EXPECT_EQ(seen[job], job);
  }
}

// WaitFor returns once the jobs up to the count asked for have ended, whichever thread ran
// them, while later ones may still wait; Post numbers the jobs from 0.
TEST(JobWorker, WaitForSeesTheJobsUpToTheCountEnded) {
  JobWorker worker;
  std::vector<int> ended(100, 0);
  for (int job = 0; job < 100; ++job) {
    EXPECT_EQ(worker.Post([&ended, job] { ended[job] = 1; }), static_cast<std::uint64_t>(job));
    if (job >= 3) {
      worker.WaitFor(static_cast<std::uint64_t>(job - 2));
      for (int before = 0; before <= job - 3; ++before) ASSERT_EQ(ended[before], 1) << job << " " << before;
    }
  }
  worker.Wait();
  for (int job = 0; job < 100; ++job) EXPECT_EQ(ended[job], 1) << job;
}

// A worker that ends with a job posted runs it first; one that never had a job ends too.
TEST(JobWorker, AJobPostedBeforeTheEndStillRuns) {
  int runs = 0;
  {
    JobWorker worker;
    worker.Post([&runs] { ++runs; });
    worker.Post([&runs] { ++runs; });
  }
  EXPECT_EQ(runs, 2);
  auto idle = std::make_unique<JobWorker>();
  idle->Wait();
  idle.reset();
  EXPECT_EQ(runs, 2);
}

// A worker refused its thread runs each job on the poster's thread as it is posted.
TEST(JobWorker, RefusedAThreadThePosterRunsEveryJob) {
  JobWorker::RefuseThreads(true);
  std::vector<std::thread::id> ranOn;
  {
    JobWorker worker;
    for (int job = 0; job < 6; ++job) {
      worker.Post([&ranOn] { ranOn.push_back(std::this_thread::get_id()); });
      EXPECT_EQ(ranOn.size(), static_cast<std::size_t>(job + 1));
    }
    worker.Wait();
  }
  JobWorker::RefuseThreads(false);
  for (const std::thread::id id : ranOn) EXPECT_EQ(id, std::this_thread::get_id());
}

}  // namespace
