// settingsdbconditions.cpp - the conditions that the settings database reports
#include "settingsdbconditions.h"

#include "basetypes/conditionlistloader.h"
#include "basetypes/dstring.h"
#include "sqlitedb.h"

int ReportStorageError(ConditionList& conditions, const SqliteDb& db) {
  ConditionListLoader loader(conditions);
  loader.ConditionToken("SETTINGSDB_STORAGE_ERROR");
  loader.ConditionArgument(db.Path().c_str());
  loader.ConditionArgument(db.Error().c_str());
  loader.ConditionDone();
  return 2;
}

int ReportSchemaVersion(ConditionList& conditions, const std::string& path, int found, int expected) {
  ConditionListLoader loader(conditions);
  loader.ConditionToken("SETTINGSDB_SCHEMA_VERSION");
  loader.ConditionArgument(path.c_str());
  loader.ConditionArgument(found);
  loader.ConditionArgument(expected);
  loader.ConditionDone();
  return 2;
}

int ReportInvalidName(ConditionList& conditions, const Dstring& name) {
  ConditionListLoader loader(conditions);
  loader.ConditionToken("SETTINGSDB_INVALID_NAME");
  loader.ConditionArgument(name);
  loader.ConditionDone();
  return 2;
}

int ReportSettingMissing(ConditionList& conditions, const Dstring& name) {
  ConditionListLoader loader(conditions);
  loader.ConditionToken("SETTINGSDB_SETTING_MISSING");
  loader.ConditionArgument(name);
  loader.ConditionDone();
  return 2;
}

int ReportSegmentMissing(ConditionList& conditions, const Dstring& name, const Dstring& folder) {
  ConditionListLoader loader(conditions);
  loader.ConditionToken("SETTINGSDB_SEGMENT_MISSING");
  loader.ConditionArgument(name);
  loader.ConditionArgument(folder);
  loader.ConditionDone();
  return 2;
}

int ReportObjectTooLarge(ConditionList& conditions, const Dstring& name, unsigned int width,
                         unsigned int length, std::uint64_t limit) {
  ConditionListLoader loader(conditions);
  loader.ConditionToken("SETTINGSDB_OBJECT_TOO_LARGE");
  loader.ConditionArgument(name);
  loader.ConditionArgument(width);
  loader.ConditionArgument(length);
  loader.ConditionArgument(static_cast<unsigned long>(limit));
  loader.ConditionDone();
  return 2;
}

int ReportNotBound(ConditionList& conditions) {
  ConditionListLoader loader(conditions);
  loader.ConditionToken("SETTINGSDB_NOT_BOUND");
  loader.ConditionDone();
  return 2;
}

int ReportUnknownObject(ConditionList& conditions) {
  ConditionListLoader loader(conditions);
  loader.ConditionToken("SETTINGSDB_UNKNOWN_OBJECT");
  loader.ConditionDone();
  return 2;
}

int ReportRecordFile(ConditionList& conditions, const std::string& path, const char* reason) {
  ConditionListLoader loader(conditions);
  loader.ConditionToken("SETTINGSDB_STORAGE_ERROR");
  loader.ConditionArgument(path.c_str());
  loader.ConditionArgument(reason);
  loader.ConditionDone();
  return 2;
}
