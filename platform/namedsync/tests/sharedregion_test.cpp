// sharedregion_test.cpp - named shared memory seen by two processes and removed by its last holder
#include "namedsync/sharedregion.h"

#include "childprocess.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <cstring>

using namespace namedsync_test;

namespace {

// Checks how a region is created, shared, sized and removed, with forked children as the second
// process. Contents are compared through the mapped bytes, and the life of the name through its
// file, whose path the region gives. Children report by exit code, 0 for success.
class SharedRegionTest : public ::testing::Test {
 protected:
  void SetUp() override { UseOwnNamespace(); }
};

// Asks the file system and not a region, so it also answers after the region has been closed.
bool NameExists(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0;
}

}  // namespace

TEST_F(SharedRegionTest, FirstOpenCreatesZeroFilledPrivateRegionThatASecondProcessShares) {
  namedsync::SharedRegion region;
  bool existed = true;
  // The slash in the name becomes an underscore in the operating-system name, so it does not act
  // as a folder separator.
  ASSERT_EQ(region.Open("shared/one", 8192, &existed), namedsync::kOk);
  EXPECT_FALSE(existed);
  auto* bytes = static_cast<unsigned char*>(region.Address());
  EXPECT_EQ(std::count(bytes, bytes + 8192, 0), 8192);
  struct stat info {};
  ASSERT_EQ(stat(region.Path().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(info.st_uid, getuid());
  std::strcpy(reinterpret_cast<char*>(bytes) + 100, "from parent");

  EXPECT_EQ(RunChild([] {
              namedsync::SharedRegion same;
              bool sameExisted = false;
              if (same.Open("shared/one", 8192, &sameExisted) != namedsync::kOk || !sameExisted) return 1;
              char* text = static_cast<char*>(same.Address()) + 100;
              if (std::strcmp(text, "from parent") != 0) return 2;
              std::strcpy(text, "from child");
              return 0;
            }),
            0);
  // The parent reads its old mapping without opening again: both processes look at the same
  // memory.
  EXPECT_STREQ(reinterpret_cast<char*>(bytes) + 100, "from child");
  EXPECT_TRUE(NameExists(region.Path()));
}

TEST_F(SharedRegionTest, LastHolderRemovesTheNameAlsoWhenAnotherHolderWasKilled) {
  namedsync::SharedRegion region;
  ASSERT_EQ(region.Open("held", 4096, nullptr), namedsync::kOk);
  const std::string path = region.Path();
  // The child writes a byte once it holds the region; without this signal the kill could come
  // before its open and the test would prove nothing.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = StartChild([&] {
    namedsync::SharedRegion held;
    if (held.Open("held", 4096, nullptr) != namedsync::kOk) return 1;
    const char done = 1;
    if (write(ready[1], &done, 1) != 1) return 2;
    pause();
    return 0;
  });
  char done = 0;
  ASSERT_EQ(read(ready[0], &done, 1), 1);
  // The child gets no chance to run its destructor, so only the kernel can drop its lock on the
  // object.
  kill(child, SIGKILL);
  EXPECT_EQ(WaitChild(child), -1);
  close(ready[0]);
  close(ready[1]);
  // With the child's lock gone the exclusive lock succeeds, which makes this the last holder and
  // removes the name.
  region.Close();
  EXPECT_FALSE(NameExists(path));

  bool existed = true;
  ASSERT_EQ(region.Open("held", 4096, &existed), namedsync::kOk);
  EXPECT_FALSE(existed);
}

TEST_F(SharedRegionTest, ForkedChildClosingItsInheritedViewKeepsTheName) {
  namedsync::SharedRegion region;
  ASSERT_EQ(region.Open("inherited", 4096, nullptr), namedsync::kOk);
  EXPECT_EQ(RunChild([&] {
              // The child shares the parent's descriptor and thus its lock, so an attempt at the
              // exclusive lock would succeed here and remove the name. The comparison with the
              // opener's process id prevents that.
              region.Close();
              return 0;
            }),
            0);
  EXPECT_TRUE(NameExists(region.Path()));
}

TEST_F(SharedRegionTest, PrepareRunsOnlyForTheCreatorAndBadOpensFail) {
  auto prepare = [](void* address, const void* context) {
    // Four bytes: three letters and the terminating zero, which the string comparison below relies
    // on.
    std::memcpy(address, context, 4);
  };
  namedsync::SharedRegion first, second;
  ASSERT_EQ(first.Open("prepared", 64, nullptr, prepare, "abc"), namedsync::kOk);
  // Attaches to the existing object, so prepare is not called and "xyz" is not written.
  ASSERT_EQ(second.Open("prepared", 64, nullptr, prepare, "xyz"), namedsync::kOk);
  EXPECT_STREQ(static_cast<char*>(second.Address()), "abc");

  namedsync::SharedRegion bad;
  // Asks for 1048576 bytes of an object that has 64.
  EXPECT_EQ(bad.Open("prepared", 1 << 20, nullptr), namedsync::kFailed);  // larger than it is
  EXPECT_EQ(bad.Open("", 64, nullptr), namedsync::kFailed);
  // With its prefix the name passes the limit of 250 characters.
  EXPECT_EQ(bad.Open(std::string(300, 'n'), 64, nullptr), namedsync::kFailed);
  EXPECT_EQ(bad.Address(), nullptr);
}
