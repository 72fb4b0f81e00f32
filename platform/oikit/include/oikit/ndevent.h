// ndevent.h - the kit's event loop: main loop, alarms, track-down, seizing, dispatch, errors
#pragma once
#include "oikit/ndwgt.h"

typedef void (*NDAlarmProc)(void* clientData);
typedef void (*NDMainLoopProc)();
// A dispatch procedure gets the target widget (null for none), the event code and the
// NDEventRec; it passes the event on by calling the procedure it replaced, or drops it.
typedef int (*NDDispatchProc)(NDWgt* target, int event, void* data);

// One entry of a kit error report; the report is the first entry and the chain behind it
// names the operations the error happened in, innermost first.
struct NDErrFrame {
  const char* message = nullptr;
  int kind = 2;  // 0 message, 1 warning, 2 failure
  long number = 0;
  const char* module = "";
  const char* file = "";
  long line = 0;
  NDErrFrame* next = nullptr;
};
typedef void (*NDErrReportProc)(NDErrFrame* frame);

// Marks an operation for the error reports made while it runs.
//   NDErrScope scope("demo", __FILE__, __LINE__);
class NDErrScope {
public:
  NDErrScope(const char* module, const char* file, long line);
  ~NDErrScope();
  NDErrScope(const NDErrScope&) = delete;
  NDErrScope& operator=(const NDErrScope&) = delete;
};

// The kit's one loop owner: every loop, nested modal loops included, runs through its queue.
class NDEvent {
public:
  static void SetMainLoopProc(NDMainLoopProc proc);
  static void SetMainLoopExitProc(NDMainLoopProc proc);
  // Put the default procedures back.
  static void DefMainLoop();
  static void DefMainLoopExit();
  // Runs the installed main loop once; the default runs until ExitMainLoop or until nothing
  // can happen any more.
  static void MainLoop();
  static void ExitMainLoop();

  // Handles one event or due alarm, waiting for it; 0 when nothing can arrive any more.
  static int ProcessNext();
  // Handles everything that is due now without waiting.
  static void ProcessPending();
  // Redraws every window that asked for it.
  static void Update();
  // Drops the mouse and/or key events that wait to be handled.
  static void DiscardPending(int mouse, int keys);

  // One call-back alarm per procedure: a new start replaces the old one; stopping null
  // stops them all.
  static void StartCBackAlarm(NDAlarmProc proc, void* clientData, long ms);
  static void StopCBackAlarm(NDAlarmProc proc);

  // Tracks the mouse for a widget while its button is held: TrackDown gives each location
  // (relative to the widget) and returns 1 while the button is down, 0 at the release, or 0
  // with a location outside every box when no release can arrive any more.
  static void TrackDownBegin(NDWgt* wgt);
  static int TrackDown(NDPoint16* loc);
  // The same, but no alarm fires while the button is held: for drags whose targets an alarm's
  // work (a poll that rebuilds a view) would destroy.
  static int TrackDownWithoutAlarms(NDPoint16* loc);
  static void TrackDownEnd();

  // All mouse and/or key events go to the window until UnseizeEvents.
  static void SeizeEvents(NDWin* win, int mouse, int keys);
  static void UnseizeEvents();

  // Installs a dispatch procedure and returns the one it replaces (the kit's own at first).
  static NDDispatchProc SetEventDispatchProc(NDDispatchProc proc);
  // The kit's own delivery of an event to the widgets.
  static int DefDispatch(NDWgt* target, int event, void* data);

  static NDErrReportProc SetErrReportProc(NDErrReportProc proc);
  // Reports a kit error with the operations of the current scopes chained behind it.
  static void ReportError(int kind, long number, const char* module, const char* message);

  // The event being processed; null outside event handling.
  static const NDEventRec* Current();
  // The kit's time in milliseconds (the backend's clock).
  static long long Now();

private:
  static int TrackStep(NDPoint16* loc, bool alarms);
};
