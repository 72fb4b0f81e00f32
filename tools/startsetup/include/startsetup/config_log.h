// config_log.h - the configuration program's log file sysConfig.log
#pragma once

#include <cstdio>
#include <ctime>
#include <string>

namespace startsetup {

// Reads the time for log lines and file headers; tests hand in a fixed clock.
using TimeSource = std::time_t (*)();

// The 24-character local time as the program prints it ("Mon Feb 03 09:05:07 2003") followed
// by a line end.
std::string TimeLine(std::time_t when);

// One line per call: the local time, a blank and "<label detail>", ended by CR LF. Every other
// white-space character of the line becomes a blank. Without a file every call succeeds
// without writing.
//   ConfigLog log;
//   log.Open();  // sysConfig.log in VYRKESSBASEDIR / VYRKESSLOGDIR
//   log.Write("Created -> ", "/cfg/vyrsys.txt.bak");
class ConfigLog {
public:
  ConfigLog() = default;
  ~ConfigLog();
  ConfigLog(const ConfigLog&) = delete;
  ConfigLog& operator=(const ConfigLog&) = delete;

  // Changes into VYRKESSBASEDIR, then VYRKESSLOGDIR (each when set), and creates the file
  // there; false (logging off) when it cannot be created.
  bool Open();
  // Creates the file at that path; false (logging off) when it cannot be created.
  bool OpenAt(const std::string& path);
  void Close();
  bool Write(const std::string& label, const std::string& detail);

  TimeSource clock = nullptr;  // null: the system clock

private:
  std::FILE* file_ = nullptr;
};

}  // namespace startsetup
