// crash_test.cpp - a process killed with SIGKILL in the middle of a save leaves the old or the new record
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "settingsdb/stsegment.h"
#include "settingsdb/stsetting.h"
#include "settingsdbtestsupport.h"

namespace {

// Four and a half chunks, so that a save writes several chunks and takes a while.
const std::size_t kBytes = STByteStream::kChunkSize * 9 / 2;

// Writes version v: a segment whose every byte and whose width are v, and a
// setting whose sequence text is v repeated. Says 'B' on signal right before
// the saves begin and 'E' when both are done.
ExState SaveVersion(KESS_DBInterface& db, unsigned char v, ConditionList& conditions, int signal) {
  STSegment* segment = nullptr;
  STSetting* setting = nullptr;
  if (!db.GetObject("PATTERN", "SET1", segment, 1, 0) || !db.GetObject("SET1", setting, 1)) return 2;
  segment->SetWidth(v);
  const std::string bytes(kBytes, static_cast<char>(v));
  segment->GetByteStream().setPointer(STByteStream::kWrite, 0);
  segment->GetByteStream().put(bytes.data(), bytes.size());
  setting->SetSequence(std::string(5000, static_cast<char>('A' + v % 26)).c_str(), conditions);
  if (signal >= 0 && write(signal, "B", 1) != 1) return 2;
  ExState state = db.SaveObject(segment, conditions, 1);
  if (state == 0) state = db.SaveObject(setting, conditions, 1);
  if (signal >= 0 && write(signal, "E", 1) != 1) return 2;
  db.PassBack(segment);
  db.PassBack(setting);
  return state;
}

// Child: saves versions 1, 2, ... until it is killed.
[[noreturn]] void SaveForever(const std::string& path, int signal) {
  STLibClientMgr manager(Dstring(path.c_str()));
  KESS_DBInterface db(&manager);
  ConditionList conditions;
  if (db.InitDsrIntf("SYSTEM1", conditions) != 0) _exit(3);
  for (unsigned char v = 1;; v = static_cast<unsigned char>(v % 250 + 1))
    if (SaveVersion(db, v, conditions, signal) != 0) _exit(5);
}

// The child's last word on the pipe: 'B' when it was killed inside a save.
char LastSignal(int readEnd) {
  char last = 0;
  char c = 0;
  while (read(readEnd, &c, 1) == 1) last = c;
  return last;
}

// The stored segment and setting are each one whole version.
void ExpectWholeRecords(const std::string& path) {
  STLibClientMgr manager(Dstring(path.c_str()));
  KESS_DBInterface db(&manager);
  ConditionList conditions;
  ASSERT_EQ(db.InitDsrIntf("SYSTEM1", conditions), 0);
  STSegment* segment = nullptr;
  ASSERT_TRUE(db.GetObject("PATTERN", "SET1", segment, 2, 0));
  const auto v = static_cast<char>(segment->GetWidth());
  EXPECT_EQ(ReadAll(segment->GetByteStream()), std::string(kBytes, v));
  db.PassBack(segment);

  STSetting* setting = nullptr;
  ASSERT_TRUE(db.GetObject("SET1", setting, 2));
  Dstring sequence;
  setting->GetSequence(sequence, conditions);
  ASSERT_EQ(sequence.length(), 5000u);
  EXPECT_EQ(std::string(sequence.c_str(), 5000), std::string(5000, sequence.c_str()[0]));
  db.PassBack(setting);
}

}  // namespace

TEST(Crash, AKilledSaveLeavesTheOldOrTheNewRecord) {
  TempDir dir;
  const std::string path = dir.File("settings.sqlite3");
  {
    STLibClientMgr manager(Dstring(path.c_str()));
    KESS_DBInterface db(&manager);
    ConditionList conditions;
    ASSERT_EQ(db.InitDsrIntf("SYSTEM1", conditions), 0);
    ASSERT_EQ(SaveVersion(db, 0, conditions, -1), 0);
  }
  // Kill at a growing delay after a save began, so that the kills land in
  // different phases of the saves; at least one must land inside a save.
  const int delaysUs[] = {0, 200, 1000, 3000, 8000, 20000, 50000, 120000};
  int killedInsideASave = 0;
  for (int delay : delaysUs) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeEnds[0]);
      SaveForever(path, pipeEnds[1]);
    }
    close(pipeEnds[1]);
    char begun = 0;
    ASSERT_EQ(read(pipeEnds[0], &begun, 1), 1);
    usleep(static_cast<useconds_t>(delay));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    const char last = LastSignal(pipeEnds[0]);
    close(pipeEnds[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended on its own with " << WEXITSTATUS(status);
    killedInsideASave += last == 'B' || (last == 0 && begun == 'B');
    ExpectWholeRecords(path);
  }
  EXPECT_GT(killedInsideASave, 0);
}
