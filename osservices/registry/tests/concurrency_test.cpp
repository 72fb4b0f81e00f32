// concurrency_test.cpp - concurrent writers from threads and processes lose no value
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "registrytestsupport.h"

namespace registry {
namespace {

constexpr int kWriters = 4;
constexpr int kValuesEach = 25;

// "w2_7": value 7 of writer 2.
std::string ValueName(int writer, int value) {
  char name[32];
  std::snprintf(name, sizeof name, "w%d_%d", writer, value);
  return name;
}

// Each writer adds its own values to the same key; a writer that saved a stale copy of the
// key would drop the values of the others.
void WriteValues(int writer) {
  Key key;
  if (Key::Create(Hive::CurrentUser, "Shared", key) != Status::Ok) return;
  for (int i = 0; i < kValuesEach; ++i)
    key.WriteNumber(ValueName(writer, i), static_cast<std::uint32_t>(i));
}

void ExpectAllValues() {
  Key key;
  ASSERT_EQ(Key::Open(Hive::CurrentUser, "Shared", key), Status::Ok);
  std::vector<ValueInfo> values;
  ASSERT_EQ(key.ListValues(values), Status::Ok);
  EXPECT_EQ(values.size(), static_cast<std::size_t>(kWriters * kValuesEach));
}

TEST_F(RegistryTest, ConcurrentThreadsLoseNoValue) {
  std::vector<std::thread> threads;
  for (int writer = 0; writer < kWriters; ++writer) threads.emplace_back(WriteValues, writer);
  for (std::thread& thread : threads) thread.join();
  ExpectAllValues();
}

TEST_F(RegistryTest, ConcurrentProcessesLoseNoValue) {
  std::vector<pid_t> children;
  for (int writer = 0; writer < kWriters; ++writer) {
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      WriteValues(writer);
      _exit(0);
    }
    children.push_back(pid);
  }
  for (pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  ExpectAllValues();
}

}  // namespace
}  // namespace registry
