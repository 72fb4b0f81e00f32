// thread_test.cpp - the worker thread object: exit codes, waits that time out, early exits,
// restarts and the niceness of a low priority
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>
#include <future>
#include <vector>

#include "qzThread.h"

namespace {

// Works until released, then answers its code; records its steps.
class GatedThread : public NqzTools::CqzThread {
 public:
  explicit GatedThread(std::int32_t priority = 0) : CqzThread(priority) {}
  ~GatedThread() override {
    Release();
    WaitForExit(kInfinite);
  }

  void Release() {
    if (!released_) gate_.set_value();
    released_ = true;
  }
  void OnThreadEnter() override { steps.push_back("enter"); }
  std::int32_t DoWork() override {
    steps.push_back("work");
    niceness = getpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)));
    gate_.get_future().wait();
    if (exitEarly) ExitThread(-7);
    return code;
  }
  void OnThreadExit() override { steps.push_back("exit"); }

  std::int32_t code = 0;
  bool exitEarly = false;
  int niceness = 0;
  std::vector<const char*> steps;

 private:
  std::promise<void> gate_;
  bool released_ = false;
};

TEST(CqzThreadTest, RunsEnterWorkExitAndKeepsTheWorkResultAsExitCode) {
  GatedThread thread;
  thread.code = 0x1234;
  EXPECT_TRUE(thread.WaitForExit(0));  // nothing held yet
  ASSERT_TRUE(thread.Start());
  EXPECT_TRUE(thread.GetHandle());
  EXPECT_FALSE(thread.Start());  // still running
  EXPECT_FALSE(thread.WaitForExit(1));
  thread.Release();
  EXPECT_TRUE(thread.WaitForExit(NqzTools::CqzThread::kInfinite));
  EXPECT_EQ(thread.GetExitCode(), 0x1234);
  EXPECT_EQ(thread.steps, (std::vector<const char*>{"enter", "work", "exit"}));
  thread.CloseThreadHandle();
  EXPECT_FALSE(thread.GetHandle());
}

TEST(CqzThreadTest, ExitThreadEndsAtOnceWithItsCode) {
  GatedThread thread;
  thread.exitEarly = true;
  ASSERT_TRUE(thread.Start());
  thread.Release();
  EXPECT_TRUE(thread.WaitForExit(NqzTools::CqzThread::kInfinite));
  EXPECT_EQ(thread.GetExitCode(), -7);
  EXPECT_EQ(thread.steps, (std::vector<const char*>{"enter", "work"}));
}

TEST(CqzThreadTest, TheLowestPriorityRaisesTheNicenessOfTheThreadOnly) {
  const int processNiceness = getpriority(PRIO_PROCESS, 0);
  GatedThread thread(-2);
  ASSERT_TRUE(thread.Start());
  thread.Release();
  ASSERT_TRUE(thread.WaitForExit(NqzTools::CqzThread::kInfinite));
  EXPECT_GE(thread.niceness, 2);
  EXPECT_EQ(getpriority(PRIO_PROCESS, 0), processNiceness);
}

}  // namespace
