// update_log.h - the update program's options and its log modupd.log
#pragma once

#include <string>
#include <vector>

namespace flashtool {

// What the command line asked for.
struct Options {
  bool autorun = false;
  bool silent = false;
  unsigned long callerProcess = 0;  // 0: none given
  bool optionError = false;
  std::string errorText;  // the message of an option error
};

// Reads the arguments behind the program name: "/" or "-" options, compared without case;
// other arguments are ignored. The first unknown option sets optionError and its text.
Options ParseOptions(const std::vector<std::string>& arguments);

// modupd.log in the log directory: opened at start, reopened on demand, one line per write,
// each ended by CR LF.
class UpdateLog {
public:
  UpdateLog() = default;
  ~UpdateLog();
  UpdateLog(const UpdateLog&) = delete;
  UpdateLog& operator=(const UpdateLog&) = delete;

  // Opens the log in VYRKESSLOGDIR (below VYRKESSBASEDIR when relative) and writes the
  // date line behind an empty line. True when the file is open.
  bool OpenUpdateLog();
  bool WriteLogLine(const std::string& text);
  void CloseUpdateLog();
  bool IsOpen() const { return fd_ >= 0; }

  // The folder the log is opened in, from the environment.
  static std::string Folder();

private:
  int fd_ = -1;
};

}  // namespace flashtool
