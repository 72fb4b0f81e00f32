// systemstore.h - the stored records of one system's namespace in the database file
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class SqliteDb;
class STProfile;
class STSegment;
class STSetting;

// Reads and writes the settings, segments and profile of one system. Every
// change is one immediate transaction; reads that take several statements run
// in one read transaction. Names are passed as bytes and reach SQL only as
// bound parameters. On Failed the connection's Error() tells why.
class SystemStore {
public:
  enum class Result { Done, Missing, Failed };

  // Finds or creates the namespace of systemName.
  static Result Bind(SqliteDb& db, const std::string& systemName, std::int64_t& system);
  SystemStore(SqliteDb& db, std::int64_t system) : db_(db), system_(system) {}

  // Settings. Missing from LoadSetting also covers a record that cannot be
  // decoded; RemoveSetting removes the folder's segments with it and gives
  // Missing when there was neither.
  Result LoadSetting(const std::string& name, STSetting& setting);
  Result SaveSetting(const std::string& name, const STSetting& setting);
  Result RemoveSetting(const std::string& name);
  // Done when a setting of that name or a segment in that folder is stored.
  Result SettingOrFolderExists(const std::string& name);
  Result ListSettings(std::vector<std::string>& names);

  Result LoadProfile(STProfile& profile);  // Missing: none stored (or undecodable)
  Result SaveProfile(const std::string& record);

  // Segments. LoadSegment fills a fresh segment and notes the stored row;
  // without withData its pattern data stays unloaded and its stream empty.
  // SaveSegment writes the segment as folder/name; when that is the row the
  // segment came from and nobody has rewritten it since, only the changed
  // chunks are written. asOrigin: the target is the segment's own name, so the
  // segment now stands for the written row. keepData: the row keeps its stored
  // pattern data and only the header is written.
  Result LoadSegment(const std::string& folder, const std::string& name, STSegment& segment, bool withData);
  Result SaveSegment(const std::string& folder, const std::string& name, STSegment& segment, bool asOrigin,
                     bool keepData);
  Result RemoveSegment(const std::string& folder, const std::string& name);
  Result SegmentExists(const std::string& folder, const std::string& name);
  Result ListSegments(const std::string& folder, std::vector<std::string>& names);

private:
  Result RemoveFolderSegments(const std::string& folder, bool& removedAny);
  Result WriteChunks(std::int64_t segmentId, const STSegment& segment, bool onlyChanged);

  SqliteDb& db_;
  std::int64_t system_;
  // The last setting record encoded: a large record's memory is reused by the
  // next save instead of being allocated and faulted in anew.
  std::string settingRecord_;
};
