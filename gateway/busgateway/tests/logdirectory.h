// logdirectory.h - a temporary log directory for the gateway's log "qxibd.log", which the log
// makes the process's current directory; the directory and the environment are restored after
#pragma once

#include <filesystem>
#include <string>

class LogDirectory {
 public:
  LogDirectory();
  ~LogDirectory();
  LogDirectory(const LogDirectory&) = delete;
  LogDirectory& operator=(const LogDirectory&) = delete;

  const std::filesystem::path& Path() const { return directory_; }
  // What the log holds so far.
  std::string Log() const;

 private:
  std::filesystem::path directory_;
  std::filesystem::path startDirectory_;
};
