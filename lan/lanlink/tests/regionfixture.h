// regionfixture.h - a fresh shared region of the test's own for every test
#pragma once

#include "lanlink/sharedmemory.h"

#include "drivertable.h"
#include "regionlayout.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace lanlink_test {

// Gives the process a name space of its own for the region and the named objects.
inline void UseNewNameSpace() {
  static int count = 0;
  std::string space = "lanlinktest";
  space.append(std::to_string(getpid())).append("_").append(std::to_string(++count));
  setenv("VYRKESSNAMEDSYNC", space.c_str(), 1);
}

// Maps a region under a name space of this test, so every test starts from a formatted region
// that no other program shares; the library's driver table is not made.
class RegionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    lanlink::EndLibrary();
    UseNewNameSpace();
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

namespace lanlink_test {

// Starts the library (region, driver table mutex and table) in a name space of the test's own.
class LibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    lanlink::EndLibrary();
    UseNewNameSpace();
    ASSERT_TRUE(lanlink::StartLibrary());
    base = lanlink::RegionBase();
  }
  void TearDown() override { lanlink::EndLibrary(); }

  unsigned char* base = nullptr;
};

}  // namespace lanlink_test
