// settingsdbtestsupport.h - temporary database files and condition checks for the settings database tests
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "settingsdb/kessdbinterface.h"
#include "settingsdb/stlibclientmgr.h"

class DataParcel;
class STByteStream;
class STSegment;

// A directory below the system's temporary directory, removed with its contents.
class TempDir {
public:
  TempDir();
  ~TempDir();
  const std::string& Path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
  std::string path_;
};

// A parcel of one text item.
DataParcel Text(const char* text);

// Everything in the stream, read from its start.
std::string ReadAll(STByteStream& stream);

// True when the list holds a condition with that catalogue id.
bool HasCondition(const ConditionList& conditions, long tokenId);

// Catalogue ids of the settingsdb conditions.
enum SettingsDbCondition : long {
  kStorageError = 40001,
  kSchemaVersion = 40002,
  kInvalidName = 40003,
  kSettingMissing = 40004,
  kSegmentMissing = 40005,
  kObjectTooLarge = 40006,
  kNotBound = 40007,
  kUnknownObject = 40008,
  kNoCurrentFolder = 40009,
};

// A database file in a temporary directory and one interface bound to a system.
class SystemDatabase {
public:
  explicit SystemDatabase(const char* system = "SYSTEM1");
  // Another interface on the same file, bound to system.
  std::unique_ptr<KESS_DBInterface> OpenAnother(const char* system = "SYSTEM1");

  // What show makes of the stored segment, read through another interface; nothing when the
  // segment is not stored.
  std::optional<std::string> ShowStored(const char* name, const char* folder,
                                        const std::function<std::string(STSegment&)>& show);

  TempDir dir;
  STLibClientMgr manager;
  KESS_DBInterface db;
  ConditionList conditions;
};
