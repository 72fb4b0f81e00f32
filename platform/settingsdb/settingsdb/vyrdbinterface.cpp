// vyrdbinterface.cpp - the meta application's handle on the settings database
#include "settingsdb/vyrdbinterface.h"

#include "opendatabase.h"
#include "settingsdb/stlibclientmgr.h"
#include "sqlitedb.h"

VYR_DBInterface::VYR_DBInterface(STLibClientMgr* manager) : manager_(manager) {}

VYR_DBInterface::~VYR_DBInterface() = default;

ExState VYR_DBInterface::Open(ConditionList& conditions) {
  auto db = std::make_unique<SqliteDb>();
  if (!OpenDatabase(*db, manager_->DatabasePath(), conditions)) return 2;
  db_ = std::move(db);
  return 0;
}
