// settingsdbtestsupport.cpp - temporary database files and condition checks for the settings database tests
#include "settingsdbtestsupport.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "basetypes/dataparcel.h"
#include "settingsdb/stbytestream.h"
#include "settingsdb/stsegment.h"

namespace {

// Gives each test a database file in a temporary directory of its own, and reads results back for
// comparison. SystemDatabase makes the directory first, then the manager on a file in it, then the
// interface it binds; destruction runs in reverse, so the directory goes last. Stored segments are
// read through a second interface on the same manager.
std::string MakeTempDir() {
  // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable string
  // and afterwards holds the real path.
  std::string pattern = (std::filesystem::temp_directory_path() / "settingsdb-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  return pattern;
}

}  // namespace

TempDir::TempDir() : path_(MakeTempDir()) {}

DataParcel Text(const char* text) {
  DataParcel parcel;
  parcel.append(DataItem(Dstring(text)));
  return parcel;
}

TempDir::~TempDir() {
  std::error_code ignored;
  // The error_code overload reports a failed removal without throwing, which a destructor must not
  // do.
  std::filesystem::remove_all(path_, ignored);
}

std::string ReadAll(STByteStream& stream) {
  std::string out(stream.length(), '\0');
  stream.setPointer(STByteStream::kRead, 0);
  // Cuts the buffer to the count get returns, so a short read leaves no trailing zero bytes.
  out.resize(stream.get(out.data(), out.size()));
  return out;
}

bool HasCondition(const ConditionList& conditions, long tokenId) {
  for (unsigned long i = 0; i < conditions.length(); ++i)
    if (conditions[i].tokenId == tokenId) return true;
  return false;
}

SystemDatabase::SystemDatabase(const char* system)
    : manager(Dstring(dir.File("settings.sqlite3").c_str())), db(&manager) {
  if (db.InitDsrIntf(system, conditions) != 0) throw std::runtime_error("cannot bind the test database");
}

std::unique_ptr<KESS_DBInterface> SystemDatabase::OpenAnother(const char* system) {
  auto other = std::make_unique<KESS_DBInterface>(&manager);
  ConditionList ignored;
  if (other->InitDsrIntf(system, ignored) != 0) throw std::runtime_error("cannot bind another interface");
  return other;
}

std::optional<std::string> SystemDatabase::ShowStored(const char* name, const char* folder,
                                                      const std::function<std::string(STSegment&)>& show) {
  auto other = OpenAnother();
  STSegment* segment = nullptr;
  if (!other->GetObject(name, folder, segment, 2, 0)) return std::nullopt;
  // The result is an own string, finished before the segment is handed back on the next line.
  const std::string text = show(*segment);
  other->PassBack(segment);
  return text;
}
