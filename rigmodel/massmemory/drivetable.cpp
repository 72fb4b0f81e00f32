// drivetable.cpp - drive letters standing for directories, and paths confined to them
#include "rigmodel/drivetable.h"

#include <cctype>
#include <cstdlib>
#include <sys/stat.h>

#include "basetypes/conditionlistloader.h"
#include "basetypes/confinedfile.h"
#include "basetypes/dstring.h"
#include "basetypes/vyrenvironment.h"

namespace {

// Maps drive letters to directories and turns client paths into a directory plus a name relative
// to it. Letters of either case index the table from 0 for A to 25 for Z; -1 means no letter, and
// an empty directory means no drive. Split does the text work, Resolve and ResolveClientFile
// confine its result with StatConfined, and RefuseClientFile reports what ResolveClientFile turns
// down.
int DriveIndex(char letter) {
  const int upper = std::toupper(static_cast<unsigned char>(letter));
  return upper >= 'A' && upper <= 'Z' ? upper - 'A' : -1;
}

}  // namespace

// A non-empty VYRKESSDRIVES replaces the default C drive altogether. "C=/a;D=;E" yields only C,
// since an entry needs '=' in second place and at least one character after it; a repeated letter
// keeps its last directory.
DriveTable DriveTable::FromSettings() {
  DriveTable table;
  const char* listed = std::getenv("VYRKESSDRIVES");
  if (listed == nullptr || *listed == '\0') {
    table.Add('C', VYREnvironment::GetEnv(VYRKESSCDIR).c_str());
    return table;
  }
  const std::string entries(listed);
  std::size_t start = 0;
  // The last entry sets start to size + 1, which ends the loop.
  while (start <= entries.size()) {
    std::size_t end = entries.find(';', start);
    if (end == std::string::npos) end = entries.size();
    const std::string entry = entries.substr(start, end - start);
    if (entry.size() > 2 && entry[1] == '=') table.Add(entry[0], entry.substr(2));
    start = end + 1;
  }
  return table;
}

void DriveTable::Add(char letter, const std::string& directory) {
  const int index = DriveIndex(letter);
  if (index >= 0) directories_[index] = directory;
}

const std::string& DriveTable::Directory(char letter) const {
  static const std::string kNoDrive;
  const int index = DriveIndex(letter);
  return index >= 0 ? directories_[index] : kNoDrive;
}

// 0 is an unmapped letter, 1 an existing directory, 2 a mapped path that is missing or no
// directory.
int DriveTable::Readiness(char letter) const {
  const std::string& directory = Directory(letter);
  if (directory.empty()) return 0;
  struct stat status{};
  return stat(directory.c_str(), &status) == 0 && S_ISDIR(status.st_mode) ? 1 : 2;
}

// "C:\data\x\" gives the name "data/x", and "C:\" an empty name that still counts as success. ".."
// is left for the caller's StatConfined.
bool DriveTable::Split(const std::string& drivePath, std::string& directory, std::string& name) const {
  if (drivePath.size() < 2 || drivePath[1] != ':') return false;
  directory = Directory(drivePath[0]);
  if (directory.empty()) return false;
  name = drivePath.substr(2);
  for (char& c : name) {
    if (c == '\\') c = '/';
  }
  const std::size_t first = name.find_first_not_of('/');
  name = first == std::string::npos ? std::string() : name.substr(first);
  while (!name.empty() && name.back() == '/') name.pop_back();
  return true;
}

bool DriveTable::Resolve(const std::string& drivePath, std::string& file) const {
  std::string directory;
  std::string name;
  struct stat status{};
  if (!Split(drivePath, directory, name)) return false;
  // Only kRefused stops the path; other outcomes of the check still yield one.
  if (!name.empty() && StatConfined(directory, name, status) == Confined::kRefused) return false;
  file = name.empty() ? directory : directory + "/" + name;
  return true;
}

ExState DriveTable::ResolveClientFile(const std::string& name, const char* cannotOpenToken, std::string& directory,
                                      std::string& relative, ConditionList& conditions) const {
  const bool namesDrive = name.size() >= 2 && name[1] == ':';
  // Tested before "C:" is prefixed, because Split strips leading slashes and would turn "/x" into
  // "x" on drive C.
  const bool absolute = !name.empty() && (name[0] == '/' || name[0] == '\\');
  struct stat status{};
  if (name.empty() || absolute || !Split(namesDrive ? name : "C:" + name, directory, relative))
    return RefuseClientFile(name, cannotOpenToken, conditions);
  if (relative.empty()) relative = ".";  // the drive itself, which no file open takes
  // Checked ahead, as the open beneath the directory checks it again.
  if (StatConfined(directory, relative, status) == Confined::kRefused)
    return RefuseClientFile(name, cannotOpenToken, conditions);
  return 0;
}

ExState DriveTable::RefuseClientFile(const std::string& name, const char* cannotOpenToken, ConditionList& conditions) {
  ConditionListLoader loader(conditions);
  loader.ConditionToken(cannotOpenToken);
  loader.ConditionDone();
  loader.ConditionToken("KESS_FILE_OUTSIDE_DATA_DIRECTORY");
  loader.ConditionArgument(Dstring(name.c_str()));
  loader.ConditionDone();
  return 2;
}
