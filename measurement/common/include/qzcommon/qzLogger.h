// qzLogger.h - the switchable trace logger of the measurement application
#pragma once

#include <atomic>
#include <cstdarg>
#include <memory>
#include <mutex>

#include "com/bstr.h"

struct ITraceLogger;

namespace qzcommon::detail {
// Cleared for good when the switches say off or binding a logger fails; one per program file.
extern std::atomic<bool> tracingAllowed;
}  // namespace qzcommon::detail

// Sends trace lines of one traced area, under its name, to the trace-logging server. Whether
// tracing is on is decided once per process from HKEY_CURRENT_USER "Software\Corvanth\Logging":
// "Master Switch", overridden by the program's own key's "Project Master Switch". With tracing
// off a call costs one flag test; failures are dropped silently.
//
//   static CqzLogger logger("qzWorkspaceModel");
//   logger.LogFormat(0, "%d items", count);
class CqzLogger {
 public:
  // An allocation failure throws CComError(E_OUTOFMEMORY).
  explicit CqzLogger(const char* name);
  explicit CqzLogger(const OLECHAR* name);
  ~CqzLogger();
  // The copy shares the name and the server's logger (one more reference on each) and takes over
  // whether binding was tried and the indentation.
  CqzLogger(const CqzLogger& other);
  CqzLogger& operator=(const CqzLogger&) = delete;

  // Lets go of the server's logger; the name stays.
  void ReleaseLogObject();
  // True when tracing is allowed and this logger is bound to the server; the first call of the
  // process reads the switches, the first call of a logger binds it, each once.
  bool IsLoggingEnabled() {
    return qzcommon::detail::tracingAllowed.load(std::memory_order_relaxed) && Bind();
  }
  // Sends the line indented by the width; never fails.
  void WriteLine(int level, const char* text);
  void WriteLine(int level, const OLECHAR* text);
  void Log(int level, const char* text) {
    if (IsLoggingEnabled()) WriteLine(level, text);
  }
  void Log(int level, const OLECHAR* text) {
    if (IsLoggingEnabled()) WriteLine(level, text);
  }
  // Formats (only when tracing is on) into 1,023 characters at most, longer output cut.
  void LogFormat(int level, const char* format, ...) __attribute__((format(printf, 3, 4)));
  void LogFormatV(int level, const char* format, std::va_list arguments);
  // The same with a UTF-16 format: %s takes UTF-16 text, %hs narrow text (see qzWideFormat.h).
  void LogFormat(int level, const OLECHAR* format, ...);
  void LogFormatV(int level, const OLECHAR* format, std::va_list arguments);

  // Blanks before each line, kept within 0..30; the scope trace changes it.
  int GetIndent() const { return indent_; }
  void SetIndent(int width);
  BSTR Name() const { return name_.get(); }

 private:
  bool Bind();
  void BindOnce();

  // Set once binding has been tried, under bindLock_.
  std::atomic<bool> tried_{false};
  std::mutex bindLock_;
  ITraceLogger* named_ = nullptr;
  int indent_ = 0;
  std::shared_ptr<OLECHAR> name_;
};
