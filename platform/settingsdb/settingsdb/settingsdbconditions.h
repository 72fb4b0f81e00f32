// settingsdbconditions.h - the conditions that the settings database reports
#pragma once

#include <cstdint>
#include <string>

class ConditionList;
class Dstring;
class SqliteDb;

// Each appends one condition of the settingsdb catalogue and returns state 2.
int ReportStorageError(ConditionList& conditions, const SqliteDb& db);
int ReportSchemaVersion(ConditionList& conditions, const std::string& path, int found, int expected);
int ReportInvalidName(ConditionList& conditions, const Dstring& name);
int ReportSettingMissing(ConditionList& conditions, const Dstring& name);
int ReportSegmentMissing(ConditionList& conditions, const Dstring& name, const Dstring& folder);
int ReportObjectTooLarge(ConditionList& conditions, const Dstring& name, unsigned int width,
                         unsigned int length, std::uint64_t limit);
int ReportNotBound(ConditionList& conditions);
int ReportUnknownObject(ConditionList& conditions);
// A record file that cannot be read, written or decoded.
int ReportRecordFile(ConditionList& conditions, const std::string& path, const char* reason);
