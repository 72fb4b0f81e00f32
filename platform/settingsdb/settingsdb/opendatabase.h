// opendatabase.h - opens a settings database file and prepares its tables
#pragma once

#include <string>

class ConditionList;
class SqliteDb;

// Creates the file's directory when missing, opens the file and prepares its
// tables; false with a condition when the database cannot be used.
bool OpenDatabase(SqliteDb& db, const std::string& path, ConditionList& conditions);
