// walcheckpoint.cpp - when a connection copies the write-ahead log back into the database file
#include "walcheckpoint.h"

#include <sqlite3.h>

#include <algorithm>

#include "sqlitedb.h"

namespace {

constexpr int kMinFrames = 256;
constexpr int kMaxFrames = 4096;
constexpr int kFramesPerPage = 4;

// Called by SQLite after each commit, outside the write lock, with the number
// of frames in the log.
int AfterCommit(void* context, sqlite3* handle, const char* schema, int frames) {
  if (frames < kMinFrames) return SQLITE_OK;
  auto& db = *static_cast<SqliteDb*>(context);
  std::int64_t pages = kMaxFrames;
  if (frames < kMaxFrames) {
    SqliteStatement count(db, "PRAGMA page_count");
    if (count.Step()) pages = count.ColumnInt(0);
  }
  // A checkpoint that cannot run now (a reader holds old frames) is tried
  // again after the next commit, as SQLite's own automatic checkpoint does.
  if (frames >= std::min<std::int64_t>(kMaxFrames, kFramesPerPage * pages))
    sqlite3_wal_checkpoint_v2(handle, schema, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  return SQLITE_OK;
}

}  // namespace

void InstallWalCheckpoints(SqliteDb& db) { sqlite3_wal_hook(db.Handle(), AfterCommit, &db); }
