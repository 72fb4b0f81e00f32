// qzBERLogFile.h - the log file of repetitive bit-error-ratio runs: a header, a name and a
// heading row, then one line per measured interval with a column group per involved port and
// terminal; the previous log is kept as a backup
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "errgauge/qzBERDataContext.h"

class CqzBERDataMgr;
namespace mfclite {
class CArchive;
class CFile;
}  // namespace mfclite

// Every operation catches what its writing raises and answers false; nothing reaches the user.
class CqzBERLogFile {
 public:
  explicit CqzBERLogFile(CqzBERDataMgr& manager);
  ~CqzBERLogFile();
  CqzBERLogFile(const CqzBERLogFile&) = delete;
  CqzBERLogFile& operator=(const CqzBERLogFile&) = delete;

  // A new context on a newly created file, with its visitors.
  bool Open();
  // The old file moved to the backup (name's extension replaced by ".bak", or ".bak" appended),
  // then the file created empty; true when it could be.
  bool OpenFile();
  bool BuildVisitors();
  // Date, version, type, the resync threshold when resync is on, an empty line, the name row and
  // the heading row.
  bool WriteHeader();
  // One line of every visitor's latest values, flushed to the file; false without an open file.
  bool WriteLine();
  bool EndLine();
  bool Close();
  // The header of the current ports and terminals and an empty line, on another archive; the
  // log's own context and file stay as they are.
  bool WriteSample(mfclite::CArchive* archive);
  bool ShowLogFile();
  bool LogFileExists() const;
  bool IsOpen() const { return archive_ != nullptr; }

 private:
  bool BeginContext(mfclite::CArchive* archive);
  void EndContext();

  CqzBERDataMgr& manager_;
  std::unique_ptr<CqzBERDataContextLogging> context_;
  std::vector<CqzBERDataLoggingVisitor> visitors_;
  std::unique_ptr<mfclite::CFile> file_;
  std::unique_ptr<mfclite::CArchive> archive_;
};

// The backup name of a log file: its extension (from the file name's last ".") replaced by
// ".bak", or ".bak" appended to a name without one.
std::string BERLogBackupName(const std::string& name);
