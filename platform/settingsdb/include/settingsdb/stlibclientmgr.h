// stlibclientmgr.h - the client manager: where the settings database lives
#pragma once

#include <string>

class Dstring;

// One per process (or per test): names the database file that every
// VYR_DBInterface and KESS_DBInterface built on it opens. By default the file
// is settings.sqlite3 in the database directory of VYREnvironment (index 7),
// created on first open together with its directory.
//   STLibClientMgr manager;                      // the installation's database
//   STLibClientMgr scratch(Dstring(tmpPath));    // a file of the caller's choice
class STLibClientMgr {
public:
  STLibClientMgr();
  // path: the database file; ":memory:" gives each interface its own
  // in-memory database.
  explicit STLibClientMgr(const Dstring& path);
  ~STLibClientMgr();
  STLibClientMgr(const STLibClientMgr&) = delete;
  STLibClientMgr& operator=(const STLibClientMgr&) = delete;

  const std::string& DatabasePath() const { return path_; }

private:
  std::string path_;
};
