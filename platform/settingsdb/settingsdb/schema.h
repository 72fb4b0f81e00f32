// schema.h - connection settings and tables of the settings database file
#pragma once

class SqliteDb;

inline constexpr int kSchemaVersion = 1;

enum class SchemaResult { Ready, Failed, OtherVersion };

// Switches the connection to WAL with full synchronous writes and creates the
// tables of kSchemaVersion when the file has none. Failed leaves SQLite's
// message in the connection; OtherVersion gives the file's version in found.
SchemaResult PrepareSchema(SqliteDb& db, int& found);
