// opendatabase.cpp - opens a settings database file and prepares its tables
#include "opendatabase.h"

#include <filesystem>
#include <system_error>

#include "schema.h"
#include "settingsdbconditions.h"
#include "sqlitedb.h"

namespace {

// ":memory:" and SQLite URIs name no directory to create.
void CreateDirectoryOf(const std::string& path) {
  if (path == ":memory:" || path.rfind("file:", 0) == 0) return;
  const std::filesystem::path directory = std::filesystem::path(path).parent_path();
  std::error_code ignored;  // a failure shows when SQLite opens the file
  if (!directory.empty()) std::filesystem::create_directories(directory, ignored);
}

}  // namespace

bool OpenDatabase(SqliteDb& db, const std::string& path, ConditionList& conditions) {
  CreateDirectoryOf(path);
  if (!db.Open(path)) {
    ReportStorageError(conditions, db);
    return false;
  }
  int found = 0;
  switch (PrepareSchema(db, found)) {
    case SchemaResult::Ready: return true;
    case SchemaResult::OtherVersion: ReportSchemaVersion(conditions, path, found, kSchemaVersion); break;
    case SchemaResult::Failed: ReportStorageError(conditions, db); break;
  }
  return false;
}
