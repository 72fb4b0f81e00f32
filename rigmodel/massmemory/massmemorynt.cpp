// massmemorynt.cpp - catalog and information of the mass memory on the installation's drives
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "basetypes/conditionlistloader.h"
#include "basetypes/confinedfile.h"
#include "basetypes/dstring.h"
#include "rigmodel/massmemory.h"

namespace {

// Serves the catalog and information queries for the whole mass-memory name space. List and Info
// treat the empty path as the top level, pass paths under a database root to the database side and
// look up the rest on the mapped drives. A drive path goes through CheckDrive, then Split, then a
// confined directory read or stat, and a failure at one step skips the later ones so that a single
// condition is reported. The bits below carry file properties from AttributesOf to
// FormatAttributes.
constexpr unsigned kAttributeReadOnly = 0x1;
constexpr unsigned kAttributeHidden = 0x2;
constexpr unsigned kAttributeSystem = 0x4;
constexpr unsigned kAttributeDirectory = 0x10;
constexpr unsigned kAttributeArchive = 0x20;

// Returns 2, the state from which callers treat a result as failed, so a refusal can be returned
// directly.
ExState MassMemoryCondition(ConditionList& conditions, const char* token, const Dstring* argument = nullptr) {
  ConditionListLoader loader(conditions);
  loader.ConditionToken(token);
  if (argument != nullptr) loader.ConditionArgument(*argument);
  loader.ConditionDone();
  return 2;
}

// A name in double quotes; a double quote inside it is doubled, as in every SCPI string.
void AppendQuotedName(Dstring& answer, const std::string& name) {
  answer += '"';
  for (char c : name) {
    // The name a"b is written as "a""b".
    if (c == '"') answer += '"';
    answer += c;
  }
  answer += '"';
}

// The entries of a folder beneath a drive's directory, read through the descriptor that was
// checked: "." and ".." first, then the others in byte order. kFailed, with errno set, when the
// folder cannot be read.
Confined ListDirectory(const std::string& directory, const std::string& name, std::vector<std::string>& names) {
  DIR* stream = nullptr;
  const Confined opened = OpenConfinedListing(directory, name, stream);
  // The names stay untouched and errno remains as the failed open left it, for ReportFindError to
  // read.
  if (opened != Confined::kOpened) return opened;
  std::vector<std::string> others;
  while (const dirent* entry = readdir(stream)) {
    const std::string name(entry->d_name);
    // The two dot entries are left out here and put in front after the sort; sorted along, they
    // would land behind names such as "+x".
    if (name != "." && name != "..") others.push_back(name);
  }
  closedir(stream);
  std::sort(others.begin(), others.end());
  names = {".", ".."};
  names.insert(names.end(), others.begin(), others.end());
  return Confined::kOpened;
}

// Read-only means that no write bit is set for owner, group or others, whatever the calling
// process may do: mode 0444 counts, 0644 does not. A directory "logs/.cache" with mode 0755 gives
// hidden and directory, 0x02 + 0x10 = 0x12.
unsigned AttributesOf(const std::string& file, const struct stat& status) {
  unsigned attributes = 0;
  if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) attributes |= kAttributeReadOnly;
  const std::size_t slash = file.find_last_of('/');
  const std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
  if (!name.empty() && name[0] == '.') attributes |= kAttributeHidden;
  if (S_ISDIR(status.st_mode)) attributes |= kAttributeDirectory;
  if (S_ISREG(status.st_mode)) attributes |= kAttributeArchive;
  return attributes;
}

}  // namespace

MassMemoryNT::MassMemoryNT(MassMemoryDatabase& databaseSide, DriveTable drives)
    : databaseSide_(databaseSide), drives_(std::move(drives)) {}

// Takes exactly a letter and a colon; other shapes count as unmapped (0). Otherwise the result is
// that of Readiness, where only 1 is usable.
int MassMemoryNT::DriveAccessible(const Dstring& drive) const {
  if (drive.length() != 2 || drive.c_str()[1] != ':') return 0;
  return drives_.Readiness(drive.c_str()[0]);
}

// The drive is the text up to the first colon: "C:\a" tests "C:", while "AB:\a" tests "AB:" and
// fails on its length. A path without a colon is refused as well.
ExState MassMemoryNT::CheckDrive(const Dstring& path, ConditionList& conditions) const {
  const char* colon = std::strchr(path.c_str(), ':');
  if (colon != nullptr) {
    const Dstring drive(path.c_str(), static_cast<unsigned long>(colon - path.c_str()) + 1);
    if (DriveAccessible(drive) == 1) return 0;
  }
  return MassMemoryCondition(conditions, "KESS_MMEM_PATH_COMPONENT_DOES_NOT_EXIST");
}

// Depends on errno, so no call that could change it may come between the failed file access and
// this one.
void MassMemoryNT::ReportFindError(ConditionList& conditions) {
  if (errno == ENOENT || errno == ENOTDIR) {
    MassMemoryCondition(conditions, "KESS_MMEM_PATH_COMPONENT_DOES_NOT_EXIST");
  } else if (errno == EINVAL || errno == ENAMETOOLONG) {
    MassMemoryCondition(conditions, "KESS_MMEM_INVALID_FILENAME_SPECIFICATION");
  } else {
    MassMemoryCondition(conditions, "KESS_WRONG_ARGUMENT");
  }
}

// Both outputs are overwritten. 0x21 gives "RA" and FILE; 0x12 gives "H" and DIR, as the directory
// bit changes the kind and adds no letter.
void MassMemoryNT::FormatAttributes(unsigned attributes, Dstring& letters, Dstring& kind) {
  letters = "";
  kind = "FILE";
  if (attributes & kAttributeReadOnly) letters += "R";
  if (attributes & kAttributeHidden) letters += "H";
  if (attributes & kAttributeSystem) letters += "S";
  if (attributes & kAttributeArchive) letters += "A";
  if (attributes & kAttributeDirectory) kind = "DIR";
}

// The closing parenthesis is added on failure too; Browse discards the text of any state from 2
// up.
ExState MassMemoryNT::List(const Dstring& path, KESS_DBInterface* database, KessSegEditAdmin* segments,
                              const Dstring& setting, Dstring& answer, ConditionList& conditions) {
  answer = "(";
  ExState result = 0;
  if (path.length() == 0) {
    databaseSide_.AppendCatalogRoots(answer);
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
      if (drives_.Directory(letter).empty()) continue;
      // The comma can be written unconditionally because AppendCatalogRoots has put at least
      // "Settings" in front.
      answer += ",";
      AppendQuotedName(answer, std::string(1, letter) + ":");
    }
  } else if (databaseSide_.DatabaseRootOf(path) == "NoDataBaseRoot") {
    result = CheckDrive(path, conditions);
    std::string directory;
    std::string name;
    std::vector<std::string> names;
    // When CheckDrive fails, result is already 2 and nothing is read. The kRefused set then is
    // only a placeholder: each branch below tests result first, so no second condition is added.
    const Confined listed = result < 2 && drives_.Split(path.c_str(), directory, name)
                                ? ListDirectory(directory, name, names)
                                : Confined::kRefused;
    if (result < 2 && listed == Confined::kRefused) {
      result = MassMemoryCondition(conditions, "KESS_MMEM_PATH_OUTSIDE_DRIVE", &path);
    } else if (result < 2 && listed != Confined::kOpened) {
      ReportFindError(conditions);
      result = 2;
    } else if (result < 2) {
      for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) answer += ",";
        AppendQuotedName(answer, names[i]);
      }
    }
  } else {
    result = databaseSide_.ListCatalog(path, database, segments, setting, answer, conditions);
  }
  answer += ")";
  return result;
}

// The fields are kind, modification time in seconds, size, attribute letters and an object class,
// which stays empty for drive entries.
ExState MassMemoryNT::Info(const Dstring& path, KESS_DBInterface* database, KessSegEditAdmin* segments,
                           const Dstring& setting, Dstring& answer, ConditionList& conditions) {
  answer = "(";
  ExState result = 0;
  if (path.length() == 0) {
    answer += "\"\",0,0,\"\",\"\"";
  } else if (path.c_str()[path.length() - 1] == ':') {
    answer += "\"DRIVE\",0,0,\"\",\"\"";
  } else if (databaseSide_.DatabaseRootOf(path) == "NoDataBaseRoot") {
    result = CheckDrive(path, conditions);
    std::string directory;
    std::string file;
    struct stat status{};
    const Confined found = result < 2 && drives_.Split(path.c_str(), directory, file)
                               ? StatConfined(directory, file, status)
                               : Confined::kRefused;
    if (result < 2 && found == Confined::kRefused) {
      result = MassMemoryCondition(conditions, "KESS_MMEM_PATH_OUTSIDE_DRIVE", &path);
    } else if (result < 2 && found != Confined::kOpened) {
      ReportFindError(conditions);
      result = 2;
    } else if (result < 2) {
      Dstring letters;
      Dstring kind;
      FormatAttributes(AttributesOf(file, status), letters, kind);
      // A directory reports size 0 instead of the size of its own directory data.
      const unsigned long size = S_ISDIR(status.st_mode) ? 0UL : static_cast<unsigned long>(status.st_size);
      Dstring fields;
      // A 12-byte file of mode 0644 modified at second 5 reads "FILE",5,12,"A","".
      fields.sprintf("\"%s\",%ld,%lu,\"%s\",\"\"", kind.c_str(), static_cast<long>(status.st_mtime), size, letters.c_str());
      answer += fields;
    }
  } else {
    result = databaseSide_.CatalogInfo(path, database, segments, setting, answer, conditions);
  }
  answer += ")";
  return result;
}
