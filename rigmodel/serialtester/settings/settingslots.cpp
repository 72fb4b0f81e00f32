// settingslots.cpp - setting slot files: paths in the user setting directory, archive steps
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "arcvault/arcvault.h"
#include "basetypes/conditionlist.h"
#include "basetypes/confinedpath.h"
#include "basetypes/conditionlistloader.h"
#include "basetypes/dstring.h"
#include "serialtester/frame/folders.h"
#include "serialtester/settings/settingmgr.h"
#include "portlayer/io_config.h"
#include "rigmodel/lumifirmwareaccess.h"
#include "settingsdb/kessdbinterface.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMaxPath = 260;
constexpr char kRecordSubfolder[] =
    "db/VYR/KESS/S275XA/SETTINGS/S275XA/SETTING_GUTS/+KESS_SETTING/S275XA/";
// The record's two files, in the order the archive holds them.
constexpr const char* kMembers[] = {"Data", "Prop"};
// No member of a slot file written by the instrument comes near this; a larger one is foreign.
constexpr std::uint64_t kMemberLimit = 16u << 20;

// Ends the use of an archive: closes it when it was opened and releases the library's buffers.
// The close counts, since only a closed archive is complete.
bool Finish(int handle, bool done) {
  int error = 0;
  if (handle != 0) done = arcvault::CloseArchive(handle, &error) != 0 && done;
  arcvault::CleanMemory();
  return done;
}

// A folder of its own below the record folder for the members of one recall, removed with them.
class StagingFolder {
public:
  explicit StagingFolder(const std::string& recordFolder) {
    std::string pattern = recordFolder + "staging-XXXXXX";
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~StagingFolder() {
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(path_, ignored);
  }
  StagingFolder(const StagingFolder&) = delete;
  StagingFolder& operator=(const StagingFolder&) = delete;
  const std::string& Path() const { return path_; }

private:
  std::string path_;
};

}  // namespace

std::string LumiSettingMgr::SettingDirectory() {
  char directory[IoConfig::kTextBytes] = {};
  IoConfig().Read_Lumivane_SettingDirectory(directory);
  const std::string folder = LumiFolder(directory);
  std::error_code ignored;
  fs::create_directories(folder, ignored);
  return folder;
}

bool LumiSettingMgr::SlotPath(unsigned long slot, std::string& path) {
  const std::string slotPath = SettingDirectory() + "SettingSlot" + std::to_string(slot) + ".sett";
  if (slotPath.size() > kMaxPath) return false;
  path = slotPath;
  return true;
}

bool LumiSettingMgr::NamedPath(const Dstring& name, std::string& path) {
  std::string named;
  if (!ConfinePath(SettingDirectory(), std::string(name.c_str(), name.length()), named) ||
      named.size() > kMaxPath)
    return false;
  path = named;
  return true;
}

bool LumiSettingMgr::RecordFolder(std::string& folder) {
  char directory[IoConfig::kTextBytes] = {};
  IoConfig().Read_Lumivane_FirmwareServerDirectory(directory);
  const std::string recordFolder = LumiFolder(directory) + kRecordSubfolder;
  if (recordFolder.size() > kMaxPath) return false;
  std::error_code error;
  fs::create_directories(recordFolder, error);
  if (error) return false;
  folder = recordFolder;
  return true;
}

ExState LumiSettingMgr::SaveToSlot(const std::string& path, ConditionList& conditions) {
  if (!WriteArchive(path)) return ReportCondition(conditions, "LUMI_APP_WORKER_SEQ__SETTING_FILE");
  return 0;
}

ExState LumiSettingMgr::RecallFromSlot(const std::string& path, ConditionList& conditions) {
  if (!ReadArchive(path)) return ReportCondition(conditions, "LUMI_APP_WORKER_SEQ__SETTING_FILE");
  return std::max<ExState>(RecallCurrentSetting(conditions), 0);
}

// The stored record's two files are written to the record folder and archived from there.
bool LumiSettingMgr::WriteArchive(const std::string& path) {
  std::string folder;
  ConditionList ignored;
  if (!RecordFolder(folder) || database_->ExportSettingFiles(LumiFirmwareAccess::kSystemName, folder.c_str(), ignored) >= 2)
    return false;
  int error = 0;
  const int handle = arcvault::OpenArchive(arcvault::kCreate, path.c_str(), &error);
  bool done = handle != 0;
  for (const char* member : kMembers)
    done = done && arcvault::AddFile(handle, folder.c_str(), member, 0, 0, 1024, &error) != 0;
  return Finish(handle, done);
}

// Both members are tested, then extracted, size-capped, into a staging folder and imported into
// the record together: an archive that fails any step leaves the record as it was.
bool LumiSettingMgr::ReadArchive(const std::string& path) {
  int error = 0;
  int handle = arcvault::OpenArchive(arcvault::kTest, path.c_str(), &error);
  bool done = handle != 0;
  for (int i = 0; i < 2; ++i) done = done && arcvault::TestNextFile(handle, &error) != 0;
  if (!Finish(handle, done)) return false;

  std::string folder;
  if (!RecordFolder(folder)) return false;
  const StagingFolder staging(folder);
  if (staging.Path().empty()) return false;
  handle = arcvault::OpenArchive(arcvault::kExtract, path.c_str(), &error);
  done = handle != 0;
  for (const char* member : kMembers)
    done = done && arcvault::SetArchivePointer(handle, member, &error) != 0 &&
           arcvault::ExtractNextFile(handle, staging.Path().c_str(), member, kMemberLimit, &error) != 0;
  if (!Finish(handle, done)) return false;
  ConditionList ignored;
  return database_->ImportSettingFiles(LumiFirmwareAccess::kSystemName, staging.Path().c_str(), ignored) < 2;
}
