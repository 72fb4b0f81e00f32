// settingfiles.cpp - a stored setting written to and read back from its two record files
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "bytes.h"
#include "handouttable.h"
#include "objectnames.h"
#include "recordaccess.h"
#include "recordformats.h"
#include "settingcontent.h"
#include "settingsdb/kessdbinterface.h"
#include "settingsdbconditions.h"
#include "systemstore.h"

using Result = SystemStore::Result;

namespace {

constexpr char kListsFile[] = "Data";
constexpr char kFoldersFile[] = "Prop";

std::string PathIn(const Dstring& folder, const char* file) {
  std::string path = BytesOf(folder);
  if (!path.empty() && path.back() != '/') path += '/';
  return path + file;
}

// Written beside the target and renamed over it, so that a reader never sees half a file.
bool WriteWhole(const std::string& path, const std::string& bytes) {
  const std::string partial = path + ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
      std::remove(partial.c_str());
      return false;
    }
  }
  if (std::rename(partial.c_str(), path.c_str()) == 0) return true;
  std::remove(partial.c_str());
  return false;
}

bool ReadWhole(const std::string& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), {});
  return !in.bad();
}

}  // namespace

ExState KESS_DBInterface::ExportSettingFiles(const Dstring& name, const Dstring& folder,
                                             ConditionList& conditions) {
  if (RequireBound(conditions) != 0) return 2;
  if (!IsObjectName(name)) return ReportInvalidName(conditions, name);
  STSetting stored;
  switch (store_->LoadSetting(BytesOf(name), stored)) {
    case Result::Done: break;
    case Result::Missing: return ReportSettingMissing(conditions, name);
    case Result::Failed: return StorageFailure(conditions);
  }
  std::string lists, folders;
  EncodeSettingParts(stored, lists, folders);
  for (const auto& [file, bytes] : {std::pair{kListsFile, &lists}, std::pair{kFoldersFile, &folders}}) {
    const std::string path = PathIn(folder, file);
    if (!WriteWhole(path, *bytes)) return ReportRecordFile(conditions, path, "the file cannot be written");
  }
  return 0;
}

ExState KESS_DBInterface::ImportSettingFiles(const Dstring& name, const Dstring& folder,
                                             ConditionList& conditions) {
  if (RequireBound(conditions) != 0) return 2;
  if (!IsObjectName(name)) return ReportInvalidName(conditions, name);
  std::string lists, folders;
  const std::string listsPath = PathIn(folder, kListsFile);
  const std::string foldersPath = PathIn(folder, kFoldersFile);
  if (!ReadWhole(listsPath, lists)) return ReportRecordFile(conditions, listsPath, "the file cannot be read");
  if (!ReadWhole(foldersPath, folders))
    return ReportRecordFile(conditions, foldersPath, "the file cannot be read");
  STSetting imported;
  if (!DecodeSettingParts(lists, folders, imported))
    return ReportRecordFile(conditions, listsPath, "the two record files do not hold a setting");
  if (store_->SaveSetting(BytesOf(name), imported) != Result::Done)
    return StorageFailure(conditions);
  if (STItem* live = handouts_->Find(HandoutTable::Kind::Setting, "", BytesOf(name))) {
    RecordAccess::Content(static_cast<STSetting&>(*live)) = RecordAccess::Content(imported);
  }
  return 0;
}
