// systemstore.cpp - namespaces, settings and profiles of the database file
#include "systemstore.h"

#include "recordformats.h"
#include "sqlitedb.h"

using Result = SystemStore::Result;

namespace {

// An existing row is updated rather than replaced: a record of unchanged size
// is then overwritten in its own pages, and only the pages whose bytes changed
// are written, instead of freeing and rewriting every page of it.
constexpr char kUpsertSetting[] =
    "INSERT INTO settings(system, name, record) VALUES(?1, ?2, ?3)"
    " ON CONFLICT(system, name) DO UPDATE SET record = excluded.record";

}  // namespace

Result SystemStore::Bind(SqliteDb& db, const std::string& systemName, std::int64_t& system) {
  SqliteTransaction transaction(db, SqliteTransaction::Kind::Write);
  SqliteStatement insert(db, "INSERT OR IGNORE INTO systems(name) VALUES(?1)");
  insert.BindBlob(1, systemName);
  SqliteStatement query(db, "SELECT id FROM systems WHERE name = ?1");
  query.BindBlob(1, systemName);
  if (!transaction.Ok() || !insert.Run() || !query.Step()) return Result::Failed;
  system = query.ColumnInt(0);
  query.Reset();
  return transaction.Commit() ? Result::Done : Result::Failed;
}

Result SystemStore::LoadSetting(const std::string& name, STSetting& setting) {
  SqliteStatement query(db_, "SELECT record FROM settings WHERE system = ?1 AND name = ?2");
  query.BindInt(1, system_);
  query.BindBlob(2, name);
  if (!query.Step()) return query.Failed() ? Result::Failed : Result::Missing;
  return DecodeSetting(query.ColumnBytes(0), setting) ? Result::Done : Result::Missing;
}

Result SystemStore::SaveSetting(const std::string& name, const STSetting& setting) {
  EncodeSetting(setting, settingRecord_);
  SqliteTransaction transaction(db_, SqliteTransaction::Kind::Write);
  SqliteStatement write(db_, kUpsertSetting);
  write.BindInt(1, system_);
  write.BindBlob(2, name);
  write.BindBlob(3, settingRecord_);
  if (!transaction.Ok() || !write.Run()) return Result::Failed;
  write.Reset();
  return transaction.Commit() ? Result::Done : Result::Failed;
}

Result SystemStore::RemoveSetting(const std::string& name) {
  SqliteTransaction transaction(db_, SqliteTransaction::Kind::Write);
  if (!transaction.Ok()) return Result::Failed;
  SqliteStatement remove(db_, "DELETE FROM settings WHERE system = ?1 AND name = ?2");
  remove.BindInt(1, system_);
  remove.BindBlob(2, name);
  if (!remove.Run()) return Result::Failed;
  const bool removedSetting = db_.Changes() > 0;
  remove.Reset();
  bool removedSegments = false;
  if (RemoveFolderSegments(name, removedSegments) == Result::Failed) return Result::Failed;
  if (!removedSetting && !removedSegments) return Result::Missing;
  return transaction.Commit() ? Result::Done : Result::Failed;
}

Result SystemStore::SettingOrFolderExists(const std::string& name) {
  SqliteStatement query(db_,
                        "SELECT 1 FROM settings WHERE system = ?1 AND name = ?2"
                        " UNION ALL SELECT 1 FROM segments WHERE system = ?1 AND folder = ?2 LIMIT 1");
  query.BindInt(1, system_);
  query.BindBlob(2, name);
  if (query.Step()) return Result::Done;
  return query.Failed() ? Result::Failed : Result::Missing;
}

Result SystemStore::ListSettings(std::vector<std::string>& names) {
  SqliteStatement query(db_, "SELECT name FROM settings WHERE system = ?1 ORDER BY name");
  query.BindInt(1, system_);
  return query.CollectBytes(0, names) ? Result::Done : Result::Failed;
}

Result SystemStore::LoadProfile(STProfile& profile) {
  SqliteStatement query(db_, "SELECT record FROM profiles WHERE system = ?1");
  query.BindInt(1, system_);
  if (!query.Step()) return query.Failed() ? Result::Failed : Result::Missing;
  return DecodeProfile(query.ColumnBytes(0), profile) ? Result::Done : Result::Missing;
}

Result SystemStore::SaveProfile(const std::string& record) {
  SqliteTransaction transaction(db_, SqliteTransaction::Kind::Write);
  SqliteStatement write(db_, "INSERT OR REPLACE INTO profiles(system, record) VALUES(?1, ?2)");
  write.BindInt(1, system_);
  write.BindBlob(2, record);
  if (!transaction.Ok() || !write.Run()) return Result::Failed;
  write.Reset();
  return transaction.Commit() ? Result::Done : Result::Failed;
}
