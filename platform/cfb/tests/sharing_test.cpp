// sharing_test.cpp - share modes between opens of one file, in this process and in another,
// and a commit killed half-way leaving the old or the new file
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "cfbtesting.h"

namespace {

using namespace cfbtesting;

constexpr DWORD kT = STGM_TRANSACTED;

struct Pair {
  DWORD first;
  DWORD second;
  HRESULT expected;
};

class CfbSharingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    com::ComPtr<IStorage> root;
    ASSERT_EQ(StgCreateDocfile(Name().c_str(), STGM_CREATE | kT | STGM_READWRITE | STGM_SHARE_EXCLUSIVE,
                               0, root.Receive()),
              S_OK);
    ASSERT_EQ(PutStream(root.Get(), u"x", Pattern(100, 1)), S_OK);
    ASSERT_EQ(root->Commit(STGC_DEFAULT), S_OK);
  }
  std::u16string Name() const { return folder_.Name("shared.cfb"); }
  HRESULT Open(DWORD mode, com::ComPtr<IStorage>& root) const {
    return StgOpenStorage(Name().c_str(), nullptr, mode, nullptr, 0, root.Receive());
  }
  // Whether another program that honours flock could take the lock it would take to read
  // (shared) or to write (exclusive).
  bool LockableElsewhere(bool exclusive) const {
    std::string script = "import fcntl, os, sys\n"
                         "fd = os.open(sys.argv[1], os.O_RDONLY)\n"
                         "try:\n"
                         "    fcntl.flock(fd, fcntl." + std::string(exclusive ? "LOCK_EX" : "LOCK_SH") +
                         " | fcntl.LOCK_NB)\n"
                         "    print('locked')\n"
                         "except OSError:\n"
                         "    print('refused')\n";
    WriteFile(folder_.File("lock.py"), Bytes(script.begin(), script.end()));
    std::string answer = RunCommand("/usr/bin/python3 " + folder_.File("lock.py") + " " +
                                    folder_.File("shared.cfb"));
    EXPECT_TRUE(answer == "locked\n" || answer == "refused\n") << answer;
    return answer == "locked\n";
  }

  TempFolder folder_;
};

TEST_F(CfbSharingTest, SecondOpenInThisProcess) {
  const Pair pairs[] = {
      {kT | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, kT | STGM_READ | STGM_SHARE_DENY_NONE,
       STG_E_SHAREVIOLATION},
      {kT | STGM_READ | STGM_SHARE_DENY_NONE, kT | STGM_READWRITE | STGM_SHARE_EXCLUSIVE,
       STG_E_SHAREVIOLATION},
      {kT | STGM_READ | STGM_SHARE_DENY_WRITE, kT | STGM_READWRITE | STGM_SHARE_DENY_NONE,
       STG_E_SHAREVIOLATION},
      {kT | STGM_READWRITE | STGM_SHARE_DENY_WRITE, kT | STGM_READWRITE | STGM_SHARE_DENY_WRITE,
       STG_E_SHAREVIOLATION},
      {kT | STGM_READ | STGM_SHARE_DENY_NONE, kT | STGM_READ | STGM_SHARE_DENY_NONE, S_OK},
      {kT | STGM_READ | STGM_SHARE_DENY_WRITE, kT | STGM_READ | STGM_SHARE_DENY_WRITE, S_OK},
      {kT | STGM_READWRITE | STGM_SHARE_DENY_WRITE, kT | STGM_READ | STGM_SHARE_DENY_NONE, S_OK},
      {kT | STGM_READ | STGM_SHARE_DENY_NONE, kT | STGM_READWRITE | STGM_SHARE_DENY_WRITE, S_OK},
  };
  for (const Pair& pair : pairs) {
    com::ComPtr<IStorage> first, second;
    ASSERT_EQ(Open(pair.first, first), S_OK);
    EXPECT_EQ(Open(pair.second, second), pair.expected) << std::hex << pair.first << " " << pair.second;
  }
  // The lock moves to the file a commit puts in place.
  com::ComPtr<IStorage> writer;
  ASSERT_EQ(Open(kT | STGM_READWRITE | STGM_SHARE_DENY_WRITE, writer), S_OK);
  ASSERT_EQ(writer->Commit(STGC_DEFAULT), S_OK);
  EXPECT_FALSE(LockableElsewhere(false));
}

TEST_F(CfbSharingTest, OpenInAnotherProcess) {
  {
    com::ComPtr<IStorage> reader;
    ASSERT_EQ(Open(kT | STGM_READ | STGM_SHARE_DENY_WRITE, reader), S_OK);
    EXPECT_TRUE(LockableElsewhere(false));
    EXPECT_FALSE(LockableElsewhere(true));
  }
  com::ComPtr<IStorage> writer;
  ASSERT_EQ(Open(kT | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, writer), S_OK);
  EXPECT_FALSE(LockableElsewhere(false));
  writer.Reset();
  EXPECT_TRUE(LockableElsewhere(true));

  // Another program holding the lock keeps this one from writing.
  std::string holder = "import fcntl, os, sys\n"
                       "fd = os.open(sys.argv[1], os.O_RDONLY)\n"
                       "fcntl.flock(fd, fcntl.LOCK_SH)\n"
                       "print('held', flush=True)\n"
                       "sys.stdin.read()\n";
  WriteFile(folder_.File("hold.py"), Bytes(holder.begin(), holder.end()));
  int toHolder[2], fromHolder[2];
  ASSERT_EQ(pipe(toHolder), 0);
  ASSERT_EQ(pipe(fromHolder), 0);
  pid_t child = fork();
  if (child == 0) {
    dup2(toHolder[0], 0);
    dup2(fromHolder[1], 1);
    close(toHolder[1]);
    close(fromHolder[0]);
    execl("/usr/bin/python3", "python3", folder_.File("hold.py").c_str(),
          folder_.File("shared.cfb").c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(toHolder[0]);
  close(fromHolder[1]);
  char held[5] = {};
  ASSERT_EQ(read(fromHolder[0], held, 4), 4);
  EXPECT_EQ(Open(kT | STGM_READWRITE | STGM_SHARE_DENY_WRITE, writer), STG_E_SHAREVIOLATION);
  EXPECT_EQ(Open(kT | STGM_READ | STGM_SHARE_DENY_NONE, writer), S_OK);
  writer.Reset();
  close(toHolder[1]);
  close(fromHolder[0]);
  waitpid(child, nullptr, 0);
}

// A child commits ever new versions of a large stream; it is killed while committing. The file
// then holds one whole version: its first and last bytes name the same version.
TEST_F(CfbSharingTest, KillDuringCommitLeavesAWholeFile) {
  for (int round = 0; round < 4; ++round) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    if (child == 0) {
      close(ready[0]);
      com::ComPtr<IStorage> root;
      if (Open(kT | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, root) != S_OK) _exit(1);
      for (std::uint8_t version = 1;; ++version) {
        Bytes bytes(4 << 20, version);
        PutStream(root.Get(), u"x", bytes);
        if (write(ready[1], &version, 1) != 1) _exit(1);
        root->Commit(STGC_DEFAULT);
      }
    }
    close(ready[1]);
    std::uint8_t version = 0;
    // Killed during its second commit or later, while the first is in the file.
    for (int announced = 0; announced < 2 + round; ++announced)
      ASSERT_EQ(read(ready[0], &version, 1), 1);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(ready[0]);

    com::ComPtr<IStorage> root;
    ASSERT_EQ(Open(kT | STGM_READ | STGM_SHARE_DENY_WRITE, root), S_OK) << round;
    Bytes x = GetStream(root.Get(), u"x");
    ASSERT_EQ(x.size(), 4u << 20) << round;
    EXPECT_EQ(x.front(), x.back());
    EXPECT_TRUE(x.front() == version || x.front() + 1 == version) << round;
  }
}

}  // namespace
