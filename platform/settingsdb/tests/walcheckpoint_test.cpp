// walcheckpoint_test.cpp - the write-ahead log is copied back into the database file at a size that follows the database's
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>
#include <string>

#include "settingsdb/stsegment.h"
#include "settingsdb/stsetting.h"
#include "settingsdbtestsupport.h"

namespace {

constexpr std::int64_t kPageBytes = 65536;
constexpr std::int64_t kFrameBytes = kPageBytes + 24;

// Frames the log file has room for: it keeps its largest size when it starts over.
std::int64_t LogFrames(const std::string& databasePath) {
  struct stat info {};
  if (stat((databasePath + "-wal").c_str(), &info) != 0) return 0;
  return (static_cast<std::int64_t>(info.st_size) - 32) / kFrameBytes;
}

std::string DatabasePath(const SystemDatabase& base) { return base.dir.File("settings.sqlite3"); }

}  // namespace

TEST(WalCheckpoint, ASmallDatabaseSavedOftenKeepsItsLogAt256Pages) {
  SystemDatabase base;
  STSetting* setting = nullptr;
  ASSERT_TRUE(base.db.GetObject("SET1", setting, 1));
  // About ten pages per save, 40 saves: 400 frames unless the log starts over.
  for (int save = 0; save < 40; ++save) {
    const std::string text(600000, static_cast<char>('a' + save % 26));
    setting->SetSequence(text.c_str(), base.conditions);
    ASSERT_EQ(base.db.SaveObject(setting, base.conditions, 1), 0);
  }
  base.db.PassBack(setting);
  const std::int64_t frames = LogFrames(DatabasePath(base));
  EXPECT_GE(frames, 256);
  EXPECT_LT(frames, 256 + 12);
}

TEST(WalCheckpoint, ALargerDatabaseLetsItsLogGrowToFourTimesItsPages) {
  SystemDatabase base;
  STSegment* segment = nullptr;
  ASSERT_TRUE(base.db.GetObject("PATTERN", "SET1", segment, 1, 0));
  // 100 pages of pattern data per save, 10 saves: about 1000 frames unless the
  // log starts over, near 256 if it started over as a small database's does.
  const std::size_t bytes = 100 * kPageBytes;
  for (int save = 0; save < 10; ++save) {
    const std::string data(bytes, static_cast<char>(save));
    segment->GetByteStream().setPointer(STByteStream::kWrite, 0);
    segment->GetByteStream().put(data.data(), data.size());
    ASSERT_EQ(base.db.SaveObject(segment, base.conditions, 1), 0);
  }
  base.db.PassBack(segment);
  const std::int64_t frames = LogFrames(DatabasePath(base));
  EXPECT_GE(frames, 4 * 100);
  EXPECT_LT(frames, 4 * 110 + 110);
}
