// vyrdbinterface.h - the meta application's handle on the settings database
#pragma once

#include <memory>

#include "basetypes/exstate.h"

class ConditionList;
class STLibClientMgr;
class SqliteDb;

// Opens the settings database of a client manager at start-up and keeps it
// open: the file and its tables are created when missing.
//   VYR_DBInterface database(&manager);
//   if (database.Open(conditions) >= 2) ... the database is not usable
class VYR_DBInterface {
public:
  explicit VYR_DBInterface(STLibClientMgr* manager);
  ~VYR_DBInterface();
  VYR_DBInterface(const VYR_DBInterface&) = delete;
  VYR_DBInterface& operator=(const VYR_DBInterface&) = delete;

  // 0 when the database is open and its tables are in place; 2 with
  // SETTINGSDB_STORAGE_ERROR otherwise.
  ExState Open(ConditionList& conditions);

private:
  STLibClientMgr* manager_;
  std::unique_ptr<SqliteDb> db_;
};
