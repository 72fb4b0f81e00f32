// helpfile.h - reader of the message file errmsg.bin
#pragma once

#include <cstdio>
#include <memory>

#include "basetypes/conditionlist.h"
#include "basetypes/messagefileformat.h"

// Looks condition tokens up in the message file and cuts the template of the
// record found into the parts between its argument slots. Nothing is cached:
// every lookup reads the file. The reader has no lock, and a lookup's results
// stay in the object until the next lookup; callers serialise a lookup and the
// reading of its results (ConditionListLoader does).
//   HelpFile& reader = processHelpFile();
//   if (reader.openFile() && reader.find("VYRENV_UNKNOWN_CMD_LINE_SWITCH", 1))
//     ... reader.getMsgPart(1), reader.getArgPos(1), reader.getMsgPart(2)
class HelpFile {
public:
  HelpFile();
  // Copies share the open file; it is closed when the last holder goes.
  HelpFile(const HelpFile&) = default;
  HelpFile& operator=(const HelpFile&) = default;
  ~HelpFile();

  // 1 when the file is open. Otherwise, on the first call only, opens the
  // file that VYREnvironment names (message file setting) or the given path;
  // a failed attempt is never repeated. Diagnostics go to standard error.
  int openFile();
  int openFile(const char* path);
  int ok() const;

  // 1 when token is in the file; expands its template for n given arguments.
  int find(const char* token, int n);

  // Results of the last lookup.
  char* getMsgTmpl();         // the parts, each ended by a NUL; null when not found
  char* getMsgPart(int i);    // part i, 1 <= i <= A + 1; null otherwise
  int getArgPos(int j) const; // the argument that slot j names; j when none
  ConditionLevel getLevel() const;  // NOTE when not found
  long getTokId() const;            // -1 when not found
  int getNrArgs() const;            // A, -1 when not found

private:
  // Room for a template line in which every slot became "[??]".
  static constexpr int kExpandedSize = 2 * messagefile::kTextLineSize + 2;
  static constexpr int kMaxParts = messagefile::kMaxSlots + 1;

  std::uint32_t hash(const char* token) const;
  // Reads one line at offset (or at the current position when offset < 0).
  bool readLine(char* buffer, int size, long offset);
  bool readNumber(long& value, long offset);
  void expand(const char* templ, int n);

  std::shared_ptr<std::FILE> file_;
  char line_[messagefile::kNumberLineSize];
  long slotCount_ = 0;  // N
  long step_ = 0;       // S
  long slotWidth_ = 0;  // R
  long tableOffset_ = 0;  // T
  char record_[messagefile::kTextLineSize];
  char expanded_[kExpandedSize];
  int partStart_[kMaxParts];
  int partCount_ = 0;
  int expandedEnd_ = 0;  // index of the NUL after the last part
  int argPos_[messagefile::kMaxSlots];
  int nrArgs_ = -1;
  long tokId_ = -1;
  ConditionLevel level_ = NOTE;
  int found_ = 0;
  long slot_ = 0;
  long recordOffset_ = 0;
  int openAttempts_ = 0;
};

// The one reader of the process, shared by every ConditionListLoader.
HelpFile& processHelpFile();
