// regionfixture.h - a fresh shared region of the test's own for every test
#pragma once

#include "lanlink/sharedmemory.h"

#include "regionlayout.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace lanlink_test {

// Maps a region under a name space of this test, so every test starts from a formatted region
// that no other program shares.
class RegionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static int count = 0;
    inet_sharedMemClose();
    setenv("VYRKESSNAMEDSYNC", ("lanlinktest" + std::to_string(getpid()) + "_" + std::to_string(++count)).c_str(), 1);
    int status = -1;
    base = static_cast<unsigned char*>(inet_sharedMemInit(inet_sharedMemSize(), &status));
    ASSERT_NE(base, nullptr);
    ASSERT_EQ(status, 0);
  }
  void TearDown() override { inet_sharedMemClose(); }

  std::uint32_t OffsetOf(const void* pointer) const {
    return static_cast<std::uint32_t>(static_cast<const unsigned char*>(pointer) - base);
  }
  const lanlink::BlockHeader& HeaderOf(const void* block) const {
    return static_cast<const lanlink::BlockHeader*>(block)[-1];
  }

  unsigned char* base = nullptr;
};

// Runs body in a forked child that maps the region anew, as another process would; its result.
template <class Body>
int RunInOtherProcess(Body body) {
  const pid_t child = fork();
  if (child == 0) {
    inet_sharedMemClose();
    int status = -1;
    if (inet_sharedMemInit(inet_sharedMemSize(), &status) == nullptr) _exit(100);
    _exit(body());
  }
  int status = 0;
  return waitpid(child, &status, 0) == child && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace lanlink_test
