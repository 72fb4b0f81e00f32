// schema.cpp - connection settings and tables of the settings database file
#include "schema.h"

#include "sqlitedb.h"
#include "walcheckpoint.h"

namespace {

// systems: one namespace per system. settings and profiles hold encoded
// records; a segment keeps its encoded header in its row and its pattern data
// in fixed-size chunks (chunk i holds bytes i × chunk size onwards).
// AUTOINCREMENT keeps a removed segment's id from being reused, so a stale
// hand-out never takes a new row for its own.
constexpr char kTables[] =
    "CREATE TABLE systems(id INTEGER PRIMARY KEY, name BLOB NOT NULL UNIQUE);"
    "CREATE TABLE settings(system INTEGER NOT NULL, name BLOB NOT NULL, record BLOB NOT NULL,"
    " PRIMARY KEY(system, name));"
    "CREATE TABLE profiles(system INTEGER PRIMARY KEY, record BLOB NOT NULL);"
    "CREATE TABLE segments(id INTEGER PRIMARY KEY AUTOINCREMENT, system INTEGER NOT NULL,"
    " folder BLOB NOT NULL, name BLOB NOT NULL, generation INTEGER NOT NULL,"
    " data_length INTEGER NOT NULL, header BLOB NOT NULL, UNIQUE(system, folder, name));"
    "CREATE TABLE segment_chunks(segment INTEGER NOT NULL, chunk INTEGER NOT NULL,"
    " data BLOB NOT NULL, PRIMARY KEY(segment, chunk));"
    "PRAGMA user_version = 1;";

static_assert(kSchemaVersion == 1, "kTables sets user_version 1");

}  // namespace

SchemaResult PrepareSchema(SqliteDb& db, int& found) {
  // Large pages keep a chunk's overflow chain short; the size takes effect
  // only while the file is still empty, before it switches to WAL. An
  // in-memory database keeps its own journal mode. Every commit is synced to
  // the WAL; when the WAL is copied into the file, InstallWalCheckpoints says.
  if (!db.Exec("PRAGMA page_size = 65536") || !db.Exec("PRAGMA journal_mode = WAL") ||
      !db.Exec("PRAGMA synchronous = FULL"))
    return SchemaResult::Failed;
  InstallWalCheckpoints(db);
  SqliteTransaction transaction(db, SqliteTransaction::Kind::Write);
  if (!transaction.Ok()) return SchemaResult::Failed;
  SqliteStatement query(db, "PRAGMA user_version");
  if (!query.Step()) return SchemaResult::Failed;
  found = static_cast<int>(query.ColumnInt(0));
  query.Reset();
  if (found != 0 && found != kSchemaVersion) return SchemaResult::OtherVersion;
  if (found == 0 && !db.Exec(kTables)) return SchemaResult::Failed;
  return transaction.Commit() ? SchemaResult::Ready : SchemaResult::Failed;
}
