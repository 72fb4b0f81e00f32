// sharing_test.cpp - share modes between opens of one file, in this process and in another,
// a commit killed half-way leaving the old or the new file, and an open file moved to a new name
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "cfbtesting.h"
#include "com/memory.h"

namespace {

using namespace cfbtesting;

// Opens one file several times at once and checks which opens are let in, between roots of this
// process and against other processes. Each test starts from a committed file that nobody holds.
// Inside the process a second open shows the share modes at work; from outside, small Python
// scripts try or hold an flock on the same file. A forked child is killed during its commits to
// see what it leaves behind, and the last tests move an open file to another name and expect its
// share mode and lock to go along.
constexpr DWORD kT = STGM_TRANSACTED;

// The order counts: the first mode is opened and kept while the second is tried, and the result
// expected is that of the second.
struct Pair {
  DWORD first;
  DWORD second;
  HRESULT expected;
};

class CfbSharingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    com::ComPtr<IStorage> root;
    // The root is local to this method, so its exclusive hold on the file ends before a test makes
    // its own opens.
    ASSERT_EQ(StgCreateDocfile(Name().c_str(), STGM_CREATE | kT | STGM_READWRITE | STGM_SHARE_EXCLUSIVE,
                               0, root.Receive()),
              S_OK);
    ASSERT_EQ(PutStream(root.Get(), u"x", Pattern(100, 1)), S_OK);
    ASSERT_EQ(root->Commit(STGC_DEFAULT), S_OK);
  }
  std::u16string Name() const { return folder_.Name("shared.cfb"); }
  // The result is passed on unchecked, because many callers expect a refusal.
  HRESULT Open(DWORD mode, com::ComPtr<IStorage>& root) const {
    return StgOpenStorage(Name().c_str(), nullptr, mode, nullptr, 0, root.Receive());
  }
  // Whether another program that honours flock could take the lock it would take to read
  // (shared) or to write (exclusive).
  bool LockableElsewhere(bool exclusive, const std::string& file = "shared.cfb") const {
    // LOCK_NB makes a taken lock fail at once instead of waiting for it, and Python raises that as
    // an OSError. Opening for reading is enough for both kinds of flock, and the lock ends with
    // the script.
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
                                    folder_.File(file));
    // Another answer means that the script itself did not run properly, which must not pass for a
    // refused lock.
    EXPECT_TRUE(answer == "locked\n" || answer == "refused\n") << answer;
    return answer == "locked\n";
  }

  TempFolder folder_;
};

TEST_F(CfbSharingTest, SecondOpenInThisProcess) {
  // The first four pairs clash: the first open is exclusive, the second wants to be exclusive
  // beside a reader, the first denies the writing the second asks for, and two writers each deny
  // writing. In the last four, neither side asks for what the other denies.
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
    // Both roots belong to one turn of the loop, so a pair is closed before the next one is tried.
    com::ComPtr<IStorage> first, second;
    ASSERT_EQ(Open(pair.first, first), S_OK);
    EXPECT_EQ(Open(pair.second, second), pair.expected) << std::hex << pair.first << " " << pair.second;
  }
  // The lock moves to the file a commit puts in place.
  com::ComPtr<IStorage> writer;
  ASSERT_EQ(Open(kT | STGM_READWRITE | STGM_SHARE_DENY_WRITE, writer), S_OK);
  ASSERT_EQ(writer->Commit(STGC_DEFAULT), S_OK);
  // The script opens the file by its name and so meets the file the commit put there. A lock left
  // on the replaced file would not stop it. Even a shared lock is refused, because a writer's lock
  // is exclusive.
  EXPECT_FALSE(LockableElsewhere(false));
}

TEST_F(CfbSharingTest, OpenInAnotherProcess) {
  {
    com::ComPtr<IStorage> reader;
    ASSERT_EQ(Open(kT | STGM_READ | STGM_SHARE_DENY_WRITE, reader), S_OK);
    // A reader holds a shared lock: another program can share it, but cannot get an exclusive one.
    // The reader goes at the end of the block, as the exclusive writer below could not open beside
    // it.
    EXPECT_TRUE(LockableElsewhere(false));
    EXPECT_FALSE(LockableElsewhere(true));
  }
  com::ComPtr<IStorage> writer;
  ASSERT_EQ(Open(kT | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, writer), S_OK);
  EXPECT_FALSE(LockableElsewhere(false));
  writer.Reset();
  // Releasing the root gives the lock up, so now even an exclusive one can be had.
  EXPECT_TRUE(LockableElsewhere(true));

  // Another program holding the lock keeps this one from writing.
  std::string holder = "import fcntl, os, sys\n"
                       "fd = os.open(sys.argv[1], os.O_RDONLY)\n"
                       "fcntl.flock(fd, fcntl.LOCK_SH)\n"
                       "print('held', flush=True)\n"
                       "sys.stdin.read()\n";
  WriteFile(folder_.File("hold.py"), Bytes(holder.begin(), holder.end()));
  // Two pipes steer the other program: the first is its standard input and keeps it waiting until
  // the test closes it, the second carries its word that it has the lock.
  int toHolder[2], fromHolder[2];
  ASSERT_EQ(pipe(toHolder), 0);
  ASSERT_EQ(pipe(fromHolder), 0);
  pid_t child = fork();
  if (child == 0) {
    dup2(toHolder[0], 0);
    dup2(fromHolder[1], 1);
    // The child must drop its copy of the writing end. Otherwise its own standard input would
    // never come to an end, and the script would wait forever.
    close(toHolder[1]);
    close(fromHolder[0]);
    execl("/usr/bin/python3", "python3", folder_.File("hold.py").c_str(),
          folder_.File("shared.cfb").c_str(), static_cast<char*>(nullptr));
    // Reached when the program could not be started. _exit leaves at once, so the child does not
    // go on as a second copy of the test run.
    _exit(127);
  }
  // Without closing fromHolder[1] here, the read below would hang if the child died early; with it
  // closed, the read returns 0 and the check fails.
  close(toHolder[0]);
  close(fromHolder[1]);
  char held[5] = {};
  // This blocks until the script has taken its lock, so the opens below cannot run ahead of it.
  ASSERT_EQ(read(fromHolder[0], held, 4), 4);
  // The script's shared lock shuts out a writer, while a reader can share it.
  EXPECT_EQ(Open(kT | STGM_READWRITE | STGM_SHARE_DENY_WRITE, writer), STG_E_SHAREVIOLATION);
  EXPECT_EQ(Open(kT | STGM_READ | STGM_SHARE_DENY_NONE, writer), S_OK);
  writer.Reset();
  // The end of its input lets the script finish. Waiting for the child before this close would
  // never return.
  close(toHolder[1]);
  close(fromHolder[0]);
  waitpid(child, nullptr, 0);
}

// A child commits ever new versions of a large stream; it is killed while committing. The file
// then holds one whole version: its first and last bytes name the same version.
TEST_F(CfbSharingTest, KillDuringCommitLeavesAWholeFile) {
  // The rounds wait for 2, 3, 4 and 5 announcements, so the kill comes after a different number of
  // commits each time.
  for (int round = 0; round < 4; ++round) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    if (child == 0) {
      close(ready[0]);
      com::ComPtr<IStorage> root;
      if (Open(kT | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, root) != S_OK) _exit(1);
      for (std::uint8_t version = 1;; ++version) {
        // All 4 MiB carry the version's number, so a file mixed from two versions would differ
        // between its ends.
        Bytes bytes(4 << 20, version);
        PutStream(root.Get(), u"x", bytes);
        // The number is sent before its commit starts. Once the parent has read 2, the commit of
        // version 1 is therefore over, and that of version 2 may be under way.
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
    // The dead child's lock is gone once it has been waited for, so the open below does not find
    // the file still held.
    waitpid(child, nullptr, 0);
    close(ready[0]);

    com::ComPtr<IStorage> root;
    ASSERT_EQ(Open(kT | STGM_READ | STGM_SHARE_DENY_WRITE, root), S_OK) << round;
    Bytes x = GetStream(root.Get(), u"x");
    // The stream from SetUp has 100 bytes, so the full size shows that a version of the child is
    // in the file.
    ASSERT_EQ(x.size(), 4u << 20) << round;
    EXPECT_EQ(x.front(), x.back());
    EXPECT_TRUE(x.front() == version || x.front() + 1 == version) << round;
  }
}

// The moved file keeps the open's share mode and lock, and later commits go to the new name;
// what was at the new name is replaced.
TEST_F(CfbSharingTest, RenamedRootFileStaysOpenUnderItsNewName) {
  const std::u16string target = folder_.Name("target.cfb");
  WriteFile(folder_.File("target.cfb"), Pattern(700, 9));
  com::ComPtr<IStorage> writer;
  ASSERT_EQ(Open(kT | STGM_READWRITE | STGM_SHARE_DENY_WRITE, writer), S_OK);
  ASSERT_EQ(PutStream(writer.Get(), u"y", Pattern(5000, 2)), S_OK);
  ASSERT_EQ(writer->Commit(STGC_DEFAULT), S_OK);
  // Taken after the commit and before the move, these bytes show that the move carries the file
  // over unchanged.
  const Bytes committed = ReadFile(folder_.File("shared.cfb"));

  ASSERT_EQ(StgRenameRootFile(writer.Get(), target.c_str()), S_OK);
  EXPECT_FALSE(std::filesystem::exists(folder_.File("shared.cfb")));
  EXPECT_EQ(ReadFile(folder_.File("target.cfb")), committed);
  STATSTG stat{};
  ASSERT_EQ(writer->Stat(&stat, STATFLAG_DEFAULT), S_OK);
  EXPECT_EQ(std::u16string(stat.pwcsName), target);
  CoTaskMemFree(stat.pwcsName);
  com::ComPtr<IStorage> second;
  // The writer denies writing under the new name too. This asks within the process; the script
  // after it asks from outside.
  EXPECT_EQ(StgOpenStorage(target.c_str(), nullptr, kT | STGM_READWRITE | STGM_SHARE_DENY_NONE, nullptr, 0,
                           second.Receive()),
            STG_E_SHAREVIOLATION);
  EXPECT_FALSE(LockableElsewhere(false, "target.cfb"));

  ASSERT_EQ(PutStream(writer.Get(), u"z", Pattern(30, 3)), S_OK);
  // The move is the root's own doing and must not count as an outside change, or this commit would
  // be refused as not current.
  ASSERT_EQ(writer->Commit(STGC_ONLYIFCURRENT), S_OK);
  writer.Reset();
  // Checked again because a commit that still used the old name would have brought that file back.
  EXPECT_FALSE(std::filesystem::exists(folder_.File("shared.cfb")));
  com::ComPtr<IStorage> reader;
  ASSERT_EQ(StgOpenStorage(target.c_str(), nullptr, kT | STGM_READ | STGM_SHARE_DENY_WRITE, nullptr, 0,
                           reader.Receive()),
            S_OK);
  // The three streams come from before the open, from before the move and from after it.
  EXPECT_EQ(GetStream(reader.Get(), u"x"), Pattern(100, 1));
  EXPECT_EQ(GetStream(reader.Get(), u"y"), Pattern(5000, 2));
  EXPECT_EQ(GetStream(reader.Get(), u"z"), Pattern(30, 3));
}

// A refused move leaves the file where it was, still open.
TEST_F(CfbSharingTest, RenameRootFileRefusals) {
  com::ComPtr<IStorage> writer;
  ASSERT_EQ(Open(kT | STGM_READWRITE | STGM_SHARE_DENY_WRITE, writer), S_OK);
  const std::u16string busy = folder_.Name("busy.cfb");
  // Kept open to the end of the test, so that its name belongs to a file in use when the move
  // tries to replace it.
  com::ComPtr<IStorage> busyRoot;
  ASSERT_EQ(StgCreateDocfile(busy.c_str(), STGM_CREATE | kT | STGM_READWRITE | STGM_SHARE_DENY_WRITE, 0,
                             busyRoot.Receive()),
            S_OK);
  com::ComPtr<ILockBytes> bytes;
  ASSERT_EQ(CreateILockBytesOnMemory(bytes.Receive()), S_OK);
  com::ComPtr<IStorage> inMemory;
  ASSERT_EQ(StgCreateDocfileOnILockBytes(bytes.Get(), kCreateElement, 0, inMemory.Receive()), S_OK);
  com::ComPtr<IStorage> below;
  ASSERT_EQ(writer->CreateStorage(u"below", kCreateElement, 0, 0, below.Receive()), S_OK);
  const std::u16string elsewhere = folder_.Name("elsewhere.cfb");
  const std::u16string noFolder = folder_.Name("no/such/folder.cfb");
  // The pointers are borrowed from the roots above, which must stay alive through the loop. A
  // storage in memory has no file to move, and one below the root is not the file's root.
  const struct {
    IStorage* root;
    const OLECHAR* name;
    HRESULT expected;
  } cases[] = {
      {nullptr, elsewhere.c_str(), STG_E_INVALIDPOINTER},
      {writer.Get(), nullptr, STG_E_INVALIDNAME},
      {inMemory.Get(), elsewhere.c_str(), STG_E_INVALIDFUNCTION},
      {below.Get(), elsewhere.c_str(), STG_E_INVALIDFUNCTION},
      {writer.Get(), busy.c_str(), STG_E_SHAREVIOLATION},
      {writer.Get(), noFolder.c_str(), STG_E_PATHNOTFOUND},
  };
  // The cases share one writer, so a refusal that harmed it would also show in the ones after it.
  for (const auto& c : cases) EXPECT_EQ(StgRenameRootFile(c.root, c.name), c.expected) << std::hex << c.expected;
  below.Reset();
  EXPECT_TRUE(std::filesystem::exists(folder_.File("shared.cfb")));
  EXPECT_FALSE(std::filesystem::exists(folder_.File("elsewhere.cfb")));
  com::ComPtr<IStorage> second;
  // The writer still holds the file under its old name, and the commit after this shows that it
  // also still takes it for current.
  EXPECT_EQ(Open(kT | STGM_READWRITE | STGM_SHARE_DENY_NONE, second), STG_E_SHAREVIOLATION);
  EXPECT_EQ(writer->Commit(STGC_ONLYIFCURRENT), S_OK);
}

}  // namespace
