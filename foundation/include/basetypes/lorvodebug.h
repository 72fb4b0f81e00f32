// lorvodebug.h - debug trace switched on by environment variables, and the application event log
#pragma once

// Tracing state of the process, set from the environment at the first trace object.
extern int LorvoDebug__debugAll_;  // all tracing on (LorvoDebugAll)
extern int LorvoDebug__debugAny_;  // debug output on (LorvoDebug or LorvoDebugAll)
extern int LorvoHwIoDebug;         // tracing of hardware input and output wanted

// Arguments of LorvoDebug::PutEventIntoApplicationLog.
enum EventLogProduct : int { EventLogProductS275x = 0, EventLogProduct386xx = 1 };
enum EventLogTypes : int { EventLogError = 0, EventLogWarning = 1, EventLogInformation = 2 };
enum EventLogCategory : int { EventLogCategoryFirst = 0, EventLogCategorySecond = 1 };
enum EventLogIdentifyer : int {
  EventLogIdentifyer0 = 0,
  EventLogIdentifyer1 = 1,
  EventLogIdentifyer2 = 2,
  EventLogIdentifyer3 = 3,
  EventLogIdentifyer4 = 4
};

// A trace point. Make one on the stack with the function's name and the keys under which it
// traces; it is active when the environment switches debug output on for one of the keys or
// the name (LorvoDebug=parser,io) or for everything (LorvoDebugAll). Its lines go to the
// debugger output and to the trace stream (LorvoDebugFile), each preceded by a header made
// from the name (LorvoDebugHeaderFormat) and, with LorvoDebugIndent, by one asterisk per
// nesting level of trace objects on the thread.
//   LorvoDebug dbg("Parser::Call", "parser,call");
//   if (dbg.Active()) dbg.o("command '%s'\n", text);
// The name is not copied and must outlive the object. Tracing never fails its caller.
class LorvoDebug {
public:
  explicit LorvoDebug(const char* name);
  LorvoDebug(const char* name, const char* keys);
  ~LorvoDebug();
  LorvoDebug(const LorvoDebug&) = delete;
  LorvoDebug& operator=(const LorvoDebug&) = delete;

  int Active() const { return active_; }
  static int AnyActive();
  static int x() { return AnyActive(); }
  static int AllActive();
  // 1 when debug output is on and spec equals one of the specifications exactly.
  static int SpecSet(const char* spec);

  // Writes printf-style text when the object is active.
  void o(const char* format, ...) const __attribute__((format(printf, 2, 3)));

  // Writes one event into the application event log; unknown values write nothing.
  static void PutEventIntoApplicationLog(EventLogProduct product, EventLogTypes type,
                                         EventLogCategory category,
                                         EventLogIdentifyer identifier);

private:
  const char* name_;
  int active_;
};
