// sqlitedb.cpp - RAII handles for one SQLite connection, its statements and transactions
#include "sqlitedb.h"

#include <sqlite3.h>

#include <cstring>

namespace {
// A writer waits this long for another connection's write transaction.
constexpr int kBusyTimeoutMs = 60000;
// More distinct statements than the stores use; beyond it they are finalized.
constexpr std::size_t kMaxKept = 32;
}  // namespace

SqliteDb::~SqliteDb() {
  for (sqlite3_stmt* statement : kept_) sqlite3_finalize(statement);
  sqlite3_close_v2(db_);
}

bool SqliteDb::Open(const std::string& path) {
  path_ = path;
  sqlite3* db = nullptr;
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
    error_ = db != nullptr ? sqlite3_errmsg(db) : "out of memory";
    sqlite3_close_v2(db);
    return false;
  }
  db_ = db;
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  return true;
}

bool SqliteDb::Exec(const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
  error_ = message != nullptr ? message : sqlite3_errmsg(db_);
  sqlite3_free(message);
  return false;
}

bool SqliteDb::Run(const char* sql) {
  SqliteStatement statement(*this, sql);
  return statement.Run();
}

sqlite3_stmt* SqliteDb::Prepare(const char* sql) {
  for (auto kept = kept_.begin(); kept != kept_.end(); ++kept) {
    if (std::strcmp(sqlite3_sql(*kept), sql) != 0) continue;
    sqlite3_stmt* statement = *kept;
    kept_.erase(kept);
    return statement;
  }
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) == SQLITE_OK)
    return statement;
  NoteError();
  sqlite3_finalize(statement);
  return nullptr;
}

void SqliteDb::GiveBack(sqlite3_stmt* statement) {
  if (statement == nullptr) return;
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  if (kept_.size() < kMaxKept)
    kept_.push_back(statement);
  else
    sqlite3_finalize(statement);
}

std::int64_t SqliteDb::LastInsertId() const { return sqlite3_last_insert_rowid(db_); }

int SqliteDb::Changes() const { return sqlite3_changes(db_); }

void SqliteDb::NoteError() { error_ = sqlite3_errmsg(db_); }

SqliteStatement::SqliteStatement(SqliteDb& db, const char* sql) : db_(db), stmt_(db.Prepare(sql)) {
  failed_ = stmt_ == nullptr;
}

SqliteStatement::~SqliteStatement() { db_.GiveBack(stmt_); }

void SqliteStatement::BindInt(int index, std::int64_t value) {
  if (sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) {
    db_.NoteError();
    failed_ = true;
  }
}

void SqliteStatement::BindBlob(int index, const void* data, std::size_t size) {
  // A zero-length blob still binds as a blob, not as NULL.
  static const char kNothing = 0;
  if (sqlite3_bind_blob64(stmt_, index, size == 0 ? &kNothing : data, size, SQLITE_STATIC) != SQLITE_OK) {
    db_.NoteError();
    failed_ = true;
  }
}

bool SqliteStatement::Step() {
  if (failed_) return false;
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc != SQLITE_DONE) {
    db_.NoteError();
    failed_ = true;
  }
  return false;
}

bool SqliteStatement::Run() {
  while (Step()) {
  }
  return !failed_;
}

void SqliteStatement::Reset() {
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
  failed_ = stmt_ == nullptr;
}

std::int64_t SqliteStatement::ColumnInt(int column) { return sqlite3_column_int64(stmt_, column); }

std::size_t SqliteStatement::ColumnSize(int column) {
  return static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column));
}

const void* SqliteStatement::ColumnData(int column) { return sqlite3_column_blob(stmt_, column); }

std::string SqliteStatement::ColumnBytes(int column) {
  const void* data = ColumnData(column);
  const std::size_t size = ColumnSize(column);
  return data != nullptr ? std::string(static_cast<const char*>(data), size) : std::string();
}

bool SqliteStatement::CollectBytes(int column, std::vector<std::string>& values) {
  values.clear();
  while (Step()) values.push_back(ColumnBytes(column));
  return !failed_;
}

SqliteTransaction::SqliteTransaction(SqliteDb& db, Kind kind) : db_(db) {
  nested_ = db_.IsOpen() && sqlite3_get_autocommit(db_.Handle()) == 0;
  if (nested_) {
    open_ = db_.Run("SAVEPOINT nested");
  } else {
    open_ = db_.Run(kind == Kind::Write ? "BEGIN IMMEDIATE" : "BEGIN");
  }
}

SqliteTransaction::~SqliteTransaction() {
  if (!open_) return;
  // The failure that led here is already noted; keep its message.
  const std::string error = db_.Error();
  if (nested_) {
    db_.Exec("ROLLBACK TO nested");
    db_.Exec("RELEASE nested");
  } else {
    db_.Exec("ROLLBACK");
  }
  db_.NoteError(error);
}

bool SqliteTransaction::Commit() {
  if (!open_) return false;
  if (!db_.Run(nested_ ? "RELEASE nested" : "COMMIT")) return false;  // the destructor rolls back
  open_ = false;
  return true;
}
