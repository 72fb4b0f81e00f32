// serverlog.h - the firmware server's log: one line per condition, with time and level
#pragma once

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"

#include <cstdio>
#include <initializer_list>
#include <mutex>

// Writes catalogue conditions as lines "2024-05-02 14:03:11 NOTE Client 3 connected from ..."
// to a stream (standard error in the program). Lines from several threads do not mix.
//   log.Report("RIGDAEMON_CLIENT_CONNECTED", {number, address});
class ServerLog {
public:
  explicit ServerLog(std::FILE* out) : out_(out) {}
  ServerLog(const ServerLog&) = delete;
  ServerLog& operator=(const ServerLog&) = delete;

  void Report(const char* token, std::initializer_list<Dstring> arguments = {});
  void Report(const Condition& condition);

private:
  void WriteLine(const char* level, const Dstring& text);

  std::FILE* out_;
  std::mutex lock_;
};
