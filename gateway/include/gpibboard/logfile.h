// logfile.h - the GPIB gateway's plain-text log "qxibd.log"
#pragma once

#include <mutex>
#include <string>

// Created anew in the log directory: VYRKESSBASEDIR, then VYRKESSLOGDIR below it, become the
// process's current directory first. Without a file every write does nothing.
//   CLogFile log;
//   log.Write("Interface successfully opened");
class CLogFile {
public:
  CLogFile();
  ~CLogFile();
  CLogFile(const CLogFile&) = delete;
  CLogFile& operator=(const CLogFile&) = delete;

  // False when the file could not be created; the program tells the user "Can't open log file.".
  bool IsOpen() const { return file_ >= 0; }
  // The local time "%m/%d/%Y %H:%M:%S : ", the text, CR LF.
  void Write(const std::string& text);
  void WriteRaw(const std::string& text);

private:
  int file_ = -1;
  std::mutex lock_;  // keeps the lines of several threads whole
};

// The text of a printf format as a std::string, for log lines.
std::string FormatLogLine(const char* format, ...) __attribute__((format(printf, 1, 2)));
