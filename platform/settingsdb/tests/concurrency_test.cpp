// concurrency_test.cpp - two interfaces saving and loading on two threads at once
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "settingsdb/stsegment.h"
#include "settingsdb/stsetting.h"
#include "settingsdbtestsupport.h"

namespace {

// Lets two threads save and load through one shared STLibClientMgr, each with its own
// KESS_DBInterface, and counts what fails. The worker number is part of each record name, so
// SHARED is the one record both threads write. After both threads are joined, the main thread
// reads the segments and SHARED back through a third interface.
constexpr int kRounds = 40;
constexpr std::size_t kPatternBytes = 64 * 1024;

// "W1_7": the records of worker 1 in round 7.
std::string RecordName(int worker, int round) {
  char name[32];
  std::snprintf(name, sizeof name, "W%d_%d", worker, round);
  return name;
}

// Saves kRounds settings and segments of its own and the shared setting each
// round, reading each of its own records back; counts what went wrong.
int Work(STLibClientMgr& manager, int worker) {
  KESS_DBInterface db(&manager);
  ConditionList conditions;
  if (db.InitDsrIntf("SYSTEM1", conditions) != 0) return 1;
  int failures = 0;
  for (int round = 0; round < kRounds; ++round) {
    const std::string name = RecordName(worker, round);
    const std::string text = name + std::string(1000, static_cast<char>('a' + worker));
    for (const char* setting_name : {name.c_str(), "SHARED"}) {
      STSetting* setting = nullptr;
      // Without a record there is nothing to go on with, so the worker stops and adds this failure
      // to those counted so far.
      if (!db.GetObject(setting_name, setting, 1)) return failures + 1;
      setting->SetSequence(text.c_str(), conditions);
      // The comparison adds 1 for a failed save and 0 for a good one.
      failures += db.SaveObject(setting, conditions, 1) != 0;
      db.PassBack(setting);
    }
    STSegment* segment = nullptr;
    if (!db.GetObject(name.c_str(), "", segment, 1, 0)) return failures + 1;
    // The fill byte is the round number, so data from another round of the same worker would be
    // noticed.
    const std::string pattern(kPatternBytes, static_cast<char>(round));
    segment->GetByteStream().put(pattern.data(), pattern.size());
    failures += db.SaveObject(segment, conditions, 1) != 0;
    db.PassBack(segment);

    STSetting* back = nullptr;
    Dstring sequence;
    if (!db.GetObject(name.c_str(), back, 2)) return failures + 1;
    back->GetSequence(sequence, conditions);
    // Read back after SHARED was saved too, so a mix-up between the two settings of a round would
    // show.
    failures += sequence != Dstring(text.c_str());
    db.PassBack(back);
  }
  return failures;
}

}  // namespace

TEST(Concurrency, TwoInterfacesOnTwoThreadsKeepEveryRecordIntact) {
  SystemDatabase base;
  // Starting at -1 makes the checks fail if a worker never stored its result.
  int failures[2] = {-1, -1};
  std::vector<std::thread> threads;
  for (int worker = 0; worker < 2; ++worker)
    threads.emplace_back([&base, &failures, worker] { failures[worker] = Work(base.manager, worker); });
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(failures[0], 0);
  EXPECT_EQ(failures[1], 0);

  for (int worker = 0; worker < 2; ++worker) {
    for (int round = 0; round < kRounds; ++round) {
      const std::string name = RecordName(worker, round);
      STSegment* segment = nullptr;
      ASSERT_TRUE(base.db.GetObject(name.c_str(), "", segment, 2, 0)) << name;
      EXPECT_EQ(ReadAll(segment->GetByteStream()),
                std::string(kPatternBytes, static_cast<char>(round)))
          << name;
      base.db.PassBack(segment);
    }
  }
  STSetting* shared = nullptr;
  ASSERT_TRUE(base.db.GetObject("SHARED", shared, 2));
  Dstring sequence;
  shared->GetSequence(sequence, base.conditions);
  // Either worker may have saved last, but "W0_39" and "W1_39" are equally long, so the length is
  // 5 + 1000 = 1005 in both cases.
  EXPECT_EQ(sequence.length(), std::string("W0_39").size() + 1000);
  base.db.PassBack(shared);
}
