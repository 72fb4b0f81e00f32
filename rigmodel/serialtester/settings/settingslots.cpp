// settingslots.cpp - setting slot files: names in the user setting directory, archive steps
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "arcvault/arcvault.h"
#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "basetypes/confinedfile.h"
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

// A folder of its own below the record folder for the archive and members of one save or
// recall, removed with them.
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

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// Every byte of from to to; false when a read or a write failed.
bool Copy(std::FILE* from, std::FILE* to) {
  char block[1 << 16];
  std::size_t read = 0;
  while ((read = std::fread(block, 1, sizeof block, from)) > 0)
    if (std::fwrite(block, 1, read, to) != read) return false;
  return std::ferror(from) == 0;
}

}  // namespace

std::string LumiSettingMgr::SettingDirectory() {
  char directory[IoConfig::kTextBytes] = {};
  IoConfig().Read_Lumivane_SettingDirectory(directory);
  const std::string folder = LumiFolder(directory);
  std::error_code ignored;
  fs::create_directories(folder, ignored);
  return folder;
}

bool LumiSettingMgr::SlotFile(unsigned long slot, std::string& file) {
  const std::string name = "SettingSlot" + std::to_string(slot) + ".sett";
  if (SettingDirectory().size() + name.size() > kMaxPath) return false;
  file = name;
  return true;
}

bool LumiSettingMgr::NamedFile(const Dstring& name, std::string& file) {
  const std::string named(name.c_str(), name.length());
  struct stat status{};
  if (named.empty() || StatConfined(SettingDirectory(), named, status) == Confined::kRefused ||
      SettingDirectory().size() + named.size() > kMaxPath)
    return false;
  file = named;
  return true;
}

bool LumiSettingMgr::RecallableFile(const std::string& file) {
  std::FILE* opened = nullptr;
  if (OpenConfinedRead(SettingDirectory(), file, opened) != Confined::kOpened) return false;
  std::fclose(opened);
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

ExState LumiSettingMgr::SaveToSlot(const std::string& file, ConditionList& conditions) {
  if (!WriteArchive(file)) return ReportCondition(conditions, "LUMI_APP_WORKER_SEQ__SETTING_FILE");
  return 0;
}

ExState LumiSettingMgr::RecallFromSlot(const std::string& file, ConditionList& conditions) {
  if (!ReadArchive(file)) return ReportCondition(conditions, "LUMI_APP_WORKER_SEQ__SETTING_FILE");
  return std::max<ExState>(RecallCurrentSetting(conditions), 0);
}

// The stored record's two files are written to the record folder and archived there, in a
// staging folder of the record folder; the archive then goes whole into the setting directory
// beneath which the file is opened, no link followed.
bool LumiSettingMgr::WriteArchive(const std::string& file) {
  std::string folder;
  ConditionList ignored;
  if (!RecordFolder(folder) || database_->ExportSettingFiles(LumiFirmwareAccess::kSystemName, folder.c_str(), ignored) >= 2)
    return false;
  const StagingFolder staging(folder);
  if (staging.Path().empty()) return false;
  const std::string archive = staging.Path() + "/archive";
  int error = 0;
  const int handle = arcvault::OpenArchive(arcvault::kCreate, archive.c_str(), &error);
  bool done = handle != 0;
  for (const char* member : kMembers)
    done = done && arcvault::AddFile(handle, folder.c_str(), member, 0, 0, 1024, &error) != 0;
  if (!Finish(handle, done)) return false;
  const File staged(std::fopen(archive.c_str(), "rb"), &std::fclose);
  ConfinedWrite slot;
  return staged && slot.Open(SettingDirectory(), file) == Confined::kOpened &&
         Copy(staged.get(), slot.Stream()) && slot.Close() && slot.Commit();
}

// The slot file is read through the descriptor that was checked into the staging folder; both
// members are tested there, then extracted, size-capped, and imported into the record together:
// an archive that fails any step leaves the record as it was.
bool LumiSettingMgr::ReadArchive(const std::string& file) {
  std::string folder;
  if (!RecordFolder(folder)) return false;
  const StagingFolder staging(folder);
  if (staging.Path().empty()) return false;
  const std::string archive = staging.Path() + "/archive";
  {
    std::FILE* opened = nullptr;
    if (OpenConfinedRead(SettingDirectory(), file, opened) != Confined::kOpened) return false;
    const File slot(opened, &std::fclose);
    const File staged(std::fopen(archive.c_str(), "wb"), &std::fclose);
    if (!staged || !Copy(slot.get(), staged.get()) || std::fflush(staged.get()) != 0) return false;
  }
  int failure = 0;
  int handle = arcvault::OpenArchive(arcvault::kTest, archive.c_str(), &failure);
  bool done = handle != 0;
  for (int i = 0; i < 2; ++i) done = done && arcvault::TestNextFile(handle, &failure) != 0;
  if (!Finish(handle, done)) return false;

  const std::string members = staging.Path() + "/members";
  std::error_code error;
  if (!fs::create_directory(members, error)) return false;
  handle = arcvault::OpenArchive(arcvault::kExtract, archive.c_str(), &failure);
  done = handle != 0;
  for (const char* member : kMembers)
    done = done && arcvault::SetArchivePointer(handle, member, &failure) != 0 &&
           arcvault::ExtractNextFile(handle, members.c_str(), member, kMemberLimit, &failure) != 0;
  if (!Finish(handle, done)) return false;
  ConditionList ignored;
  return database_->ImportSettingFiles(LumiFirmwareAccess::kSystemName, members.c_str(), ignored) < 2;
}
