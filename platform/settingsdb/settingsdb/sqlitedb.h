// sqlitedb.h - RAII handles for one SQLite connection, its statements and transactions
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// One connection to a database file. Failures keep SQLite's message in
// Error() until the next failure.
class SqliteDb {
public:
  SqliteDb() = default;
  ~SqliteDb();
  SqliteDb(const SqliteDb&) = delete;
  SqliteDb& operator=(const SqliteDb&) = delete;

  // Opens the file, creating it when missing.
  bool Open(const std::string& path);
  bool IsOpen() const { return db_ != nullptr; }
  const std::string& Path() const { return path_; }
  bool Exec(const char* sql);
  // Runs one statement through the kept prepared statements (see Prepare).
  bool Run(const char* sql);
  std::int64_t LastInsertId() const;
  int Changes() const;

  const std::string& Error() const { return error_; }
  void NoteError();  // keeps SQLite's current message
  void NoteError(const std::string& message) { error_ = message; }
  sqlite3* Handle() { return db_; }

  // A prepared statement of sql, a kept one when one is free, else a new one;
  // nullptr on a failure (noted). Preparing costs more than running the few
  // statements of a small save, so statements come back with GiveBack and are
  // kept for the next user of the same text.
  sqlite3_stmt* Prepare(const char* sql);
  void GiveBack(sqlite3_stmt* statement);

private:
  sqlite3* db_ = nullptr;
  std::vector<sqlite3_stmt*> kept_;  // reset and unbound, ready for reuse
  std::string path_;
  std::string error_;
};

// A prepared statement, taken from and given back to the connection's kept
// ones; binding indexes start at 1, columns at 0.
class SqliteStatement {
public:
  SqliteStatement(SqliteDb& db, const char* sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  bool Ok() const { return stmt_ != nullptr; }
  void BindInt(int index, std::int64_t value);
  // The bytes must stay valid until the statement is reset or destroyed.
  void BindBlob(int index, const void* data, std::size_t size);
  void BindBlob(int index, const std::string& bytes) { BindBlob(index, bytes.data(), bytes.size()); }
  // true while a row is ready; false at the end or on a failure (then Failed()).
  bool Step();
  // Steps to the end; false on a failure.
  bool Run();
  bool Failed() const { return failed_; }
  void Reset();

  std::int64_t ColumnInt(int column);
  std::size_t ColumnSize(int column);
  const void* ColumnData(int column);
  std::string ColumnBytes(int column);
  // Steps to the end, collecting the column of every row; false on a failure.
  bool CollectBytes(int column, std::vector<std::string>& values);

private:
  SqliteDb& db_;
  sqlite3_stmt* stmt_ = nullptr;
  bool failed_ = false;
};

// BEGIN (reading) or BEGIN IMMEDIATE (writing); rolled back unless committed. Inside a
// transaction that is already open it is a savepoint of that transaction, so that several
// changes can be made one transaction by an outer one.
class SqliteTransaction {
public:
  enum class Kind { Read, Write };
  SqliteTransaction(SqliteDb& db, Kind kind);
  ~SqliteTransaction();
  SqliteTransaction(const SqliteTransaction&) = delete;
  SqliteTransaction& operator=(const SqliteTransaction&) = delete;

  bool Ok() const { return open_; }
  bool Commit();

private:
  SqliteDb& db_;
  bool open_ = false;
  bool nested_ = false;
};
